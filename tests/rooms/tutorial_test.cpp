// The tutorial as the game has it (not the test hall's stand-in): what a return shows once Zara is in
// her bowl, a coffin that stays still once the shot has opened it, and Franco's first menu closed
// without a choice.

#include "room_kit.h"

#include <fstream>
#include <iterator>

#include "app/inventory_hands.h"
#include "engine/core/animation.h"
#include "engine/core/timer.h"
#include "game/interaction/topic_menu/topic_menu.h"
#include "game/shell/save/save_files.h"
#include "game/shell/state/game_state.h"

namespace {

class TutorialRoom : public roomkit::RoomKit {
  protected:
    TutorialRoom() : RoomKit({1600, 739}, false) {}
    TutorialRoom(engine::Vec2 window, bool mobile) : RoomKit(window, false, mobile) {}

    // Free play after the first talk with Franco, the meat on the plate.
    void setUpFreePlay() {
        state().BG_Tutorial_start = 1;
        state().BG_Tutorial_coffin = 1;
        state().BG_Tutorial_bag = 10;
        state().BG_Tutorial_fishbowl = 10;
        state().BG_Tutorial_plate = 1;
    }

    engine::Node* inRoom(const std::string& path) {
        return root().getNode("nav/Nav_Tutorial/BG_Tutorial/" + path);
    }
    std::string coffinAnimation() {
        auto* player = root().getNodeAs<engine::AnimationPlayer>("nav/Nav_Tutorial/BG_Tutorial/coffin/anim");
        return player && player->isPlaying() ? player->currentAnimation() : std::string();
    }
};

TEST_F(TutorialRoom, AReturnWithZaraInHerBowlShowsNoFishAndTheStakeWhereItWas) {
    struct Case {
        const char* what;
        int aquarium;
        std::vector<int> held;
        bool fishShown;
        bool stakeShown;
    };
    for (const Case& c : {
             Case{"the meat down, Zara still swimming", 0, {82}, true, true},
             Case{"Zara caught, the stake still in the glass", 1, {70}, false, true},
             Case{"Zara caught and the stake taken", 2, {70, 56}, false, false},
         }) {
        setUpFreePlay();
        state().BG_Tutorial_aquarium = c.aquarium;
        for (int item : {55, 56, 57, 58, 70, 82}) root().removeInvObj(item);
        for (int item : c.held) root().addInvObj(item);
        enter("Nav_Tutorial", "Nav_CastleBedroom");
        ASSERT_TRUE(waitUnlocked()) << c.what;
        clock().run(0.2);
        const engine::Node* fish = inRoom("FG/FishPathing");
        EXPECT_EQ(fish != nullptr && fish->isVisible(), c.fishShown) << c.what;
        ASSERT_NE(inRoom("plate/sprite"), nullptr);
        EXPECT_TRUE(inRoom("plate/sprite")->isVisible()) << c.what;
        EXPECT_EQ(inRoom("Sprites/stakeAquarium")->isVisible(), c.stakeShown) << c.what;
        EXPECT_EQ(state().BG_Tutorial_aquarium, c.aquarium) << c.what;
        for (int item : c.held) EXPECT_TRUE(root().checkInvForObject(item)) << c.what << " " << item;
        EXPECT_TRUE(hero().isVisible()) << c.what;
    }
}

TEST_F(TutorialRoom, TheCoffinKnocksNoMoreOnceTheShotHasOpenedIt) {
    setUpFreePlay();
    state().BG_Tutorial_aquarium = 2;
    state().BG_Tutorial_crossbow = 10;
    root().addInvObj(70);
    root().addInvObj(54);
    game::RoomFrame& room = enter("Nav_Tutorial", "Nav_CastleBedroom");
    ASSERT_TRUE(waitUnlocked());
    // Franco still knocks from inside, without a sound, until the lock is shot open.
    ASSERT_TRUE(clock().runUntil([&] { return coffinAnimation() == "KnockKnock"; }, 6.0));
    use(room, 54, "coffin");
    ASSERT_TRUE(clock().runUntil([&] { return coffinAnimation() == "Open"; }, 15.0));
    EXPECT_EQ(state().BG_Tutorial_coffin, 2);
    // From the open lid to the way home (the knock would come every 2 to 4 s), not one knock more.
    bool knocked = false;
    const bool home = clock().runUntil(
        [&] {
            knocked = knocked || coffinAnimation() == "KnockKnock";
            return state().BGimgNR == "Nav_CastleBedroom";
        },
        60.0);
    EXPECT_TRUE(home);
    EXPECT_FALSE(knocked);
}

TEST_F(TutorialRoom, CatchingZaraTakesTheBowlWithWaterFirst) {
    struct Case {
        std::vector<int> held;
        int taken;
        std::vector<int> kept;
    };
    for (const Case& c : {
             Case{{58}, 58, {}},
             Case{{82}, 82, {}},
             Case{{58, 82}, 82, {58}},
         }) {
        setUpFreePlay();
        state().BG_Tutorial_aquarium = 0;
        for (int item : {58, 70, 82}) root().removeInvObj(item);
        for (int item : c.held) root().addInvObj(item);
        game::RoomFrame& room = enter("Nav_Tutorial", "Nav_CastleBedroom");
        ASSERT_TRUE(waitUnlocked());
        use(room, c.held.back(), "aquarium");
        ASSERT_TRUE(clock().runUntil([&] { return root().checkInvForObject(70); }, 30.0)) << c.taken;
        ASSERT_TRUE(waitUnlocked(20.0));
        EXPECT_FALSE(root().checkInvForObject(c.taken)) << c.taken;
        for (int item : c.kept) EXPECT_TRUE(root().checkInvForObject(item)) << c.taken;
        EXPECT_EQ(state().BG_Tutorial_aquarium, 1);
        EXPECT_TRUE(hero().isVisible());
        EXPECT_FALSE(inRoom("FG/UseBowlNode")->isVisible());
    }
}

TEST_F(TutorialRoom, TheCoffinHoldsStillWhileFrancosMenuIsOpenButKeepsItsTime) {
    setUpFreePlay();
    game::RoomFrame& room = enter("Nav_Tutorial", "Nav_CastleBedroom");
    ASSERT_TRUE(waitUnlocked());
    tap(room, "coffin");
    engine::Node* menu = root().getNode("nav/dialogInterface");
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(clock().runUntil([&] { return menu->isVisible(); }, 30.0));
    clock().run(1.0);  // a knock begun before the menu opened plays out
    bool knocked = false;
    clock().runUntil(
        [&] {
            knocked = knocked || coffinAnimation() == "KnockKnock";
            return false;
        },
        6.0);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(knocked);
    auto* knocking = room.getNodeAs<engine::Timer>("coffin/timerKnock");
    ASSERT_NE(knocking, nullptr);
    EXPECT_FALSE(knocking->isStopped());
}

// Closing Franco's first menu without a choice ends the opening, and the save that the close makes says
// so (or Continue would play the opening again); a later close changes nothing of it.
TEST_F(TutorialRoom, ClosingFrancosFirstMenuWithoutAChoiceEndsTheOpeningInTheSave) {
    setUpFreePlay();
    game::RoomFrame& room = enter("Nav_Tutorial", "Nav_CastleBedroom");
    ASSERT_TRUE(waitUnlocked());
    const auto savedStart = [&] {
        session().waitForSaves();
        std::ifstream file(session().options().dataDir / game::kStateFileName);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        game::GameState saved;
        game::applyStateFile(text, saved);
        return saved.BG_Tutorial_start;
    };
    auto* menu = root().getNodeAs<game::TopicMenu>("nav/dialogInterface");
    ASSERT_NE(menu, nullptr);
    state().BG_Tutorial_start = 0;  // as during the opening, before the first talk
    for (int close = 1; close <= 2; ++close) {
        SCOPED_TRACE(close);
        tap(room, "coffin");
        ASSERT_TRUE(clock().runUntil([&] { return menu->isVisible() && !speech().isVisible(); }, 20.0));
        clock().run(1.0);
        const engine::Vec2 at = engine::canvasTransformOf(*menu).apply({0, 0});
        clock().tap({at.x, std::min(at.y + 700.0, 1850.0)});  // beside the buttons, on the floor
        ASSERT_TRUE(waitUnlocked());
        EXPECT_FALSE(menu->isVisible());
        EXPECT_EQ(state().BG_Tutorial_start, 1);
        EXPECT_EQ(savedStart(), 1);
    }
}

// On a phone held sideways, as in a desktop window.
class TutorialRoomOnAPhone : public TutorialRoom {
  protected:
    TutorialRoomOnAPhone() : TutorialRoom({2400, 1080}, true) {}
};

TEST_F(TutorialRoomOnAPhone, AnItemTheCoffinRefusesDrawsAStockRemark) {
    struct Case {
        int item;
        const char* hotspot;
    };
    for (const Case& c : {Case{57, "coffin"}, Case{58, "coffin"}}) {
        SCOPED_TRACE(std::to_string(c.item) + " on " + c.hotspot);
        setUpFreePlay();
        state().BG_Tutorial_plate = 0;
        root().addInvObj(c.item);
        game::RoomFrame& room = enter("Nav_Tutorial", "Nav_CastleBedroom");
        ASSERT_TRUE(waitUnlocked());
        const auto* area = room.getNodeAs<engine::Node2D>(std::string(c.hotspot) + "/area2");
        ASSERT_NE(area, nullptr);
        app::InventoryHands hands(clock(), root());
        const auto failed = hands.useAt(c.item, engine::canvasTransformOf(*area).apply({0, 0}));
        ASSERT_FALSE(failed) << *failed;
        ASSERT_TRUE(clock().runUntil([&] { return speech().isVisible(); }, 10.0)) << "the drop said nothing";
        EXPECT_GE(speech().row, 1);
        EXPECT_LE(speech().row, 10) << "a stock remark";
        ASSERT_TRUE(skipThrough(20.0));
        EXPECT_TRUE(root().checkInvForObject(c.item));
    }
}

}  // namespace

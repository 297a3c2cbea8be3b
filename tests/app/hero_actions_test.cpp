// The hero's actions in the real main tree on the fixed clock: what the end of a gesture does by
// talkafterAnim, the pick-up words, the use of items 10 and 11, leaving a room and the bat's place.

#include <gtest/gtest.h>

#include "engine/core/animation.h"
#include "game/interaction/bat/companion_bat.h"
#include "game/interaction/inventory/inventory_button.h"
#include "game/interaction/speech_frame.h"
#include "game/shell/hero/hero.h"
#include "game/shell/root/tree_paths.h"
#include "game/shell/screen/screen_fit_node.h"
#include "test_hall_session.h"

namespace {

class HeroActionsTest : public apptest::TestHallSession {
  protected:
    game::Hero& hero() { return *root().getNodeAs<game::Hero>("nav/MainChar"); }
    game::SpeechFrame& speech() { return *root().getNodeAs<game::SpeechFrame>("nav/dialogframe"); }
    game::InventoryButton& button() {
        return *root().getNodeAs<game::InventoryButton>("GUI_Buttons/InventoryButton");
    }
    std::string body() { return hero().bodyPlayer()->currentAnimation(); }
    void runGesture() { clock().run(3.0); }
};

TEST_F(HeroActionsTest, TheEndOfAGestureFollowsTalkAfterAnim) {
    struct Case {
        int talkafterAnim;
        bool unlocked;
        long long rowShown;  // 0: none
    };
    for (const Case c : {Case{0, true, 0}, Case{1, false, 0}, Case{235, false, 235}}) {
        SCOPED_TRACE(c.talkafterAnim);
        root().lockScene();
        hero().talkafterAnim = c.talkafterAnim;
        root().addInvObj(57);
        hero().pickupObject("up", 57);
        EXPECT_EQ(body(), "PickupObj");
        clock().run(0.1);
        clock().runUntil([&] { return body() != "PickupObj"; }, 5.0);
        clock().run(1.2);
        EXPECT_EQ(hero().talkafterAnim, 0) << "it is used once";
        if (c.rowShown) {
            EXPECT_TRUE(speech().isVisible());
            EXPECT_EQ(speech().row, c.rowShown);
        }
        EXPECT_EQ(!lock().isVisible(), c.unlocked);
        clock().runUntil([&] { return !speech().isVisible(); }, 20.0);
        root().unlockScene();
        clock().run(1.2);
        root().removeInvObj(57);
    }
}

TEST_F(HeroActionsTest, ALineWaitingForItsDelayKeepsTheStepWhenTheGestureEnds) {
    root().lockScene();
    root().addInvObj(57);
    hero().pickupObject("up", 57);
    speech().row = 17;  // a line that waits two seconds before it shows
    speech().displayDialog(hero().position(), hero().position());
    ASSERT_EQ(speech().phase(), game::SpeechFrame::Phase::Waiting);
    hero().animationDone();
    EXPECT_TRUE(lock().isVisible()) << "the waiting line ends the step itself";
}

TEST_F(HeroActionsTest, PickUpWords) {
    const std::size_t before = sounds.plays().size();
    hero().pickupObject("try", 57);
    EXPECT_EQ(body(), "PickupObjTry");
    EXPECT_FALSE(button().isOpen()) << "no new item shown";
    for (std::size_t i = before; i < sounds.plays().size(); ++i)
        EXPECT_NE(sounds.plays()[i].path, "Sounds/GameSFX/UseItem.ogg");
    runGesture();

    const std::string idleBody = body();
    hero().pickupObject("no", 57);
    EXPECT_EQ(body(), idleBody) << "no gesture";
    EXPECT_TRUE(button().isOpen()) << "the new item flies into the bag";
    EXPECT_TRUE(played("Sounds/GameSFX/UseItem.ogg"));
}

TEST_F(HeroActionsTest, UsingTheGestureItemsKeepsTheInventory) {
    root().addInvObj(57);
    for (int gestureOnly : {10, 11}) {
        hero().useObject(gestureOnly);
        EXPECT_EQ(body(), "UseObj");
        runGesture();
    }
    EXPECT_EQ(root().inventory().inventoryArray, std::vector<int>{57});
    EXPECT_TRUE(played("Sounds/GameSFX/UseItem2.ogg"));
    hero().useObject(57);
    runGesture();
    EXPECT_TRUE(root().inventory().inventoryArray.empty());
}

// The room that comes in clears the restart flag if it says so (tests/rooms/restart_flag_test.cpp); the
// walk out leaves it to the room being left while its fade runs.
TEST_F(HeroActionsTest, LeavingKeepsTheRestartFlagForTheRoomBeingLeft) {
    for (const char* room : {"Nav_CityPub", "Nav_CastleHallway"}) {
        lock().setRestartStuffFlag(true);
        hero().useEntre(room);
        EXPECT_TRUE(lock().restartStuffFlag()) << room;
    }
}

class BatPlacementTest : public HeroActionsTest, public ::testing::WithParamInterface<engine::Vec2> {
  protected:
    void SetUp() override {
        windowSize = GetParam();
        HeroActionsTest::SetUp();
    }
};

TEST_P(BatPlacementTest, TheBatStartsAtTheHerosBatPlaceCorrectedByTheFit) {
    engine::Node* nav = root().getNode("nav");
    auto* found = nav->getNodeAs<game::CompanionBat>("Bat");
    game::CompanionBat& bat = found ? *found : nav->addChild<game::CompanionBat>();
    hero().turnToBat("Flight1", engine::Variant());
    EXPECT_EQ(bat.sentAnimation, "Flight1");
    const auto* fit = root().getNodeAs<game::ScreenFitNode>(std::string(game::kScreenFitPath));
    ASSERT_NE(fit, nullptr);
    const engine::Vec2 at = hero().getNodeAs<engine::Node2D>("batpos")->globalPosition();
    const bool subtract = fit->cropped() || fit->offsetX() < 0;
    const engine::Vec2 expected = subtract ? at - fit->offsetXY() : at + fit->offsetXY();
    // The correction turns the global point into the walk controller's space, which the fit shifts
    // with the root: the bat stands on the hero's bat point on the screen, whatever the window.
    EXPECT_NEAR(bat.position().x, expected.x, 1e-6);
    EXPECT_NEAR(bat.position().y, expected.y, 1e-6);
    EXPECT_NEAR(bat.globalPosition().x, at.x, 1e-6);
    EXPECT_NEAR(bat.globalPosition().y, at.y, 1e-6);

    root().state().bossPuzzleStart = 1;
    bat.sentAnimation.clear();
    hero().turnToBat("Flight2", engine::Variant());
    EXPECT_TRUE(bat.sentAnimation.empty()) << "the boss fight turns him without the companion bat";
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, BatPlacementTest,
                         ::testing::Values(engine::Vec2{1600, 739}, engine::Vec2{1024, 768},
                                           engine::Vec2{2560, 1080}));

}  // namespace

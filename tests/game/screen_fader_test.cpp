// The screen fader of the main tree on the fixed clock: a room change at the black point, quick fades
// with and without the room's changes, one fade at a time.

#include <gtest/gtest.h>

#include "game/rooms/kit/room_script.h"
#include "game/shell/hero/hero.h"
#include "game/shell/root/screen_fader.h"
#include "root_test_support.h"

namespace {

// Counts the calls of its quick-fade hook, so that a test can tell one call from none or two.
class QuickFadeRoom : public game::RoomScript {
    ENGINE_CLASS(QuickFadeRoom)
  public:
    explicit QuickFadeRoom(std::string name = "BG_CastleHallway") : RoomScript(std::move(name)) {}
    void quickFadeChanges() override { ++changes; }
    int changes = 0;
};

const engine::ClassInfo& QuickFadeRoom::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<QuickFadeRoom, game::RoomScript>("QuickFadeRoom", {});
    return info;
}

// Swaps the fader and hero that the base fixture put in the tree for the kept ones, so the tests
// watch a real fade and the animation name it leaves on the hero.
class ScreenFaderTest : public roottest::RootFixture {
  protected:
    // The base set-up must run first, because it provides the root, nav and the nodes replaced
    // here. The old pointers become null since their nodes have left the tree; tests use real and
    // sceneHero instead.
    void SetUp() override {
        RootFixture::SetUp();
        engine::Node* buttons = root->getNode("GUI_Buttons");
        buttons->removeChild(*fader);
        fader = nullptr;
        ASSERT_TRUE(keptFader);
        real = &static_cast<game::ScreenFader&>(buttons->addChild(std::move(keptFader)));
        nav->removeChild(*hero);
        hero = nullptr;
        sceneHero = &static_cast<game::Hero&>(nav->addChild(std::move(keptHero)));
    }
    bool black() const {
        const auto* layer = real->getNodeAs<engine::Node2D>("black");
        return layer && layer->isVisible() && layer->modulate().a > 0.99;
    }
    // A hidden layer counts as clear whatever its alpha. A visible layer at alpha 0.5 is neither
    // clear nor black, so a fade stuck halfway fails both checks.
    bool clear() const {
        const auto* layer = real->getNodeAs<engine::Node2D>("black");
        return !layer->isVisible() || layer->modulate().a < 0.01;
    }
    void enter(const std::string& room) {
        root->loadRoom(room);
        run(1.0);
    }
    // Steps the tree in sixtieths of a second rather than one jump, rounding up to a whole step.
    void run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) tree.advance(1.0 / 60);
    }

    game::ScreenFader* real = nullptr;
    game::Hero* sceneHero = nullptr;
};

TEST_F(ScreenFaderTest, ARoomChangesAtTheBlackPointWithTheWalkStopped) {
    enter("Nav_Tutorial");
    nav->setProcess(true);  // a walk is under way
    sceneHero->currentAnimation = "WalkLeft";
    real->fadeIN("Nav_CastleHallway");
    // The two checks, 0.3 and 0.7 seconds after the start, bracket the moment at which the rooms
    // are exchanged.
    run(0.3);
    EXPECT_EQ(roomsUnderNav(), std::vector<std::string>{"Nav_Tutorial"}) << "not yet black";
    run(0.4);
    EXPECT_EQ(roomsUnderNav(), std::vector<std::string>{"Nav_CastleHallway"}) << "exactly one room";
    EXPECT_FALSE(nav->isProcessing()) << "the walk stopped at the black point";
    EXPECT_EQ(sceneHero->currentAnimation, "IdleSideFront");
    EXPECT_EQ(real->playing(), "fadeOut") << "the new room clears the screen";
    run(1.0);
    EXPECT_TRUE(clear());
}

TEST_F(ScreenFaderTest, AQuickFadeRunsTheRoomsChangesOnceAtBlackAndFadesBack) {
    enter("Nav_CastleHallway");
    engine::Node* roomNode = nav->findChild("Nav_CastleHallway");
    ASSERT_NE(roomNode, nullptr);
    // The counting script takes over index 0, the place of the child removed here.
    roomNode->removeChild(*roomNode->child(0));
    auto& room = roomNode->addChild<QuickFadeRoom>();
    roomNode->moveChild(room, 0);
    struct Case {
        const char* name;
        double blackAfter;
        double length;
    };
    // The same room serves all three fades and its counter is not reset, so each case compares
    // with the count before it. For quick, black is checked at 0.55 seconds and clear at 1.75.
    for (const Case c :
         {Case{"quick", 0.55, 1.2}, Case{"quickMedium", 0.7, 2.0}, Case{"quickLong", 0.8, 3.0}}) {
        SCOPED_TRACE(c.name);
        const int before = room.changes;
        root->fade(c.name);
        run(c.blackAfter);
        EXPECT_TRUE(black());
        EXPECT_EQ(room.changes, before + 1);
        run(c.length);
        EXPECT_EQ(room.changes, before + 1) << "once";
        EXPECT_TRUE(clear());
    }
}

TEST_F(ScreenFaderTest, AQuickFadeOverARoomWithoutChangesChangesNothing) {
    enter("Nav_CastleHallway");  // its test script offers no quick-fade changes
    root->fade("quick");
    run(1.5);
    EXPECT_TRUE(clear());
    EXPECT_EQ(roomsUnderNav(), std::vector<std::string>{"Nav_CastleHallway"});
}

TEST_F(ScreenFaderTest, OneFadeAtATime) {
    enter("Nav_Tutorial");
    real->fadeIN("Nav_CastleHallway");
    run(0.2);
    // Interrupts the fade before its room change. By the check 1.2 seconds have passed since
    // fadeIN, well beyond the 0.7 by which an undisturbed fade has changed rooms.
    real->instaBlack();
    run(1.0);
    EXPECT_EQ(roomsUnderNav(), std::vector<std::string>{"Nav_Tutorial"})
        << "the fade to the room was replaced";
    EXPECT_TRUE(black());
    real->fadeOUT();
    run(1.0);
    EXPECT_TRUE(clear());
}

}  // namespace

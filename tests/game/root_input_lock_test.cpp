// The input lock: its release timer, the release step, the pending release that a new lock cancels, and
// pointer events passing through while it is shown.

#include <gtest/gtest.h>

#include "root_test_support.h"

namespace {

using roottest::RootFixture;
using roottest::TestRoomScript;

// Checks how the input lock is released, at once or after a delay of about a second, and what the
// release does besides unlocking. Each test starts locked in the tutorial room with the touch
// frame hidden. A release then shows itself in three places: the lock's state, the touch frame
// coming back, and the room script's count of restartStuff calls. A small listener node at the end
// checks that the shown lock lets pointer events through.
class InputLockTest : public RootFixture {
  protected:
    void SetUp() override {
        RootFixture::SetUp();
        enterRoom("Nav_Tutorial");
        script = dynamic_cast<TestRoomScript*>(game::currentRoomScript(*root));
        ASSERT_NE(script, nullptr);
        // Hidden on purpose, so that seeing it again proves the release step ran.
        touchFrame->hide();
        lock->showStop();
    }
    // Points into the current room and is valid only while that room stays loaded.
    TestRoomScript* script = nullptr;
};

TEST_F(InputLockTest, HideStopReleasesWhenTheTimerFires) {
    lock->setRestartStuffFlag(true);
    lock->hideStop();
    tree.advance(0.5);
    EXPECT_TRUE(lock->isLocked()) << "a tap now is still handled as locked";
    EXPECT_FALSE(touchFrame->isVisible());
    // 1.1 s in all since hideStop, just past the delay.
    tree.advance(0.6);
    EXPECT_FALSE(lock->isLocked());
    EXPECT_TRUE(touchFrame->isVisible());
    EXPECT_EQ(script->restartStuffCalls, 1);
}

TEST_F(InputLockTest, ASecondHideStopRestartsTheDelay) {
    lock->hideStop();
    tree.advance(0.8);
    lock->hideStop();
    // 1.6 s after the first hideStop but only 0.8 s after the second, so a delay that had not
    // restarted would have unlocked by now.
    tree.advance(0.8);
    EXPECT_TRUE(lock->isLocked());
    tree.advance(0.3);
    EXPECT_FALSE(lock->isLocked());
}

TEST_F(InputLockTest, ShowStopCancelsAPendingRelease) {
    // The end of one step must not unlock the next step that has already begun.
    lock->setRestartStuffFlag(true);
    lock->hideStop();
    tree.advance(0.5);
    lock->showStop();
    EXPECT_FALSE(lock->isReleasePending());
    // Well past the delay: the cancelled release must not fire late.
    tree.advance(2.0);
    EXPECT_TRUE(lock->isLocked());
    EXPECT_FALSE(touchFrame->isVisible());
    EXPECT_EQ(script->restartStuffCalls, 0);
    // Only the pending release was cancelled; a new one works as usual.
    lock->hideStop();
    tree.advance(1.1);
    EXPECT_FALSE(lock->isLocked());
}

TEST_F(InputLockTest, TheReleaseStepAndItsRestartStuffFlag) {
    struct Case {
        const char* how;
        bool restartStuff;
        const char* release;  // called by name, as the game calls it
    };
    const Case cases[] = {
        {"instantHideStop, flag set", true, "instantHideStop"},
        {"instantHideStop, flag clear", false, "instantHideStop"},
        {"hideInvAndUnlock, flag set", true, "hideInvAndUnlock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // The script lives through all the cases, so its count has to start from zero in each one.
        script->restartStuffCalls = 0;
        touchFrame->hide();
        lock->showStop();
        lock->setRestartStuffFlag(c.restartStuff);
        lock->call(c.release);
        EXPECT_FALSE(lock->isLocked()) << "at once";
        EXPECT_TRUE(touchFrame->isVisible());
        EXPECT_EQ(script->restartStuffCalls, c.restartStuff ? 1 : 0);
    }
    // One entry after three releases: only hideInvAndUnlock closes the inventory bar,
    // instantHideStop leaves it alone.
    EXPECT_EQ(bar->calls, std::vector<std::string>{"killoff_actor"});
}

TEST_F(InputLockTest, InstantHideStopTakesThePlaceOfAPendingRelease) {
    lock->setRestartStuffFlag(true);
    lock->hideStop();
    lock->instantHideStop();
    // Long enough for the first release to fire if it were still pending; the count must stay at
    // one.
    tree.advance(2.0);
    EXPECT_EQ(script->restartStuffCalls, 1);
}

TEST_F(InputLockTest, InitialUnlockOnlyHidesTheLock) {
    lock->setRestartStuffFlag(true);
    lock->initialUnlock();
    EXPECT_FALSE(lock->isLocked());
    // Neither the touch frame nor the room is touched, even though the flag is set.
    EXPECT_FALSE(touchFrame->isVisible());
    EXPECT_EQ(script->restartStuffCalls, 0);
}

TEST_F(InputLockTest, ARoomWithoutRestartStuffIsLeftAlone) {
    // Changes only the name of the current room, which is enough to make the lock look up another
    // room script.
    root->set("BGimgNR", "Nav50");  // the start screen stand-in offers no restartStuff
    lock->setRestartStuffFlag(true);
    lock->instantHideStop();
    EXPECT_FALSE(lock->isLocked());
    EXPECT_EQ(script->restartStuffCalls, 0);
}

TEST_F(InputLockTest, TheFlagIsWrittenByName) {
    EXPECT_TRUE(lock->set("_restartStuff", true));
    EXPECT_TRUE(lock->restartStuffFlag());
}

TEST_F(InputLockTest, TheInventoryBarOpensAndClosesThroughTheLock) {
    lock->showInv();
    lock->hideInv();
    EXPECT_EQ(bar->calls, (std::vector<std::string>{"rearrangeInv", "killoff_actor"}));
}

// Stands for the walk controller: hears every pointer event nothing else took.
class PointerListener : public engine::Node2D {
    ENGINE_CLASS(PointerListener)
  public:
    // Unhandled input has to be switched on for the node, or the handler below would hear nothing.
    explicit PointerListener(std::string name) : Node2D(std::move(name)) { setProcessUnhandledInput(true); }
    int heard = 0;

  protected:
    // Counts without marking the event as handled, so it takes nothing away from other nodes.
    void unhandledInput(engine::InputEvent& event) override {
        if (event.isPointer()) ++heard;
    }
};

// Built once, on the first call. Nothing is bound, since no test calls this class by name.
const engine::ClassInfo& PointerListener::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<PointerListener, engine::Node2D>("PointerListener", {});
    return info;
}

TEST_F(InputLockTest, PointerEventsPassThroughTheShownLock) {
    // Placed below the lock, so the lock stands above it in drawing order.
    auto& listener = nav->addChild<PointerListener>("Listener");
    // Index 0 puts the listener before nav's other children in the order.
    nav->moveChild(listener, 0);
    ASSERT_TRUE(lock->isLocked());
    tree.pushInput(engine::InputEvent::press({10, 10}));
    tree.pushInput(engine::InputEvent::release({10, 10}));
    // Lets the tree deliver the pushed events without any time passing.
    tree.advance(0.0);
    EXPECT_EQ(listener.heard, 2);
}

}  // namespace

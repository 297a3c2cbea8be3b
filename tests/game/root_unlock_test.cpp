// Locking and unlocking through the root: the autosave and its exceptions, the release after the lock's
// delay, and the unlock before the root holds the lock.

#include <gtest/gtest.h>

#include "root_test_support.h"

namespace {

using roottest::RootFixture;

class RootUnlockTest : public RootFixture {
  protected:
    void SetUp() override {
        RootFixture::SetUp();
        // A save service that, like the real one, ends a save asked by unlockScene with the release.
        root->setSaveGame([this] {
            ++saves;
            if (root->state().is_saving) root->unlockSceneAfterSave();
        });
    }
    int saves = 0;
};

TEST_F(RootUnlockTest, UnlockSavesUnlessBothSwitchesAreOffOrTheBossFightRuns) {
    struct Case {
        bool save;
        bool localSave;
        int bossFight;
        bool saves;
    };
    const Case cases[] = {
        {true, true, 0, true},  {true, false, 0, true},  {false, true, 0, true},   {false, false, 0, false},
        {true, true, 1, false}, {true, false, 1, false}, {false, false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "_Save " << c.save << ", _localSave " << c.localSave
                                          << ", bossPuzzleStart " << c.bossFight);
        root->set("_Save", c.save);
        root->set("_localSave", c.localSave);
        root->set("bossPuzzleStart", c.bossFight);
        saves = 0;
        hero->talkafterAnim = 360;
        root->lockScene();
        button->hide();

        root->unlockScene();

        EXPECT_EQ(saves, c.saves ? 1 : 0);
        EXPECT_FALSE(root->state().is_saving);
        EXPECT_EQ(hero->talkafterAnim, 0);
        EXPECT_TRUE(button->isVisible());
        // The lock goes only after its delay, and once.
        EXPECT_TRUE(lock->isLocked());
        tree.advance(game::InputLock::kDefaultReleaseDelay - 0.1);
        EXPECT_TRUE(lock->isLocked());
        tree.advance(0.2);
        EXPECT_FALSE(lock->isLocked());
    }
}

TEST_F(RootUnlockTest, UnlockRestartsTheHerosIdleTimer) {
    const int before = hero->idleTimerStarts;
    root->unlockScene();  // the fake save releases once more, as the real one does
    EXPECT_EQ(hero->idleTimerStarts, before + 2);
    root->unlockSceneAfterSave();
    EXPECT_EQ(hero->idleTimerStarts, before + 3);
}

TEST_F(RootUnlockTest, WithNoSaveServiceWiredTheRootAsksTheGlobalSave) {
    root->setSaveGame({});
    auto* save = tree.root().getNodeAs<gametest::SaveStandIn>("/root/Save");
    ASSERT_NE(save, nullptr);
    root->unlockScene();
    EXPECT_EQ(save->saveCount(), 1);
}

TEST_F(RootUnlockTest, LockSceneShowsTheLock) {
    lock->instantHideStop();
    root->lockScene();
    EXPECT_TRUE(lock->isLocked());
}

// A room that ends its set-up with unlockScene; the root becomes ready only after it.
class UnlockingRoomScript : public engine::Node2D {
    ENGINE_CLASS(UnlockingRoomScript)
  public:
    explicit UnlockingRoomScript(std::string name) : Node2D(std::move(name)) {}
    void restartStuff() { ++restartStuffCalls; }
    int restartStuffCalls = 0;

  protected:
    void ready() override { game::findGameRoot(*this)->call("unlockScene"); }
};

const engine::ClassInfo& UnlockingRoomScript::staticClassInfo() {
    static const engine::ClassInfo info = engine::ClassInfo::make<UnlockingRoomScript, engine::Node2D>(
        "UnlockingRoomScript",
        [](engine::ClassInfo& c) { c.bind("restartStuff", &UnlockingRoomScript::restartStuff); });
    return info;
}

TEST(RootUnlockBeforeReady, UnlockingBeforeTheRootIsReadyOnlyHidesTheLock) {
    engine::SceneTree tree;
    auto rootOwner = std::make_unique<game::GameRoot>();
    game::GameRoot& root = *rootOwner;
    auto& nav = root.addChild<game::WalkController>("nav");
    auto& lock = nav.addChild<game::InputLock>("CutStop");
    lock.setRestartStuffFlag(true);
    auto& script = nav.addChild<engine::Node2D>("Nav_Tutorial").addChild<UnlockingRoomScript>("BG_Tutorial");
    auto& button = root.addChild<engine::Node2D>("GUI_Buttons").addChild<engine::Node2D>("InventoryButton");
    auto& frame = button.addChild<engine::Node2D>("TouchFrame");
    button.hide();
    frame.hide();
    root.state().BGimgNR = "Nav_Tutorial";
    int saves = 0;
    root.setSaveGame([&] { ++saves; });

    tree.root().addChild(std::move(rootOwner));

    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(lock.isLocked());  // at once, with no delay
    EXPECT_FALSE(lock.isReleasePending());
    EXPECT_FALSE(frame.isVisible());
    EXPECT_FALSE(button.isVisible());
    EXPECT_EQ(script.restartStuffCalls, 0);
}

}  // namespace

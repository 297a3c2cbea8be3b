// The demo's last screen in the real main tree: over the locked room, with the exit button on a desktop
// and none in the mobile form.

#include "room_kit.h"

#include "game/shell/root/demo_ending_screen.h"
#include "game/shell/state/game_state.h"

namespace {

class DemoEndingInTheGame : public roomkit::RoomKit {
  protected:
    DemoEndingInTheGame() : RoomKit({1600, 739}, false) {}

    engine::Node* screen() { return root().getNode("GUI_Center/DemoEnding"); }
};

TEST_F(DemoEndingInTheGame, StandsOverTheLockedRoomWithTheExitButtonOnADesktop) {
    state()._is_mobile = false;
    root().showDemoEnding();
    clock().run(0.1);
    ASSERT_NE(screen(), nullptr);
    EXPECT_NE(screen()->getNode("CampaignButton"), nullptr);
    EXPECT_NE(screen()->getNode("Exit/ExitButton"), nullptr);
    EXPECT_TRUE(lock().isVisible());
    // Shown once, however often the story asks.
    root().showDemoEnding();
    clock().run(0.1);
    int screens = 0;
    root().getNode("GUI_Center")->forEachChild([&](engine::Node& child) {
        if (child.name().rfind("DemoEnding", 0) == 0) ++screens;
    });
    EXPECT_EQ(screens, 1);
}

TEST_F(DemoEndingInTheGame, HasNoExitButtonInTheMobileForm) {
    state()._is_mobile = true;
    root().showDemoEnding();
    clock().run(0.1);
    ASSERT_NE(screen(), nullptr);
    EXPECT_NE(screen()->getNode("CampaignButton"), nullptr);
    EXPECT_EQ(screen()->getNode("Exit"), nullptr);
}

}  // namespace

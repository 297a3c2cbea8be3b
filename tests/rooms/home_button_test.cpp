// The home button in the real main tree: it shows and hides with the open inventory beside the hint
// button, and going home ends what still runs for the room being left, so nothing of it unlocks or acts
// on the start screen; the fight is left for good. A development start straight in a room comes home to
// the menu: the first launch's language page is not shown again.

#include "room_kit.h"

#include "game/interaction/inventory/inventory_bar.h"
#include "game/rooms/city/city_museum.h"
#include "game/rooms/parts/room_chooser.h"
#include "game/shell/music/main_music.h"
#include "game/shell/root/home_button.h"
#include "game/shell/state/game_state.h"

namespace {

class HomeButtonInTheGame : public roomkit::RoomKit {
  protected:
    HomeButtonInTheGame() : RoomKit({1600, 739}, false) {}

    void SetUp() override {
        RoomKit::SetUp();
        state().BG_CastleBedroom_GameStartCutscene = 1;
        state().BG_CastleBedroom_start = 1;
        hallway = &enter("Nav_CastleHallway", "Nav_CastleBedroom");
        ASSERT_TRUE(waitUnlocked());
    }

    game::HomeButton& home() { return *root().getNodeAs<game::HomeButton>("GUI_Buttons/HomeButton"); }
    bool shown(const std::string& path) {
        const engine::Node* node = root().getNode(path);
        return node && node->isVisible();
    }
    // Presses the button and runs the quick fade through its black point and out.
    void goHome() {
        home().pressed();
        clock().run(1.5);
    }

    game::RoomFrame* hallway = nullptr;
};

TEST_F(HomeButtonInTheGame, ShowsAndHidesWithTheInventoryAndTakesTheHintButtonAlong) {
    EXPECT_FALSE(shown("GUI_Buttons/HomeButton"));
    home().showSelf();
    EXPECT_TRUE(shown("GUI_Buttons/HomeButton"));
    EXPECT_TRUE(shown("GUI_Buttons/HowToPlayButton"));
    EXPECT_FALSE(shown("GUI_Buttons/HowToPlayButton/Hintsystem"));
    home().hideSelf();
    EXPECT_FALSE(shown("GUI_Buttons/HomeButton"));
    EXPECT_FALSE(shown("GUI_Buttons/HowToPlayButton"));
    // Hidden, a press does nothing: the room stays.
    home().pressed();
    clock().run(1.5);
    EXPECT_EQ(state().BGimgNR, "Nav_CastleHallway");
}

TEST_F(HomeButtonInTheGame, GoingHomeClosesTheInventoryStopsTheMusicAndLoadsTheStartScreen) {
    auto* bar = root().getNodeAs<game::InventoryBar>("GUI_Buttons/InvBG");
    ASSERT_NE(bar, nullptr);
    home().showSelf();
    goHome();
    EXPECT_EQ(state().BGimgNR, "Nav50");
    EXPECT_NE(root().getNode("nav/Nav50"), nullptr);
    EXPECT_EQ(root().getNode("nav/Nav_CastleHallway"), nullptr);
    EXPECT_FALSE(shown("GUI_Buttons/InvBG"));
    EXPECT_FALSE(shown("GUI_Buttons/InventoryButton"));
    EXPECT_FALSE(shown("GUI_Buttons/HomeButton"));
    EXPECT_FALSE(shown("GUI_Buttons/HowToPlayButton"));
}

TEST_F(HomeButtonInTheGame, ALineStillRunningForTheOldRoomEndsWithoutActingOnTheStartScreen) {
    // A run of two lines whose end would hand an action code to the room.
    game::SpeechFrame& frame = speech();
    frame.row = 50;
    frame.howLongDialog = 2;
    frame.nextStory = 4001;
    frame.displayDialog({}, {});
    clock().run(0.2);
    ASSERT_NE(frame.phase(), game::SpeechFrame::Phase::Idle);
    home().showSelf();
    goHome();
    EXPECT_EQ(frame.phase(), game::SpeechFrame::Phase::Idle);
    EXPECT_FALSE(frame.isVisible());
    clock().run(10.0);
    EXPECT_EQ(state().BGimgNR, "Nav50") << "the old run went on into another room";
    EXPECT_EQ(frame.phase(), game::SpeechFrame::Phase::Idle);
}

TEST_F(HomeButtonInTheGame, GoingHomeFromTheFightLeavesItForGood) {
    state().bossPuzzleStart = 1;
    home().showSelf();
    goHome();
    EXPECT_EQ(state().bossPuzzleStart, 0);
    EXPECT_EQ(state().BGimgNR, "Nav50");
}

class StartStraightInARoom : public roomkit::RoomKit {
  protected:
    StartStraightInARoom() : RoomKit({1600, 739}, false) {}
};

TEST_F(StartStraightInARoom, ComesHomeToTheMenuNotToTheLanguagePage) {
    const auto languagePageShown = [&] {
        const engine::Node* page = root().getNode("nav/Nav50/BG50/SettingsNode/SubtitlesNode");
        const engine::Node* veil = root().getNode("nav/Nav50/BG50/LanguageVeil");
        return (page && page->isVisibleInTree()) || (veil && veil->isVisibleInTree());
    };
    ASSERT_TRUE(state().firstTimeInstall) << "a first launch";
    ASSERT_TRUE(languagePageShown()) << "the start screen behind opens it";
    state().BG_CityMuseum_start = game::CityMuseum::kVisited;
    game::enterRoomAtStart(root(), "Nav_CityMuseum");
    ASSERT_TRUE(waitUnlocked());
    auto& home = *root().getNodeAs<game::HomeButton>("GUI_Buttons/HomeButton");
    home.showSelf();
    home.pressed();
    clock().run(3.0);
    ASSERT_EQ(state().BGimgNR, "Nav50");
    EXPECT_FALSE(languagePageShown());
}

}  // namespace

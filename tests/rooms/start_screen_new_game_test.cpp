// Play on the start screen when the record leads to no room: a new game starts the story afresh.

#include "game/rooms/start_screen/start_screen.h"
#include "room_kit.h"

namespace {

class StartScreenNewGame : public roomkit::RoomKit {
  protected:
    StartScreenNewGame() : RoomKit({1600, 739}, /*testHall*/ false) {}
};

// A record with progress but no room to resume (a damaged or older save) offers Play: the new game
// then plays from the first-start state numbers with an empty bag, and keeps the player's settings.
TEST_F(StartScreenNewGame, ResetsTheStoryAndKeepsTheSettings) {
    game::GameState& s = state();
    s.BG_Tutorial_start = 1;
    s.BG_CastleBedroom_GameStartCutscene = 1;
    s.BG_CastleBedroom_start = 1;
    s.BG_CastleHallway_crown = 10;
    s.firstTime = false;
    s.languageSelected = 3;
    s.subtitlesOff = true;
    s.BGimgNRprevious = std::nullopt;
    s.lastGameRoom = std::nullopt;
    root().addInvObj(81);
    auto* screen = root().getNodeAs<game::StartScreen>("nav/Nav50/BG50");
    ASSERT_NE(screen, nullptr);

    screen->clickControl(game::StartScreen::kPlayOrContinue);

    const game::GameState fresh;
    EXPECT_EQ(s.BG_Tutorial_start, fresh.BG_Tutorial_start);
    EXPECT_EQ(s.BG_CastleBedroom_GameStartCutscene, fresh.BG_CastleBedroom_GameStartCutscene);
    EXPECT_EQ(s.BG_CastleBedroom_start, fresh.BG_CastleBedroom_start);
    EXPECT_EQ(s.BG_CastleHallway_crown, fresh.BG_CastleHallway_crown);
    EXPECT_TRUE(s.firstTime);
    EXPECT_FALSE(root().inventory().checkInvForObject(81));
    EXPECT_EQ(s.languageSelected, 3);
    EXPECT_TRUE(s.subtitlesOff);
    EXPECT_FALSE(s.firstTimeInstall);
    EXPECT_EQ(s.BGimgNR.value_or(""), "Nav50") << "the start screen is still the room shown";
}

}  // namespace

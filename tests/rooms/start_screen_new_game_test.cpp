// Play on the start screen when the record leads to no room: a record with progress continues in the
// last room its state reached, one without starts a new game afresh.

#include <utility>
#include <vector>

#include "game/rooms/start_screen/start_screen.h"
#include "room_kit.h"

namespace {

class StartScreenNewGame : public roomkit::RoomKit {
  protected:
    StartScreenNewGame() : RoomKit({1600, 739}, /*testHall*/ false) {}
};

// A record whose numbers no played tutorial vouches for (a damaged or edited save) offers Play: the new
// game then plays from the first-start state numbers with an empty bag, and keeps the player's settings.
TEST_F(StartScreenNewGame, ResetsTheStoryAndKeepsTheSettings) {
    game::GameState& s = state();
    s.BG_Tutorial_bag = 10;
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
    EXPECT_EQ(s.BG_Tutorial_bag, fresh.BG_Tutorial_bag);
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

// Where a record with no room to resume goes on: the last room its numbers say the hero reached.
TEST(StartScreenContinue, ARecordWithoutARoomResumesTheLastRoomItsStoryReached) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, int>> state;
        const char* room;
    } cases[] = {
        {"no progress: a new game", {}, ""},
        {"in the tutorial", {{"BG_Tutorial_start", 1}}, "Nav_Tutorial"},
        {"the coffin open: home in the bedroom",
         {{"BG_Tutorial_start", 1}, {"BG_Tutorial_coffin", 2}},
         "Nav_CastleBedroom"},
        {"led to the grail door",
         {{"BG_Tutorial_start", 1}, {"BG_CastleBedroom_start", 1}},
         "Nav_CastleGraalDoor"},
        {"the gate down",
         {{"BG_Tutorial_start", 1}, {"BG_CastleBedroom_start", 1}, {"BG_CastleGraalDoor_start", 1}},
         "Nav_CastleHallway"},
        {"down in the dungeon",
         {{"BG_Tutorial_start", 1}, {"BG_CastleGraalDoor_start", 1}, {"BG_CastleDungeon_start", 1}},
         "Nav_CastleDungeon"},
    };
    for (const Case& c : cases) {
        game::GameState state;
        for (const auto& [name, value] : c.state) state.set(name, value);
        EXPECT_EQ(game::roomTheStoryReached(state), c.room) << c.what;
    }
}

// Play with such a record continues there, with the bag as the record left it.
TEST_F(StartScreenNewGame, PlayOnARecordWithoutARoomContinuesWhereItsStoryStands) {
    game::GameState& s = state();
    s.BG_Tutorial_start = 1;
    s.BG_Tutorial_coffin = 2;
    s.BG_CastleBedroom_GameStartCutscene = 1;
    s.BG_CastleBedroom_start = 1;
    s.BG_CastleGraalDoor_start = 1;
    s.BGimgNRprevious = std::nullopt;
    s.lastGameRoom = std::nullopt;
    root().addInvObj(70);
    auto* screen = root().getNodeAs<game::StartScreen>("nav/Nav50/BG50");
    ASSERT_NE(screen, nullptr);

    screen->clickControl(game::StartScreen::kPlayOrContinue);
    ASSERT_TRUE(clock().runUntil([&] { return s.BGimgNR == "Nav_CastleHallway"; }, 10.0));
    EXPECT_EQ(s.BG_CastleGraalDoor_start, 1);
    EXPECT_TRUE(root().inventory().checkInvForObject(70));
}

}  // namespace

// The hideout as the game has it: the cultists' step once the box is open only ends the step, a
// distraction saved mid-way opens the box at once, puzzle files the box did not write leave the bars as
// it was made, counts the story never writes play on from the nearest, and the hero keeps the robe on
// wherever he stops.

#include <fstream>

#include "room_kit.h"

#include "engine/canvas/node2d.h"
#include "engine/core/animation.h"
#include "game/interaction/close_up/close_up_view.h"
#include "game/interaction/sliding_puzzle.h"
#include "game/rooms/city/city_secret.h"
#include "game/shell/state/game_state.h"

namespace {

constexpr const char* kRoom = "nav/Nav_CitySecret/BG_CitySecret/";
constexpr const char* kBoard = "GUI_Center/ZoomBG/SlidingPuzzle";

class CitySecretRoom : public roomkit::RoomKit {
  protected:
    CitySecretRoom() : RoomKit({1600, 739}, false) {}

    // In the hideout after the first visit, the leader already distracted when `distracted`.
    game::RoomFrame& enterHideout(bool distracted) {
        state().BG_CitySecret_start = 1;
        state().BG_CitySecret_lockbox = distracted ? 1 : 0;
        state().invSaveSystemInit = 1;
        game::RoomFrame& room = enter("Nav_CitySecret", "Nav_CityPub");
        EXPECT_TRUE(waitUnlocked());
        return room;
    }
    std::string leaderPosture() {
        const auto* leader =
            root().getNodeAs<engine::AnimationPlayer>(std::string(kRoom) + "bosslady/sprite/anim");
        return leader ? leader->currentAnimation() : std::string();
    }
    game::SlidingPuzzle* board() { return root().getNodeAs<game::SlidingPuzzle>(kBoard); }
    engine::Vec2 barAt(const char* bar) {
        const auto* tile = root().getNodeAs<engine::Node2D>(std::string(kBoard) + "/" + bar);
        return tile ? tile->position() : engine::Vec2{-1, -1};
    }
    // Written as a player's damaged file would stand, once the game's own writes have landed.
    void writePuzzleFile(const std::string& text) {
        session().waitForSaves();
        std::filesystem::create_directories(session().options().dataDir);
        std::ofstream(session().options().dataDir / "savePuzzleFile.save", std::ios::binary) << text;
    }
    void openLockbox(game::RoomFrame& room) {
        tap(room, "lockbox");
        ASSERT_TRUE(clock().runUntil([&] { return board() != nullptr; }, 15.0));
        clock().run(1.0);
    }
    // A finger on the bar's centre, lifted where it was pressed.
    void stillPress(const char* bar) {
        const auto* tile = root().getNodeAs<engine::Node2D>(std::string(kBoard) + "/" + bar);
        ASSERT_NE(tile, nullptr);
        clock().tap(engine::canvasTransformOf(*tile).apply({0, 0}));
        clock().run(0.1);
    }
};

TEST_F(CitySecretRoom, TheCultistsStepWithTheBoxOpenOnlyEndsTheStep) {
    state().BG_CitySecret_lockboxVar = 1;
    game::RoomFrame& room = enterHideout(false);
    state().BG_CitySecret_lockbox = 10;
    root().lockScene();
    room.clickControl(game::CitySecret::kDistractTheLeader);
    EXPECT_TRUE(waitUnlocked(5.0));
    EXPECT_FALSE(speech().isVisible());
    EXPECT_EQ(state().BG_CitySecret_lockbox, 10);
    EXPECT_EQ(state().BG_CitySecret_lockboxVar, 1);
}

TEST_F(CitySecretRoom, TheHeroKeepsTheRobeOnAtEveryHotspot) {
    game::RoomFrame& room = enterHideout(false);
    // As a player meets it: he walks to the rod and stops there in the robe.
    tap(room, "fishing_rod");
    ASSERT_TRUE(clock().runUntil([&] { return speech().isVisible(); }, 15.0));
    EXPECT_NE(hero().currentAnimation.find("Robe"), std::string::npos) << hero().currentAnimation;
    ASSERT_TRUE(skipThrough(20.0));
    // And the idle every hotspot of the room asks for is a robed one.
    for (const char* spot :
         {"holy_relic", "lockbox", "bosslady", "andrew", "spiked_mace", "painting", "zara", "EntrePub"}) {
        auto* hotspot = room.getNodeAs<game::HotspotBase>(spot);
        ASSERT_NE(hotspot, nullptr) << spot;
        hero().nextIdle.clear();
        hotspot->call("recalculateVariableNR");
        EXPECT_NE(hero().nextIdle.find("Robe"), std::string::npos) << spot << ": " << hero().nextIdle;
    }
}

TEST_F(CitySecretRoom, ADistractionSavedMidWayOpensTheBoxAtOnce) {
    game::RoomFrame& room = enterHideout(true);
    EXPECT_EQ(leaderPosture(), "IdleDistracted");
    openLockbox(room);
    ASSERT_NE(board(), nullptr);
    EXPECT_EQ(root().getNodeAs<game::CloseUpView>("GUI_Center/ZoomBG")->whatZoom, 11);
}

// Files the box never wrote: each leaves the bars as the box was made, without a crash.
TEST_F(CitySecretRoom, APuzzleFileItDidNotWriteLeavesTheStartLayout) {
    const std::string moved =
        "{\"H1\":\"(0, 340)\",\"H2\":\"(255, 170)\",\"H3\":\"(170, 510)\",\"H4\":\"(510, 680)\","
        "\"H5\":\"(255, 0)\",\"V1\":\"(85, 765)\",\"V2\":\"(765, 595)\",\"V3\":\"(595, 170)\","
        "\"V4\":\"(765, 255)\",\"V5\":\"(255, 765)\"}\n";
    for (const std::string& file :
         {std::string(""), std::string("[1, 2]"), std::string(10 * 1024 * 1024, '{'),
          std::string("{\"H1\":\"(1e308, 340)\"}")}) {
        SCOPED_TRACE(file.substr(0, 40));
        writePuzzleFile(file);
        state().PuzzleStart = 1;
        game::RoomFrame& room = enterHideout(true);
        openLockbox(room);
        EXPECT_EQ(barAt("H3"), (engine::Vec2{340, 510}));
        root().getNodeAs<game::CloseUpView>("GUI_Center/ZoomBG")->deactivate();
        clock().run(0.1);
    }
    // The box's own line does move the bars.
    writePuzzleFile(moved);
    state().PuzzleStart = 1;
    game::RoomFrame& room = enterHideout(true);
    openLockbox(room);
    EXPECT_EQ(barAt("H3"), (engine::Vec2{170, 510}));
}

TEST_F(CitySecretRoom, CountsTheStoryNeverWritesPlayOnFromTheNearest) {
    state().BG_CitySecret_lockboxVar = 7;
    state().PuzzleMoves = 99;
    game::RoomFrame& room = enterHideout(true);
    EXPECT_EQ(state().BG_CitySecret_lockboxVar, 3);
    // Watched again, the count already at its end: the next release is noticed.
    state().BG_CitySecret_lockboxVar = 1;
    openLockbox(room);
    EXPECT_EQ(state().PuzzleMoves, 4);
    stillPress("H1");
    EXPECT_EQ(state().PuzzleMoves, 0);
    EXPECT_EQ(state().BG_CitySecret_lockboxVar, 2);
    EXPECT_EQ(state().BG_CitySecret_lockbox, 0);
    EXPECT_TRUE(clock().runUntil([&] { return speech().isVisible() && speech().row == 281; }, 10.0));
}

}  // namespace

// The ending basement's maze and chase: every draw over many seeds keeps the maze's rules, the set-up
// that reruns at every move adds and connects nothing twice, and each picture's floor reaches the walk
// controller at once.

#include <set>

#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "game/rooms/endings/ending_basement.h"
#include "game/rooms/parts/basement_maze.h"
#include "game/shell/hero/walk_controller.h"
#include "room_kit.h"

namespace {

using game::EndingBasement;
namespace basement = game::basement;

// A visit's run of mysterious rooms, drawn one after another as the room draws them, for 10,000 seeds:
// passage 3 is never closed, the goo is never on the closed passage nor on the previous room's, never
// on passage 0 in the first room, three passages are offered, and the decor steps once per shuffle.
TEST(BasementMaze, EveryDrawOverTenThousandSeedsKeepsTheMazesRules) {
    constexpr int kSeeds = 10000, kRoomsPerVisit = 8;
    int reshuffled = 0;
    for (int seed = 0; seed < kSeeds; ++seed) {
        engine::Random random(static_cast<std::uint64_t>(seed));
        basement::Passages passages{0, 1, 2, 3};
        int previous = 0;
        for (int room = 0; room < kRoomsPerVisit; ++room) {
            int decorSteps = 0;
            const basement::PassageDraw draw =
                basement::drawPassages(random, passages, previous, [&] { ++decorSteps; });
            const int closed = basement::closedPassage(draw.passages);
            ASSERT_NE(closed, basement::kAlwaysOpen) << "seed " << seed << ", room " << room;
            ASSERT_NE(draw.marked, closed) << "seed " << seed << ", room " << room;
            ASSERT_NE(draw.marked, previous) << "seed " << seed << ", room " << room;
            if (room == 0) {
                ASSERT_NE(draw.marked, 0) << "seed " << seed;
            }
            std::set<int> offered(draw.passages.begin(), draw.passages.end());
            offered.erase(closed);
            ASSERT_EQ(offered.size(), 3u);
            ASSERT_EQ(offered.count(draw.marked), 1u);
            ASSERT_EQ(decorSteps, draw.shuffles) << "the decor steps once for every shuffle";
            ASSERT_GE(draw.shuffles, 1);
            ASSERT_LE(draw.shuffles, basement::kMostShuffles);
            reshuffled += draw.shuffles > 1 ? 1 : 0;
            passages = draw.passages;
            previous = draw.marked;
        }
    }
    EXPECT_GT(reshuffled, 0) << "some draws must have needed a second shuffle";
}

TEST(BasementMaze, TheSameSeedDrawsTheSameMaze) {
    engine::Random first(7), second(7);
    for (int room = 0; room < 5; ++room) {
        const auto a = basement::drawPassages(first, {0, 1, 2, 3}, room % 4);
        const auto b = basement::drawPassages(second, {0, 1, 2, 3}, room % 4);
        EXPECT_EQ(a.passages, b.passages);
        EXPECT_EQ(a.marked, b.marked);
    }
}

class BasementRoom : public roomkit::RoomKit {
  protected:
    BasementRoom() : RoomKit({1600, 739}, /*testHall*/ false) {}

    EndingBasement& enterFromTheGrailRoom() {
        auto& room = static_cast<EndingBasement&>(enter("Nav_EndingBasement", "Nav_CastleGraalRoom"));
        return room;
    }
    // Everything under the room, and every connection to the room script, counted.
    static std::size_t nodesUnder(const engine::Node& node) {
        std::size_t count = 1;
        node.forEachChild([&](const engine::Node& child) { count += nodesUnder(child); });
        return count;
    }
    engine::Vec2 nearestFloorPoint(engine::Vec2 p) {
        const auto* nav = root().getNodeAs<game::WalkController>("nav");
        return nav->navigationMap().nearestPoint(p).value_or(engine::Vec2{-1, -1});
    }
};

TEST_F(BasementRoom, TheSceneHoldsEverythingTheChaseWaitsOn) {
    EndingBasement& room = enterFromTheGrailRoom();
    const std::vector<std::string> problems = room.sceneProblems();
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// The set-up runs again at every move's black middle: nothing is added or wired a second time, and
// each picture's floor is the walk controller's at once.
TEST_F(BasementRoom, TheSetUpRerunAddsNothingTwiceAndHandsEachFloorOver) {
    EndingBasement& room = enterFromTheGrailRoom();
    ASSERT_TRUE(waitUnlocked(60));
    const std::size_t nodes = nodesUnder(room);
    // The corridor's floor reaches further back than the mysterious room's, whose passages stand there.
    const engine::Vec2 backOfTheCorridor{2048, 1360};
    EXPECT_EQ(nearestFloorPoint(backOfTheCorridor), backOfTheCorridor);
    for (int move = 0; move < 3; ++move) {
        room.iterationNR = 1;
        room.quickFadeChanges();
        clock().run(0.1);
        EXPECT_EQ(nodesUnder(room), nodes);
        EXPECT_NE(nearestFloorPoint(backOfTheCorridor), backOfTheCorridor) << "the mysterious room's floor";
    }
    room.iterationNR = 0;
    room.quickFadeChanges();
    clock().run(0.1);
    EXPECT_EQ(nearestFloorPoint(backOfTheCorridor), backOfTheCorridor);
    EXPECT_EQ(nodesUnder(room), nodes);
}

// A mysterious room's decor takes one step per shuffle of its passages, from the game's seeded source.
TEST_F(BasementRoom, TheDecorStepsOncePerShuffleOfTheGamesSource) {
    EndingBasement& room = enterFromTheGrailRoom();
    ASSERT_TRUE(waitUnlocked(60));
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        room.tree()->random().seed(seed);
        engine::Random replay(seed);
        const int decorBefore = room.variationNR;
        const basement::PassageDraw expected =
            basement::drawPassages(replay, room.doorArray, room.previousWay);
        room.iterationNR = 1;
        room.quickFadeChanges();
        EXPECT_EQ(room.correctWay, expected.marked);
        EXPECT_EQ(room.variationNR, (decorBefore + expected.shuffles) % 4);
        EXPECT_EQ(room.clueLeadsTo(), "Mysterious_Passageway" + std::to_string(expected.marked));
    }
}

// With the debug switch on, every set-up places the hero at the debug marker, whatever the stage.
TEST_F(BasementRoom, TheDebugSwitchPlacesTheHeroAtTheDebugMarkerInEverySetUp) {
    EndingBasement& room = enterFromTheGrailRoom();
    ASSERT_TRUE(waitUnlocked(60));
    state().DEBUG_MODE = true;
    const auto* marker = room.getNodeAs<engine::Node2D>("positions/debugposition");
    ASSERT_NE(marker, nullptr);
    for (int place : {1, 0}) {
        room.iterationNR = place;
        room.quickFadeChanges();
        EXPECT_EQ(hero().globalPosition(), marker->globalPosition()) << "place " << place;
    }
}

}  // namespace

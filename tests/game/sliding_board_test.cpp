// The lockbox's rules on the box as its scene lays it out: the slot tables' borders, swept drags, the
// solver's walk over every reachable layout, the file's text and the files the box refuses.

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "game/interaction/sliding_board.h"

namespace {

using game::BoardBar;
using game::SlidingBoard;

// The box as the game's scene lays it out.
SlidingBoard sceneBoard() {
    std::ifstream in(std::string(VIMBLE_ASSETS) + "/Puzzles/SlidingPuzzle.json");
    const nlohmann::json scene = nlohmann::json::parse(in);
    std::vector<BoardBar> bars;
    for (const auto& child : scene["children"]) {
        if (child["type"] != "PuzzleTile") continue;
        const std::string name = child["name"];
        const auto& props = child["props"];
        bars.push_back({name,
                        name.find('H') != std::string::npos,
                        props.value("triple", false),
                        true,
                        {props["position"][0].get<double>(), props["position"][1].get<double>()}});
    }
    return SlidingBoard(std::move(bars));
}

std::size_t at(const SlidingBoard& board, const char* name) {
    return *board.indexOf(name);
}

TEST(SlidingBoard, SnapTablesTurnAtTheirBorders) {
    struct Case {
        bool horizontal;
        bool triple;
        double released;
        double snapped;
        bool exits;
    };
    const Case cases[] = {
        {true, false, 84.99, 0, false},   {true, false, 85, 170, false},
        {true, false, 594.9, 510, false}, {true, false, 595, 680, false},
        {true, false, 700, 680, false},   {true, false, 700.01, 1047.5, true},
        {false, false, 169.9, 85, false}, {false, false, 680, 765, false},
        {true, true, 169.9, 85, false},   {true, true, 510, 595, false},
        {true, true, 900, 595, false},    {false, true, 254.9, 170, false},
        {false, true, 595, 680, false},
    };
    for (const Case& c : cases) {
        bool exits = false;
        const double snapped = c.triple ? SlidingBoard::snapTriple(c.horizontal, c.released)
                                        : SlidingBoard::snapDouble(c.horizontal, c.released, exits);
        EXPECT_EQ(snapped, c.snapped) << c.released;
        EXPECT_EQ(exits, c.exits) << c.released;
    }
}

TEST(SlidingBoard, AFastDragStopsAtTheFirstBarInItsWayAndAtTheFrame) {
    SlidingBoard board = sceneBoard();
    // H3 (row 510, x 340) flung right in one step: H4 lies below, V2 (column 765, rows 510-680) stops it.
    const std::size_t h3 = at(board, "H3");
    board.slide(h3, 5000.0);
    EXPECT_DOUBLE_EQ(board.bar(h3).at.x, 510.0);
    // V1 (column 85) flung up stops right under H1, one cell up.
    const std::size_t v1 = at(board, "V1");
    EXPECT_DOUBLE_EQ(board.slide(v1, -5000.0), -170.0);
    for (std::size_t i = 0; i < board.bars().size(); ++i) EXPECT_TRUE(board.fits(i, board.bar(i).at));
    // Flung out of the frame on a closed side: the frame holds it.
    const std::size_t h5 = at(board, "H5");
    board.slide(h5, -5000.0);
    EXPECT_DOUBLE_EQ(board.bar(h5).at.x, 85.0);
}

// Breadth-first over every layout the start reaches, with the game's own slide and snap: from each, the
// exit can still be reached, and the shortest solution takes enough releases that the leader notices.
TEST(SlidingBoard, EveryReachableLayoutStillLeadsToTheExit) {
    const SlidingBoard start = sceneBoard();
    std::map<std::uint64_t, std::vector<std::uint64_t>> leadsTo;
    std::map<std::uint64_t, int> depth{{start.key(), 0}};
    std::vector<std::uint64_t> canExit;
    std::deque<SlidingBoard> queue{start};
    int shortest = -1;
    while (!queue.empty()) {
        const SlidingBoard board = queue.front();
        queue.pop_front();
        bool exits = false;
        for (const SlidingBoard& next : game::boardsAfterOneRelease(board, exits)) {
            leadsTo[next.key()].push_back(board.key());
            if (depth.emplace(next.key(), depth[board.key()] + 1).second) queue.push_back(next);
        }
        if (exits) {
            canExit.push_back(board.key());
            if (shortest < 0) shortest = depth[board.key()] + 1;
        }
    }
    ASSERT_FALSE(canExit.empty());
    std::set<std::uint64_t> solvable(canExit.begin(), canExit.end());
    std::deque<std::uint64_t> back(canExit.begin(), canExit.end());
    while (!back.empty()) {
        const std::uint64_t key = back.front();
        back.pop_front();
        for (std::uint64_t before : leadsTo[key])
            if (solvable.insert(before).second) back.push_back(before);
    }
    EXPECT_EQ(solvable.size(), depth.size()) << "a reachable layout is a dead end";
    EXPECT_GE(shortest, 10);
    EXPECT_EQ(game::reachableLayouts(start).size(), depth.size());
}

TEST(SlidingBoard, TheFileListsTheBarsInOrderAsPlainNumbers) {
    SlidingBoard board = sceneBoard();
    EXPECT_EQ(game::puzzleFileText(board),
              "{\"H1\":\"(0, 340)\",\"H2\":\"(255, 170)\",\"H3\":\"(340, 510)\",\"H4\":\"(510, 680)\","
              "\"H5\":\"(255, 0)\",\"V1\":\"(85, 765)\",\"V2\":\"(765, 595)\",\"V3\":\"(595, 170)\","
              "\"V4\":\"(765, 255)\",\"V5\":\"(255, 765)\"}\n");
    board.place(at(board, "H1"), {SlidingBoard::kExitX, 340});
    EXPECT_NE(game::puzzleFileText(board).find("\"H1\":\"(1047.5, 340)\""), std::string::npos);
}

TEST(SlidingBoard, AWrittenLayoutReadsBack) {
    const SlidingBoard start = sceneBoard();
    SlidingBoard moved = start;
    const std::size_t h3 = at(moved, "H3");
    moved.slide(h3, 170.0);
    moved.settle(h3);
    std::string problem;
    const auto read = game::boardFromPuzzleFile(game::puzzleFileText(moved), start, problem);
    ASSERT_TRUE(read) << problem;
    EXPECT_EQ(read->key(), moved.key());
}

// Each of these is refused with a reason, and the box starts as it was made.
TEST(SlidingBoard, HostileFilesAreRefused) {
    const SlidingBoard start = sceneBoard();
    const std::string good = game::puzzleFileText(start);
    const auto with = [&](const std::string& bar, const std::string& value) {
        std::string text = good;
        const auto key = text.find("\"" + bar + "\":\"");
        const auto from = key + bar.size() + 4;
        return text.replace(from, text.find('"', from) - from, value);
    };
    std::string extra = good;
    extra.insert(extra.size() - 2, ",\"anim\":\"(0, 0)\"");
    std::string missing = good;
    missing.erase(missing.find(",\"V5\""), missing.find('}') - missing.find(",\"V5\""));
    const std::map<std::string, std::string> files = {
        {"empty", ""},
        {"not JSON", "lockbox"},
        {"an array", "[\"(0, 340)\"]"},
        {"a key missing", missing},
        {"an extra key", extra},
        {"not a number", with("H1", "(abc, 1)")},
        {"off the grid", with("H1", "(10, 340)")},
        {"over another bar", with("H3", "(680, 510)")},  // onto V2
        {"in another row", with("H1", "(0, 510)")},
        {"at the exit", with("H1", "(1047.5, 340)")},
        {"huge", with("H1", "(1e308, 340)")},
        {"a 10 MB line", std::string(10 * 1024 * 1024, ' ') + good},
    };
    for (const auto& [what, text] : files) {
        std::string problem;
        EXPECT_FALSE(game::boardFromPuzzleFile(text, start, problem)) << what;
        EXPECT_FALSE(problem.empty()) << what;
    }
    // A layout of fitting bars that no release reaches (a bar that jumped another) is refused too.
    const auto reachable = game::reachableLayouts(start);
    for (std::size_t i = 0; i < start.bars().size(); ++i) {
        for (double slot : SlidingBoard::slotsOf(start.bar(i))) {
            SlidingBoard jumped = start;
            engine::Vec2 to = start.bar(i).at;
            (start.bar(i).horizontal ? to.x : to.y) = slot;
            jumped.place(i, to);
            if (!jumped.fits(i, to) || reachable.count(jumped.key())) continue;
            std::string problem;
            EXPECT_FALSE(game::boardFromPuzzleFile(game::puzzleFileText(jumped), start, problem))
                << start.bar(i).name << " at " << slot;
        }
    }
}

}  // namespace

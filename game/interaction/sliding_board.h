#pragma once
// The lockbox's board as rules, apart from any node: ten bars on a grid of 170-unit cells, each sliding
// along its own axis only, blocked by the others and by the frame, which is open on the right in one
// row. A two-cell bar pushed out through that opening solves the box.
//
// Board units, a bar's position is its centre. The cells span x from -170 to 850 and y from -85 to 935;
// a horizontal bar keeps its row (y), a vertical bar its column (x). The lockbox node moves its bars
// through these rules, the solver test walks them, and a puzzle file is only taken when its layout is
// one the bars can reach.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/math.h"

namespace game {

struct BoardBar {
    std::string name;  // H1 to H5, V1 to V5: the letter H makes a bar horizontal
    bool horizontal = true;
    bool triple = false;  // three cells long; otherwise two
    bool solid = true;    // a bar hidden in the scene takes no part in collisions
    engine::Vec2 at;      // its centre
};

class SlidingBoard {
  public:
    static constexpr double kCell = 170.0;
    static constexpr double kLeft = -170.0, kRight = 850.0, kTop = -85.0, kBottom = 935.0;
    // The row open to the right, and where a bar that left through it rests.
    static constexpr double kExitRow = 340.0;
    static constexpr double kExitX = 1047.5;
    static constexpr double kExitSnapAbove = 700.0;

    SlidingBoard() = default;
    explicit SlidingBoard(std::vector<BoardBar> bars) : bars_(std::move(bars)) {}

    const std::vector<BoardBar>& bars() const { return bars_; }
    std::optional<std::size_t> indexOf(std::string_view name) const;
    const BoardBar& bar(std::size_t i) const { return bars_[i]; }
    void place(std::size_t i, engine::Vec2 at) { bars_[i].at = at; }

    // Moves bar i by `motion` along its axis as far as it goes before it touches another bar or the
    // frame; the distance actually moved. The sweep covers the whole way, so no drag, however fast,
    // passes through a bar.
    double slide(std::size_t i, double motion);

    // Where bar i comes to rest when released where it is: the nearest of its slots by the lockbox's
    // tables, or the exit. A slot that another bar covers is never taken: the nearest free one is. True
    // when the bar left the board through the exit.
    bool settle(std::size_t i);

    // The slot tables: the position along the axis a released bar snaps to; `exits` tells a two-cell
    // horizontal bar pushed past 700.
    static double snapDouble(bool horizontal, double coordinate, bool& exits);
    static double snapTriple(bool horizontal, double coordinate);
    // The positions along its axis a bar may rest at (the exit not among them).
    static std::vector<double> slotsOf(const BoardBar& bar);

    // Whether bar i could stand at `at` (inside the frame or in the exit's opening, over no other bar).
    bool fits(std::size_t i, engine::Vec2 at) const;
    // Whether the bar is out of the board through the exit.
    static bool atExit(const BoardBar& bar);

    // A compact key of the layout: each bar's slot, for the searches below.
    std::uint64_t key() const;

  private:
    static double halfLength(const BoardBar& bar) { return bar.triple ? 1.5 * kCell : kCell; }
    static bool crossOverlap(const BoardBar& a, const BoardBar& b);
    double frameLimit(const BoardBar& bar, bool forward) const;

    std::vector<BoardBar> bars_;
};

// Every layout reachable from `start` by releases (the lockbox's own slide and snap), by key; the search
// stops early when `wanted` is found. Bounded: a board that somehow had more layouts than any lockbox
// could stops at `limit`.
std::unordered_set<std::uint64_t> reachableLayouts(const SlidingBoard& start,
                                                   std::optional<std::uint64_t> wanted = std::nullopt,
                                                   std::size_t limit = 200000);

// The boards one release away from `board`: every bar dragged to every slot it can slide to, then
// released. A release through the exit is left out (it ends the puzzle); `canExit` tells whether one
// exists.
std::vector<SlidingBoard> boardsAfterOneRelease(const SlidingBoard& board, bool& canExit);

// --- the puzzle file `savePuzzleFile.save` ---

// The line written: {"H1":"(0, 340)", ...} in the bars' order, ending in a line feed.
std::string puzzleFileText(const SlidingBoard& board);

// A file's layout laid over `start` (the scene's layout, which fixes each bar's row or column): the
// board when the file holds exactly the ten bars, each on its grid, its row or column, over no other
// bar, none at the exit, in a layout the bars can reach from the start; else nothing, with the reason.
std::optional<SlidingBoard> boardFromPuzzleFile(std::string_view text, const SlidingBoard& start,
                                                std::string& problem);

// The largest puzzle file read; a longer one is refused unread.
inline constexpr std::size_t kMaxPuzzleFileBytes = 4096;

}  // namespace game

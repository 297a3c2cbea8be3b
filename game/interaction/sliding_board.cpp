/*
 * Moves bars along their axes, snaps released ones onto slots, searches the layouts this can
 * produce, and reads and writes a layout as one line of JSON. A drag goes through slide and a
 * release through settle, which tries further slides on a copy of the board to learn which slots
 * are open. boardsAfterOneRelease repeats that pair for the solid bars, reachableLayouts walks its
 * results breadth first by key, and boardFromPuzzleFile accepts a file only if that walk meets its
 * layout. Positions are doubles, so tests for touching or equality allow the small tolerance kEps.
 */
#include "game/interaction/sliding_board.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <limits>

#include <nlohmann/json.hpp>

namespace game {

namespace {

// Bars side by side share an edge coordinate; the tolerance keeps rounding from turning that into
// an overlap.
constexpr double kEps = 1e-6;
constexpr double kHalfWidth = SlidingBoard::kCell / 2.0;  // a bar is one cell wide across its axis
// Slots run from 0 to 4 at most, so 7 is free and still fits the key's three bits.
constexpr std::uint64_t kExitSlot = 7;                    // the key's slot of a bar out through the exit

double along(const BoardBar& bar) {
    return bar.horizontal ? bar.at.x : bar.at.y;
}
double across(const BoardBar& bar) {
    return bar.horizontal ? bar.at.y : bar.at.x;
}

struct Span {
    double from, to;
};

// The bar's extent in x or in y.
Span extentX(const BoardBar& bar, double half) {
    // The half length counts only along the bar's own axis: a horizontal two-cell bar at (0, 340)
    // spans x -170 to 170 and y 255 to 425.
    const double h = bar.horizontal ? half : kHalfWidth;
    return {bar.at.x - h, bar.at.x + h};
}
Span extentY(const BoardBar& bar, double half) {
    const double h = bar.horizontal ? kHalfWidth : half;
    return {bar.at.y - h, bar.at.y + h};
}
// Shared edges do not count: -170 to 170 and 170 to 340 only touch.
bool overlaps(Span a, Span b) {
    return a.from < b.to - kEps && b.from < a.to - kEps;
}

bool near(double a, double b) {
    return std::fabs(a - b) < kEps;
}

// The number as the file writes it: plain decimal, no fraction when whole.
std::string plainNumber(double value) {
    // The bound keeps the cast below within the range of long long.
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        const long long whole = static_cast<long long>(value);
        return std::to_string(whole);
    }
    std::string text = std::to_string(value);  // six decimals; the board's halves need one
    while (!text.empty() && text.back() == '0') text.pop_back();
    // A tiny fraction such as 0.0000001 prints as 0.000000 and is stripped to "0."; its point goes
    // here.
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

// A plain decimal number (an optional minus, digits, an optional fraction), nothing else.
std::optional<double> plainDecimal(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::size_t i = 0, digits = 0;
    if (i < text.size() && text[i] == '-') ++i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) ++digits;
    }
    // Exponents, inf, nan and hex stop the scan before the end and are refused, as is a lone minus
    // or point; "5." and ".5" pass.
    if (digits == 0 || i != text.size() || text.size() > 24) return std::nullopt;
    // strtod needs a terminating zero, which a view does not promise.
    const std::string copy(text);
    return std::strtod(copy.c_str(), nullptr);
}

// "(x, y)" read as the lockbox always has: drop the first "(", ")" and ","; x is what stands before the
// first blank, y the rest.
std::optional<engine::Vec2> positionText(std::string text) {
    // Turns "(0, 340)" into "0 340"; a second comma or bracket stays in the text and makes
    // plainDecimal refuse it.
    for (char mark : {'(', ')', ','}) {
        const auto at = text.find(mark);
        if (at == std::string::npos) return std::nullopt;
        text.erase(at, 1);
    }
    const auto blank = text.find(' ');
    // The blank after the comma is required: "(0,340)" has become "0340", which cannot be split.
    if (blank == std::string::npos) return std::nullopt;
    const auto x = plainDecimal(std::string_view(text).substr(0, blank));
    const auto y = plainDecimal(std::string_view(text).substr(blank));
    if (!x || !y) return std::nullopt;
    return engine::Vec2{*x, *y};
}

}  // namespace

std::optional<std::size_t> SlidingBoard::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < bars_.size(); ++i)
        if (bars_[i].name == name) return i;
    return std::nullopt;
}

bool SlidingBoard::crossOverlap(const BoardBar& a, const BoardBar& b) {
    // Across a's axis: its own width against b's extent in that direction.
    return a.horizontal ? overlaps(extentY(a, halfLength(a)), extentY(b, halfLength(b)))
                        : overlaps(extentX(a, halfLength(a)), extentX(b, halfLength(b)));
}

// The signed distance from the bar's leading edge to the frame: zero or more forward and zero or
// less back while the bar is inside. In the exit row the forward limit runs from the centre to
// kExitX instead, so a bar at 680 may go another 367.5.
double SlidingBoard::frameLimit(const BoardBar& bar, bool forward) const {
    const double c = along(bar), h = halfLength(bar);
    if (!forward) return (bar.horizontal ? kLeft : kTop) - (c - h);
    if (bar.horizontal && near(bar.at.y, kExitRow)) return std::max(0.0, kExitX - c);  // the opening
    return (bar.horizontal ? kRight : kBottom) - (c + h);
}

double SlidingBoard::slide(std::size_t i, double motion) {
    BoardBar& moving = bars_[i];
    // A NaN motion would pass through the clamp below and spoil the bar's position.
    if (!moving.solid || motion == 0.0 || !std::isfinite(motion)) return 0.0;
    const bool forward = motion > 0.0;
    const double c = along(moving), h = halfLength(moving);
    // How far it may go: the frame, then every bar across its way (a bar it already overlaps holds it).
    double room = std::fabs(frameLimit(moving, forward));
    // The absolute value hides on which side of the limit the bar stands; one already past it in
    // this direction gets no room.
    if ((forward && frameLimit(moving, true) < 0.0) || (!forward && frameLimit(moving, false) > 0.0))
        room = 0.0;
    for (std::size_t j = 0; j < bars_.size(); ++j) {
        const BoardBar& other = bars_[j];
        if (j == i || !other.solid || !crossOverlap(moving, other)) continue;
        const Span o =
            moving.horizontal ? extentX(other, halfLength(other)) : extentY(other, halfLength(other));
        if (overlaps(o, {c - h, c + h})) return 0.0;
        // Only bars ahead narrow the room: a two-cell bar at x 0 ends at 170, so a vertical bar at
        // x 425, which begins at 340, leaves 170, and a motion of 300 is cut to that.
        if (forward && o.from >= c + h - kEps) room = std::min(room, o.from - (c + h));
        if (!forward && o.to <= c - h + kEps) room = std::min(room, (c - h) - o.to);
    }
    room = std::max(0.0, room);
    const double moved = forward ? std::min(motion, room) : std::max(motion, -room);
    (moving.horizontal ? moving.at.x : moving.at.y) += moved;
    return moved;
}

// Each limit between slots is their midpoint, and a value on it goes to the higher slot: 85,
// between 0 and 170, gives 170. A horizontal bar from 595 up to and including 700 gets 680, and
// only above that does it count as out.
double SlidingBoard::snapDouble(bool horizontal, double v, bool& exits) {
    exits = false;
    if (!horizontal) {
        if (v < 170) return 85;
        if (v < 340) return 255;
        if (v < 510) return 425;
        if (v < 680) return 595;
        return 765;
    }
    if (v < 85) return 0;
    if (v < 255) return 170;
    if (v < 425) return 340;
    if (v < 595) return 510;
    if (v > kExitSnapAbove) {
        exits = true;
        return kExitX;
    }
    return 680;
}

// The longer bar has one slot fewer than a two-cell bar, and no value leads to the exit.
double SlidingBoard::snapTriple(bool horizontal, double v) {
    if (!horizontal) {
        if (v < 255) return 170;
        if (v < 425) return 340;
        if (v < 595) return 510;
        return 680;
    }
    if (v < 170) return 85;
    if (v < 340) return 255;
    if (v < 510) return 425;
    return 595;
}

std::vector<double> SlidingBoard::slotsOf(const BoardBar& bar) {
    if (bar.triple)
        return bar.horizontal ? std::vector<double>{85, 255, 425, 595}
                              : std::vector<double>{170, 340, 510, 680};
    return bar.horizontal ? std::vector<double>{0, 170, 340, 510, 680}
                          : std::vector<double>{85, 255, 425, 595, 765};
}

// At 1047.5 a two-cell bar's left edge is at 877.5, clear of the frame's 850, and none of its
// slots comes near that.
bool SlidingBoard::atExit(const BoardBar& bar) {
    return bar.horizontal && !bar.triple && near(bar.at.x, kExitX);
}

// Checks the spot itself on both axes, not whether the bar could slide there. A hidden bar needs
// only the frame or the exit.
bool SlidingBoard::fits(std::size_t i, engine::Vec2 at) const {
    BoardBar probe = bars_[i];
    probe.at = at;
    const Span x = extentX(probe, halfLength(probe)), y = extentY(probe, halfLength(probe));
    const bool inFrame =
        x.from >= kLeft - kEps && x.to <= kRight + kEps && y.from >= kTop - kEps && y.to <= kBottom + kEps;
    if (!inFrame && !atExit(probe)) return false;
    if (!probe.solid) return true;
    for (std::size_t j = 0; j < bars_.size(); ++j) {
        const BoardBar& other = bars_[j];
        if (j == i || !other.solid) continue;
        if (overlaps(x, extentX(other, halfLength(other))) && overlaps(y, extentY(other, halfLength(other))))
            return false;
    }
    return true;
}

bool SlidingBoard::settle(std::size_t i) {
    BoardBar& bar = bars_[i];
    const double c = along(bar);
    bool exits = false;
    const double wanted = bar.triple ? snapTriple(bar.horizontal, c) : snapDouble(bar.horizontal, c, exits);
    // Only the open row leads out; elsewhere the frame held the bar before it got that far.
    if (exits && !near(bar.at.y, kExitRow)) {
        exits = false;
        // At 680 the snap no longer reports an exit, so settle repeats itself once and no more.
        bar.at.x = std::min(bar.at.x, 680.0);
        return settle(i);
    }
    if (exits) {
        bar.at.x = kExitX;
        return true;
    }
    // The slots it can slide to from here; the table's one when it is free, else the nearest free one.
    SlidingBoard probe = *this;
    // back is zero or less and ahead zero or more, so c + back to c + ahead is the free stretch
    // around the bar. The probe must be put back in between, or ahead would be measured from the
    // far end.
    const double back = probe.slide(i, -10000.0);
    probe.place(i, bar.at);
    const double ahead = probe.slide(i, 10000.0);
    std::optional<double> best;
    // A bar let go at 100 wants 170; if a neighbour stops it right there, 170 is out of range and
    // it returns to 0, provided the way back is free.
    for (double slot : slotsOf(bar)) {
        if (slot < c + back - kEps || slot > c + ahead + kEps) continue;
        engine::Vec2 at = bar.at;
        (bar.horizontal ? at.x : at.y) = slot;
        if (!fits(i, at)) continue;
        if (near(slot, wanted)) {
            best = slot;
            break;
        }
        if (!best || std::fabs(slot - c) < std::fabs(*best - c)) best = slot;
    }
    // With no free slot in reach the bar stays where it was let go.
    if (best) (bar.horizontal ? bar.at.x : bar.at.y) = *best;
    return false;
}

// Three bits a bar, the first bar highest: slots 2 and 1 give 2 * 8 + 1 = 17. A bar between slots
// counts as on the nearer one, the lower on a tie. Keys compare only between boards that list the
// same bars in the same order, and 64 bits hold at most 21 bars.
std::uint64_t SlidingBoard::key() const {
    std::uint64_t k = 0;
    for (const BoardBar& bar : bars_) {
        std::uint64_t slot = kExitSlot;
        if (!atExit(bar)) {
            const auto slots = slotsOf(bar);
            slot = 0;
            for (std::size_t s = 1; s < slots.size(); ++s)
                if (std::fabs(slots[s] - along(bar)) < std::fabs(slots[slot] - along(bar))) slot = s;
        }
        k = (k << 3U) | slot;
    }
    return k;
}

std::vector<SlidingBoard> boardsAfterOneRelease(const SlidingBoard& board, bool& canExit) {
    canExit = false;
    std::vector<SlidingBoard> next;
    for (std::size_t i = 0; i < board.bars().size(); ++i) {
        const BoardBar& bar = board.bar(i);
        if (!bar.solid) continue;
        const double c = along(bar);
        if (bar.horizontal && !bar.triple && near(bar.at.y, SlidingBoard::kExitRow)) {
            SlidingBoard out = board;
            const double motion = SlidingBoard::kExitX - c;
            // The slide must cover the whole motion; a bar in the way shortens it, and then the
            // exit is shut.
            if (near(out.slide(i, motion), motion) && out.settle(i)) canExit = true;
        }
        for (double slot : SlidingBoard::slotsOf(bar)) {
            if (near(slot, c)) continue;
            SlidingBoard moved = board;
            if (!near(moved.slide(i, slot - c), slot - c)) continue;
            // The bar already stands on a slot, so settle leaves it there; the call keeps the
            // search on the same path as a real release.
            moved.settle(i);
            next.push_back(std::move(moved));
        }
    }
    return next;
}

std::unordered_set<std::uint64_t> reachableLayouts(const SlidingBoard& start,
                                                   std::optional<std::uint64_t> wanted, std::size_t limit) {
    // The start counts as reached, so a layout equal to it is found without expanding a board.
    std::unordered_set<std::uint64_t> seen{start.key()};
    std::deque<SlidingBoard> queue{start};
    // The limit is checked before a board is expanded, so the set can end somewhat above it.
    while (!queue.empty() && seen.size() < limit) {
        if (wanted && seen.count(*wanted)) break;
        const SlidingBoard board = std::move(queue.front());
        queue.pop_front();
        bool canExit = false;
        // A layout is queued only when its key is new; otherwise the search would circle, since a
        // bar can slide back.
        for (SlidingBoard& next : boardsAfterOneRelease(board, canExit))
            if (seen.insert(next.key()).second) queue.push_back(std::move(next));
    }
    return seen;
}

std::string puzzleFileText(const SlidingBoard& board) {
    std::string line = "{";
    for (std::size_t i = 0; i < board.bars().size(); ++i) {
        const BoardBar& bar = board.bar(i);
        if (i > 0) line += ",";
        line += "\"" + bar.name + "\":\"(" + plainNumber(bar.at.x) + ", " + plainNumber(bar.at.y) + ")\"";
    }
    return line + "}\n";
}

std::optional<SlidingBoard> boardFromPuzzleFile(std::string_view text, const SlidingBoard& start,
                                                std::string& problem) {
    if (text.size() > kMaxPuzzleFileBytes) {
        problem = "it is longer than any layout";
        return std::nullopt;
    }
    // Whatever follows the first line feed is ignored.
    const auto line = text.substr(0, text.find('\n'));
    // With exceptions off, malformed text comes back as a discarded value.
    const nlohmann::json parsed = nlohmann::json::parse(line, nullptr, /*allow_exceptions*/ false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        problem = "it is no JSON object";
        return std::nullopt;
    }
    // Keys of the parsed object are unique, so the right count together with the name lookup below
    // means that every bar is placed exactly once.
    if (parsed.size() != start.bars().size()) {
        problem = "it holds " + std::to_string(parsed.size()) + " members, not one for each of the " +
                  std::to_string(start.bars().size()) + " bars";
        return std::nullopt;
    }
    SlidingBoard board = start;
    for (const auto& [key, value] : parsed.items()) {
        const auto i = start.indexOf(key);
        if (!i) {
            problem = "\"" + key + "\" is no bar";
            return std::nullopt;
        }
        const auto at = value.is_string() ? positionText(value.get<std::string>()) : std::nullopt;
        if (!at) {
            problem = "the position of " + key + " is not \"(x, y)\" in plain numbers";
            return std::nullopt;
        }
        const BoardBar& fixed = start.bar(*i);
        BoardBar probe = fixed;
        probe.at = *at;
        if (SlidingBoard::atExit(probe)) {
            problem = key + " stands at the exit";
            return std::nullopt;
        }
        const double onAxis = probe.horizontal ? at->x : at->y;
        const double offAxis = probe.horizontal ? at->y : at->x;
        const auto slots = SlidingBoard::slotsOf(fixed);
        // A horizontal bar that starts in row 340 must still have y 340, and its x must be one of
        // its slots.
        if (!near(offAxis, across(fixed)) ||
            std::none_of(slots.begin(), slots.end(), [&](double s) { return near(s, onAxis); })) {
            problem = key + " is off its grid, its row or its column";
            return std::nullopt;
        }
        board.place(*i, *at);
    }
    // Runs once all bars are placed: checked inside the loop above, a bar could clash with one
    // still standing at its start.
    for (std::size_t i = 0; i < board.bars().size(); ++i) {
        if (!board.fits(i, board.bar(i).at)) {
            problem = board.bar(i).name + " lies over another bar";
            return std::nullopt;
        }
    }
    // The search leaves hidden bars alone, so such a bar must be on its start slot to pass. A
    // layout not met before the search's limit is refused too.
    if (!reachableLayouts(start, board.key()).count(board.key())) {
        problem = "the bars cannot reach that layout from the start";
        return std::nullopt;
    }
    return board;
}

}  // namespace game

/*
 * Turns an outline with holes into triangles in two stages that both work on lists of corner
 * indices, never on copied points. triangulate first fixes the windings and sorts the holes, then
 * BridgedOutline splices them one by one into a single loop, and EarClipper cuts that loop down. A
 * bridge puts its two corners into the loop twice, which is why later tests have to tell copies of
 * a corner apart. Failure at either stage gives no triangles at all.
 */
#include "engine/nav/triangulation.h"

#include "engine/nav/polygon_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::nav {

namespace {

// Returns twice the signed area; the factor does not matter, as only the sign is used.
double loopArea(const std::vector<Vec2>& corners, const CornerLoop& loop) {
    double twice = 0.0;
    for (std::size_t i = 0, n = loop.size(); i < n; ++i) {
        twice += corners[loop[i]].cross(corners[loop[(i + 1) % n]]);
    }
    return twice;
}

void orientLoop(const std::vector<Vec2>& corners, CornerLoop& loop, bool counterClockwise) {
    if ((loopArea(corners, loop) > 0.0) != counterClockwise) std::reverse(loop.begin(), loop.end());
}

bool inTriangleAnyWinding(Vec2 a, Vec2 b, Vec2 c, Vec2 p) {
    const double d1 = orientation(a, b, p), d2 = orientation(b, c, p), d3 = orientation(c, a, p);
    return (d1 >= 0.0 && d2 >= 0.0 && d3 >= 0.0) || (d1 <= 0.0 && d2 <= 0.0 && d3 <= 0.0);
}

// The outline being bridged, as a plain list; holes are spliced into it one by one.
class BridgedOutline {
  public:
    BridgedOutline(const std::vector<Vec2>& corners, CornerLoop loop)
        : corners_(corners), loop_(std::move(loop)) {}

    // Leaves the loop empty, so this must be the last call on the object.
    CornerLoop take() { return std::move(loop_); }

    // The hole must wind the other way round than the outline.
    bool addHole(const CornerLoop& hole) {
        // Of several corners sharing the largest x, the one with the smallest y is taken, so the
        // choice does not depend on where the hole's list starts.
        std::size_t rightmost = 0;
        for (std::size_t k = 1; k < hole.size(); ++k) {
            const Vec2 p = corners_[hole[k]], best = corners_[hole[rightmost]];
            if (p.x > best.x || (p.x == best.x && p.y < best.y)) rightmost = k;
        }
        const Vec2 h = corners_[hole[rightmost]];
        const auto bridge = findBridge(h);
        if (!bridge) return false;

        // outline ... B, H, hole..., H, B, outline ...
        CornerLoop spliced;
        // Two extra entries hold the second copies of H and B. With outline 0 1 2 3, hole 4 5 6 7,
        // H = 5 and B = 2, the spliced part is 5 6 7 4 5 2 and the loop becomes 0 1 2 5 6 7 4 5 2
        // 3.
        spliced.reserve(hole.size() + 2);
        for (std::size_t k = 0; k <= hole.size(); ++k) spliced.push_back(hole[(rightmost + k) % hole.size()]);
        spliced.push_back(loop_[*bridge]);
        loop_.insert(loop_.begin() + static_cast<std::ptrdiff_t>(*bridge) + 1, spliced.begin(),
                     spliced.end());
        return true;
    }

  private:
    Vec2 at(std::size_t i) const { return corners_[loop_[i % loop_.size()]]; }
    std::size_t prev(std::size_t i) const { return (i + loop_.size() - 1) % loop_.size(); }
    std::size_t next(std::size_t i) const { return (i + 1) % loop_.size(); }

    // Does the view from corner i toward p start into the floor?
    bool locallyInside(std::size_t i, Vec2 p) const {
        const Vec2 a = at(i), before = at(prev(i)), after = at(next(i));
        // At a convex corner p must lie between both edges, with the edges themselves allowed. At
        // a reflex or straight corner the floor is the larger side, so being strictly past either
        // edge is enough.
        if (orientation(before, a, after) > 0.0) {
            return orientation(a, p, after) <= 0.0 && orientation(a, before, p) <= 0.0;
        }
        return orientation(a, p, before) > 0.0 || orientation(a, after, p) > 0.0;
    }

    // Two copies of one corner: does the wedge of `other` lie within the wedge of `corner`?
    bool wedgeWithin(std::size_t corner, std::size_t other) const {
        return orientation(at(prev(corner)), at(corner), at(prev(other))) > 0.0 &&
               orientation(at(next(other)), at(corner), at(next(corner))) > 0.0;
    }

    // A corner of the outline that h sees: cast a ray to the right, take the nearer end of the
    // edge it meets, unless a corner inside that triangle blocks the view.
    std::optional<std::size_t> findBridge(Vec2 h) const {
        const std::size_t n = loop_.size();
        double hitX = std::numeric_limits<double>::infinity();
        std::optional<std::size_t> bridge;
        for (std::size_t i = 0; i < n; ++i) {
            const Vec2 a = at(i), b = at(i + 1);
            // The ray leaves the floor through edges running upward (floor on their left).
            if (!(a.y <= h.y && h.y <= b.y && a.y != b.y)) continue;
            const double x = a.x + (h.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (x >= h.x && x < hitX) {
                hitX = x;
                // The end with the larger x is chosen, so the triangle h, hit, end spans exactly
                // the x range from h.x to end.x that the scan below filters by.
                bridge = a.x > b.x ? i : next(i);
                // The outline touches h itself, so no other corner can lie between them.
                if (x == h.x) return bridge;
            }
        }
        // No edge lies to the right of h, as when a hole is outside the outline; triangulate then
        // gives up.
        if (!bridge) return std::nullopt;

        const Vec2 hit{hitX, h.y};
        const Vec2 end = at(*bridge);
        std::size_t best = *bridge;
        // Among the corners in the triangle, the one at the smallest angle to the ray wins, since
        // nothing can stand in front of it. From h=(0,0), a corner at (4,1) has tangent 0.25 and
        // beats one at (2,1) with 0.5. Starting at infinity lets the first accepted corner replace
        // the edge's end.
        double bestTangent = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < n; ++i) {
            const Vec2 p = at(i);
            // Corners straight above or below h are skipped too, which keeps p.x - h.x above zero
            // in the division.
            if (p.x < h.x || p.x > end.x || p.x == h.x || !inTriangleAnyWinding(h, hit, end, p)) continue;
            const double tangent = std::abs(h.y - p.y) / (p.x - h.x);
            if (!locallyInside(i, h)) continue;
            const Vec2 current = at(best);
            // Equal angles go to the smaller x, the nearer corner. If the position is also equal,
            // these are two copies left by an earlier bridge, and the one with the inner wedge is
            // taken so that the new bridge does not cross the old one.
            if (tangent < bestTangent ||
                (tangent == bestTangent && (p.x < current.x || (p.x == current.x && wedgeWithin(best, i))))) {
                best = i;
                bestTangent = tangent;
            }
        }
        return best;
    }

    // Only a reference: the corner table must outlive this object.
    const std::vector<Vec2>& corners_;
    CornerLoop loop_;
};

// How strictly an ear is tested; a pass that finds no ear falls back to the next, looser one.
enum class EarTest { Strict, IgnoreCopies, InteriorOnly };

// Keeps the remaining outline as a ring in prev_ and next_, so cutting off a corner changes two
// links and moves nothing. The ring holds positions in loop_, not corner indices, because one
// corner may appear in it twice.
class EarClipper {
  public:
    EarClipper(const std::vector<Vec2>& corners, CornerLoop loop)
        : corners_(corners), loop_(std::move(loop)), prev_(loop_.size()), next_(loop_.size()) {
        const int n = static_cast<int>(loop_.size());
        for (int i = 0; i < n; ++i) {
            prev_[i] = (i + n - 1) % n;
            next_[i] = (i + 1) % n;
        }
    }

    std::optional<std::vector<Triangle>> run() {
        std::vector<Triangle> triangles;
        std::size_t remaining = loop_.size();
        if (remaining < 3) return std::nullopt;
        triangles.reserve(remaining - 2);
        int ear = 0;
        // stop marks where the current lap began. Coming back to it means that no remaining corner
        // passed the current test.
        int stop = ear;
        EarTest test = EarTest::Strict;
        while (remaining > 3) {
            const int before = prev_[ear], after = next_[ear];
            if (isEar(ear, test)) {
                triangles.push_back({loop_[before], loop_[ear], loop_[after]});
                next_[before] = after;
                prev_[after] = before;
                --remaining;
                // Moves past the neighbour of the ear just cut, which avoids fans of thin
                // triangles around one corner. In a ring of 6 with ear 0, triangle 5 0 1 is cut
                // and the search goes on at 2.
                ear = next_[after];
                stop = ear;
                // A looser test is used for one ear only; the changed ring may have strict ears
                // again.
                test = EarTest::Strict;
                continue;
            }
            ear = after;
            if (ear == stop) {
                if (test == EarTest::InteriorOnly) return std::nullopt;
                test = test == EarTest::Strict ? EarTest::IgnoreCopies : EarTest::InteriorOnly;
            }
        }
        const int before = prev_[ear], after = next_[ear];
        // A flat last triangle is left out, so the result can hold fewer triangles than corners
        // minus two, yet still counts as success.
        if (orientation(at(before), at(ear), at(after)) > 0.0) {
            triangles.push_back({loop_[before], loop_[ear], loop_[after]});
        }
        return triangles;
    }

  private:
    Vec2 at(int i) const { return corners_[loop_[i]]; }

    bool isEar(int ear, EarTest test) const {
        const int before = prev_[ear], after = next_[ear];
        const Vec2 a = at(before), b = at(ear), c = at(after);
        // Reflex and straight corners are never ears, so each triangle pushed in the loop has a
        // positive area.
        if (orientation(a, b, c) <= 0.0) return false;
        const double minX = std::min({a.x, b.x, c.x}), maxX = std::max({a.x, b.x, c.x});
        const double minY = std::min({a.y, b.y, c.y}), maxY = std::max({a.y, b.y, c.y});
        // Walks only the corners still in the ring, leaving out the ear and its two neighbours.
        for (int i = next_[after]; i != before; i = next_[i]) {
            const Vec2 p = at(i);
            if (p.x < minX || p.x > maxX || p.y < minY || p.y > maxY) continue;
            switch (test) {
                case EarTest::Strict:
                    // Strict forgives a copy of a only; a copy of b or c still goes on to the
                    // blocking test below.
                    if (p == a) continue;
                    break;
                case EarTest::IgnoreCopies:
                    if (p == a || p == b || p == c) continue;
                    break;
                case EarTest::InteriorOnly:
                    // The last resort ignores everything on the triangle's border and lets only a
                    // corner strictly inside block the ear, whichever way that corner turns.
                    if (orientation(a, b, p) > 0.0 && orientation(b, c, p) > 0.0 &&
                        orientation(c, a, p) > 0.0) {
                        return false;
                    }
                    continue;
            }
            // Only a corner that turns away (reflex or straight) can carry an edge into the ear.
            if (triangleContains(a, b, c, p) && orientation(at(prev_[i]), p, at(next_[i])) <= 0.0)
                return false;
        }
        return true;
    }

    const std::vector<Vec2>& corners_;
    CornerLoop loop_;
    std::vector<int> prev_;
    std::vector<int> next_;
};

}  // namespace

std::optional<std::vector<Triangle>> triangulate(const std::vector<Vec2>& corners, CornerLoop outer,
                                                 std::vector<CornerLoop> holes) {
    if (outer.size() < 3) return std::nullopt;
    orientLoop(corners, outer, true);
    // Holes run clockwise so that the floor stays on the left along the whole spliced loop, as
    // findBridge and isEar expect.
    for (CornerLoop& hole : holes) orientLoop(corners, hole, false);

    // Holes nearest the right-hand side first, so a later hole's ray can land on an earlier one.
    const auto rightEdge = [&](const CornerLoop& loop) {
        double x = -std::numeric_limits<double>::infinity();
        for (const int c : loop) x = std::max(x, corners[c].x);
        return x;
    };
    std::sort(holes.begin(), holes.end(),
              [&](const CornerLoop& a, const CornerLoop& b) { return rightEdge(a) > rightEdge(b); });

    BridgedOutline outline(corners, std::move(outer));
    for (const CornerLoop& hole : holes) {
        // The size check comes first because addHole reads the hole's first corner. One bad hole
        // fails the whole island.
        if (hole.size() < 3 || !outline.addHole(hole)) return std::nullopt;
    }
    return EarClipper(corners, outline.take()).run();
}

}  // namespace engine::nav

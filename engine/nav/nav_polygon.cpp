/*
 * Checks raw outlines, sorts them into islands with holes, and answers point queries on the
 * finished floor. makeNavPolygon works in a fixed order: each outline is tidied and tested alone,
 * then the overall extent, then outlines against each other, and last the nesting depth, because
 * later steps rely on what earlier ones ruled out. The first failure ends the work with an error
 * text and no polygon. NavPolygonBuilder stores the result, and the queries only read it. The
 * nearest-point queries turn to the outline edges when islandAt finds the point off the floor they
 * want.
 */
#include "engine/nav/nav_polygon.h"

#include "engine/core/variant.h"
#include "engine/nav/nav_grid.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>

namespace engine::nav {

namespace {

// Corners closer than this would melt together in the mesh's grid.
constexpr double kMinCornerDistance = 0.5;
// An outline enclosing less than this (square units) is treated as a line.
constexpr double kMinArea = 1.0;

std::string pointText(Vec2 p) {
    return "(" + formatNumber(p.x) + ", " + formatNumber(p.y) + ")";
}
std::string outlineText(std::size_t i) {
    return "outline " + std::to_string(i);
}

// Compares exactly and only with the neighbour, so (0,0) (4,0) (4,0) (4,4) (0,0) becomes (0,0)
// (4,0) (4,4), the closing copy of the first corner included. Equal corners further apart in the
// list stay.
void dropRepeatedCorners(Outline& outline) {
    Outline kept;
    kept.reserve(outline.size());
    for (const Vec2 p : outline) {
        if (kept.empty() || kept.back() != p) kept.push_back(p);
    }
    while (kept.size() > 1 && kept.front() == kept.back()) kept.pop_back();
    outline = std::move(kept);
}

// Corners on a straight run add nothing to the floor and only make slivers in the mesh.
void dropStraightCorners(Outline& outline) {
    bool changed = true;
    while (changed && outline.size() > 3) {
        changed = false;
        // After an erase the next corner slides into slot i and this pass steps over it, so passes
        // repeat until one removes nothing. A triangle is never reduced further.
        for (std::size_t i = 0; i < outline.size() && outline.size() > 3; ++i) {
            const std::size_t n = outline.size();
            const Vec2 prev = outline[(i + n - 1) % n];
            const Vec2 next = outline[(i + 1) % n];
            if (orientation(prev, outline[i], next) == 0.0) {
                outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
            }
        }
    }
}

// Needs the first two corners to differ, which dropRepeatedCorners ensures; with equal ones every
// orientation would be zero and any outline would count as a line.
bool allOnOneLine(const Outline& outline) {
    for (std::size_t i = 2; i < outline.size(); ++i) {
        if (orientation(outline[0], outline[1], outline[i]) != 0.0) return false;
    }
    return true;
}

std::optional<Vec2> selfCrossing(const Outline& outline) {
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % n];
        // The edge after this one may only share its start point: a spike folds back onto it.
        const Vec2 c = outline[(i + 2) % n];
        // With a=(0,0), b=(10,0), c=(4,0) the dot product is (-10)(-6) = 60, so the outline turns
        // back on itself at b. For c=(15,0) it is -50, a plain straight run, which is allowed.
        if (orientation(a, b, c) == 0.0 && (a - b).dot(c - b) > 0.0) return b;
        const double minX = std::min(a.x, b.x), maxX = std::max(a.x, b.x);
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // the closing edge is adjacent to the first
            const Vec2 p = outline[j];
            const Vec2 q = outline[(j + 1) % n];
            // Edges with separate x ranges cannot meet, so the full segment test is spared for
            // them.
            if (std::max(p.x, q.x) < minX || std::min(p.x, q.x) > maxX) continue;
            if (auto at = segmentsMeet(a, b, p, q)) return at;
        }
    }
    return std::nullopt;
}

// Looks at edges only: an outline lying wholly within the other gives no result here, and depthOf
// sorts that case out later.
std::optional<Vec2> outlinesCross(const Outline& first, const Outline& second) {
    for (std::size_t i = 0, n = first.size(); i < n; ++i) {
        const Vec2 a = first[i];
        const Vec2 b = first[(i + 1) % n];
        for (std::size_t j = 0, m = second.size(); j < m; ++j) {
            if (auto at = segmentsMeet(a, b, second[j], second[(j + 1) % m])) return at;
        }
    }
    return std::nullopt;
}

// One corner stands for the whole outline. That holds only when the two do not cross, so
// makeNavPolygon tests all pairs for crossings before it relies on depths.
bool insideOutline(const Outline& container, const Outline& other) {
    return locatePoint(container, other.front()) == PointLocation::Inside;
}

// How many outlines enclose this one, leaving out the ones in `ignored`.
std::size_t depthOf(const std::vector<Outline>& outlines, std::size_t index, std::size_t ignored) {
    std::size_t depth = 0;
    for (std::size_t k = 0; k < outlines.size(); ++k) {
        if (k != index && k != ignored && insideOutline(outlines[k], outlines[index])) ++depth;
    }
    return depth;
}

// Picks the wording by nesting depth. The two outlines are left out of each other's depth because
// they cross, and a single corner would then decide at random which one encloses the other.
std::string crossingError(const std::vector<Outline>& outlines, std::size_t i, std::size_t j, Vec2 at) {
    const std::size_t depthI = depthOf(outlines, i, j);
    const std::size_t depthJ = depthOf(outlines, j, i);
    const std::string where = " at " + pointText(at);
    const std::string pair = std::to_string(i) + " and " + std::to_string(j);
    if (depthI != depthJ) return "outlines " + pair + " cross each other" + where;
    if (depthI % 2 == 1) return "holes " + pair + " overlap" + where;
    // Two outer outlines meeting: the smaller one was most likely meant as a hole of the other.
    const bool iSmaller = std::abs(signedArea(outlines[i])) < std::abs(signedArea(outlines[j]));
    // Areas are compared without sign, so winding does not matter. If outline 0 has area 100 and
    // outline 1 has area 20, outline 1 is named as the hole; on equal areas it is j.
    const std::size_t hole = iSmaller ? i : j;
    const std::size_t outer = iSmaller ? j : i;
    return outlineText(hole) + " (a hole) reaches outside its outer " + outlineText(outer) + where;
}

// The mask keeps a negative y from spreading its sign bits over the x half: y = -1 fills just the
// low 32 bits. Cells that still share a key cost extra comparisons, not wrong answers, as
// cornersTooClose measures the real distance.
std::uint64_t cellKey(std::int64_t x, std::int64_t y) {
    return (static_cast<std::uint64_t>(x) << 32) ^ static_cast<std::uint64_t>(y & 0xffffffff);
}

std::optional<std::string> cornersTooClose(const std::vector<Outline>& outlines) {
    struct Corner {
        std::size_t outline;
        std::size_t point;
    };
    std::unordered_map<std::uint64_t, std::vector<Corner>> cells;
    const auto cellOf = [](double v) {
        return static_cast<std::int64_t>(std::floor(v / kMinCornerDistance));
    };
    for (std::size_t o = 0; o < outlines.size(); ++o) {
        for (std::size_t k = 0; k < outlines[o].size(); ++k) {
            const Vec2 p = outlines[o][k];
            const std::int64_t cx = cellOf(p.x), cy = cellOf(p.y);
            // Cells are as wide as the minimum distance, so two corners closer than that are at
            // most one cell apart on each axis. For example, x = 0.9 falls in cell 1 and x = 1.1
            // in cell 2, and the neighbour search still pairs them.
            for (std::int64_t dx = -1; dx <= 1; ++dx) {
                for (std::int64_t dy = -1; dy <= 1; ++dy) {
                    const auto found = cells.find(cellKey(cx + dx, cy + dy));
                    if (found == cells.end()) continue;
                    for (const Corner& c : found->second) {
                        const Vec2 q = outlines[c.outline][c.point];
                        if (p.distanceTo(q) < kMinCornerDistance) {
                            return "corners " + pointText(q) + " of " + outlineText(c.outline) + " and " +
                                   pointText(p) + " of " + outlineText(o) + " are closer than " +
                                   formatNumber(kMinCornerDistance) + " units";
                        }
                    }
                }
            }
            // Stored after the search, so a corner never meets itself and each pair is measured
            // once.
            cells[cellKey(cx, cy)].push_back({o, k});
        }
    }
    return std::nullopt;
}

NavPolygonResult failure(std::string text) {
    return {std::nullopt, std::move(text)};
}

}  // namespace

// The friend that fills NavPolygon's private fields. islandOfOutline_ is the reverse of the island
// list and needs each outline to be the outer or a hole of exactly one island; an unlisted one
// would silently keep island 0.
struct NavPolygonBuilder {
    static NavPolygon make(std::vector<Outline> outlines, std::vector<NavIsland> islands, Rect bounds) {
        NavPolygon polygon;
        polygon.outlines_ = std::move(outlines);
        polygon.islands_ = std::move(islands);
        polygon.islandOfOutline_.resize(polygon.outlines_.size());
        for (std::size_t i = 0; i < polygon.islands_.size(); ++i) {
            polygon.islandOfOutline_[polygon.islands_[i].outer] = i;
            for (const std::size_t hole : polygon.islands_[i].holes) polygon.islandOfOutline_[hole] = i;
        }
        polygon.bounds_ = bounds;
        return polygon;
    }
};

NavPolygonResult makeNavPolygon(std::vector<Outline> outlines) {
    std::size_t total = 0;
    for (std::size_t o = 0; o < outlines.size(); ++o) {
        for (const Vec2 p : outlines[o]) {
            // NaN makes comparisons false, so it would slip through limits such as the minimum
            // area below.
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
                return failure(outlineText(o) + " has a point that is not a finite number");
            }
        }
        total += outlines[o].size();
    }
    // Counted before repeated corners are dropped, and checked before the crossing tests, whose
    // work grows with the square of the corner count.
    if (total > kMaxNavPoints) {
        return failure("the walkable area has " + std::to_string(total) + " points; at most " +
                       std::to_string(kMaxNavPoints) + " are allowed");
    }

    for (std::size_t o = 0; o < outlines.size(); ++o) {
        Outline& outline = outlines[o];
        dropRepeatedCorners(outline);
        if (outline.size() < 3) return failure(outlineText(o) + " has fewer than 3 points");
        if (allOnOneLine(outline)) return failure(outlineText(o) + " has zero area");
        // Must come before dropStraightCorners: the tip of a spike also has zero orientation and
        // would be removed there without an error.
        if (auto at = selfCrossing(outline))
            return failure(outlineText(o) + " crosses itself at " + pointText(*at));
        if (std::abs(signedArea(outline)) < kMinArea) return failure(outlineText(o) + " has zero area");
        dropStraightCorners(outline);
    }

    const Rect bounds = boundsOf(outlines);
    if (bounds.size.x > kMaxNavExtent || bounds.size.y > kMaxNavExtent) {
        return failure("the walkable area spans " + formatNumber(std::max(bounds.size.x, bounds.size.y)) +
                       " units; at most " + formatNumber(kMaxNavExtent) + " are allowed");
    }

    for (std::size_t i = 0; i < outlines.size(); ++i) {
        for (std::size_t j = i + 1; j < outlines.size(); ++j) {
            if (auto at = outlinesCross(outlines[i], outlines[j]))
                return failure(crossingError(outlines, i, j, *at));
        }
    }
    if (auto tooClose = cornersTooClose(outlines)) return failure(*tooClose);

    // Even depth: an outer outline of an island; odd depth: a hole of the innermost outline
    // around it.
    std::vector<std::size_t> depth(outlines.size());
    // Passing i twice leaves no other outline out. A floor, its hole and an island in that hole
    // get depths 0, 1 and 2.
    for (std::size_t i = 0; i < outlines.size(); ++i) depth[i] = depthOf(outlines, i, i);
    std::vector<NavIsland> islands;
    // Holes keep the maximum value as a marker. It is never used as an index, since the lookup
    // below only reaches outlines of even depth. Islands are all created first because a hole may
    // be listed before its outer outline.
    std::vector<std::size_t> islandOfOuter(outlines.size(), std::numeric_limits<std::size_t>::max());
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        if (depth[i] % 2 == 0) {
            islandOfOuter[i] = islands.size();
            islands.push_back({i, {}});
        }
    }
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        if (depth[i] % 2 == 0) continue;
        for (std::size_t k = 0; k < outlines.size(); ++k) {
            // Several outlines may enclose a hole, but only the innermost is exactly one level up.
            // With 0 around 1 around 2 around 3, outline 3 has depth 3 and goes to outline 2, not
            // to 0.
            if (depth[k] + 1 == depth[i] && insideOutline(outlines[k], outlines[i])) {
                islands[islandOfOuter[k]].holes.push_back(i);
                break;
            }
        }
    }
    return {NavPolygonBuilder::make(std::move(outlines), std::move(islands), bounds), {}};
}

std::optional<std::size_t> NavPolygon::islandAt(Vec2 p) const {
    for (std::size_t i = 0; i < islands_.size(); ++i) {
        const NavIsland& island = islands_[i];
        // Only Outside is refused here and only Inside for holes, so points on either kind of edge
        // are floor.
        if (locatePoint(outlines_[island.outer], p) == PointLocation::Outside) continue;
        bool inHole = false;
        for (const std::size_t hole : island.holes) {
            if (locatePoint(outlines_[hole], p) == PointLocation::Inside) {
                inHole = true;
                break;
            }
        }
        // A point in a hole may still stand on an island within that hole, so the search goes on
        // with the next island.
        if (!inHole) return i;
    }
    return std::nullopt;
}

namespace {

// best and bestDistance (squared) carry over between calls, so one minimum runs across several
// outlines. The result tells whether this outline took the lead; a tie leaves the earlier one in
// place.
bool closerOnOutline(const Outline& outline, Vec2 p, Vec2& best, double& bestDistance) {
    bool closer = false;
    for (std::size_t i = 0, n = outline.size(); i < n; ++i) {
        const Vec2 q = closestPointOnSegment(p, outline[i], outline[(i + 1) % n]);
        const double d = (q - p).lengthSquared();
        if (d < bestDistance) {
            bestDistance = d;
            best = q;
            closer = true;
        }
    }
    return closer;
}

}  // namespace

std::optional<NavPolygon::FloorPoint> NavPolygon::nearestFloorPoint(Vec2 p) const {
    if (empty()) return std::nullopt;
    if (const auto island = islandAt(p)) return FloorPoint{p, *island};
    // Off the floor the nearest floor point lies on an edge, and the edge's outline tells the island.
    FloorPoint best{p, 0};
    double bestDistance = std::numeric_limits<double>::infinity();
    for (std::size_t o = 0; o < outlines_.size(); ++o) {
        // Take a floor from 0 to 100 on both axes, its hole from 20 to 80 and an island from 40 to
        // 60. For (25, 50) the squared distances are 625, 25 and 225, so the answer is (20, 50) on
        // the outer island, which owns the hole's edge.
        if (closerOnOutline(outlines_[o], p, best.point, bestDistance)) best.island = islandOfOutline_[o];
    }
    return best;
}

Vec2 NavPolygon::nearestPoint(Vec2 p) const {
    const auto found = nearestFloorPoint(p);
    return found ? found->point : p;
}

Vec2 NavPolygon::nearestPointOnIsland(std::size_t island, Vec2 p) const {
    // An unknown island index gives p back unchanged. A point on another island does not match and
    // is moved to this island's edges.
    if (island >= islands_.size() || islandAt(p) == island) return p;
    const NavIsland& chosen = islands_[island];
    Vec2 best = p;
    double bestDistance = std::numeric_limits<double>::infinity();
    closerOnOutline(outlines_[chosen.outer], p, best, bestDistance);
    // Hole edges count too: from within a hole, its rim can be nearer than the outer outline.
    for (const std::size_t hole : chosen.holes) closerOnOutline(outlines_[hole], p, best, bestDistance);
    return best;
}

}  // namespace engine::nav

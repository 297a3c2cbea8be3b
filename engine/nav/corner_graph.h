#pragma once
// Exact shortest paths on one floor island, over the corners where a shortest path can bend
// (the floor's reflex corners). Detour picks its corridor by the midpoints of polygon edges, so
// around a hole it can take the longer side; this graph checks its answer and offers a
// shorter path when there is one. An island without holes never needs it: its corridor is
// unique, and Detour's straight path through it is already the shortest.

#include "engine/core/math.h"
#include "engine/nav/nav_polygon.h"

#include <optional>
#include <vector>

namespace engine::nav {

class CornerGraph {
  public:
    // Nothing for an island without holes, or one so large (thousands of corners) that linking
    // its corners would take too long; Detour's answer stands alone there.
    static std::optional<CornerGraph> build(const NavPolygon& polygon, std::size_t island);

    // The shortest floor path from start to goal (both on the island) if it is shorter than
    // `bound`; start and goal are its first and last points.
    std::optional<std::vector<Vec2>> shorterPath(Vec2 start, Vec2 goal, double bound) const;

    // Does segment a-b run on the island's floor (touching edges and corners is allowed)?
    bool sees(Vec2 a, Vec2 b) const;

  private:
    struct Link {
        int to;
        double length;
    };
    struct Corner {
        Vec2 at;
        Vec2 before;  // neighbours along the outline, to tell whether a line is tangent here
        Vec2 after;
        std::vector<Link> links;
    };

    CornerGraph() = default;
    bool onFloor(Vec2 p) const;
    static bool tangent(Vec2 from, const Corner& corner);

    std::vector<Outline> outlines_;  // the outer outline first, then the holes
    std::vector<Corner> corners_;
};

}  // namespace engine::nav

/*
 * Builds a visibility graph over the corners of a floor island where a path can bend, and searches
 * it with A* for a route below a given length. build() orients the outlines, picks the corners and
 * links the pairs that pass tangent() and sees(). shorterPath() tries the direct line first, then
 * ties start and goal to the graph during the search without changing it, so one graph serves many
 * queries.
 */
#include "engine/nav/corner_graph.h"

#include "engine/nav/polygon_geometry.h"

#include <algorithm>
#include <limits>
#include <queue>

namespace engine::nav {

namespace {

// Floor to the left of every edge: outer outline counter-clockwise, holes clockwise.
Outline oriented(Outline outline, bool counterClockwise) {
    if ((signedArea(outline) > 0.0) != counterClockwise) std::reverse(outline.begin(), outline.end());
    return outline;
}

// True only when each segment has its ends strictly on both sides of the other. Touching does not
// count: (0,0)-(2,0) crosses (1,-1)-(1,1), but not (1,0)-(1,1), whose first end gives an
// orientation of 0. sees() handles such contacts through its splits.
bool crossesProperly(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const double d1 = orientation(c, d, a), d2 = orientation(c, d, b);
    const double d3 = orientation(a, b, c), d4 = orientation(a, b, d);
    return ((d1 > 0.0 && d2 < 0.0) || (d1 < 0.0 && d2 > 0.0)) &&
           ((d3 > 0.0 && d4 < 0.0) || (d3 < 0.0 && d4 > 0.0));
}

// Corner pairs times edges: a few tens of milliseconds at most (real floors stay far below it).
constexpr double kMaxLinkWork = 2e7;

}  // namespace

std::optional<CornerGraph> CornerGraph::build(const NavPolygon& polygon, std::size_t island) {
    const NavIsland& chosen = polygon.islands().at(island);
    if (chosen.holes.empty()) return std::nullopt;
    CornerGraph graph;
    graph.outlines_.push_back(oriented(polygon.outlines()[chosen.outer], true));
    for (const std::size_t hole : chosen.holes)
        graph.outlines_.push_back(oriented(polygon.outlines()[hole], false));

    std::size_t edges = 0;
    for (const Outline& outline : graph.outlines_) {
        edges += outline.size();
        for (std::size_t i = 0, n = outline.size(); i < n; ++i) {
            const Vec2 before = outline[(i + n - 1) % n], at = outline[i], after = outline[(i + 1) % n];
            // With the floor on the left, a right turn is a corner where the floor spans more than
            // half a turn. This relies on the orientation set above: because holes run clockwise,
            // their outward corners are the ones that pass.
            if (orientation(before, at, after) < 0.0) graph.corners_.push_back({at, before, after, {}});
        }
    }
    const auto count = static_cast<double>(graph.corners_.size());
    // 300 corners and 300 edges give 300 * 300 * 0.5 * 300 = 1.35e7 and are linked; 400 of each
    // give 3.2e7 and are not.
    if (count * count * 0.5 * static_cast<double>(edges) > kMaxLinkWork) return std::nullopt;

    for (std::size_t i = 0; i < graph.corners_.size(); ++i) {
        for (std::size_t j = i + 1; j < graph.corners_.size(); ++j) {
            Corner& a = graph.corners_[i];
            Corner& b = graph.corners_[j];
            // The line must be tangent at both ends. sees() comes last because it walks the
            // outline edges, while tangent() costs two orientations.
            if (!tangent(b.at, a) || !tangent(a.at, b) || !graph.sees(a.at, b.at)) continue;
            const double length = a.at.distanceTo(b.at);
            a.links.push_back({static_cast<int>(j), length});
            b.links.push_back({static_cast<int>(i), length});
        }
    }
    return graph;
}

// A shortest path only bends round a corner when the line to it leaves both outline
// neighbours on one side.
bool CornerGraph::tangent(Vec2 from, const Corner& corner) {
    // An orientation of 0 counts as tangent, so a line running along an outline edge is accepted
    // and neighbouring corners can be linked.
    const double before = orientation(from, corner.at, corner.before);
    const double after = orientation(from, corner.at, corner.after);
    return !((before > 0.0 && after < 0.0) || (before < 0.0 && after > 0.0));
}

// Only a point outside the outer outline or inside a hole is refused, so paths may run along walls
// and through corners.
bool CornerGraph::onFloor(Vec2 p) const {
    if (locatePoint(outlines_.front(), p) == PointLocation::Outside) return false;
    for (std::size_t h = 1; h < outlines_.size(); ++h) {
        if (locatePoint(outlines_[h], p) == PointLocation::Inside) return false;
    }
    return true;
}

bool CornerGraph::sees(Vec2 a, Vec2 b) const {
    if (a == b) return onFloor(a);
    const double minX = std::min(a.x, b.x), maxX = std::max(a.x, b.x);
    const double minY = std::min(a.y, b.y), maxY = std::max(a.y, b.y);
    const Vec2 ab = b - a;
    std::vector<double> splits{0.0, 1.0};
    for (const Outline& outline : outlines_) {
        for (std::size_t i = 0, n = outline.size(); i < n; ++i) {
            const Vec2 c = outline[i], d = outline[(i + 1) % n];
            // Skips edges whose bounding box misses that of the segment. Boxes that merely touch
            // are kept, since such an edge may hold a corner on the segment.
            if (std::max(c.x, d.x) < minX || std::min(c.x, d.x) > maxX || std::max(c.y, d.y) < minY ||
                std::min(c.y, d.y) > maxY) {
                continue;
            }
            if (crossesProperly(a, b, c, d)) return false;
            // A corner on the segment splits it: each piece must lie on the floor by itself.
            if (orientation(a, b, c) == 0.0) {
                const double t = (c - a).dot(ab) / ab.lengthSquared();
                if (t > 0.0 && t < 1.0) splits.push_back(t);
            }
        }
    }
    std::sort(splits.begin(), splits.end());
    // With no proper crossing left, a piece between two neighbouring splits stays on one side of
    // the outlines, so its midpoint speaks for all of it. Splits 0, 0.4 and 1 are tested at 0.2
    // and 0.7.
    for (std::size_t k = 1; k < splits.size(); ++k) {
        if (splits[k] == splits[k - 1]) continue;
        if (!onFloor(a + ab * ((splits[k - 1] + splits[k]) * 0.5))) return false;
    }
    return true;
}

std::optional<std::vector<Vec2>> CornerGraph::shorterPath(Vec2 start, Vec2 goal, double bound) const {
    // No path is shorter than the straight line, so when that does not beat the bound nothing can.
    if (start.distanceTo(goal) >= bound) return std::nullopt;
    if (sees(start, goal)) return std::vector<Vec2>{start, goal};

    // A* over the corners; start and goal are the two extra nodes after them.
    const int count = static_cast<int>(corners_.size());
    const int startNode = count, goalNode = count + 1;
    const auto position = [&](int node) {
        return node == startNode ? start : node == goalNode ? goal : corners_[node].at;
    };
    std::vector<double> cost(count + 2, std::numeric_limits<double>::infinity());
    std::vector<int> cameFrom(count + 2, -1);
    using Entry = std::pair<double, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost[startNode] = 0.0;
    open.push({start.distanceTo(goal), startNode});

    // Records a cheaper way to a node. The straight distance to the goal never exceeds what
    // remains, so a node whose estimate reaches the bound can be dropped without losing a useful
    // path.
    const auto relax = [&](int from, int to, double length) {
        const double reached = cost[from] + length;
        const double estimate = reached + position(to).distanceTo(goal);
        if (estimate >= bound || reached >= cost[to]) return;
        cost[to] = reached;
        cameFrom[to] = from;
        open.push({estimate, to});
    };

    while (!open.empty()) {
        const auto [estimate, node] = open.top();
        open.pop();
        if (estimate >= bound) break;
        // The estimate never overshoots, so the first time the goal leaves the queue its cost is
        // the shortest; cameFrom then leads back to the start, whose entry is -1.
        if (node == goalNode) {
            std::vector<Vec2> path;
            for (int at = goalNode; at != -1; at = cameFrom[at]) path.push_back(position(at));
            std::reverse(path.begin(), path.end());
            return path;
        }
        // The queue cannot lower an entry, so relax() pushes a second one and the dearer one is
        // skipped here.
        if (estimate > cost[node] + position(node).distanceTo(goal)) continue;  // stale entry
        const Vec2 here = position(node);
        // The goal is in no corner's links, so its view is tested as each corner is expanded. The
        // start is left out because its direct line has already failed.
        if (node != startNode && sees(here, goal)) relax(node, goalNode, here.distanceTo(goal));
        if (node == startNode) {
            for (int c = 0; c < count; ++c) {
                const Vec2 at = corners_[c].at;
                const double length = start.distanceTo(at);
                if (length + at.distanceTo(goal) >= bound || !tangent(start, corners_[c]) || !sees(start, at))
                    continue;
                relax(node, c, length);
            }
        } else {
            for (const Link& link : corners_[node].links) relax(node, link.to, link.length);
        }
    }
    return std::nullopt;
}

}  // namespace engine::nav

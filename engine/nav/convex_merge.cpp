/*
 * Greedily joins triangles into convex polygons across the edges they share. sharedEdges() lists
 * those edges, longest first; mergeIntoConvexPolygons() tries each one once and keeps the loop
 * that merged() returns if it is still convex and small enough. Loops hold corner indices
 * throughout, so the result refers to the caller's corner table.
 */
#include "engine/nav/convex_merge.h"

#include "engine/nav/polygon_geometry.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <unordered_map>

namespace engine::nav {

namespace {

struct SharedEdge {
    std::size_t first;   // holds the edge as from -> to
    std::size_t second;  // holds it as to -> from
    int from;
    int to;
    double length;
};

// Packs a directed edge into one key, so 1 -> 2 and 2 -> 1 differ: 0x0000000100000002 against
// 0x0000000200000001.
std::uint64_t edgeKey(int from, int to) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(from)) << 32) |
           static_cast<std::uint32_t>(to);
}

std::vector<SharedEdge> sharedEdges(const std::vector<Vec2>& corners,
                                    const std::vector<Triangle>& triangles) {
    std::unordered_map<std::uint64_t, std::size_t> owner;
    std::unordered_map<std::uint64_t, int> uses;
    for (std::size_t t = 0; t < triangles.size(); ++t) {
        for (std::size_t k = 0; k < 3; ++k) {
            const std::uint64_t key = edgeKey(triangles[t][k], triangles[t][(k + 1) % 3]);
            // Keeps the last triangle seen with this directed edge; the count in uses tells
            // whether that owner is the only one.
            owner[key] = t;
            ++uses[key];
        }
    }
    std::vector<SharedEdge> edges;
    for (std::size_t t = 0; t < triangles.size(); ++t) {
        for (std::size_t k = 0; k < 3; ++k) {
            const int from = triangles[t][k], to = triangles[t][(k + 1) % 3];
            if (from > to) continue;  // each pair once
            const std::uint64_t forward = edgeKey(from, to), backward = edgeKey(to, from);
            const auto other = owner.find(backward);
            // An edge used twice in one direction would be a fold; leave it alone.
            if (other == owner.end() || uses[forward] != 1 || uses[backward] != 1) continue;
            edges.push_back({t, other->second, from, to, corners[from].distanceTo(corners[to])});
        }
    }
    // The stable sort keeps edges of equal length in triangle order, so the same input gives the
    // same polygons.
    std::stable_sort(edges.begin(), edges.end(),
                     [](const SharedEdge& a, const SharedEdge& b) { return a.length > b.length; });
    return edges;
}

// Index of the corner where from -> to starts, or loop.size() when the loop does not hold that
// edge.
std::size_t positionOf(const CornerLoop& loop, int from, int to) {
    for (std::size_t i = 0; i < loop.size(); ++i) {
        if (loop[i] == from && loop[(i + 1) % loop.size()] == to) return i;
    }
    return loop.size();
}

// Each corner must turn left; a straight run gives 0 and fails. Left turns alone would still let
// through a loop that winds round more than once, so a repeated corner index is refused as well.
bool strictlyConvex(const std::vector<Vec2>& corners, const CornerLoop& loop) {
    const std::size_t n = loop.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (orientation(corners[loop[i]], corners[loop[(i + 1) % n]], corners[loop[(i + 2) % n]]) <= 0.0) {
            return false;
        }
    }
    std::vector<int> sorted = loop;
    std::sort(sorted.begin(), sorted.end());
    return std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
}

// first holds from -> to, second holds to -> from; the merged loop drops that edge.
std::optional<CornerLoop> merged(const std::vector<Vec2>& corners, const CornerLoop& first,
                                 const CornerLoop& second, int from, int to, std::size_t maxCorners) {
    // The two ends of the shared edge are in both loops but count once: two triangles give 3 + 3 -
    // 2 = 4 corners.
    if (first.size() + second.size() - 2 > maxCorners) return std::nullopt;
    const std::size_t i = positionOf(first, from, to);
    const std::size_t j = positionOf(second, to, from);
    if (i == first.size() || j == second.size()) return std::nullopt;
    // With first {0, 1, 2}, second {2, 1, 3} and the edge 1 -> 2, the first loop below adds 2, 0,
    // 1 and the next adds 3, giving {2, 0, 1, 3}.
    CornerLoop loop;
    loop.reserve(first.size() + second.size() - 2);
    // first from `to` round to `from`, then second's corners between `from` and `to`.
    for (std::size_t k = 1; k <= first.size(); ++k) loop.push_back(first[(i + k) % first.size()]);
    for (std::size_t k = 2; k < second.size(); ++k) loop.push_back(second[(j + k) % second.size()]);
    if (!strictlyConvex(corners, loop)) return std::nullopt;
    return loop;
}

}  // namespace

std::vector<CornerLoop> mergeIntoConvexPolygons(const std::vector<Vec2>& corners,
                                                const std::vector<Triangle>& triangles,
                                                std::size_t maxCorners) {
    std::vector<CornerLoop> polygons;
    polygons.reserve(triangles.size());
    for (const Triangle& t : triangles) polygons.push_back({t[0], t[1], t[2]});

    // Which polygon each triangle has become part of.
    std::vector<std::size_t> partOf(triangles.size());
    std::iota(partOf.begin(), partOf.end(), std::size_t{0});
    // Finds the polygon that now holds triangle t. Entries passed on the way are pointed at their
    // grandparent, which shortens later lookups.
    const auto root = [&](std::size_t t) {
        while (partOf[t] != t) t = partOf[t] = partOf[partOf[t]];
        return t;
    };

    for (const SharedEdge& edge : sharedEdges(corners, triangles)) {
        const std::size_t a = root(edge.first), b = root(edge.second);
        // Earlier merges may have put both triangles into one polygon, which cannot be joined to
        // itself.
        if (a == b) continue;
        if (auto loop = merged(corners, polygons[a], polygons[b], edge.from, edge.to, maxCorners)) {
            polygons[a] = std::move(*loop);
            // Emptied, not erased, because partOf and the remaining edges address polygons by
            // index; the empty loops go after the last merge.
            polygons[b].clear();
            partOf[b] = a;
        }
    }
    std::erase_if(polygons, [](const CornerLoop& loop) { return loop.empty(); });
    return polygons;
}

}  // namespace engine::nav

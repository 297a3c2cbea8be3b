/*
 * Builds a walkable mesh from floor outlines and finds paths on it. build() numbers the outline
 * corners in one table, splits each island into triangles, merges them and gives the convex
 * polygons to Detour, with a corner graph per island beside it. findPath() moves both ends onto
 * the floor, takes a corridor and its bends from Detour, puts the bends back on exact corners and
 * lets the corner graph replace a longer route. A polygon has the same index in polygons_,
 * islandOf_ and Detour's mesh, which is how a Detour result is traced to its island.
 */
#include "engine/nav/nav_mesh.h"

#include "engine/nav/convex_merge.h"
#include "engine/nav/detour_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine::nav {

namespace {

using Float3 = std::array<float, 3>;

// Half the height of the search box; the mesh is flat at height 0.
constexpr float kSearchHeight = 1.0f;
// Exact floor points lie within a grid cell of the mesh; this box around them finds their polygon.
constexpr float kNearSearch = 2.0f;

// Canvas y becomes Detour's z; fromDetour() undoes this by reading components 0 and 2.
Float3 toDetour(Vec2 p) {
    return {static_cast<float>(p.x), 0.0f, static_cast<float>(p.y)};
}
Vec2 fromDetour(const float* p) {
    return {p[0], p[2]};
}

// Cell (3, 5) gives 0x00030005; 16 bits per axis make the key unique for each cell.
std::uint32_t cellKey(NavCell c) {
    return (static_cast<std::uint32_t>(c.x) << 16) | c.y;
}

double pathLength(const std::vector<Vec2>& points) {
    double length = 0.0;
    for (std::size_t i = 1; i < points.size(); ++i) length += points[i - 1].distanceTo(points[i]);
    return length;
}

}  // namespace

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

NavMesh::BuildResult NavMesh::build(NavPolygon polygon) {
    if (polygon.empty()) return {nullptr, "the walkable area is empty"};
    std::unique_ptr<NavMesh> result(new NavMesh());
    NavMesh& self = *result;
    self.grid_ = NavGrid::forBounds(polygon.bounds());

    // One corner table for all outlines; the mesh's vertices are these corners.
    std::vector<CornerLoop> loops;
    for (const Outline& outline : polygon.outlines()) {
        CornerLoop loop;
        for (const Vec2 p : outline) {
            loop.push_back(static_cast<int>(self.corners_.size()));
            self.corners_.push_back(p);
        }
        loops.push_back(std::move(loop));
    }
    for (std::size_t c = 0; c < self.corners_.size(); ++c) {
        // Lets exactCorner() get from a grid cell back to the corner. If two corners round to the
        // same cell, the later one stays.
        self.cornerAtCell_[cellKey(self.grid_.cellOf(self.corners_[c]))] = static_cast<int>(c);
    }

    for (std::size_t i = 0; i < polygon.islands().size(); ++i) {
        const NavIsland& island = polygon.islands()[i];
        std::vector<CornerLoop> holes;
        for (const std::size_t hole : island.holes) holes.push_back(loops[hole]);
        // The loops hold indices into the common corner table, so the triangles of all islands do
        // too and need no renumbering.
        const auto triangles = triangulate(self.corners_, loops[island.outer], std::move(holes));
        if (!triangles) {
            return {nullptr, "the floor island of outline " + std::to_string(island.outer) +
                                 " could not be split into triangles"};
        }
        // The corner limit must match Detour's, because buildDetourMesh() has only that many slots
        // per polygon.
        for (CornerLoop& convex : mergeIntoConvexPolygons(self.corners_, *triangles, DT_VERTS_PER_POLYGON)) {
            self.polygons_.push_back(std::move(convex));
            // Pushed in step with polygons_; polygonAt() looks up islands by Detour's polygon
            // index and depends on this order.
            self.islandOf_.push_back(i);
        }
    }

    DetourMeshResult detour = buildDetourMesh(self.corners_, self.polygons_, self.grid_);
    if (!detour.detour) return {nullptr, std::move(detour.error)};
    // One entry per island, even when build() declines and leaves it empty, so that findPath() can
    // index by island. This must come before polygon is moved into the mesh below.
    for (std::size_t i = 0; i < polygon.islands().size(); ++i) {
        self.cornerGraphs_.push_back(CornerGraph::build(polygon, i));
    }
    self.detour_ = std::move(detour.detour);
    self.polygon_ = std::move(polygon);
    return {std::move(result), {}};
}

std::vector<Vec2> NavMesh::polygonCorners(std::size_t i) const {
    std::vector<Vec2> points;
    for (const int c : polygons_.at(i)) points.push_back(corners_[c]);
    return points;
}

// The mesh polygon of the right island nearest to a floor point.
std::uint64_t NavMesh::polygonAt(const NavPolygon::FloorPoint& at) const {
    const Float3 centre = toDetour(at.point);
    // Second try: a box reaching over the whole floor.
    const Rect bounds = polygon_.bounds();
    const auto wide = static_cast<float>(std::max(bounds.size.x, bounds.size.y) + 2.0);
    // Room for each polygon of the mesh, so that even the wide box cannot cut off the result.
    std::vector<dtPolyRef> found(polygons_.size());
    for (const float reach : {kNearSearch, wide}) {
        const Float3 extents{reach, kSearchHeight, reach};
        int count = 0;
        detour_->query->queryPolygons(centre.data(), extents.data(), &detour_->filter, found.data(), &count,
                                      static_cast<int>(found.size()));
        dtPolyRef best = 0;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (int k = 0; k < count; ++k) {
            unsigned int salt = 0, tile = 0, index = 0;
            detour_->mesh->decodePolyId(found[k], salt, tile, index);
            // The box can also reach polygons of another island nearby. Starting there would give
            // a corridor on the wrong floor, so they are skipped.
            if (index >= islandOf_.size() || islandOf_[index] != at.island) continue;
            Float3 closest{};
            if (dtStatusFailed(
                    detour_->query->closestPointOnPoly(found[k], centre.data(), closest.data(), nullptr))) {
                continue;
            }
            const float dx = closest[0] - centre[0], dz = closest[2] - centre[2];
            // The squared distance is enough for comparing, and height is left out because the
            // mesh is flat.
            const float distance = dx * dx + dz * dz;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = found[k];
            }
        }
        // Reference 0 is Detour's invalid polygon. The wide box is tried only when the near one
        // gave no polygon of this island.
        if (best != 0) return best;
    }
    return 0;
}

// Returns the outline corner behind a mesh vertex, or the point itself when it is not one.
// Rounding alone would accept too much: with cells of 0.125, a point off by 0.05 on both axes
// rounds to the cell but is 0.0707 away, over the limit of 0.0625.
Vec2 NavMesh::exactCorner(Vec2 meshPoint) const {
    const NavCell cell = grid_.cellOf(meshPoint);
    const auto found = cornerAtCell_.find(cellKey(cell));
    if (found == cornerAtCell_.end() || grid_.pointOf(cell).distanceTo(meshPoint) > grid_.cellSize * 0.5) {
        return meshPoint;
    }
    return corners_[found->second];
}

NavPath NavMesh::findPath(Vec2 start, Vec2 goal) const {
    const auto finite = [](Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); };
    // NaN or infinity would spoil the distance comparisons that follow, so such input gives an
    // empty path.
    if (!finite(start) || !finite(goal)) return {};
    const auto from = polygon_.nearestFloorPoint(start);
    auto to = polygon_.nearestFloorPoint(goal);
    if (!from || !to) return {};

    bool reached = true;
    // The goal lies on another island. The path then leads to the point of the start's island
    // closest to the requested goal and is reported as not reaching it.
    if (to->island != from->island) {
        to = NavPolygon::FloorPoint{polygon_.nearestPointOnIsland(from->island, goal), from->island};
        reached = false;
    }
    // The answer when Detour fails after both ends were found: a single point, the start on the
    // floor.
    const NavPath standStill{{from->point}, false};
    const dtPolyRef startRef = polygonAt(*from);
    const dtPolyRef goalRef = polygonAt(*to);
    if (startRef == 0 || goalRef == 0) return standStill;

    const Float3 startPos = toDetour(from->point);
    Float3 goalPos = toDetour(to->point);
    // A corridor does not enter a polygon twice, so the number of polygons is enough room.
    std::vector<dtPolyRef> corridor(polygons_.size());
    int corridorSize = 0;
    const dtStatus status =
        detour_->query->findPath(startRef, goalRef, startPos.data(), goalPos.data(), &detour_->filter,
                                 corridor.data(), &corridorSize, static_cast<int>(corridor.size()));
    if (dtStatusFailed(status) || corridorSize == 0) return standStill;

    Vec2 end = to->point;
    if (corridor[corridorSize - 1] != goalRef) {
        // Detour stopped short; end where its corridor comes closest.
        Float3 closest{};
        detour_->query->closestPointOnPoly(corridor[corridorSize - 1], goalPos.data(), closest.data(),
                                           nullptr);
        goalPos = closest;
        end = fromDetour(closest.data());
        reached = false;
    }

    // Room for the start, the end and a bend at each crossing between polygons: a corridor of 3
    // has 2 crossings and gets 5 slots.
    const int maxCorners = corridorSize + 2;
    std::vector<float> straight(static_cast<std::size_t>(maxCorners) * 3);
    std::vector<unsigned char> cornerFlags(maxCorners);
    std::vector<dtPolyRef> cornerRefs(maxCorners);
    int cornerCount = 0;
    if (dtStatusFailed(detour_->query->findStraightPath(startPos.data(), goalPos.data(), corridor.data(),
                                                        corridorSize, straight.data(), cornerFlags.data(),
                                                        cornerRefs.data(), &cornerCount, maxCorners))) {
        return standStill;
    }

    // Detour's corners sit on its grid; put them back on the outline's own corners.
    const bool complete = cornerCount > 0 && (cornerFlags[cornerCount - 1] & DT_STRAIGHTPATH_END) != 0;
    NavPath path;
    path.reachedGoal = reached && complete;
    path.points.push_back(from->point);
    // Corner 0 is the start, already added above from the exact point and not from its float copy.
    for (int k = 1; k < cornerCount; ++k) {
        const bool last = complete && k == cornerCount - 1;
        // The last point is also taken from the known end, since snapping could pull a goal close
        // to a corner onto it.
        const Vec2 p = last ? end : exactCorner(fromDetour(&straight[static_cast<std::size_t>(k) * 3]));
        // Snapping can bring two neighbouring points together; the repeat is dropped.
        if (p != path.points.back()) path.points.push_back(p);
    }

    // Around a hole Detour's corridor may take the longer side; the corner graph knows better.
    const auto& graph = cornerGraphs_[from->island];
    // A path of two points is already a straight line and cannot get shorter.
    if (graph && complete && path.points.size() > 2) {
        // The bound sits just below Detour's length, so that a route equal but for rounding does
        // not replace it: a length of 1000 gives 999.999999.
        const double length = pathLength(path.points);
        if (auto shorter =
                graph->shorterPath(path.points.front(), path.points.back(), length * (1.0 - 1e-9))) {
            path.points = std::move(*shorter);
        }
    }
    return path;
}

}  // namespace engine::nav

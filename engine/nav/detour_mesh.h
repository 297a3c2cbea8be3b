#pragma once
// Detour's side of a walkable area: the mesh, built straight from our convex polygons (flat,
// canvas x/y on Detour's x/z plane, height 0, corners on the grid), and its query object.
// Only the nav sources include this.

#include "engine/core/math.h"
#include "engine/nav/nav_grid.h"
#include "engine/nav/triangulation.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <string>
#include <vector>

namespace engine::nav {

struct DetourMeshDeleter {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};
struct DetourQueryDeleter {
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};
// Tile data handed to dtNavMesh::init stays ours until init succeeds.
struct DetourDataDeleter {
    void operator()(unsigned char* data) const { dtFree(data); }
};

using DetourMeshPtr = std::unique_ptr<dtNavMesh, DetourMeshDeleter>;
using DetourQueryPtr = std::unique_ptr<dtNavMeshQuery, DetourQueryDeleter>;
using DetourDataPtr = std::unique_ptr<unsigned char, DetourDataDeleter>;

struct DetourMesh {
    DetourMeshPtr mesh;
    DetourQueryPtr query;
    dtQueryFilter filter;  // every polygon is walkable at the same cost
};

struct DetourMeshResult {
    std::unique_ptr<DetourMesh> detour;
    std::string error;  // set when detour is null
};

// polygons: counter-clockwise loops of at most DT_VERTS_PER_POLYGON indices into corners; the
// polygons of one mesh index 0.. in this order.
DetourMeshResult buildDetourMesh(const std::vector<Vec2>& corners, const std::vector<CornerLoop>& polygons,
                                 const NavGrid& grid);

}  // namespace engine::nav

/*
 * Turns convex polygons over a shared corner table into a Detour mesh with a query object ready
 * for use. Corners become grid cells, a map of edges finds the polygon on the other side of each,
 * and the filled arrays pass through dtCreateNavMeshData into the mesh, which the query is then
 * bound to. A step that fails returns a null mesh with a message, and the owning handles free what
 * was made so far.
 */
#include "engine/nav/detour_mesh.h"

#include <DetourNavMeshBuilder.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <unordered_map>

namespace engine::nav {

namespace {

constexpr unsigned short kNoNeighbour = 0xffff;  // a wall edge for dtCreateNavMeshData
constexpr unsigned short kWalkable = 1;          // any flag; the default filter takes all

// Ignores direction, because neighbouring polygons run along their common edge in opposite ways:
// (7, 3) and (3, 7) both give 3 in the upper half and 7 in the lower.
std::uint64_t undirectedKey(int a, int b) {
    const auto low = static_cast<std::uint32_t>(std::min(a, b)),
               high = static_cast<std::uint32_t>(std::max(a, b));
    return (static_cast<std::uint64_t>(low) << 32) | high;
}

}  // namespace

DetourMeshResult buildDetourMesh(const std::vector<Vec2>& corners, const std::vector<CornerLoop>& polygons,
                                 const NavGrid& grid) {
    if (polygons.empty()) return {nullptr, "the walkable area has no floor left to walk on"};
    if (corners.size() >= 0xffff || polygons.size() >= 0xffff) {
        return {nullptr, "the walkable area has too many corners for Detour"};
    }
    // Detour's vertices: grid cells on the x/z plane.
    std::vector<unsigned short> vertices;
    vertices.reserve(corners.size() * 3);
    // Tracks the largest cell on each axis, from which the upper bounds are worked out below.
    NavCell highest;
    for (const Vec2 p : corners) {
        const NavCell cell = grid.cellOf(p);
        highest = {std::max(highest.x, cell.x), std::max(highest.y, cell.y)};
        vertices.insert(vertices.end(), {cell.x, 0, cell.y});
    }

    // Each polygon: its corners in Detour's winding, then per edge the polygon beyond it.
    // Our polygons turn counter-clockwise on the x/y plane; Detour walks them the other way.
    std::unordered_map<std::uint64_t, std::array<std::size_t, 2>> edgeOwners;
    constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
    for (std::size_t p = 0; p < polygons.size(); ++p) {
        const CornerLoop& loop = polygons[p];
        for (std::size_t k = 0; k < loop.size(); ++k) {
            // The first polygon on an edge takes slot 0 and a later one slot 1. An edge whose
            // second slot stays at none is a wall.
            auto [it, fresh] = edgeOwners.try_emplace(undirectedKey(loop[k], loop[(k + 1) % loop.size()]),
                                                      std::array<std::size_t, 2>{none, none});
            (it->second[0] == none ? it->second[0] : it->second[1]) = p;
        }
    }
    constexpr int nvp = DT_VERTS_PER_POLYGON;
    // Each polygon takes nvp corner slots followed by nvp neighbour slots. With nvp 6, polygon 2
    // starts at 24 and its neighbours at 30. The fill value marks both unused corner slots and
    // wall edges, so only real entries are written.
    std::vector<unsigned short> polys(polygons.size() * 2 * nvp, kNoNeighbour);
    for (std::size_t p = 0; p < polygons.size(); ++p) {
        CornerLoop detourOrder(polygons[p].rbegin(), polygons[p].rend());
        unsigned short* out = &polys[p * 2 * nvp];
        for (std::size_t k = 0; k < detourOrder.size(); ++k) {
            out[k] = static_cast<unsigned short>(detourOrder[k]);
            // The lookup uses the reversed order, because neighbour slot k must describe the edge
            // from corner k to corner k + 1 as written to out.
            const auto& owners =
                edgeOwners.at(undirectedKey(detourOrder[k], detourOrder[(k + 1) % detourOrder.size()]));
            const std::size_t other = owners[0] == p ? owners[1] : owners[0];
            if (other != none) out[nvp + k] = static_cast<unsigned short>(other);
        }
    }
    const std::vector<unsigned short> flags(polygons.size(), kWalkable);
    const std::vector<unsigned char> areas(polygons.size(), 0);

    dtNavMeshCreateParams params{};
    params.verts = vertices.data();
    params.vertCount = static_cast<int>(corners.size());
    params.polys = polys.data();
    params.polyFlags = flags.data();
    params.polyAreas = areas.data();
    params.polyCount = static_cast<int>(polygons.size());
    params.nvp = nvp;
    // Detour scales the cell numbers back with the same origin and cell size: at 0.125, cell 8
    // lies 1 unit from bmin. Different values here would shift or stretch the mesh against the
    // canvas.
    const auto cell = static_cast<float>(grid.cellSize);
    params.bmin[0] = static_cast<float>(grid.origin.x);
    params.bmin[1] = 0.0f;
    params.bmin[2] = static_cast<float>(grid.origin.y);
    // One cell beyond the furthest corner: a highest cell of 80 at 0.125 puts bmax 10.125 units
    // from bmin.
    params.bmax[0] = params.bmin[0] + (highest.x + 1) * cell;
    params.bmax[1] = 1.0f;
    params.bmax[2] = params.bmin[2] + (highest.y + 1) * cell;
    params.walkableHeight = 1.0f;
    params.walkableRadius = 0.0f;
    params.walkableClimb = 1.0f;
    params.cs = cell;
    params.ch = 1.0f;
    // The tree lets box queries, such as the search for a polygon near a point, skip most of a
    // large mesh.
    params.buildBvTree = true;

    unsigned char* rawData = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &rawData, &dataSize))
        return {nullptr, "Detour could not build the walkable area"};
    DetourDataPtr data(rawData);

    auto detour = std::make_unique<DetourMesh>();
    detour->mesh.reset(dtAllocNavMesh());
    if (!detour->mesh || dtStatusFailed(detour->mesh->init(data.get(), dataSize, DT_TILE_FREE_DATA))) {
        return {nullptr, "Detour could not take the walkable area"};
    }
    data.release();  // the mesh frees it now
    // The query keeps a pointer to the mesh. DetourMesh declares it after the mesh, so it is
    // destroyed first.
    detour->query.reset(dtAllocNavMeshQuery());
    // The pool of search nodes grows with the mesh within fixed limits: 10 polygons ask for 36 and
    // get 64, 100 get 216.
    const int nodes = static_cast<int>(std::clamp<std::size_t>(polygons.size() * 2 + 16, 64, 65535));
    if (!detour->query || dtStatusFailed(detour->query->init(detour->mesh.get(), nodes))) {
        return {nullptr, "Detour could not prepare path queries"};
    }
    return {std::move(detour), {}};
}

}  // namespace engine::nav

#pragma once
// The navigation mesh of one walkable area and the path queries on it: our triangulation merged
// into convex polygons, handed to Detour. Detour keeps corners on a 16-bit grid; paths are mapped
// back onto the exact corners, and in islands with holes checked against the corner graph.

#include "engine/nav/corner_graph.h"
#include "engine/nav/nav_grid.h"
#include "engine/nav/nav_path.h"
#include "engine/nav/nav_polygon.h"
#include "engine/nav/triangulation.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::nav {

struct DetourMesh;

class NavMesh {
  public:
    struct BuildResult {
        std::unique_ptr<NavMesh> mesh;
        std::string error;  // set when mesh is null
    };
    // An empty polygon cannot be built; NavigationMap keeps no mesh for it.
    static BuildResult build(NavPolygon polygon);

    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    const NavPolygon& polygon() const { return polygon_; }
    std::size_t polygonCount() const { return polygons_.size(); }
    // Corners of mesh polygon i, counter-clockwise in x-right/y-up terms.
    std::vector<Vec2> polygonCorners(std::size_t i) const;

    // Start and goal off the floor move to the nearest floor point; see NavPath.
    NavPath findPath(Vec2 start, Vec2 goal) const;

  private:
    NavMesh();
    std::uint64_t polygonAt(const NavPolygon::FloorPoint& at) const;
    Vec2 exactCorner(Vec2 meshPoint) const;

    NavPolygon polygon_;
    std::vector<Vec2> corners_;
    std::vector<CornerLoop> polygons_;
    std::vector<std::size_t> islandOf_;  // per mesh polygon
    NavGrid grid_;
    std::unordered_map<std::uint32_t, int> cornerAtCell_;
    std::vector<std::optional<CornerGraph>> cornerGraphs_;  // per island; only islands with holes
    std::unique_ptr<DetourMesh> detour_;
};

}  // namespace engine::nav

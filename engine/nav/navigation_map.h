#pragma once
// Path finding on one walkable area at a time. Replacing the area takes
// effect for the next query; a map without an area answers every query with nothing.
// Queries reuse Detour's search state, so one map serves one thread at a time.

#include "engine/core/math.h"
#include "engine/nav/nav_path.h"
#include "engine/nav/nav_polygon.h"

#include <memory>
#include <optional>
#include <string>

namespace engine::nav {

class NavMesh;

struct NavBuildStatus {
    std::string error;
    bool ok() const { return error.empty(); }
};

class NavigationMap {
  public:
    NavigationMap();
    ~NavigationMap();
    NavigationMap(NavigationMap&&) noexcept;
    NavigationMap& operator=(NavigationMap&&) noexcept;

    // Builds the mesh for the area. If that fails the map is left without an area (a walker
    // stays put rather than walking on the previous floor) and the error is logged.
    NavBuildStatus setPolygon(NavPolygon polygon);
    void clear();

    bool empty() const;
    const NavPolygon& polygon() const;

    // The floor point nearest to p; nothing without an area.
    std::optional<Vec2> nearestPoint(Vec2 p) const;
    // Corner-to-corner shortest path; see NavPath. Empty without an area.
    NavPath findPath(Vec2 start, Vec2 goal) const;

  private:
    std::unique_ptr<NavMesh> mesh_;
    NavPolygon noFloor_;  // what polygon() shows while there is no mesh
};

}  // namespace engine::nav

#pragma once
// A walkable floor: one or more outlines in canvas units. An outline lying inside
// another is a hole of it; an outline inside a hole is a floor island of its own again.
// A NavPolygon is only ever made by makeNavPolygon, so every one in use is valid.

#include "engine/core/math.h"
#include "engine/nav/polygon_geometry.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine::nav {

// One connected piece of floor: an outer outline and the holes cut into it (indices into
// NavPolygon::outlines()).
struct NavIsland {
    std::size_t outer = 0;
    std::vector<std::size_t> holes;
};

class NavPolygon {
  public:
    NavPolygon() = default;  // no floor at all

    bool empty() const { return outlines_.empty(); }
    // The outlines as given, without repeated corners and corners on a straight edge.
    const std::vector<Outline>& outlines() const { return outlines_; }
    const std::vector<NavIsland>& islands() const { return islands_; }
    Rect bounds() const { return bounds_; }

    // The floor island that holds p (edges count as floor), if any.
    std::optional<std::size_t> islandAt(Vec2 p) const;
    bool contains(Vec2 p) const { return islandAt(p).has_value(); }

    struct FloorPoint {
        Vec2 point;
        std::size_t island = 0;
    };
    // p itself when it is on the floor, else the closest point of the floor's edges, with the
    // island it belongs to. Nothing for an empty polygon.
    std::optional<FloorPoint> nearestFloorPoint(Vec2 p) const;
    Vec2 nearestPoint(Vec2 p) const;  // p for an empty polygon
    // The same, restricted to one island.
    Vec2 nearestPointOnIsland(std::size_t island, Vec2 p) const;

  private:
    friend struct NavPolygonBuilder;
    std::vector<Outline> outlines_;
    std::vector<NavIsland> islands_;
    std::vector<std::size_t> islandOfOutline_;
    Rect bounds_;
};

struct NavPolygonResult {
    std::optional<NavPolygon> polygon;
    std::string error;  // set when polygon is empty

    bool ok() const { return polygon.has_value(); }
};

// Most corners a walkable area may have in all; far above any real floor, it bounds the build time.
inline constexpr std::size_t kMaxNavPoints = 8192;

// Checks the outlines and sorts them into islands and holes. Errors name the outline by its
// index: fewer than 3 points, no area, an outline crossing itself, a hole reaching outside its
// outer outline (outlines may not even touch), overlapping holes, corners closer than half a
// unit (they would melt together in the mesh), a floor too large, too many points.
NavPolygonResult makeNavPolygon(std::vector<Outline> outlines);

}  // namespace engine::nav

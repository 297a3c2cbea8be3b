#pragma once
// Joins the triangles of a floor island into convex polygons, so that the path search has
// fewer, larger steps. Longer shared edges are removed first.

#include "engine/core/math.h"
#include "engine/nav/triangulation.h"

#include <cstddef>
#include <vector>

namespace engine::nav {

// Each polygon is counter-clockwise (as the triangles), strictly convex and has at most
// maxCorners corners.
std::vector<CornerLoop> mergeIntoConvexPolygons(const std::vector<Vec2>& corners,
                                                const std::vector<Triangle>& triangles,
                                                std::size_t maxCorners);

}  // namespace engine::nav

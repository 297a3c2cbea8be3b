#pragma once
// Ear clipping for one floor island. Holes are first joined to the outer outline by bridges
// (a hole's rightmost corner to a corner of the outline it can see), so that a single outline
// remains, which is then clipped ear by ear.

#include "engine/core/math.h"

#include <array>
#include <optional>
#include <vector>

namespace engine::nav {

using CornerLoop = std::vector<int>;  // indices into a table of corners, in order
using Triangle = std::array<int, 3>;  // counter-clockwise, orientation() > 0

// Returns nothing when the shape is too degenerate to clip (no valid floor reaches here
// normally; the caller reports it). Either winding is accepted for the outer outline and the holes.
std::optional<std::vector<Triangle>> triangulate(const std::vector<Vec2>& corners, CornerLoop outer,
                                                 std::vector<CornerLoop> holes);

}  // namespace engine::nav

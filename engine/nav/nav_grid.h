#pragma once
// Detour keeps mesh corners as 16-bit cell numbers. The grid maps canvas units to those cells,
// fine enough that a corner moves by at most a tenth of a unit.

#include "engine/core/math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine::nav {

// A floor wider or taller than this cannot be held in 16-bit cells at the grid's precision.
inline constexpr double kMaxNavExtent = 16000.0;

struct NavCell {
    std::uint16_t x = 0;
    std::uint16_t y = 0;
    constexpr bool operator==(const NavCell&) const = default;
};

struct NavGrid {
    Vec2 origin;
    double cellSize = 0.125;

    // For bounds within kMaxNavExtent: one cell of margin on every side.
    static NavGrid forBounds(const Rect& bounds) {
        const double extent = std::max(bounds.size.x, bounds.size.y) + 2.0;
        const double cell = extent / 0.125 <= 65000.0 ? 0.125 : 0.25;
        return {bounds.position - Vec2{1.0, 1.0}, cell};
    }
    NavCell cellOf(Vec2 p) const {
        return {static_cast<std::uint16_t>(std::lround((p.x - origin.x) / cellSize)),
                static_cast<std::uint16_t>(std::lround((p.y - origin.y) / cellSize))};
    }
    Vec2 pointOf(NavCell c) const { return origin + Vec2{c.x * cellSize, c.y * cellSize}; }
};

}  // namespace engine::nav

/*
 * Computes the bar's three measures from the item count, with the slot clamped to 1 through 9:
 * three items give a catcher 1000 wide and a half-width of 12.8.
 */
#include "game/interaction/inventory/bar_layout.h"

#include <algorithm>

namespace game {

BarLayout barLayoutFor(int items, const std::array<double, kInventorySlots>& slotX) {
    const int shown = std::clamp(items, 1, kInventorySlots);
    BarLayout layout{};
    layout.frameX = slotX[static_cast<std::size_t>(shown - 1)] - 444.0 - 1100.0;
    layout.catchWidth = items <= 0 ? 400.0 : 100.0 + 300.0 * shown;
    // One item gets 6, not the formula's 5.6.
    layout.dragOutHalfWidth = items <= 1 ? 6.0 : 2.0 + 3.6 * shown;
    return layout;
}

}  // namespace game

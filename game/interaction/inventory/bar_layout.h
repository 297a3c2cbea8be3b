#pragma once
// Where the inventory bar's frame, click catcher and drag-out area stand for a number of items.

#include <array>

namespace game {

inline constexpr int kInventorySlots = 9;

struct BarLayout {
    double frameX;
    double catchWidth;
    double dragOutHalfWidth;  // in the drag-out area's own units
};

// `slotX` holds the x of InvPos1 … InvPos9. The frame follows the last slot in use (the first when the
// bar is empty); the catcher and the drag-out area grow with the number of items.
BarLayout barLayoutFor(int items, const std::array<double, kInventorySlots>& slotX);

}  // namespace game

#include "game/shell/state/inventory.h"

#include <algorithm>
#include <optional>

namespace game {

namespace {

// Searches take the last position holding the number; an item stands once, so it is its only one.
std::optional<std::size_t> lastPositionOf(const std::vector<int>& items, int item) {
    const auto found = std::find(items.rbegin(), items.rend(), item);
    if (found == items.rend()) return std::nullopt;
    return static_cast<std::size_t>(std::distance(found, items.rend()) - 1);
}

}  // namespace

bool Inventory::checkInvForObject(int item) const {
    return lastPositionOf(inventoryArray, item).has_value();
}

void Inventory::addInvObj(int item) {
    if (!checkInvForObject(item)) inventoryArray.push_back(item);
}

void Inventory::removeInvObj(int item) {
    if (const auto position = lastPositionOf(inventoryArray, item))
        inventoryArray.erase(inventoryArray.begin() + static_cast<std::ptrdiff_t>(*position));
}

void Inventory::changeOneObject(int oldItem, int newItem) {
    if (!checkInvForObject(oldItem)) return;
    removeInvObj(oldItem);
    addInvObj(newItem);  // an item stands at most once: one already held stays where it is
}

void Inventory::removeInvObjCombine(int item) {
    changeInvObjCombine(item, kEmptySlotPlaceholder);
}

void Inventory::changeInvObjCombine(int oldItem, int newItem) {
    const auto position = lastPositionOf(inventoryArray, oldItem);
    if (!position) return;
    // An item stands at most once: when the new item is held already, the old one only goes. Placeholders
    // may stand several times.
    if (newItem != kEmptySlotPlaceholder && newItem != oldItem && checkInvForObject(newItem)) {
        inventoryArray.erase(inventoryArray.begin() + static_cast<std::ptrdiff_t>(*position));
        return;
    }
    inventoryArray[*position] = newItem;
}

void Inventory::removeEmptySlot() {
    const auto first = std::find(inventoryArray.begin(), inventoryArray.end(), kEmptySlotPlaceholder);
    if (first != inventoryArray.end()) inventoryArray.erase(first);
}

}  // namespace game

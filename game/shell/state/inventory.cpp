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
    inventoryArray.push_back(newItem);
}

void Inventory::removeInvObjCombine(int item) {
    changeInvObjCombine(item, kEmptySlotPlaceholder);
}

void Inventory::changeInvObjCombine(int oldItem, int newItem) {
    if (const auto position = lastPositionOf(inventoryArray, oldItem)) inventoryArray[*position] = newItem;
}

void Inventory::removeEmptySlot() {
    const auto first = std::find(inventoryArray.begin(), inventoryArray.end(), kEmptySlotPlaceholder);
    if (first != inventoryArray.end()) inventoryArray.erase(first);
}

}  // namespace game

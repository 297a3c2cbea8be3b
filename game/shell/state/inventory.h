#pragma once
// The items the hero carries, in the order of the inventory bar's slots, and the operations that room
// scripts, the slots and the inventory button use on them. None of these touch the interface: the bar is
// rebuilt from the list each time it opens, and the new-item display is a root service of its own.

#include <vector>

namespace game {

// Marks a slot emptied by a combination while the bar is open; never an item.
inline constexpr int kEmptySlotPlaceholder = 9999;

// Items are numbered 54 to 105.
inline constexpr int kFirstItemNumber = 54;
inline constexpr int kLastItemNumber = 105;
constexpr bool isItemNumber(int number) {
    return number >= kFirstItemNumber && number <= kLastItemNumber;
}

class Inventory {
  public:
    // Item numbers, position 0 first. Kept public: the save service appends to it when loading, the
    // backup check and the start screen replace it whole.
    std::vector<int> inventoryArray;

    bool checkInvForObject(int item) const;
    // Appends the item unless it is already held.
    void addInvObj(int item);
    // Removes the item's position; nothing when it is not held.
    void removeInvObj(int item);
    // When `oldItem` is held: removes its position and appends `newItem` at the end, unless it is held.
    void changeOneObject(int oldItem, int newItem);
    // A combination while the bar is open: the item's place becomes the placeholder.
    void removeInvObjCombine(int item);
    // A combination while the bar is open: `oldItem`'s place now holds `newItem`; when `newItem` is held
    // already, `oldItem`'s place is removed instead.
    void changeInvObjCombine(int oldItem, int newItem);
    // Drops the first placeholder, one per call; the items behind it move up one place.
    void removeEmptySlot();

    void clear() { inventoryArray.clear(); }
};

}  // namespace game

/*
 * Keeps a copy of the inventory's first nine positions in the game state and rebuilds the list
 * from it when the two disagree. Saving fills the slots; the check after loading reads them back
 * without empties or repeats and compares.
 */
#include "game/shell/save/inventory_backup.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/log.h"

namespace game {

namespace {

// Index i must stay invSlot i, since both the mirroring and the restored order follow this array.
constexpr std::array<int GameState::*, kBackupSlotCount> kSlots{
    &GameState::invSlot0, &GameState::invSlot1, &GameState::invSlot2,
    &GameState::invSlot3, &GameState::invSlot4, &GameState::invSlot5,
    &GameState::invSlot6, &GameState::invSlot7, &GameState::invSlot8};

std::string listText(const std::vector<int>& items) {
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i) text += (i ? ", " : "") + std::to_string(items[i]);
    return text + "]";
}

bool contains(const std::vector<int>& items, int item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

}  // namespace

void mirrorInventoryIntoBackup(const Inventory& inventory, GameState& state) {
    const std::vector<int>& items = inventory.inventoryArray;
    // Writing 0 past the end clears what a longer list left behind: with two items, slots 2 to 8
    // become 0.
    for (std::size_t slot = 0; slot < kBackupSlotCount; ++slot)
        state.*kSlots[slot] = slot < items.size() ? items[slot] : 0;
}

std::vector<int> backupItems(const GameState& state) {
    std::vector<int> items;
    for (const auto slot : kSlots) {
        const int item = state.*slot;
        if (isItemNumber(item) && !contains(items, item)) items.push_back(item);
    }
    return items;
}

void secondarySaveSystem(GameState& state, Inventory& inventory) {
    std::vector<int> backup = backupItems(state);
    std::vector<int>& items = inventory.inventoryArray;
    if (state.invSaveSystemInit == 1) {
        // Only the first nine positions have a slot; the positions beyond are compared with nothing.
        const std::size_t mirrored = std::min(items.size(), kBackupSlotCount);
        // The four-iterator form also compares lengths, so a backup of two items against a list
        // holding only the first of them counts as a difference.
        const bool agrees = std::equal(backup.begin(), backup.end(), items.begin(), items.begin() + mirrored);
        if (!agrees) {
            std::vector<int> restored = backup;
            // With eleven items, positions 9 and 10 are appended unless already present; an item
            // in the first nine that the backup lacks is dropped.
            for (std::size_t position = kBackupSlotCount; position < items.size(); ++position)
                if (!contains(restored, items[position])) restored.push_back(items[position]);
            items = std::move(restored);
        }
    } else {
        // Only the flag changes here. The slots must be mirrored before the next check, or their
        // old content would replace the list.
        state.invSaveSystemInit = 1;
    }
    engine::logInfo("SecondSaveSystem:" + listText(backup) + "-" + listText(items) + "-" +
                    std::to_string(state.invSaveSystemInit));
}

}  // namespace game

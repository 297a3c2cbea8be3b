#pragma once
// The inventory's backup inside the state file: the slots invSlot0 to invSlot8 mirror the first nine
// positions of the list, so the inventory survives the loss of its own file.

#include <cstddef>
#include <vector>

#include "game/shell/state/game_state.h"
#include "game/shell/state/inventory.h"

namespace game {

inline constexpr std::size_t kBackupSlotCount = 9;

// What a save does before it writes the state file: slot i := the item at position i, 0 past the list's
// end. Items beyond the ninth have no slot; the inventory file alone keeps them.
void mirrorInventoryIntoBackup(const Inventory& inventory, GameState& state);

// The items in the slots, in slot order, leaving out empty slots and anything that is no item.
std::vector<int> backupItems(const GameState& state);

// The root's check once the save files are read. While the backup is trusted (invSaveSystemInit 1) and
// the first nine positions of the list differ from it, the backup wins: the list becomes the backup's
// items followed by the list's items beyond the ninth that the backup does not already hold. An
// untrusted backup is armed and the list stays. Prints "SecondSaveSystem:<backup>-<list>-<flag>".
void secondarySaveSystem(GameState& state, Inventory& inventory);

}  // namespace game

#pragma once
// Needed items are never lost: an item that the rest of the story needs is always held, still to be
// had where it is obtained, or already used (turned into what it becomes). The table holds one line
// per needed item, filled in by the room that gives it and the rooms that use it; play scripts and
// monkey runs check it at every unlock.

#include <functional>
#include <string>
#include <vector>

#include "game/shell/state/game_state.h"
#include "game/shell/state/inventory.h"

namespace game {

struct NeededItem {
    int item = 0;
    std::string obtained;  // where the story gives it, in words
    std::string used;      // where the story uses it, in words
    // True while the room that gives it still offers it.
    std::function<bool(const GameState&)> stillObtainable;
    // True once it has been used up or turned into what it becomes.
    std::function<bool(const GameState&, const Inventory&)> usedUp;
};

// The game's table, in story order. Rooms add their lines in needed_items.cpp.
const std::vector<NeededItem>& neededItems();

// The tutorial is still ahead (the bedroom's opening will lead into it, or the hero is in it) or done
// (Zara caught). Anything else means the story can no longer be finished.
bool tutorialAheadOrDone(const GameState& state, const Inventory& inventory);

// One line per needed item that is neither held, nor obtainable, nor used: "item 57 (where it is
// obtained; where it is used) is lost".
std::vector<std::string> lostItems(const std::vector<NeededItem>& table, const GameState& state,
                                   const Inventory& inventory);

}  // namespace game

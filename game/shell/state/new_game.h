#pragma once
// A new game for the root's whole record: the state record back to its defaults and the inventory emptied.

#include "game/shell/state/game_state.h"
#include "game/shell/state/inventory.h"

namespace game {

inline void resetGame(GameState& state, Inventory& inventory) {
    state.resetGame();
    inventory.clear();
}

}  // namespace game

#pragma once
// Which objective of the story is current and which of its steps is open, worked out from the state
// record and the inventory each time the hint panel opens. The ladder is one table of tests read top to
// bottom: first the objective rows, then, within the chosen objective, its step rows; the first row
// whose test holds wins, and every objective ends in a row that always holds.

#include "game/shell/state/game_state.h"
#include "game/shell/state/inventory.h"

namespace game {

struct HintChoice {
    int objective = 0;  // 0-9, the position in every hint table
    int step = 1;       // 1 to the objective's step count
    bool operator==(const HintChoice&) const = default;
};

HintChoice chooseHint(const GameState& state, const Inventory& inventory);

}  // namespace game

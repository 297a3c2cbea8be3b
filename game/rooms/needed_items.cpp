#include "game/rooms/needed_items.h"

namespace game {

const std::vector<NeededItem>& neededItems() {
    // Each room that gives or uses a needed item adds its line here, next to its neighbours in the story.
    static const std::vector<NeededItem> table{};
    return table;
}

std::vector<std::string> lostItems(const std::vector<NeededItem>& table, const GameState& state,
                                   const Inventory& inventory) {
    std::vector<std::string> lost;
    for (const NeededItem& needed : table) {
        const bool held = inventory.checkInvForObject(needed.item);
        const bool obtainable = needed.stillObtainable && needed.stillObtainable(state);
        const bool used = needed.usedUp && needed.usedUp(state, inventory);
        if (!held && !obtainable && !used)
            lost.push_back("item " + std::to_string(needed.item) + " (" + needed.obtained + "; " +
                           needed.used + ") is lost");
    }
    return lost;
}

}  // namespace game

#include "game/rooms/needed_items.h"

namespace game {

namespace {
// The rooms that use an item add how it is used up; until then it must be held.
bool notYetUsed(const GameState&, const Inventory&) {
    return false;
}
}  // namespace

const std::vector<NeededItem>& neededItems() {
    // Each room that gives or uses a needed item adds its line here, next to its neighbours in the story.
    static const std::vector<NeededItem> table{
        // The castle bedroom: the zombie rat until the cage has caught it, the walking stick from the
        // moment the count sits until it is taken, the wig once he is too weak to guard it.
        {76, "the castle bedroom, caught in the bird cage", "later in the castle",
         [](const GameState& s) { return s.get("BG_CastleBedroom_cheeseplate").toInt() != 10; }, notYetUsed},
        {90, "the castle bedroom, once the count sits", "later in the castle",
         [](const GameState& s) {
             return s.get("BG_CastleBedroom_dracula1").toInt() != 10 ||
                    s.get("BG_CastleBedroom_walking_stick").toInt() != 10;
         },
         notYetUsed},
        {81, "the castle bedroom, once the count lies in bed", "later in the story",
         [](const GameState& s) { return s.get("BG_CastleBedroom_wig").toInt() != 10; }, notYetUsed},
    };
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

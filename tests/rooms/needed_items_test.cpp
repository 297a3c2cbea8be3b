// The needed-items check: an item is fine while held, still obtainable or used; otherwise it is lost.

#include <gtest/gtest.h>

#include "game/rooms/needed_items.h"

namespace {

TEST(NeededItems, AnItemIsLostOnlyWhenNeitherHeldNorObtainableNorUsed) {
    // The fish bowl: given by the kitchen shelf while the shelf still has it, used up at the pond.
    const std::vector<game::NeededItem> table{
        {58, "the kitchen shelf", "the pond",
         [](const game::GameState& s) { return s.BG_Tutorial_bag != 10; },
         [](const game::GameState& s, const game::Inventory&) { return s.BG_Tutorial_aquarium == 2; }}};
    struct Case {
        int shelf, pond;
        bool held;
        bool lost;
    } cases[] = {
        {0, 0, false, false},   // still on the shelf
        {10, 0, true, false},   // taken and held
        {10, 2, false, false},  // used at the pond
        {10, 0, false, true},   // taken, not held, not used: lost
    };
    for (const Case& c : cases) {
        game::GameState state;
        game::Inventory inventory;
        state.BG_Tutorial_bag = c.shelf;
        state.BG_Tutorial_aquarium = c.pond;
        if (c.held) inventory.addInvObj(58);
        const auto lost = game::lostItems(table, state, inventory);
        EXPECT_EQ(!lost.empty(), c.lost) << c.shelf << " " << c.pond << " " << c.held;
        if (c.lost) {
            EXPECT_EQ(lost.front(), "item 58 (the kitchen shelf; the pond) is lost");
        }
    }
}

TEST(NeededItems, TheGamesTableHoldsOnlyItemNumbers) {
    for (const auto& needed : game::neededItems()) {
        EXPECT_GE(needed.item, 54);
        EXPECT_TRUE(needed.stillObtainable && needed.usedUp) << needed.item;
    }
}

}  // namespace

// The inventory list operations and their placement rules.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/shell/state/inventory.h"
#include "game/shell/state/item_tables.h"

namespace {

using game::Inventory;
using Items = std::vector<int>;
// Expected lists take the gap value from the game's own constant, so they still hold if that
// number is changed.
constexpr int kGap = game::kEmptySlotPlaceholder;

// One row is a starting list, one or more calls on the inventory, and the whole list expected
// afterwards. The operation takes the inventory by reference, so its changes are seen by the
// comparison that follows.
struct Case {
    const char* what;
    Items before;
    std::function<void(Inventory&)> operation;
    Items after;
};

TEST(Inventory, OperationsPlaceItemsExactly) {
    const Case cases[] = {
        {"add appends", {62}, [](Inventory& i) { i.addInvObj(57); }, {62, 57}},
        {"add refuses a second copy",
         {},
         [](Inventory& i) {
             // The first call turns {} into {57} and the second must leave it at {57}. An add that
             // did not look for the item first would give {57, 57}.
             i.addInvObj(57);
             i.addInvObj(57);
         },
         {57}},
        {"remove takes the item's place out",
         {57, 58, 59},
         [](Inventory& i) { i.removeInvObj(58); },
         {57, 59}},
        {"remove of an item not held", {57}, [](Inventory& i) { i.removeInvObj(99); }, {57}},
        {"change removes old and appends new",
         {84, 62},
         [](Inventory& i) { i.changeOneObject(84, 89); },
         {62, 89}},
        {"change of an item not held", {62}, [](Inventory& i) { i.changeOneObject(84, 89); }, {62}},
        {"combine-remove leaves a gap",
         {55, 66},
         [](Inventory& i) { i.removeInvObjCombine(55); },
         {kGap, 66}},
        {"combine-remove of an item not held", {66}, [](Inventory& i) { i.removeInvObjCombine(55); }, {66}},
        {"combine-change keeps the place",
         {55, 66, 56},
         [](Inventory& i) { i.changeInvObjCombine(55, 54); },
         {54, 66, 56}},
        {"combine-change of an item not held",
         {66},
         [](Inventory& i) { i.changeInvObjCombine(55, 54); },
         {66}},
        {"only the first gap goes",
         {kGap, 66, kGap, 58},
         [](Inventory& i) { i.removeEmptySlot(); },
         {66, kGap, 58}},
        {"no gap, nothing goes", {66, 58}, [](Inventory& i) { i.removeEmptySlot(); }, {66, 58}},
        {"clear empties", {66, 58}, [](Inventory& i) { i.clear(); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets its own inventory, so nothing left by an earlier operation can reach a
        // later row.
        Inventory inventory;
        // The list is written directly instead of through addInvObj, so a row can start from any
        // state, such as two gaps at once.
        inventory.inventoryArray = c.before;
        c.operation(inventory);
        // Vectors compare length and order, so an item in the wrong place fails just as a missing
        // one does.
        EXPECT_EQ(inventory.inventoryArray, c.after);
    }
}

TEST(Inventory, ChecksWhetherAnItemIsHeld) {
    Inventory inventory;
    inventory.inventoryArray = {57, 84};
    EXPECT_TRUE(inventory.checkInvForObject(84));
    EXPECT_FALSE(inventory.checkInvForObject(58));
    // An inventory that has just been built must answer false as well, with no item ever added.
    EXPECT_FALSE(Inventory{}.checkInvForObject(57));
}

// The slot's combination: the dragged item's place becomes a gap, the target's place the result, and the
// gap closes when the bar does.
TEST(Inventory, CombinationKeepsPlacesWhileTheBarIsOpen) {
    Inventory inventory;
    inventory.inventoryArray = {55, 66, 56};
    const auto result = game::findCombination(56, 55);
    // This has to be ASSERT and not EXPECT, because the optional is dereferenced below and must
    // hold a value by then.
    ASSERT_EQ(result, 54);
    // The list goes from {55, 66, 56} to {55, 66, gap}, then to {54, 66, gap}, and removeEmptySlot
    // shortens it to {54, 66}. Item 66 stays at index 1 throughout.
    inventory.removeInvObjCombine(56);
    inventory.changeInvObjCombine(55, *result);
    EXPECT_EQ(inventory.inventoryArray, (Items{54, 66, kGap}));
    inventory.removeEmptySlot();
    EXPECT_EQ(inventory.inventoryArray, (Items{54, 66}));
}

}  // namespace

TEST(Inventory, AChangeOrACombinationNeverHoldsAnItemTwice) {
    const Case cases[] = {
        {"change into a held item", {84, 89, 62}, [](Inventory& i) { i.changeOneObject(84, 89); }, {89, 62}},
        {"combination into a held item",
         {55, 56, 54},
         [](Inventory& i) {
             // The list becomes {55, gap, 54}. As 54 is already held, the place of 55 is taken out
             // instead of being overwritten, which leaves {gap, 54}; plain replacement would give
             // {54, gap, 54}.
             i.removeInvObjCombine(56);
             i.changeInvObjCombine(55, 54);
         },
         {kGap, 54}},
        {"placeholders may stand twice",
         {55, 56, kGap},
         [](Inventory& i) { i.removeInvObjCombine(56); },
         {55, kGap, kGap}},
    };
    for (const Case& c : cases) {
        Inventory inventory;
        inventory.inventoryArray = c.before;
        c.operation(inventory);
        EXPECT_EQ(inventory.inventoryArray, c.after) << c.what;
    }
}

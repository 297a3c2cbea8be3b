// The inventory backup in the state file and the check that restores the inventory from it.

#include <gtest/gtest.h>

#include <array>

#include "game/shell/save/inventory_backup.h"

namespace {

using game::GameState;
using Items = std::vector<int>;
using Slots = std::array<int, 9>;

// Runs the two directions of the inventory backup on bare GameState and Inventory objects, with no
// files involved. mirrorInventoryIntoBackup copies the list into the fields invSlot0 to invSlot8,
// and secondarySaveSystem makes the list follow those fields if invSaveSystemInit is already 1.
// The helpers treat the nine fields as one array, in which 0 is an empty slot.
void setSlots(GameState& state, const Slots& slots) {
    for (std::size_t i = 0; i < slots.size(); ++i) state.set("invSlot" + std::to_string(i), slots[i]);
}

Slots slotsOf(const GameState& state) {
    Slots slots{};
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i] = static_cast<int>(state.get("invSlot" + std::to_string(i)).toInt());
    return slots;
}

TEST(SaveBackupSlots, MirrorTheFirstNinePositions) {
    struct Case {
        const char* what;
        Items list;
        Slots slots;
    };
    // A short slot row is filled up with zeros, so {57, 58} also demands that slots 2 to 8 are
    // empty.
    const Case cases[] = {
        {"empty", {}, {}},
        {"two items", {57, 58}, {57, 58}},
        {"nine", {54, 55, 56, 57, 58, 59, 60, 61, 62}, {54, 55, 56, 57, 58, 59, 60, 61, 62}},
        {"eleven: the two beyond have no slot",
         {54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64},
         {54, 55, 56, 57, 58, 59, 60, 61, 62}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameState state;
        // Any slot the mirror fails to clear keeps its 99 and shows up in the comparison; in a
        // real save it would return as an item.
        setSlots(state, {99, 99, 99, 99, 99, 99, 99, 99, 99});  // an older, longer inventory
        game::Inventory inventory;
        inventory.inventoryArray = c.list;
        game::mirrorInventoryIntoBackup(inventory, state);
        EXPECT_EQ(slotsOf(state), c.slots);
    }
}

TEST(SaveBackupCheck, TheTrustedBackupWinsOverADifferingInventory) {
    struct Case {
        const char* what;
        int trusted;
        Slots slots;
        Items loaded;  // what the inventory file gave
        Items after;
    };
    // In the row with placeholders, {9999, 66, 66, 12} comes down to {66}: 9999 and 12 are not
    // accepted as items, and the second 66 is dropped.
    const Case cases[] = {
        {"untrusted backup: the file's list stays", 0, {66, 99}, {57}, {57}},
        {"agreeing", 1, {66, 99}, {66, 99}, {66, 99}},
        {"inventory file lost", 1, {66, 99}, {}, {66, 99}},
        {"one item differs", 1, {66, 99}, {66, 98}, {66, 99}},
        {"the file has an item more", 1, {66}, {66, 99}, {66}},
        {"empty slots between items are skipped", 1, {66, 0, 99}, {66, 99}, {66, 99}},
        {"placeholders and duplicates in the slots are no items", 1, {9999, 66, 66, 12}, {}, {66}},
        // Beyond nine the list has no backup: the first nine agree, so the rest stays as loaded.
        {"more than nine, agreeing",
         1,
         {54, 55, 56, 57, 58, 59, 60, 61, 62},
         {54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64},
         {54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64}},
        // A file from another save: the backup replaces the first nine, the items beyond stay behind them.
        {"more than nine, differing",
         1,
         {54, 55, 56, 57, 58, 59, 60, 61, 62},
         {55, 54, 56, 57, 58, 59, 60, 61, 70, 63, 62},
         {54, 55, 56, 57, 58, 59, 60, 61, 62, 63}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameState state;
        state.invSaveSystemInit = c.trusted;
        setSlots(state, c.slots);
        game::Inventory inventory;
        inventory.inventoryArray = c.loaded;
        // In the last case the loaded list differs within its first nine, so the slots 54 to 62
        // replace those, and 70 goes with them. Of the tail {63, 62}, 62 is already in the slots
        // and is dropped, which leaves 63 as the tenth item.
        game::secondarySaveSystem(state, inventory);
        EXPECT_EQ(inventory.inventoryArray, c.after);
        EXPECT_EQ(state.invSaveSystemInit, 1);  // armed for the next start
    }
}

TEST(SaveBackupCheck, PrintsTheBackupTheListAndTheFlag) {
    GameState state;
    setSlots(state, {66, 99});
    game::Inventory inventory;
    inventory.inventoryArray = {57};
    testing::internal::CaptureStderr();
    game::secondarySaveSystem(state, inventory);
    // The empty slots are left out of the printed backup. The whole output is compared, so any
    // further line on stderr fails the test.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "SecondSaveSystem:[66, 99]-[57]-1\n");
}

}  // namespace

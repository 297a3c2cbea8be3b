// The combine tables and the item-use table, against their own written-down entries.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "game/shell/state/item_tables.h"

namespace {

using engine::Variant;

// The lookup is directed: the dragged item picks the row and the target must match what that row
// wants. Each working pair is therefore listed in both orders, such as 55 onto 56 and 56 onto 55,
// both giving 54.
TEST(CombineTable, EveryRowCombinesAndNothingElseDoes) {
    struct Case {
        int dragged;
        int target;
        std::optional<int> result;
    };
    // Five pairs in two orders make ten hits, and five misses follow. The misses cover a known
    // item on the wrong target, an item dropped on its own kind, and items that start no row,
    // among them 54 and 105, which are themselves results of a combination.
    const Case cases[] = {
        {55, 56, 54},           {56, 55, 54},
        {66, 99, 71},           {67, 69, 68},
        {69, 67, 68},           {83, 101, 102},
        {99, 66, 71},           {101, 83, 102},
        {103, 104, 105},        {104, 103, 105},
        {55, 99, std::nullopt},                          // the row of 55 wants 56
        {56, 56, std::nullopt}, {54, 55, std::nullopt},  // 54 starts no combination
        {57, 58, std::nullopt}, {105, 103, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dragged) + " onto " + std::to_string(c.target));
        // The comparison is between optionals, so a miss must come back empty; any number returned
        // in its place, zero included, fails the row.
        EXPECT_EQ(game::findCombination(c.dragged, c.target), c.result);
    }
}

TEST(CombineTable, TextListNamesTheFirstItemOfEachRow) {
    // The two tables run in parallel by index: entry i of the text list must be the decimal text
    // of the first number in entry i of combineArrayBig. A row inserted or moved in one table has
    // to be inserted or moved in the other at the same index.
    for (std::size_t i = 0; i < game::combineArray.size(); ++i)
        EXPECT_EQ(game::combineArray[i], std::to_string(game::combineArrayBig[i].first)) << i;
    EXPECT_EQ(game::inspectArray.size(), 1u);
    EXPECT_EQ(game::inspectArray[0], "56");
}

// A flat form of the three nested dictionary levels. The keys are a prefix plus a number, so
// {"a84", "Clicker866", "VarNR_1", 4002} is what a lookup of item 84 on hotspot 866 in state 1
// must find.
struct KeyedEntry {
    const char* item;
    const char* hotspot;
    const char* state;
    int row;
};

// The whole item-use table, written out by its text keys.
const KeyedEntry kExpectedItemUse[] = {
    {"a54", "Clicker552", "VarNR_0", 4014},  {"a54", "Clicker552", "VarNR_1", 4014},
    {"a57", "Clicker554", "VarNR_0", 6036},  {"a57", "Clicker557", "VarNR_0", 6036},
    {"a58", "Clicker557", "VarNR_0", 4011},  {"a59", "Clicker7013", "VarNR_0", 4011},
    {"a60", "Clicker6010", "VarNR_0", 4021}, {"a61", "Clicker857", "VarNR_0", 4009},
    {"a62", "Clicker753", "VarNR_0", 4003},  {"a62", "Clicker752", "VarNR_0", 4010},
    {"a62", "Clicker754", "VarNR_0", 4011},  {"a63", "Clicker656", "VarNR_0", 4006},
    {"a63", "Clicker8310", "VarNR_0", 4024}, {"a63", "Clicker8311", "VarNR_0", 4023},
    {"a64", "Clicker754", "VarNR_0", 4012},  {"a64", "Clicker752", "VarNR_0", 4004},
    {"a64", "Clicker753", "VarNR_0", 4013},  {"a65", "Clicker752", "VarNR_0", 4009},
    {"a65", "Clicker753", "VarNR_0", 4008},  {"a65", "Clicker754", "VarNR_0", 4002},
    {"a66", "Clicker842", "VarNR_0", 4012},  {"a66", "Clicker842", "VarNR_1", 4012},
    {"a67", "Clicker606", "VarNR_0", 6153},  {"a67", "Clicker606", "VarNR_1", 6153},
    {"a68", "Clicker606", "VarNR_0", 6155},  {"a68", "Clicker606", "VarNR_1", 6155},
    {"a69", "Clicker709", "VarNR_0", 6058},  {"a70", "Clicker709", "VarNR_0", 6058},
    {"a70", "Clicker759", "VarNR_0", 4017},  {"a70", "Clicker557", "VarNR_1", 6050},
    {"a70", "Clicker557", "VarNR_2", 6050},  {"a71", "Clicker842", "VarNR_1", 4013},
    {"a72", "Clicker903", "VarNR_0", 4001},  {"a73", "Clicker813", "VarNR_0", 4004},
    {"a73", "Clicker652", "VarNR_0", 6165},  {"a74", "Clicker813", "VarNR_0", 4005},
    {"a75", "Clicker813", "VarNR_0", 4006},  {"a76", "Clicker877", "VarNR_0", 4005},
    {"a77", "Clicker842", "VarNR_1", 4020},  {"a77", "Clicker7014", "VarNR_0", 4017},
    {"a78", "Clicker654", "VarNR_0", 4005},  {"a80", "Clicker7010", "VarNR_1", 4014},
    {"a81", "Clicker842", "VarNR_0", 4018},  {"a81", "Clicker842", "VarNR_1", 4018},
    {"a81", "Clicker7014", "VarNR_0", 4018}, {"a81", "Clicker873", "VarNR_0", 4008},
    {"a81", "Clicker879", "VarNR_0", 4011},  {"a82", "Clicker557", "VarNR_0", 4011},
    {"a82", "Clicker557", "VarNR_1", 4011},  {"a84", "Clicker805", "VarNR_0", 6117},
    {"a84", "Clicker866", "VarNR_0", 6414},  {"a84", "Clicker866", "VarNR_1", 4002},
    {"a85", "Clicker862", "VarNR_0", 4010},  {"a85", "Clicker862", "VarNR_1", 4010},
    {"a86", "Clicker836", "VarNR_0", 4006},  {"a86", "Clicker837", "VarNR_0", 4006},
    {"a87", "Clicker838", "VarNR_0", 4012},  {"a87", "Clicker838", "VarNR_1", 4012},
    {"a87", "Clicker838", "VarNR_2", 4012},  {"a87", "Clicker838", "VarNR_3", 4012},
    {"a87", "Clicker864", "VarNR_0", 6325},  {"a88", "Clicker864", "VarNR_0", 4012},
    {"a89", "Clicker866", "VarNR_0", 6414},  {"a89", "Clicker866", "VarNR_1", 4003},
    {"a90", "Clicker805", "VarNR_0", 4008},  {"a91", "Clicker838", "VarNR_0", 4004},
    {"a92", "Clicker8310", "VarNR_0", 4019}, {"a92", "Clicker8311", "VarNR_0", 4018},
    {"a93", "Clicker839", "VarNR_0", 4010},  {"a93", "Clicker839", "VarNR_1", 4010},
    {"a94", "Clicker822", "VarNR_0", 4006},  {"a94", "Clicker822", "VarNR_1", 4012},
    {"a95", "Clicker842", "VarNR_0", 4019},  {"a95", "Clicker842", "VarNR_1", 4019},
    {"a95", "Clicker873", "VarNR_0", 4009},  {"a95", "Clicker879", "VarNR_0", 4012},
    {"a96", "Clicker842", "VarNR_1", 4014},  {"a98", "Clicker855", "VarNR_1", 4007},
    {"a100", "Clicker826", "VarNR_0", 4019}, {"a101", "Clicker867", "VarNR_0", 6312},
    {"a102", "Clicker867", "VarNR_0", 6316}, {"a103", "Clicker865", "VarNR_0", 6418},
    {"a105", "Clicker865", "VarNR_0", 4013},
};

TEST(ItemUseTable, HoldsExactlyTheWrittenEntries) {
    const game::ItemUseTable table;
    // This is a reference into the table object, so the table has to stay alive for as long as the
    // dictionary is read.
    const auto& dict = table.interactObjectDict();

    std::size_t pairs = 0;
    std::size_t entries = 0;
    std::vector<std::tuple<std::string, std::string, std::string, int>> actual;
    // The walk flattens the nested maps into tuples and counts each level on the way. Item a87,
    // for example, adds one item, two pairs (Clicker838 and Clicker864) and five entries, since
    // Clicker838 has four states.
    for (const auto& [item, hotspots] : dict) {
        pairs += hotspots.size();
        for (const auto& [hotspot, states] : hotspots) {
            entries += states.size();
            for (const auto& [state, row] : states) actual.emplace_back(item, hotspot, state, row);
        }
    }
    // The separate counts show at which level a difference lies before the long list comparison is
    // read. Of the 52 item numbers from 54 to 105, the seven checked at the end of this test have
    // no entries, which leaves 45.
    EXPECT_EQ(dict.size(), 45u);
    EXPECT_EQ(pairs, 67u);
    EXPECT_EQ(entries, 83u);

    std::vector<std::tuple<std::string, std::string, std::string, int>> expected;
    for (const auto& e : kExpectedItemUse) expected.emplace_back(e.item, e.hotspot, e.state, e.row);
    // The written list follows item numbers, but the keys are text, and as text "a100" comes
    // before "a54". Without the sort the two lists would differ in order even with equal contents.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(actual, expected);  // the dictionary iterates in key order

    // This pass reads the flat entry list and not the dictionary, so it covers the source rows
    // directly. The smallest row number written above is 4001, for a72.
    for (const auto& e : game::itemUseEntries()) EXPECT_GE(e.row, 4001) << e.item << " on " << e.hotspotId;
    // These items must be absent as keys, not present with an empty map, because contains would be
    // true for the latter.
    for (int item : {55, 56, 79, 83, 97, 99, 104}) EXPECT_FALSE(dict.contains("a" + std::to_string(item)));
}

// The arguments are Variants because the three values may arrive as integers, reals or text. Each
// must lead to the same text key as the plain integer would.
TEST(ItemUseTable, LooksUpByItemHotspotAndState) {
    struct Case {
        const char* what;
        Variant item;
        Variant hotspot;
        Variant state;
        std::optional<int> row;
    };
    // A lookup can fail at each level: item 99 has no key, hotspot 553 is not under item 54, and
    // state 2 is not under 84 on 866. The state 1.75 must be cut to 1, since rounding to 2 would
    // find nothing for 54 on 552. The real 8311.0 must form the key Clicker8311 without a decimal
    // part, and an empty state must give no row instead of counting as state 0.
    const Case cases[] = {
        {"84 on 866 in state 0", 84, 866, 0, 6414},
        {"84 on 866 in state 1", 84, 866, 1, 4002},
        {"84 on 866 in state 2", 84, 866, 2, std::nullopt},
        {"87 on 838 in state 0", 87, 838, 0, 4012},
        {"87 on 838 in state 1", 87, 838, 1, 4012},
        {"87 on 838 in state 2", 87, 838, 2, 4012},
        {"87 on 838 in state 3", 87, 838, 3, 4012},
        {"87 on 838 in state 4", 87, 838, 4, std::nullopt},
        {"a state read back from a save", 84, 866, 1.0, 4002},
        {"a real state is taken as its integer", 54, 552, 1.75, 4014},
        {"an item kept as text by its slot", "70", 557, 2, 6050},
        {"a real hotspot id", 63, 8311.0, 0, 4023},
        {"an item without entries", 99, 842, 0, std::nullopt},
        {"a hotspot the item does not fit", 54, 553, 0, std::nullopt},
        {"no state", 54, 552, Variant(), std::nullopt},
    };
    // One const table serves all rows, so a lookup cannot change what a later one finds.
    const game::ItemUseTable table;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(table.lookup(c.item, c.hotspot, c.state), c.row);
    }
}

}  // namespace

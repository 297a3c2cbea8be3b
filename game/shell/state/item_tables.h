#pragma once
// The root's item tables: which two items combine into which third, the inspect list, and the item-use
// table that says what an item does on a hotspot in a given state.

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/variant.h"

namespace game {

// The items that can start a combination, as decimal text; position i names the first item of row i of
// combineArrayBig.
inline constexpr std::array<std::string_view, 10> combineArray{"55", "56", "66",  "67",  "69",
                                                               "83", "99", "101", "103", "104"};

struct CombineRow {
    int first;
    int second;
    int result;
};

// Each pair stands in both orders, so either item may be dragged onto the other.
inline constexpr std::array<CombineRow, 10> combineArrayBig{{
    {55, 56, 54},
    {56, 55, 54},
    {66, 99, 71},
    {67, 69, 68},
    {69, 67, 68},
    {83, 101, 102},
    {99, 66, 71},
    {101, 83, 102},
    {103, 104, 105},
    {104, 103, 105},
}};

// The slots keep it; nothing decides anything by it.
inline constexpr std::array<std::string_view, 1> inspectArray{"56"};

// The result of dragging item `dragged` onto item `target`, or nothing when the two do not combine.
// The dragged item's text is found in combineArray and only that row is tried.
std::optional<int> findCombination(int dragged, int target);

// One entry of the item-use table: item on hotspot (its UniqueID) in a state gives a row.
struct ItemUseEntry {
    int item;
    int hotspotId;
    int state;
    int row;
};
std::span<const ItemUseEntry> itemUseEntries();

// The item-use table as the hotspots read it: keyed "a<item>", then "Clicker<hotspot id>", then
// "VarNR_<state>", giving a row number (every row is 4001 or more).
class ItemUseTable {
  public:
    using StateRows = std::map<std::string, int, std::less<>>;
    using HotspotStates = std::map<std::string, StateRows, std::less<>>;
    using Dict = std::map<std::string, HotspotStates, std::less<>>;

    ItemUseTable();

    const Dict& interactObjectDict() const { return dict_; }

    // The row for an item dropped on a hotspot in a state. Numbers are written as the whole numbers they
    // hold (a state 1.0 read back from a save finds "VarNR_1"); text is used as it stands (a slot keeps its
    // item as text). Nothing when any level is missing: the hotspot then gives a stock remark.
    std::optional<int> lookup(const engine::Variant& item, const engine::Variant& hotspotId,
                              const engine::Variant& state) const;

  private:
    Dict dict_;
};

}  // namespace game

/*
 * Answers two questions from fixed tables: what a pair of items combines into, and which row an
 * item gives on a hotspot in a given state. Combinations are found by scanning one array and
 * reading the same position of a second. Item use goes through a three-level map that the
 * ItemUseTable constructor fills from kItemUse; lookup() builds its key texts with the same
 * prefixes and walks down one level at a time. A miss at any step gives an empty optional.
 */
#include "game/shell/state/item_tables.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// clang-format off
constexpr ItemUseEntry kItemUse[] = {
    // {item, hotspot id, hotspot state, row}, one line per item
    {54, 552, 0, 4014}, {54, 552, 1, 4014},
    {57, 554, 0, 6036}, {57, 557, 0, 6036},
    {58, 557, 0, 4011},
    {59, 7013, 0, 4011},
    {60, 6010, 0, 4021},
    {61, 857, 0, 4009},
    {62, 753, 0, 4003}, {62, 752, 0, 4010}, {62, 754, 0, 4011},
    {63, 656, 0, 4006}, {63, 8310, 0, 4024}, {63, 8311, 0, 4023},
    {64, 754, 0, 4012}, {64, 752, 0, 4004}, {64, 753, 0, 4013},
    {65, 752, 0, 4009}, {65, 753, 0, 4008}, {65, 754, 0, 4002},
    {66, 842, 0, 4012}, {66, 842, 1, 4012},
    {67, 606, 0, 6153}, {67, 606, 1, 6153},
    {68, 606, 0, 6155}, {68, 606, 1, 6155},
    {69, 709, 0, 6058},
    {70, 709, 0, 6058}, {70, 759, 0, 4017}, {70, 557, 1, 6050}, {70, 557, 2, 6050},
    {71, 842, 1, 4013},
    {72, 903, 0, 4001},
    {73, 813, 0, 4004}, {73, 652, 0, 6165},
    {74, 813, 0, 4005},
    {75, 813, 0, 4006},
    {76, 877, 0, 4005},
    {77, 842, 1, 4020}, {77, 7014, 0, 4017},
    {78, 654, 0, 4005},
    {80, 7010, 1, 4014},
    {81, 842, 0, 4018}, {81, 842, 1, 4018}, {81, 7014, 0, 4018}, {81, 873, 0, 4008}, {81, 879, 0, 4011},
    {82, 557, 0, 4011}, {82, 557, 1, 4011},
    {84, 805, 0, 6117}, {84, 866, 0, 6414}, {84, 866, 1, 4002},
    {85, 862, 0, 4010}, {85, 862, 1, 4010},
    {86, 836, 0, 4006}, {86, 837, 0, 4006},
    {87, 838, 0, 4012}, {87, 838, 1, 4012}, {87, 838, 2, 4012}, {87, 838, 3, 4012}, {87, 864, 0, 6325},
    {88, 864, 0, 4012},
    {89, 866, 0, 6414}, {89, 866, 1, 4003},
    {90, 805, 0, 4008},
    {91, 838, 0, 4004},
    {92, 8310, 0, 4019}, {92, 8311, 0, 4018},
    {93, 839, 0, 4010}, {93, 839, 1, 4010},
    {94, 822, 0, 4006}, {94, 822, 1, 4012},
    {95, 842, 0, 4019}, {95, 842, 1, 4019}, {95, 873, 0, 4009}, {95, 879, 0, 4012},
    {96, 842, 1, 4014},
    {98, 855, 1, 4007},
    {100, 826, 0, 4019},
    {101, 867, 0, 6312},
    {102, 867, 0, 6316},
    {103, 865, 0, 6418},
    {105, 865, 0, 4013},
};
// clang-format on

// The text a number takes in a key: the whole number it holds, without a fraction part.
std::optional<std::string> keyPart(const engine::Variant& value) {
    // Text is not normalised: "1.0" held as text stays "1.0" and does not match a key ending in
    // "1".
    if (const std::string* text = value.stringIf()) return *text;
    if (!value.isNumber() || !std::isfinite(value.toReal())) return std::nullopt;
    // Truncation goes toward zero, so 1.9 gives the same key text as 1. Infinities and NaN were
    // turned away above, having no whole number to write.
    return engine::formatNumber(std::trunc(value.toReal()));
}

// Unlike operator[], a miss inserts nothing and gives null. The pointer leads into the map, so it
// stays good after the temporary key is gone.
template <typename Map>
const typename Map::mapped_type* find(const Map& map, std::string_view key) {
    const auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace

std::optional<int> findCombination(int dragged, int target) {
    const std::string draggedText = std::to_string(dragged);
    const auto found = std::find(combineArray.begin(), combineArray.end(), draggedText);
    if (found == combineArray.end()) return std::nullopt;
    // Both arrays must keep the same order. Item 99 is at position 6, so only row 6, {99, 66, 71},
    // is tried: target 66 gives 71, any other target nothing.
    const CombineRow& row = combineArrayBig[static_cast<std::size_t>(found - combineArray.begin())];
    if (row.first != dragged || row.second != target) return std::nullopt;
    return row.result;
}

std::span<const ItemUseEntry> itemUseEntries() {
    return kItemUse;
}

ItemUseTable::ItemUseTable() {
    for (const ItemUseEntry& entry : kItemUse) {
        // operator[] creates the levels still missing. {70, 557, 1, 6050} is stored under "a70",
        // "Clicker557", "VarNR_1"; were a triple repeated, the later row would win.
        dict_["a" + std::to_string(entry.item)]["Clicker" + std::to_string(entry.hotspotId)]
             ["VarNR_" + std::to_string(entry.state)] = entry.row;
    }
}

std::optional<int> ItemUseTable::lookup(const engine::Variant& item, const engine::Variant& hotspotId,
                                        const engine::Variant& state) const {
    const auto itemKey = keyPart(item);
    const auto hotspotKey = keyPart(hotspotId);
    const auto stateKey = keyPart(state);
    if (!itemKey || !hotspotKey || !stateKey) return std::nullopt;
    const HotspotStates* hotspots = find(dict_, "a" + *itemKey);
    if (!hotspots) return std::nullopt;
    const StateRows* states = find(*hotspots, "Clicker" + *hotspotKey);
    if (!states) return std::nullopt;
    // Item 70 has rows on hotspot 557 for states 1 and 2 only, so state 0 passes both outer levels
    // and finds nothing here.
    const int* row = find(*states, "VarNR_" + *stateKey);
    if (!row) return std::nullopt;
    return *row;
}

}  // namespace game

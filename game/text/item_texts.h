#pragma once
// The names and the spoken descriptions of the 52 inventory items, one table of each per language.
// Entry item − 54 belongs to the item, in every table.
//
// Some descriptions are spoken by a dialogue row as well, with that row's recording; such an item's
// entry names the row instead of holding a text, so its words are always the row's words in every
// language.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace game {

inline constexpr int kFirstItem = 54;
inline constexpr int kLastItem = 105;
inline constexpr std::size_t kItemCount = kLastItem - kFirstItem + 1;  // 52

// The table entry of an item number, or nothing for a number that is no item (9999, 0, ...).
std::optional<std::size_t> itemEntry(long long item);

using ItemNameTable = std::array<std::string_view, kItemCount>;

// A description: its own words, or the words of a dialogue row that speaks it.
struct InspectText {
    std::string_view words;
    int dialogueRow = -1;
};
constexpr InspectText says(std::string_view words) {
    return {words, -1};
}
constexpr InspectText saysRow(int row) {
    return {{}, row};
}
using InspectTable = std::array<InspectText, kItemCount>;

// Every description is the hero's own line, a whole run by itself with nothing after it; only the words
// differ between items and languages, so the staging is held once.
struct InspectStaging {
    int speaker = 0;     // the hero
    int side = 0;        // no side hint
    int delay = 0;       // shown at once
    int linesLeft = 1;   // no row follows
    int nextAction = 0;  // none: the room is not called when the line ends
};
inline constexpr InspectStaging kInspectStaging{};

extern const ItemNameTable kItemNamesEnglish;
extern const ItemNameTable kItemNamesGerman;
extern const ItemNameTable kItemNamesSpanish;
extern const ItemNameTable kItemNamesSwedish;
extern const ItemNameTable kItemNamesFrench;
extern const ItemNameTable kItemNamesPortuguese;
extern const ItemNameTable kItemNamesPolish;

extern const InspectTable kInspectEnglish;
extern const InspectTable kInspectGerman;
extern const InspectTable kInspectSpanish;
extern const InspectTable kInspectSwedish;
extern const InspectTable kInspectFrench;
extern const InspectTable kInspectPortuguese;
extern const InspectTable kInspectPolish;

const ItemNameTable& itemNamesFor(int language);
const InspectTable& inspectTableFor(int language);

}  // namespace game

/*
 * Maps an item number to its table position and a language index to the table to read. The
 * position does not depend on the language, so one entry serves whichever table is chosen. The
 * selectors clamp the index themselves and return references to constants that last as long as the
 * program.
 */
#include "game/text/item_texts.h"

#include "game/text/language.h"

namespace game {

std::optional<std::size_t> itemEntry(long long item) {
    // The range is tested before the cast: 53 would give −1, which becomes a huge index as
    // std::size_t.
    if (item < kFirstItem || item > kLastItem) return std::nullopt;
    // Item 54 becomes 0 and item 105 becomes 51, the last entry.
    return static_cast<std::size_t>(item - kFirstItem);
}

const ItemNameTable& itemNamesFor(int language) {
    switch (clampLanguageIndex(language)) {
        case kGerman:
            return kItemNamesGerman;
        case kSpanish:
            return kItemNamesSpanish;
        case kSwedish:
            return kItemNamesSwedish;
        case kFrench:
            return kItemNamesFrench;
        case kPortuguese:
            return kItemNamesPortuguese;
        case kPolish:
            return kItemNamesPolish;
        // After clamping only 0 arrives here; the default also gives the function a return on
        // every path.
        default:
            return kItemNamesEnglish;
    }
}

// An entry may name a dialogue row and have empty words, so read it through
// LanguageTables::inspectLine to get the text.
const InspectTable& inspectTableFor(int language) {
    switch (clampLanguageIndex(language)) {
        case kGerman:
            return kInspectGerman;
        case kSpanish:
            return kInspectSpanish;
        case kSwedish:
            return kInspectSwedish;
        case kFrench:
            return kInspectFrench;
        case kPortuguese:
            return kInspectPortuguese;
        case kPolish:
            return kInspectPolish;
        default:
            return kInspectEnglish;
    }
}

}  // namespace game

/*
 * Picks the name table for a language and finds one key's text in it; the label and caption code
 * falls back to a mysterious object when the search comes back empty.
 */
#include "game/text/hotspot_names.h"

#include <algorithm>

#include "game/text/language.h"
namespace game {

const HotspotNameTable& hotspotNamesFor(int language) {
    switch (clampLanguageIndex(language)) {
        case kGerman:
            return kHotspotNamesGerman;
        case kSpanish:
            return kHotspotNamesSpanish;
        case kSwedish:
            return kHotspotNamesSwedish;
        case kFrench:
            return kHotspotNamesFrench;
        case kPortuguese:
            return kHotspotNamesPortuguese;
        case kPolish:
            return kHotspotNamesPolish;
        default:
            return kHotspotNamesEnglish;
    }
}

// Swedish and English take the bare names here because the label puts its own verb before them; a
// phrase table would give two verbs.
const HotspotNameTable& hotspotLabelsFor(int language) {
    switch (clampLanguageIndex(language)) {
        case kGerman:
            return kHotspotLabelsGerman;
        case kSpanish:
            return kHotspotLabelsSpanish;
        case kSwedish:
            return kHotspotNamesSwedish;
        case kFrench:
            return kHotspotLabelsFrench;
        case kPortuguese:
            return kHotspotLabelsPortuguese;
        case kPolish:
            return kHotspotLabelsPolish;
        default:
            return kHotspotNamesEnglish;
    }
}

// Scans in table order for an exact key, so the first of two equal keys wins. The result is a view
// of the table's text, not a copy.
std::optional<std::string_view> findHotspotName(const HotspotNameTable& table, std::string_view key) {
    const auto it =
        std::find_if(table.begin(), table.end(), [&](const HotspotName& n) { return n.key == key; });
    if (it == table.end()) return std::nullopt;
    return it->text;
}

}  // namespace game

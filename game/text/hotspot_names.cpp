#include "game/text/hotspot_names.h"

#include <algorithm>

namespace game {

// By language index: 0 English, 1 German, 2 Spanish, 3 Swedish, 4 French, 5 Portuguese, 6 Polish; any
// other index reads English.

const HotspotNameTable& hotspotNamesFor(int language) {
    switch (language) {
        case 1:
            return kHotspotNamesGerman;
        case 2:
            return kHotspotNamesSpanish;
        case 3:
            return kHotspotNamesSwedish;
        case 4:
            return kHotspotNamesFrench;
        case 5:
            return kHotspotNamesPortuguese;
        case 6:
            return kHotspotNamesPolish;
        default:
            return kHotspotNamesEnglish;
    }
}

const HotspotNameTable& hotspotLabelsFor(int language) {
    switch (language) {
        case 1:
            return kHotspotLabelsGerman;
        case 2:
            return kHotspotLabelsSpanish;
        case 3:
            return kHotspotNamesSwedish;
        case 4:
            return kHotspotLabelsFrench;
        case 5:
            return kHotspotLabelsPortuguese;
        case 6:
            return kHotspotLabelsPolish;
        default:
            return kHotspotNamesEnglish;
    }
}

std::optional<std::string_view> findHotspotName(const HotspotNameTable& table, std::string_view key) {
    const auto it =
        std::find_if(table.begin(), table.end(), [&](const HotspotName& n) { return n.key == key; });
    if (it == table.end()) return std::nullopt;
    return it->text;
}

}  // namespace game

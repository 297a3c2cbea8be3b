#pragma once
// The display names of the hotspots, by the hotspot's unique name (`BG_<Room>_<hotspot node>`), in two
// families of tables: the bare name of every language ("mirror", "Spiegel"), which follows a verb or a
// joining word, and for German, Spanish, French, Portuguese and Polish the whole label phrase with its
// own verb ("Gehe zum Spiegel"). English and Swedish labels put a verb before the bare name instead.
// Every table holds the same keys; exits and the rooms without names have none.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace game {

struct HotspotName {
    std::string_view key;   // the hotspot's unique name, matched exactly
    std::string_view text;  // plain text, never empty
};

inline constexpr std::size_t kHotspotNameCount = 114;
using HotspotNameTable = std::array<HotspotName, kHotspotNameCount>;

// Bare names (`changeNameDict0` to `changeNameDict6`).
extern const HotspotNameTable kHotspotNamesEnglish;
extern const HotspotNameTable kHotspotNamesGerman;
extern const HotspotNameTable kHotspotNamesSpanish;
extern const HotspotNameTable kHotspotNamesSwedish;
extern const HotspotNameTable kHotspotNamesFrench;
extern const HotspotNameTable kHotspotNamesPortuguese;
extern const HotspotNameTable kHotspotNamesPolish;

// Label phrases (`explorationHelperGerman` and so on).
extern const HotspotNameTable kHotspotLabelsGerman;
extern const HotspotNameTable kHotspotLabelsSpanish;
extern const HotspotNameTable kHotspotLabelsFrench;
extern const HotspotNameTable kHotspotLabelsPortuguese;
extern const HotspotNameTable kHotspotLabelsPolish;

// The bare-name table of a language (`changeNameDict`), for the inventory caption.
const HotspotNameTable& hotspotNamesFor(int language);
// The label table of a language (`explorationMasterDict`): the bare names for English and Swedish, the
// phrase table for the other five.
const HotspotNameTable& hotspotLabelsFor(int language);

// The entry of a key, or nothing when the table has none.
std::optional<std::string_view> findHotspotName(const HotspotNameTable& table, std::string_view key);

}  // namespace game

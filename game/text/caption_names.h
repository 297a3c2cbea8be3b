#pragma once
// The names as the inventory caption's sentence takes them. The caption puts an item after its use or
// inspect word, two items on either side of its combining words, and a hotspot after its joining
// word; where a language inflects, each of these places needs its own form of the name:
//
//   German:  "Benutze zerbrochenen Stab mit eiserner Jungfrau" (accusative, then dative after "mit"),
//            "Zerbrochener Stab kombiniert mit leerem Fischglas" (the sentence opens with the name)
//   Polish:  "Użyj naładowanej kuszy z lustrem" (genitive after "Użyj", instrumental after "z"),
//            "Zbadaj naładowaną kuszę", "Połącz drewniany kołek z rozładowaną kuszą"
//   Spanish, French, Portuguese: an article on both names, "Usar la estaca de madera con el espejo"
//
// English and Swedish take the names as they stand. A language without forms of its own for a place
// takes its item names or its bare hotspot names there.

#include <string_view>

#include "game/text/hotspot_names.h"
#include "game/text/item_texts.h"

namespace game {

// Where an item's name stands in the caption.
enum class CaptionPlace {
    Used,          // after the use word: "Use wooden stake"
    Inspected,     // after the inspect word
    Combined,      // the held item, before the joining word (German: first, before the infix)
    CombinedWith,  // the item under it, after the joining word
};

// The item's name for its place, in a language; empty for a number that is no item.
std::string_view captionItemName(long long item, int language, CaptionPlace place);

// The hotspot names after the caption's joining word, by hotspot key, for a language: its own caption
// forms where it has them, the bare names otherwise.
const HotspotNameTable& hotspotCaptionNamesFor(int language);

// A hotspot without a name entry, after the joining word.
std::string_view mysteriousObjectAfterJoiningWord(int language);

// The forms of the languages that inflect their item names, entry item − 54 as in the name tables.
extern const ItemNameTable kItemsAccusativeGerman;
extern const ItemNameTable kItemsNominativeGerman;
extern const ItemNameTable kItemsDativeGerman;
extern const ItemNameTable kItemsGenitivePolish;
extern const ItemNameTable kItemsAccusativePolish;
extern const ItemNameTable kItemsInstrumentalPolish;

extern const HotspotNameTable kHotspotCaptionNamesGerman;      // dative, after "mit"
extern const HotspotNameTable kHotspotCaptionNamesSpanish;     // with the article, after "con"
extern const HotspotNameTable kHotspotCaptionNamesFrench;      // with the article, after "avec"
extern const HotspotNameTable kHotspotCaptionNamesPortuguese;  // with the article, after "com"
extern const HotspotNameTable kHotspotCaptionNamesPolish;      // instrumental, after "z"

}  // namespace game

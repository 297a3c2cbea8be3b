/*
 * Picks the form of a name that fits its place in the inventory caption. Language and place select
 * a case table or, where there is none, the plain item names; hotspots need just one table per
 * language, as they stand only after the joining word.
 */
#include "game/text/caption_names.h"

#include <array>

#include "game/text/language.h"

namespace game {
namespace {

// The tables of each place, by language; none where the language takes its item names.
struct ItemCaptionForms {
    const ItemNameTable* used = nullptr;
    const ItemNameTable* inspected = nullptr;
    const ItemNameTable* combined = nullptr;
    const ItemNameTable* combinedWith = nullptr;
};

ItemCaptionForms formsOf(int language) {
    switch (language) {
        case kGerman:  // "Benutze …" and "Untersuche …" take the accusative, "… kombiniert mit …" the dative
            return {&kItemsAccusativeGerman, &kItemsAccusativeGerman, &kItemsNominativeGerman,
                    &kItemsDativeGerman};
        case kPolish:  // "Użyj …" the genitive, "Zbadaj …" and "Połącz …" the accusative, "z …" the
                       // instrumental
            return {&kItemsGenitivePolish, &kItemsAccusativePolish, &kItemsAccusativePolish,
                    &kItemsInstrumentalPolish};
        default:
            return {};
    }
}

const ItemNameTable* tableOf(const ItemCaptionForms& forms, CaptionPlace place) {
    switch (place) {
        case CaptionPlace::Used:
            return forms.used;
        case CaptionPlace::Inspected:
            return forms.inspected;
        case CaptionPlace::Combined:
            return forms.combined;
        case CaptionPlace::CombinedWith:
            return forms.combinedWith;
    }
    // Reached only by a value outside the enumerators; the caller then uses the plain item names.
    return nullptr;
}

}  // namespace

std::string_view captionItemName(long long item, int language, CaptionPlace place) {
    const auto entry = itemEntry(item);
    // Leaves before any table is indexed. Item 67 is entry 13: in German that gives "zerbrochenen
    // Stab" for Used, "Zerbrochener Stab" for Combined and "zerbrochenem Stab" for CombinedWith.
    if (!entry) return {};
    const int known = clampLanguageIndex(language);
    const ItemNameTable* forms = tableOf(formsOf(known), place);
    return (forms ? *forms : itemNamesFor(known))[*entry];
}

const HotspotNameTable& hotspotCaptionNamesFor(int language) {
    switch (clampLanguageIndex(language)) {
        case kGerman:
            return kHotspotCaptionNamesGerman;
        case kSpanish:
            return kHotspotCaptionNamesSpanish;
        case kFrench:
            return kHotspotCaptionNamesFrench;
        case kPortuguese:
            return kHotspotCaptionNamesPortuguese;
        case kPolish:
            return kHotspotCaptionNamesPolish;
        default:
            return hotspotNamesFor(language);
    }
}

std::string_view mysteriousObjectAfterJoiningWord(int language) {
    // Entries follow the order of the language indices, each already in the form its joining word
    // needs, such as the German dative. An entry left out at the end would still compile and give
    // an empty name.
    static constexpr std::array<std::string_view, kLanguageCount> kNames{
        "mysterious object",  "mysteriösem Gegenstand", "el objeto misterioso",    "mystiskt föremål",
        "l’objet mystérieux", "o objeto misterioso",    "tajemniczym przedmiotem",
    };
    return kNames[static_cast<std::size_t>(clampLanguageIndex(language))];
}

}  // namespace game

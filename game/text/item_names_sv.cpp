// The item names in Swedish, bare as the English ones, to follow "Använd ".
#include "game/text/item_texts.h"

namespace game {

// Comes into use at language index 3, where a stored 2.5 also lands because std::round takes
// halves away from zero. The prefix is held in the caption of kInterfaceTextsSwedish: "Använd "
// and entry 88 − 54 = 34 give "Använd vass kniv". LanguageTables fetches both tables with one
// clamped index, so prefix and name come from the same language. Adjectives follow the gender of
// the noun, "laddat armborst" but "tom fiskskål", and need checking when a noun changes. The
// fishbowl appears in items 58, 69, 70 and 82, which should keep the same word so that players
// recognise it.
const ItemNameTable kItemNamesSwedish{
    "laddat armborst",          // 54
    "oladdat armborst",         // 55
    "träpåle",                  // 56
    "köttbit",                  // 57
    "tom fiskskål",             // 58
    "blåsbälg",                 // 59
    "dammfylld blåsbälg",       // 60
    "ankh-symbol",              // 61
    "vildsvinshuvud",           // 62
    "fågelbur",                 // 63
    "krona",                    // 64
    "miniatyrträd",             // 65
    "kärleksbrev",              // 66
    "trasig stav",              // 67
    "lagad stav",               // 68
    "lysande Zara i fiskskål",  // 69
    "Zara i fiskskål",          // 70
    "parfymerat kärleksbrev",   // 71
    "tuggleksak",               // 72
    "skelettnyckel",            // 73
    "månnyckel",                // 74
    "solnyckel",                // 75
    "zombieråtta",              // 76
    "flott peruk",              // 77
    "vev",                      // 78
    "pianorulle",               // 79
    "hålslagen pianorulle",     // 80
    "peruk",                    // 81
    "vattenfylld fiskskål",     // 82
    "stark sås",                // 83
    "ben",                      // 84
    "slev",                     // 85
    "skylt med nummer 8",       // 86
    "gammal kniv",              // 87
    "vass kniv",                // 88
    "brutet ben",               // 89
    "käpp",                     // 90
    "kupong",                   // 91
    "tjära",                    // 92
    "segelduk",                 // 93
    "kåpa",                     // 94
    "svart peruk",              // 95
    "flott svart peruk",        // 96
    "halsband",                 // 97
    "spikklubba",               // 98
    "parfymflaska",             // 99
    "klagobrev",                // 100
    "varmkorv",                 // 101
    "riktigt stark varmkorv",   // 102
    "fiskespö",                 // 103
    "krok",                     // 104
    "fiskespö",                 // 105
};

}  // namespace game

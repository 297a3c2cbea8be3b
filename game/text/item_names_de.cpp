// The item names in German: bare nouns, so they follow "Benutze " and stand on either side of the
// combining infix alike.
#include "game/text/item_texts.h"

namespace game {

// Position alone ties a name to its item: itemEntry turns 82 into 82 − 54 = 28, and entry 28 is
// "Fischglas mit Wasser". The numbers at the line ends are notes the compiler ignores, so a name
// inserted, dropped or moved shifts its neighbours onto the wrong items. One name too few still
// compiles and leaves the last entry empty, while a 53rd is an error. Adjectives carry the ending
// German uses without an article, as in "leeres Fischglas", so adding articles would change those
// endings too. Items 103 and 105 are both "Angel", so a name cannot be used to find its item.
const ItemNameTable kItemNamesGerman{
    "geladene Armbrust",             // 54
    "ungeladene Armbrust",           // 55
    "Holzpflock",                    // 56
    "Stück Fleisch",                 // 57
    "leeres Fischglas",              // 58
    "Blasebalg",                     // 59
    "Blasebalg voller Staub",        // 60
    "Anch",                          // 61
    "Keilerkopf",                    // 62
    "Vogelkäfig",                    // 63
    "Krone",                         // 64
    "Miniaturbaum",                  // 65
    "Liebesbrief",                   // 66
    "zerbrochener Stab",             // 67
    "reparierter Stab",              // 68
    "leuchtende Zara im Fischglas",  // 69
    "Zara im Fischglas",             // 70
    "parfümierter Liebesbrief",      // 71
    "Kauspielzeug",                  // 72
    "Skelettschlüssel",              // 73
    "Mondschlüssel",                 // 74
    "Sonnenschlüssel",               // 75
    "Zombieratte",                   // 76
    "schicke Perücke",               // 77
    "Kurbel",                        // 78
    "Notenrolle",                    // 79
    "durchlöcherte Notenrolle",      // 80
    "Perücke",                       // 81
    "Fischglas mit Wasser",          // 82
    "scharfe Soße",                  // 83
    "Knochen",                       // 84
    "Kelle",                         // 85
    "Schild mit der Nummer 8",       // 86
    "altes Messer",                  // 87
    "scharfes Messer",               // 88
    "zerbrochener Knochen",          // 89
    "Spazierstock",                  // 90
    "Gutschein",                     // 91
    "Teer",                          // 92
    "Segeltuch",                     // 93
    "Kutte",                         // 94
    "schwarze Perücke",              // 95
    "schicke schwarze Perücke",      // 96
    "Halskette",                     // 97
    "Morgenstern",                   // 98
    "Parfümflasche",                 // 99
    "Beschwerdebrief",               // 100
    "Hotdog",                        // 101
    "extrascharfer Hotdog",          // 102
    "Angel",                         // 103
    "Haken",                         // 104
    "Angel",                         // 105
};

}  // namespace game

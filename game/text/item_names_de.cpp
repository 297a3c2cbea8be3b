// The item names in German: bare nouns, so they follow "Benutze " and stand on either side of the
// combining infix alike.
#include "game/text/item_texts.h"

namespace game {

const ItemNameTable kItemNamesGerman{
    "geladene Armbrust",                 // 54
    "ungeladene Armbrust",               // 55
    "Holzpflock",                        // 56
    "Stück Fleisch",                     // 57
    "leeres Goldfischglas",              // 58
    "Blasebalg",                         // 59
    "Blasebalg voller Staub",            // 60
    "Anch-Symbol",                       // 61
    "Keilerkopf",                        // 62
    "Vogelkäfig",                        // 63
    "Krone",                             // 64
    "Miniaturbaum",                      // 65
    "Liebesbrief",                       // 66
    "zerbrochener Stab",                 // 67
    "reparierter Stab",                  // 68
    "leuchtende Zara im Goldfischglas",  // 69
    "Zara im Goldfischglas",             // 70
    "parfümierter Liebesbrief",          // 71
    "Kauspielzeug",                      // 72
    "Skelettschlüssel",                  // 73
    "Mondschlüssel",                     // 74
    "Sonnenschlüssel",                   // 75
    "Zombieratte",                       // 76
    "prächtige Perücke",                 // 77
    "Kurbel",                            // 78
    "Pianorolle",                        // 79
    "durchlöcherte Pianorolle",          // 80
    "Perücke",                           // 81
    "Goldfischglas mit Wasser",          // 82
    "scharfe Soße",                      // 83
    "Knochen",                           // 84
    "Schöpfkelle",                       // 85
    "Schild Nr. 8",                      // 86
    "altes Messer",                      // 87
    "scharfes Messer",                   // 88
    "zerbrochener Knochen",              // 89
    "Spazierstock",                      // 90
    "Gutschein",                         // 91
    "Teer",                              // 92
    "Segeltuch",                         // 93
    "Kutte",                             // 94
    "schwarze Perücke",                  // 95
    "schwarze Prachtperücke",            // 96
    "Halskette",                         // 97
    "Morgenstern",                       // 98
    "Parfümflasche",                     // 99
    "Beschwerdebrief",                   // 100
    "Hotdog",                            // 101
    "sehr scharfer Hotdog",              // 102
    "Angelrute",                         // 103
    "Haken",                             // 104
    "Angelrute",                         // 105
};

}  // namespace game

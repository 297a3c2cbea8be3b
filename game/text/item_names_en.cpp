// The item names in English, by item number. They follow a prefix such as "Use ", so they begin with a
// small letter unless a name does.
#include "game/text/item_texts.h"

namespace game {

// Serves language index 0 and is also what the default branch of itemNamesFor returns, so a stored
// language that is not a number ends up with these names. Lookup goes by position: item 77 is
// entry 77 − 54 = 23, "fancy wig". Some names differ by a single word, such as "wig" (81), "fancy
// wig" (77), "black wig" (95) and "black fancy wig" (96), so compare the number at the line end
// before changing one. The strings hold no article, outer space or full stop, because the prefix
// brings its own space and the name may stand in the middle of a caption.
const ItemNameTable kItemNamesEnglish{
    "loaded crossbow",           // 54
    "unloaded crossbow",         // 55
    "wooden stake",              // 56
    "piece of meat",             // 57
    "empty fishbowl",            // 58
    "bellows",                   // 59
    "dust-filled bellows",       // 60
    "ankh symbol",               // 61
    "boar head",                 // 62
    "bird cage",                 // 63
    "crown",                     // 64
    "miniature tree",            // 65
    "love letter",               // 66
    "broken staff",              // 67
    "mended staff",              // 68
    "glowing Zara in fishbowl",  // 69
    "Zara in fishbowl",          // 70
    "perfumed love letter",      // 71
    "chew toy",                  // 72
    "skeleton key",              // 73
    "moon key",                  // 74
    "sun key",                   // 75
    "zombie rat",                // 76
    "fancy wig",                 // 77
    "crank",                     // 78
    "piano roll",                // 79
    "pierced piano roll",        // 80
    "wig",                       // 81
    "water filled fishbowl",     // 82
    "hot sauce",                 // 83
    "bone",                      // 84
    "ladle",                     // 85
    "nr 8 sign",                 // 86
    "old knife",                 // 87
    "sharp knife",               // 88
    "broken bone",               // 89
    "walking stick",             // 90
    "coupon",                    // 91
    "tar",                       // 92
    "sailcloth",                 // 93
    "robe",                      // 94
    "black wig",                 // 95
    "black fancy wig",           // 96
    "necklace",                  // 97
    "spiked mace",               // 98
    "bottle of perfume",         // 99
    "letter of complaint",       // 100
    "hotdog",                    // 101
    "very hot hotdog",           // 102
    "fishing rod",               // 103
    "hook",                      // 104
    "fishing rod",               // 105
};

}  // namespace game

// The item names in French, each with its article (elided with a curly apostrophe), to follow "Utiliser ".
#include "game/text/item_texts.h"

namespace game {

// Answers to language index 4 with names that already contain their article: "l’" before a vowel,
// as in "l’arbalète" and "l’os", otherwise "le" or "la". Items 69 and 70 start with the name Zara
// and have none. Curly apostrophes and accented letters take more than one byte in UTF-8, and the
// size of a string view counts bytes: "l’os" shows four characters but takes 1 + 3 + 1 + 1 = 6
// bytes, so cutting a name by size can split a character. Item 84 is read at 84 − 54 = 30, which
// is right only while exactly thirty names stand before it.
const ItemNameTable kItemNamesFrench{
    "l’arbalète chargée",               // 54
    "l’arbalète déchargée",             // 55
    "le pieu en bois",                  // 56
    "le morceau de viande",             // 57
    "le bocal vide",                    // 58
    "le soufflet",                      // 59
    "le soufflet plein de poussière",   // 60
    "le symbole ânkh",                  // 61
    "la tête de sanglier",              // 62
    "la cage à oiseau",                 // 63
    "la couronne",                      // 64
    "l’arbre miniature",                // 65
    "la lettre d’amour",                // 66
    "le bâton brisé",                   // 67
    "le bâton réparé",                  // 68
    "Zara luisante dans son bocal",     // 69
    "Zara dans son bocal",              // 70
    "la lettre d’amour parfumée",       // 71
    "le jouet à mâcher",                // 72
    "la clé squelette",                 // 73
    "la clé de lune",                   // 74
    "la clé de soleil",                 // 75
    "le rat zombie",                    // 76
    "la perruque chic",                 // 77
    "la manivelle",                     // 78
    "le rouleau de piano pneumatique",  // 79
    "le rouleau de piano percé",        // 80
    "la perruque",                      // 81
    "le bocal rempli d’eau",            // 82
    "la sauce piquante",                // 83
    "l’os",                             // 84
    "la louche",                        // 85
    "le panneau nº 8",                  // 86
    "le vieux couteau",                 // 87
    "le couteau aiguisé",               // 88
    "l’os cassé",                       // 89
    "la canne",                         // 90
    "le coupon",                        // 91
    "le goudron",                       // 92
    "la toile à voile",                 // 93
    "la robe à capuche",                // 94
    "la perruque noire",                // 95
    "la perruque noire chic",           // 96
    "le collier",                       // 97
    "la masse à pointes",               // 98
    "le flacon de parfum",              // 99
    "la lettre de réclamation",         // 100
    "le hot-dog",                       // 101
    "le hot-dog très épicé",            // 102
    "la canne à pêche",                 // 103
    "le crochet",                       // 104
    "la canne à pêche",                 // 105
};

}  // namespace game

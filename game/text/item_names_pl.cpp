// The item names in Polish, in the nominative, to follow "Użyj ".
#include "game/text/item_texts.h"

namespace game {

// Belongs to language index 6, the highest, so a finite index above it, such as 9, is clamped to 6
// and shows these names as well. Adjectives agree with their noun, "elegancka peruka" but "ostry
// nóż", so replacing a noun can mean changing the word beside it. Item variants are separate
// entries: "pusta kula dla rybki" is item 58 at entry 4, "kula dla rybki z wodą" item 82 at entry
// 28. In UTF-8 "kość" has four letters but six bytes, so the size of a view is no letter count. No
// name is blank, so an empty result from itemName means the number was no item.
const ItemNameTable kItemNamesPolish{
    "naładowana kusza",           // 54
    "rozładowana kusza",          // 55
    "drewniany kołek",            // 56
    "kawał mięsa",                // 57
    "pusta kula dla rybki",       // 58
    "miech",                      // 59
    "miech pełen kurzu",          // 60
    "symbol ankh",                // 61
    "łeb dzika",                  // 62
    "klatka dla ptaków",          // 63
    "korona",                     // 64
    "miniaturowe drzewko",        // 65
    "list miłosny",               // 66
    "złamany kostur",             // 67
    "naprawiony kostur",          // 68
    "świecąca Zara w kuli",       // 69
    "Zara w kuli",                // 70
    "perfumowany list miłosny",   // 71
    "gryzak",                     // 72
    "klucz z czaszką",            // 73
    "klucz księżycowy",           // 74
    "klucz słoneczny",            // 75
    "szczur zombie",              // 76
    "elegancka peruka",           // 77
    "korba",                      // 78
    "rolka do pianoli",           // 79
    "dziurawa rolka do pianoli",  // 80
    "peruka",                     // 81
    "kula dla rybki z wodą",      // 82
    "ostry sos",                  // 83
    "kość",                       // 84
    "chochla",                    // 85
    "tabliczka z numerem 8",      // 86
    "stary nóż",                  // 87
    "ostry nóż",                  // 88
    "złamana kość",               // 89
    "laska",                      // 90
    "kupon",                      // 91
    "smoła",                      // 92
    "płótno żaglowe",             // 93
    "szata",                      // 94
    "czarna peruka",              // 95
    "elegancka czarna peruka",    // 96
    "naszyjnik",                  // 97
    "maczuga z kolcami",          // 98
    "flakon perfum",              // 99
    "skarga",                     // 100
    "hot dog",                    // 101
    "bardzo ostry hot dog",       // 102
    "wędka",                      // 103
    "haczyk",                     // 104
    "wędka",                      // 105
};

}  // namespace game

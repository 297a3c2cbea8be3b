// The item names in Spanish, each with its article, so that they read naturally after "Usar ".
#include "game/text/item_texts.h"

namespace game {

// Holds the names for language index 2, worded to go into a caption unchanged: "Usar " and entry
// 76 − 54 = 22 give "Usar la rata zombi". The article is stored in the string because it depends
// on the gender of the noun, which the lookup knows nothing about. A replaced noun therefore needs
// its own "el" or "la", and its adjective must agree, as in "la pecera vacía" and "el cuchillo
// viejo". Items 69 and 70 start with the name Zara and take no article. Items 103 and 105 share
// one text but need an entry each, since the position stands for the item.
const ItemNameTable kItemNamesSpanish{
    "la ballesta cargada",          // 54
    "la ballesta descargada",       // 55
    "la estaca de madera",          // 56
    "el trozo de carne",            // 57
    "la pecera vacía",              // 58
    "el fuelle",                    // 59
    "el fuelle lleno de polvo",     // 60
    "el símbolo anj",               // 61
    "la cabeza de jabalí",          // 62
    "la jaula de pájaro",           // 63
    "la corona",                    // 64
    "el árbol en miniatura",        // 65
    "la carta de amor",             // 66
    "el báculo roto",               // 67
    "el báculo reparado",           // 68
    "Zara brillando en la pecera",  // 69
    "Zara en la pecera",            // 70
    "la carta de amor perfumada",   // 71
    "el juguete para morder",       // 72
    "la llave esqueleto",           // 73
    "la llave de la luna",          // 74
    "la llave del sol",             // 75
    "la rata zombi",                // 76
    "la peluca elegante",           // 77
    "la manivela",                  // 78
    "el rollo de piano",            // 79
    "el rollo de piano perforado",  // 80
    "la peluca",                    // 81
    "la pecera con agua",           // 82
    "la salsa picante",             // 83
    "el hueso",                     // 84
    "el cucharón",                  // 85
    "el letrero del n.º 8",         // 86
    "el cuchillo viejo",            // 87
    "el cuchillo afilado",          // 88
    "el hueso roto",                // 89
    "el bastón",                    // 90
    "el cupón",                     // 91
    "el alquitrán",                 // 92
    "la lona de vela",              // 93
    "la túnica",                    // 94
    "la peluca negra",              // 95
    "la peluca negra elegante",     // 96
    "el collar",                    // 97
    "la maza de pinchos",           // 98
    "el frasco de perfume",         // 99
    "la carta de queja",            // 100
    "el perrito caliente",          // 101
    "el perrito muy picante",       // 102
    "la caña de pescar",            // 103
    "el anzuelo",                   // 104
    "la caña de pescar",            // 105
};

}  // namespace game

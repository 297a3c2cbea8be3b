// The item names in Brazilian Portuguese, each with its article, to follow "Usar ".
#include "game/text/item_texts.h"

namespace game {

// Is selected by language index 5, which a stored 4.6 also reaches because clampLanguageIndex
// rounds before converting. The article belongs to the string and follows the noun's gender, "a
// besta" but "o fole"; items 69 and 70 start with the name Zara and go without. The fishbowl is
// "aquário de viagem" in items 58, 69, 70 and 82, so a new wording has to be applied to those four
// together. Item 69, at entry 69 − 54 = 15, is the longest name in the seven tables with 35
// characters, which makes it a good test of whether a caption fits its space.
const ItemNameTable kItemNamesPortuguese{
    "a besta carregada",                    // 54
    "a besta descarregada",                 // 55
    "a estaca de madeira",                  // 56
    "o pedaço de carne",                    // 57
    "o aquário de viagem vazio",            // 58
    "o fole",                               // 59
    "o fole cheio de poeira",               // 60
    "o símbolo ankh",                       // 61
    "a cabeça de javali",                   // 62
    "a gaiola",                             // 63
    "a coroa",                              // 64
    "a árvore em miniatura",                // 65
    "a carta de amor",                      // 66
    "o cajado quebrado",                    // 67
    "o cajado consertado",                  // 68
    "Zara brilhando no aquário de viagem",  // 69
    "Zara no aquário de viagem",            // 70
    "a carta de amor perfumada",            // 71
    "o brinquedo de morder",                // 72
    "a chave-caveira",                      // 73
    "a chave da lua",                       // 74
    "a chave do sol",                       // 75
    "o rato zumbi",                         // 76
    "a peruca chique",                      // 77
    "a manivela",                           // 78
    "o rolo de pianola",                    // 79
    "o rolo de pianola furado",             // 80
    "a peruca",                             // 81
    "o aquário de viagem com água",         // 82
    "o molho de pimenta",                   // 83
    "o osso",                               // 84
    "a concha",                             // 85
    "a placa do número 8",                  // 86
    "a faca velha",                         // 87
    "a faca afiada",                        // 88
    "o osso quebrado",                      // 89
    "a bengala",                            // 90
    "o cupom",                              // 91
    "o piche",                              // 92
    "a lona de vela",                       // 93
    "o manto",                              // 94
    "a peruca preta",                       // 95
    "a peruca preta chique",                // 96
    "o colar",                              // 97
    "a maça cravejada",                     // 98
    "o frasco de perfume",                  // 99
    "a carta de reclamação",                // 100
    "o cachorro-quente",                    // 101
    "o cachorro-quente bem apimentado",     // 102
    "a vara de pescar",                     // 103
    "o anzol",                              // 104
    "a vara de pescar",                     // 105
};

}  // namespace game

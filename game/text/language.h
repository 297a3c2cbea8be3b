#pragma once
// The seven languages of the game, chosen by one index kept on the root as `languageSelected`.

#include "engine/core/variant.h"

namespace game {

enum Language : int {
    kEnglish = 0,
    kGerman = 1,
    kSpanish = 2,
    kSwedish = 3,
    kFrench = 4,
    kPortuguese = 5,  // as spoken in Brazil
    kPolish = 6,
};

inline constexpr int kLanguageCount = 7;

// The language a stored value stands for. The index comes back from the save file as a real, so it is
// rounded; a value outside 0-6 is held to the nearest language and anything that is not a number is
// English, so a damaged save can never pick a table that does not exist.
int languageIndexFrom(const engine::Variant& value);
int clampLanguageIndex(double index);

}  // namespace game

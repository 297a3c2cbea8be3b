/*
 * Turns a language index of uncertain origin into one from 0 to 6.
 */
#include "game/text/language.h"

#include <algorithm>
#include <cmath>

namespace game {

int clampLanguageIndex(double index) {
    // NaN would pass through std::clamp unchanged, and converting it to int is undefined.
    if (!std::isfinite(index)) return kEnglish;
    // Rounded, then held: 2.6 gives 3, −4 gives 0 and 12 gives 6.
    return static_cast<int>(std::clamp(std::round(index), 0.0, double(kLanguageCount - 1)));
}

int languageIndexFrom(const engine::Variant& value) {
    return value.isNumber() ? clampLanguageIndex(value.toReal()) : kEnglish;
}

}  // namespace game

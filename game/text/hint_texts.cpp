/*
 * Maps a language index to its hint table and returns it by reference, so callers read one shared
 * constant table per language.
 */
#include "game/text/hint_texts.h"

#include "game/text/language.h"

namespace game {

const HintTable& hintTableFor(int language) {
    switch (clampLanguageIndex(language)) {
        case kGerman:
            return HintText1;
        case kSpanish:
            return HintText2;
        case kSwedish:
            return HintText3;
        case kFrench:
            return HintText4;
        case kPortuguese:
            return HintText5;
        case kPolish:
            return HintText6;
        // English also serves a clamped index that has no case above.
        default:
            return HintText0;
    }
}

}  // namespace game

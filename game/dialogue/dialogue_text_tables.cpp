// Which dialogue table speaks which language. A language whose table is not written yet speaks English,
// so every index always finds 454 rows.
#include "game/dialogue/dialogue_text.h"

#include "game/text/language.h"

namespace game {

const DialogueTextTable& dialogueTextFor(int language) {
    switch (clampLanguageIndex(language)) {
        default:
            return kDialogueTextEnglish;
    }
}

}  // namespace game

// Which dialogue table speaks which language. A language whose table is not written yet speaks English,
// so every index always finds 454 rows.
#include "game/dialogue/dialogue_text.h"

#include "game/text/language.h"

namespace game {
namespace {

// By language index; an empty entry would be a language whose lines are still being written.
constexpr std::array<const DialogueTextTable*, kLanguageCount> kTablesByLanguage{
    &kDialogueTextEnglish,     // kEnglish
    &kDialogueTextGerman,      // kGerman
    &kDialogueTextSpanish,     // kSpanish
    &kDialogueTextSwedish,     // kSwedish
    &kDialogueTextFrench,      // kFrench
    &kDialogueTextPortuguese,  // kPortuguese
    &kDialogueTextPolish,      // kPolish
};

}  // namespace

const DialogueTextTable& dialogueTextFor(int language) {
    const DialogueTextTable* table =
        kTablesByLanguage[static_cast<std::size_t>(clampLanguageIndex(language))];
    return table ? *table : kDialogueTextEnglish;
}

}  // namespace game

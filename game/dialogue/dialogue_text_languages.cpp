// Which subtitle table belongs to which language index.
#include "game/dialogue/dialogue_text.h"

namespace game {
namespace {

// By language index; an empty entry is a language whose lines are still being written.
constexpr std::array<const DialogueTextTable*, kDialogueLanguageCount> kTablesByLanguage{
    &kDialogueTextEnglish,  // 0
    &kDialogueTextGerman,   // 1
    nullptr,                // 2 Spanish
    nullptr,                // 3 Swedish
    nullptr,                // 4 French
    nullptr,                // 5 Portuguese
    nullptr,                // 6 Polish
};

}  // namespace

const DialogueTextTable& dialogueTextFor(int languageIndex) {
    if (languageIndex < 0 || languageIndex >= kDialogueLanguageCount) return kDialogueTextEnglish;
    const DialogueTextTable* table = kTablesByLanguage[static_cast<std::size_t>(languageIndex)];
    return table ? *table : kDialogueTextEnglish;
}

}  // namespace game

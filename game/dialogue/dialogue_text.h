#pragma once

#include <array>
#include <string_view>

#include "game/dialogue/dialogue_staging.h"

namespace game {

// Every spoken line of the game is addressed by its row number, the same in
// all languages; each language keeps its own array of subtitle texts.
using DialogueTextTable = std::array<std::string_view, kDialogueRowCount>;

// Language indices as the saved record keeps them: 0 English, 1 German, 2 Spanish, 3 Swedish,
// 4 French, 5 Portuguese, 6 Polish.
inline constexpr int kDialogueLanguageCount = 7;

extern const DialogueTextTable kDialogueTextEnglish;
extern const DialogueTextTable kDialogueTextGerman;

// The subtitles of a language index. An index whose table is not written yet, or one outside 0-6,
// reads English: a line is never missing, whatever a save holds.
const DialogueTextTable& dialogueTextFor(int languageIndex);

}  // namespace game

#pragma once

#include <array>
#include <string_view>

#include "game/dialogue/dialogue_staging.h"

namespace game {

// Every spoken line of the game is addressed by its row number, the same in
// all languages; each language keeps its own array of subtitle texts.
using DialogueTextTable = std::array<std::string_view, kDialogueRowCount>;

extern const DialogueTextTable kDialogueTextEnglish;
extern const DialogueTextTable kDialogueTextGerman;
extern const DialogueTextTable kDialogueTextSpanish;
extern const DialogueTextTable kDialogueTextFrench;
extern const DialogueTextTable kDialogueTextSwedish;
extern const DialogueTextTable kDialogueTextPortuguese;
extern const DialogueTextTable kDialogueTextPolish;

// The table of a language index (0-6; any other index is held to the nearest language). A language
// whose table is not written yet speaks English, so every index always finds 454 rows.
const DialogueTextTable& dialogueTextFor(int language);

}  // namespace game

#pragma once

#include <array>
#include <string_view>

namespace game {

// Every spoken line of the game is addressed by its row number, the same in
// all languages; each language keeps its own array of subtitle texts.
inline constexpr int kDialogueRowCount = 454;

extern const std::array<std::string_view, kDialogueRowCount> kDialogueTextEnglish;

}  // namespace game

#pragma once
// The close-ups by number: what each shows, at what scale, with which of the view's buttons.

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace game {

enum class CloseUpButtons { Close, HowToPlayPage, Puzzle };

struct CloseUp {
    int number = 0;
    std::string_view picture;  // empty: the picture keeps its last texture (or is cleared for a puzzle)
    engine::Vec2 scale{3, 3};
    CloseUpButtons buttons = CloseUpButtons::Close;
    std::string_view puzzleScene;  // a puzzle hosted in the view, created at each opening
    std::string_view puzzleName;   // the child it becomes
};

inline constexpr int kHowToPlayCloseUp = 1;
inline constexpr int kSarcophagusCloseUp = 9;
inline constexpr int kLoveLetterCloseUp = 10;
inline constexpr int kLockboxCloseUp = 11;

// The close-up of number 1 to 12; nothing for any other number.
std::optional<CloseUp> closeUpOf(int number);

}  // namespace game

#pragma once
// What a room answers when the topic menu asks which topics it offers for a code: where the menu
// stands, how many buttons it shows, the row and picture of each, the name tag, and what the boss
// fight makes of buttons 1 and 2.

#include <array>
#include <string>
#include <vector>

namespace game {

struct TopicMenuChoice {
    static constexpr int kMaxButtons = 5;

    int placement = 1;  // the room's marker positions/DialogPos (1) or positions/DialogPos<k>
    int buttons = 2;    // 2 to 5
    int nameLabel = 0;  // the entry of the name-tag labels above the menu
    std::array<long long, kMaxButtons> rows{};
    // Pictures under Sprites/GUI/DialogInterface/, by slot; empty keeps the slot's picture.
    std::array<std::string, kMaxButtons> pictures{};
    // State fields set to 1 when the button is pressed: a heard topic opens the next.
    std::array<std::vector<std::string>, kMaxButtons> flagsOnPress{};
    // In the boss fight: the gargoyle ("Garg1" to "Garg3") that buttons 1 and 2 approach while the
    // fight runs; empty elsewhere.
    std::string gargoyle;
};

}  // namespace game

#include "game/dialogue/dialogue_row_properties.h"

#include <algorithm>

namespace game {

const std::array<int, 46> kUnskippableDialogueRows = {
    13,  17,  19,  20,  21,  22,  79,  137, 138, 182, 183, 231, 232, 257, 291, 292,
    293, 317, 331, 332, 350, 351, 367, 370, 371, 372, 373, 400, 404, 405, 406, 408,
    409, 410, 411, 412, 417, 423, 424, 434, 435, 443, 450, 451, 452, 453,
};

// {row, the row whose recording it speaks}
// clang-format off
const std::array<BorrowedDialogueVoice, 27> kBorrowedDialogueVoices = {{
    {50, 13},    // Zara stays in the bowl
    {61, 60},    // the crown on the chandelier
    {65, 63},    // holiday paintings of Dracula
    {66, 63},
    {67, 63},
    {87, 133},   // grandpa's wig
    {131, 196},  // shooing away a bird
    {150, 103},  // the stone statue
    {192, 193},  // the combination
    {221, 215},  // the password
    {230, 228},  // still no free sausage
    {236, 234},  // prepared for the bird
    {241, 222},  // the doorkeeper
    {250, 247},
    {264, 293},  // gave away too little
    {341, 347},  // Victoria
    {370, 361},  // Andrew and the letter
    {376, 374},
    {383, 381},  // offering a wig
    {390, 278},  // the purpose of the order
    {417, 196},  // shooing away a bird
    {429, 426},  // Poppy's growls
    {440, 426},
    {445, 434},
    {446, 426},
    {452, 173},  // Dracula wakes up
    {453, 157},  // you look awful
}};
// clang-format on

// {row, inspect index}; inspect index n is the description of item 54 + n.
const std::array<InspectDialogueVoice, 23> kInspectDialogueVoices = {{
    {54, 11},  {57, 25},  {71, 5},   {74, 8},   {110, 22}, {112, 9},  {114, 30}, {116, 26},
    {118, 36}, {203, 13}, {253, 32}, {254, 33}, {255, 31}, {259, 29}, {301, 19}, {318, 46},
    {319, 44}, {320, 49}, {359, 50}, {360, 12}, {368, 45}, {369, 24}, {413, 7},
}};

using Effect = DialogueRowEffectKind;
const std::array<DialogueRowEffect, 14> kDialogueRowEffects = {{
    {31, Effect::PlaySound, "Sounds/GameSFX/CatNo.ogg"},
    {47, Effect::SetRootState, "BG_CastleStudy_cat", 1},
    {117, Effect::PlaySound, "Sounds/GameSFX/breakBones.ogg"},
    {225, Effect::CallRoom, "closeEyesAnimation"},  // pub
    {299, Effect::CallRoom, "intendentStop"},       // museum
    {301, Effect::CallRoom, "intendentStop"},
    {302, Effect::HeroTryPickup},
    {306, Effect::HeroIdle, "IdleSideFront"},  // docks: the hero turns, then the dog growls
    {306, Effect::CallRoom, "dogGrowl"},
    {311, Effect::CallRoom, "dogGrowl"},
    {351, Effect::PlaySound, "Sounds/GameSFX/spookySoundPN.ogg"},
    {367, Effect::CallRoom, "showBroom"},         // theatre
    {373, Effect::CallRoom, "showWigSprite"},     // secret society room
    {405, Effect::CallRoom, "playCuttingSound"},  // theatre
}};

const std::array<int, 3> kDrumStingRows = {415, 421, 422};

DialogueVoice voiceForDialogueRow(int row) {
    for (const auto& borrowed : kBorrowedDialogueVoices)
        if (borrowed.row == row) return {DialogueVoiceKind::Dialogue, borrowed.voiceRow};
    for (const auto& inspect : kInspectDialogueVoices)
        if (inspect.row == row) return {DialogueVoiceKind::Inspect, inspect.inspectIndex};
    return {DialogueVoiceKind::Dialogue, row};
}

std::span<const DialogueRowEffect> effectsForDialogueRow(int row) {
    // The classic algorithm: Clang 14 rejects the ranges form's subrange with GCC 12's library.
    struct ByRow {
        bool operator()(const DialogueRowEffect& effect, int r) const { return effect.row < r; }
        bool operator()(int r, const DialogueRowEffect& effect) const { return r < effect.row; }
    };
    const auto [first, last] =
        std::equal_range(kDialogueRowEffects.begin(), kDialogueRowEffects.end(), row, ByRow{});
    return {first, last};
}

bool isUnskippableDialogueRow(int row) {
    return std::binary_search(kUnskippableDialogueRows.begin(), kUnskippableDialogueRows.end(), row);
}

bool endsWithDrumSting(int lastRowOfRun) {
    return std::ranges::find(kDrumStingRows, lastRowOfRun) != kDrumStingRows.end();
}

}  // namespace game

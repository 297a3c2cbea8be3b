#pragma once
// The staging of every dialogue row: who speaks, the hero's gesture, the side hint, the delay, whether
// more lines follow and what the room does after the run. One table serves all seven languages; the
// texts live in the language files and are addressed by the same row numbers.

#include <array>

namespace game {

inline constexpr int kDialogueRowCount = 454;  // rows 0-453
inline constexpr int kNoNextAction = 0;        // the run ends in free play: idle hero, scene unlocked

struct DialogueStaging {
    int speaker;     // charTalking: 0 the hero, 1-6 a character at the room's poschar<N>
    int gesture;     // charAnimation: 0 none, 1-3 left-arm and 6-8 right-arm talk gestures (hero rows only)
    int side;        // specialLeftRight: 0 frame decides, 1 left, 2 right
    int delay;       // timeBefore: whole seconds before the line shows and its voice starts
    int linesLeft;   // howLongDialog: above 1 the next row follows in the same run, 1 ends the run
    int nextAction;  // nextStory: the code handed to the room's clickControl after the run, or kNoNextAction
};

// Indexed by row number. A next action stands only on the last line of a run: the frame reads it only
// when the run ends, so a code on an inner line would never be handed to the room.
extern const std::array<DialogueStaging, kDialogueRowCount> kDialogueStaging;

}  // namespace game

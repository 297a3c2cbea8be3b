#pragma once
// What the speech frame attaches to particular dialogue row numbers, the same in every language:
// lines a tap cannot cut short, rows that borrow a recording, effects started with a row, the drum sting
// after the theatre's jokes, and the letter row that stands in for another before the museum is visited.

#include <array>
#include <span>
#include <string_view>

namespace game {

// Rows whose line a tap cannot cut short; the line ends only with its voice. Sorted.
extern const std::array<int, 46> kUnskippableDialogueRows;

// Rows that repeat another row's words and speak with its recording, Audio/Dialogue/Speech<voiceRow>.ogg.
struct BorrowedDialogueVoice {
    int row;
    int voiceRow;
};
extern const std::array<BorrowedDialogueVoice, 27> kBorrowedDialogueVoices;

// Rows that say what an item description says and speak with Audio/Inspect/Inspect<inspectIndex>.ogg.
struct InspectDialogueVoice {
    int row;
    int inspectIndex;
};
extern const std::array<InspectDialogueVoice, 23> kInspectDialogueVoices;

enum class DialogueVoiceKind { Dialogue, Inspect };
struct DialogueVoice {
    DialogueVoiceKind kind;
    int number;  // the <n> of Speech<n>.ogg or Inspect<n>.ogg
    constexpr bool operator==(const DialogueVoice&) const = default;
};
// The recording of a row, its own unless the row borrows one (the row-305 stand-in is the caller's).
DialogueVoice voiceForDialogueRow(int row);

// Effects the speech frame starts when a row is requested, before the row's delay runs.
enum class DialogueRowEffectKind {
    PlaySound,      // the root's playSFX(name)
    SetRootState,   // the root's state number `name` becomes `value`
    HeroTryPickup,  // the hero's pickupObject with the direction "try" and no item: a failed grab
    HeroIdle,       // the hero's idle becomes `name` and plays
    CallRoom,       // the room script's operation `name`, offered only by the room that speaks the row
};
struct DialogueRowEffect {
    int row;
    DialogueRowEffectKind kind;
    std::string_view name = {};
    int value = 0;
};
// Sorted by row; a row with several effects lists them in the order they run.
extern const std::array<DialogueRowEffect, 14> kDialogueRowEffects;
std::span<const DialogueRowEffect> effectsForDialogueRow(int row);

// A run that ends on one of these rows (the theatre's jokes) is followed by the drum sting.
extern const std::array<int, 3> kDrumStingRows;
inline constexpr std::string_view kDrumStingSound = "Sounds/GameSFX/badumtss.ogg";

// While BG_CityMuseum_start is 0, the letter row shows and speaks the undelivered-letters row instead,
// keeping its own staging, so its run still goes on to the postmaster's objection.
inline constexpr int kLetterRowBeforeMuseum = 305;
inline constexpr int kLetterRowStandIn = 322;

bool isUnskippableDialogueRow(int row);
bool endsWithDrumSting(int lastRowOfRun);

}  // namespace game

#pragma once
// The two save files, both one line of JSON followed by a line break:
//   saveFile.save  {"/root/ControlViewport":{<the root's save record>}}
//   saveINV.save   {"0":57,"1":58}   the inventory list by position, in list order
// Reading checks everything the file says: only the root's saved fields are set, each only with a value
// of its own type and range, and only real item numbers reach the inventory.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/state/game_state.h"
#include "game/shell/state/inventory.h"

namespace game {

inline constexpr std::string_view kStateFileName = "saveFile.save";
inline constexpr std::string_view kInventoryFileName = "saveINV.save";
// Locked while a game runs on the save files beside it.
inline constexpr std::string_view kLockFileName = "vimble.lock";
// An unusable save file is moved aside under its name with this ending (and ".2", ".3", ... when taken).
inline constexpr std::string_view kUnusableFileSuffix = ".bad";
// The one persistent node: its record is the state file's only member.
inline constexpr std::string_view kRootNodePath = "/root/ControlViewport";

// Real save files are a few kilobytes; anything far larger is refused unread.
inline constexpr std::size_t kMaxStateFileBytes = 1 << 20;
inline constexpr std::size_t kMaxInventoryFileBytes = 64 << 10;

// The text of each file as a save writes it. Whole numbers are written without a fraction part.
std::string stateFileText(const GameState& state);
std::string inventoryFileText(const Inventory& inventory);

// Entries of one kind that a load passed over: how many, and the first few names for the log.
class SkippedEntries {
  public:
    void add(std::string_view name);
    std::size_t count() const { return count_; }
    // "3 (a, b, c)", or "10000 (a, b, c, ...)"; names are cut short and stripped of control characters.
    std::string summary() const;

  private:
    std::size_t count_ = 0;
    std::vector<std::string> examples_;
};

struct StateFileLoad {
    bool usable = false;
    std::string problem;         // why an unusable file could not be read as a save
    SkippedEntries unknownKeys;  // keys that are no saved field of the root, and members of other nodes
    SkippedEntries wrongTypes;   // values the field cannot hold (text for a number, an unknown room, ...)
    SkippedEntries outOfRange;   // values clamped into their range, or refused where clamping makes no item
    int backupSlotsRead = 0;     // inventory backup slots (invSlot0 to invSlot8) read and taken as they stand
    // Only a backup read whole may stand in for the inventory file.
    bool backupWhole() const { return backupSlotsRead == 9; }
};

// Sets the root's saved fields from the text of a state file. An unusable file (not one JSON object
// holding an object for the root) sets nothing.
StateFileLoad applyStateFile(std::string_view text, GameState& state);

struct InventoryFileLoad {
    bool usable = false;
    std::string problem;
    SkippedEntries refusedEntries;  // no item number (9999 included), or an item already held
};

// Appends the items of an inventory file in the order they stand in it. An unusable file adds nothing.
InventoryFileLoad appendInventoryFile(std::string_view text, Inventory& inventory);

}  // namespace game

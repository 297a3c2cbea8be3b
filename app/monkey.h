#pragma once
// The monkey run: random taps, holds and hotspot taps in the current room, checking after each
// that the game still holds together and that input never stays locked.

#include <set>
#include <string>

namespace game {
class GameRoot;
}

namespace app {

class HeadlessSession;

struct MonkeyOptions {
    // Seconds a step may keep input locked with nothing new shown.
    double longestLock = 30.0;
    // Also drags held items onto hotspots, other slots and anywhere in the room (the soak).
    bool useItems = false;
};

struct MonkeyResult {
    bool ok = true;
    int actions = 0;
    std::string failure;
    double longestLock = 0.0;     // the longest time input stayed locked, in seconds
    std::string longestLockAt;    // where the story stood then
    std::set<std::string> rooms;  // the rooms the run was in
};

// Whether the player cannot act now: a step holds the lock (a menu, the open bag or a close-up that waits
// for the player's tap does not count) or the hero is still walking.
bool inputIsLocked(game::GameRoot& root);

MonkeyResult runMonkey(HeadlessSession& session, int actions, unsigned long long seed,
                       const MonkeyOptions& options = {});

}  // namespace app

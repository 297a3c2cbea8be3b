#pragma once
// The monkey run: random taps, holds and hotspot taps in the current room, checking after each
// that the game still holds together and that input never stays locked.

#include <string>

namespace game {
class GameRoot;
}

namespace app {

class HeadlessSession;

struct MonkeyResult {
    bool ok = true;
    int actions = 0;
    std::string failure;
};

// Whether the player cannot act now: a step holds the lock (a menu, the open bag or a close-up that waits
// for the player's tap does not count) or the hero is still walking.
bool inputIsLocked(game::GameRoot& root);

MonkeyResult runMonkey(HeadlessSession& session, int actions, unsigned long long seed);

}  // namespace app

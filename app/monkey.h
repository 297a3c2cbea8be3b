#pragma once
// The monkey run: random taps, holds and hotspot taps in the current room, checking after each
// that the game still holds together and that input never stays locked.

#include <string>

namespace app {

class HeadlessSession;

struct MonkeyResult {
    bool ok = true;
    int actions = 0;
    std::string failure;
};

MonkeyResult runMonkey(HeadlessSession& session, int actions, unsigned long long seed);

}  // namespace app

#include "game/rooms/parts/basement_maze.h"

#include <utility>

#include "engine/core/random.h"

namespace game::basement {

namespace {
// Fisher-Yates on the game's source, so that the same seed gives the same maze on every platform.
void shuffle(engine::Random& random, Passages& passages) {
    for (int i = kPassages - 1; i > 0; --i)
        std::swap(passages[static_cast<std::size_t>(i)],
                  passages[static_cast<std::size_t>(random.range(0, i))]);
}
}  // namespace

PassageDraw drawPassages(engine::Random& random, Passages passages, int previousMarked,
                         const std::function<void()>& eachShuffle) {
    PassageDraw draw;
    do {
        if (eachShuffle) eachShuffle();
        shuffle(random, passages);
        ++draw.shuffles;
    } while (closedPassage(passages) == kAlwaysOpen && draw.shuffles < kMostShuffles);
    // Sixteen unlucky shuffles in a row: the door goes to one of the other passages instead.
    if (closedPassage(passages) == kAlwaysOpen)
        std::swap(passages.back(), passages[static_cast<std::size_t>(random.range(0, kPassages - 2))]);
    draw.passages = passages;
    draw.marked = passages[0] == previousMarked ? passages[1] : passages[0];
    return draw;
}

}  // namespace game::basement

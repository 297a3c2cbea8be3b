#pragma once
// The basement's maze: which of a mysterious room's four passages a door closes and which one Poppy's
// goo marks. The passages are shuffled from the game's one seeded source (never reseeded), so a run
// repeats exactly under its seed; a shuffle that would close passage 3 is drawn again, a bounded
// number of times, after which the closing door is moved off it.

#include <array>
#include <functional>

namespace engine {
class Random;
}

namespace game::basement {

inline constexpr int kPassages = 4;
// The passage no door may close (there are only three doors, for passages 0 to 2).
inline constexpr int kAlwaysOpen = 3;
// How often a shuffle is drawn again before the door is moved off the open passage.
inline constexpr int kMostShuffles = 16;

using Passages = std::array<int, kPassages>;

struct PassageDraw {
    Passages passages{};  // the order after the shuffles; its last element is the closed passage
    int marked = 0;       // the goo-marked passage, the right way on
    int shuffles = 0;     // how many shuffles it took (the decor advances once per shuffle)
};

// Shuffles `passages` until its last element is not the always-open passage and marks the first
// passage, or the second when the first is the previous room's; `eachShuffle` runs once per shuffle.
PassageDraw drawPassages(engine::Random& random, Passages passages, int previousMarked,
                         const std::function<void()>& eachShuffle = {});

inline int closedPassage(const Passages& passages) {
    return passages.back();
}

}  // namespace game::basement

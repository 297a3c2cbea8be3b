/*
 * Translates item-use codes and bowl states into contents, pictures and a verdict by table lookup.
 * kItems and kPictures share one index, bowl minus one and then slot, so a change to one needs the
 * same change in the other and in the header's kFillings. The lookups give nothing for a bad bowl
 * or state, while judgeBowls takes its states as they come.
 */
#include "game/rooms/parts/castle_balcony_bowls.h"

#include <algorithm>

namespace game::balcony {

namespace {
// The item each state of each bowl holds (states 1, 2, 3), and the pictures by the same states.
constexpr std::array<std::array<int, 3>, kBowlCount> kItems{{
    {kCrown, kBoarHead, kTree},
    {kBoarHead, kCrown, kTree},
    {kTree, kCrown, kBoarHead},
}};
constexpr std::array<std::array<std::string_view, 3>, kBowlCount> kPictures{{
    {"sun1", "head1", "tree1"},
    {"head2", "sun2", "tree2"},
    {"tree3", "sun3", "head3"},
}};

bool validBowl(int bowl) {
    return bowl >= 1 && bowl <= kBowlCount;
}

// States 1 to 3 as they are; solved shows the right item.
int filledSlot(int state) {
    // Solved shares slot 0 with the right item; state 3 gives slot 2, so bowl 2 in state 3 shows
    // "tree2". Callers rule out the empty state first, as it would give -1.
    return (state == kSolved ? kRight : state) - 1;
}
}  // namespace

std::optional<BowlFilling> fillingFor(long long code) {
    const auto found = std::find_if(kFillings.begin(), kFillings.end(),
                                    [code](const BowlFilling& f) { return f.code == code; });
    if (found == kFillings.end()) return std::nullopt;
    return *found;
}

int validBowlState(long long saved) {
    // The clamp runs on the wide type before the cast, so a huge saved number becomes 4 instead of
    // being cut down to some other state.
    return static_cast<int>(std::clamp<long long>(saved, kEmpty, kSolved));
}

std::optional<int> itemInBowl(int bowl, int state) {
    if (!validBowl(bowl) || state <= kEmpty || state > kSolved) return std::nullopt;
    return kItems[static_cast<std::size_t>(bowl - 1)][static_cast<std::size_t>(filledSlot(state))];
}

std::string_view bowlPicture(int bowl, int state) {
    if (!validBowl(bowl) || state <= kEmpty || state > kSolved) return {};
    return kPictures[static_cast<std::size_t>(bowl - 1)][static_cast<std::size_t>(filledSlot(state))];
}

std::array<std::string_view, 3> bowlPictures(int bowl) {
    if (!validBowl(bowl)) return {};
    return kPictures[static_cast<std::size_t>(bowl - 1)];
}

BowlsVerdict judgeBowls(const std::array<int, kBowlCount>& states) {
    // The order matters: 1, 1, 1 also has no empty bowl and would otherwise count as AllWrong. 1,
    // 2, 3 is AllWrong, and 1, 0, 1 is StillMissing.
    if (std::all_of(states.begin(), states.end(), [](int s) { return s == kRight; }))
        return BowlsVerdict::Solved;
    if (std::none_of(states.begin(), states.end(), [](int s) { return s == kEmpty; }))
        return BowlsVerdict::AllWrong;
    return BowlsVerdict::StillMissing;
}

}  // namespace game::balcony

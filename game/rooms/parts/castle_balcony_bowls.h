#pragma once
// The balcony's bowls puzzle as plain rules: three Templar knights hold out a bowl each, and the crown,
// the boar head and the miniature tree must each go into the right one. A bowl's state says what it
// holds: 0 empty, 1 its right item, 2 or 3 a wrong one, 4 solved (the right item for good).

#include <array>
#include <optional>
#include <string_view>

namespace game::balcony {

inline constexpr int kBowlCount = 3;
inline constexpr int kEmpty = 0, kRight = 1, kSolved = 4;
inline constexpr int kCrown = 64, kBoarHead = 62, kTree = 65;

// One way of filling a bowl: the action code the item-use table gives for this item on this bowl, and
// the state the bowl takes.
struct BowlFilling {
    long long code;
    int bowl;  // 1 to 3
    int item;
    int state;
};

inline constexpr std::array<BowlFilling, 9> kFillings{{
    {4004, 1, kCrown, 1},
    {4010, 1, kBoarHead, 2},
    {4009, 1, kTree, 3},
    {4003, 2, kBoarHead, 1},
    {4013, 2, kCrown, 2},
    {4008, 2, kTree, 3},
    {4002, 3, kTree, 1},
    {4012, 3, kCrown, 2},
    {4011, 3, kBoarHead, 3},
}};

// The filling that an action code stands for, if it is one of the nine.
std::optional<BowlFilling> fillingFor(long long code);

// A saved state outside 0-4 (a save the game never writes) counts as the nearest one it does.
int validBowlState(long long saved);

// The item a bowl holds in a state; nothing while it is empty.
std::optional<int> itemInBowl(int bowl, int state);

// The name of the item picture shown in the bowl (its sprite under Sprites/knight<bowl>); empty while
// the bowl is empty. The crown's pictures are named "sun".
std::string_view bowlPicture(int bowl, int state);
// The three item pictures of a bowl.
std::array<std::string_view, 3> bowlPictures(int bowl);

// What the knights make of the bowls once a knight has lifted his again.
enum class BowlsVerdict {
    Solved,       // every bowl holds its right item: the wizard's statue crumbles
    AllWrong,     // every bowl is filled, but not all rightly: nothing happens
    StillMissing  // a bowl is still empty
};
BowlsVerdict judgeBowls(const std::array<int, kBowlCount>& states);

}  // namespace game::balcony

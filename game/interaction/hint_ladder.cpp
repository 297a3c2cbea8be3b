#include "game/interaction/hint_ladder.h"

#include <array>
#include <span>

#include "game/text/hint_texts.h"

namespace game {
namespace {

// One test of the ladder. State numbers are ints in the record (a real read back from a save is
// turned into its int when it is set), so = and ≠ compare exactly.
struct Test {
    enum Kind { Equal, NotEqual, NotHeld, Always };
    Kind kind = Always;
    int GameState::*field = nullptr;
    int value = 0;  // the state number compared with, or the item number for NotHeld

    bool holds(const GameState& state, const Inventory& inventory) const {
        switch (kind) {
            case Equal:
                return state.*field == value;
            case NotEqual:
                return state.*field != value;
            case NotHeld:
                return !inventory.checkInvForObject(value);
            case Always:
                return true;
        }
        return true;
    }
};

constexpr Test is(int GameState::*field, int value) {
    return {Test::Equal, field, value};
}
constexpr Test isNot(int GameState::*field, int value) {
    return {Test::NotEqual, field, value};
}
constexpr Test notHeld(int item) {
    return {Test::NotHeld, nullptr, item};
}
constexpr Test otherwise() {
    return {};
}

struct Row {
    int objective;
    int step;  // 0 on the objective rows
    Test test;
};

using S = GameState;
constexpr int kLoadedCrossbow = 54;
constexpr int kMendedStaff = 68;

constexpr std::array kLadder{
    // The objective: the first row that holds.
    Row{0, 0, isNot(&S::BG_CastleBedroom_start, 1)},
    Row{1, 0, isNot(&S::BG_CastleDungeon_start, 1)},
    Row{2, 0, isNot(&S::BG_CastleStudy_cat, 10)},
    Row{3, 0, is(&S::BG_CityPub_start, 0)},
    Row{4, 0, is(&S::BG_CitySecret_start, 0)},
    Row{5, 0, isNot(&S::BG_CitySecret_lockbox, 10)},
    Row{6, 0, isNot(&S::BG_CityMuseum_old_key, 10)},
    Row{7, 0, is(&S::BG_CastleGraalRoom_start, 0)},
    Row{8, 0, is(&S::BG_EndingBasement_start, 0)},
    Row{9, 0, otherwise()},
    // The step within it, in playing order: the tutorial.
    Row{0, 5, is(&S::BG_Tutorial_bag, 0)},
    Row{0, 4, is(&S::BG_Tutorial_plate, 0)},
    Row{0, 3, isNot(&S::BG_Tutorial_aquarium, 2)},
    Row{0, 2, notHeld(kLoadedCrossbow)},
    Row{0, 1, otherwise()},
    // The castle, up to the talking statue.
    Row{1, 6, is(&S::BG_CastleStudy_pickupDust, 0)},
    Row{1, 5, isNot(&S::BG_CastleHallway_crown, 10)},
    Row{1, 4, isNot(&S::BG_CastleBalcony_merlin, 10)},
    Row{1, 3, isNot(&S::BG_CastleBalcony_fireflies, 10)},
    Row{1, 2, notHeld(kMendedStaff)},
    Row{1, 1, otherwise()},
    // The skeleton key.
    Row{2, 2, isNot(&S::BG_CastleDungeon_ironLady, 2)},
    Row{2, 1, otherwise()},
    // The way to town: only the pulled lever moves on.
    Row{3, 1, is(&S::BG_CastleDungeon_lever, 10)},
    Row{3, 2, otherwise()},
    // Into the hideout.
    Row{4, 7, is(&S::BG_CityShop_hanger8, 0)},
    Row{4, 6, is(&S::BG_CityShop_strange_door, 0)},
    Row{4, 5, is(&S::BG_CityPub_strange_doorVAR, 0)},
    Row{4, 4, is(&S::BG_CityShop_sharpendKnife, 0)},
    Row{4, 3, isNot(&S::BG_CityDocks_sail, 10)},
    Row{4, 2, isNot(&S::BG_CityShop_shopkeeper2, 2)},
    Row{4, 1, otherwise()},
    // The moon key.
    Row{5, 1, otherwise()},
    // The sun key.
    Row{6, 8, is(&S::BG_CityShop_giveCoupon, 0)},
    Row{6, 7, is(&S::BG_CityDocks_usedLadle, 0)},
    Row{6, 6, isNot(&S::BG_CityShop_bird, 10)},
    Row{6, 5, isNot(&S::BG_CityDocks_postmaster, 10)},
    Row{6, 4, is(&S::BG_CityDocks_givenBone, 0)},
    Row{6, 3, isNot(&S::BG_CityDocks_office, 3)},
    Row{6, 2, is(&S::BG_CityPub_giveLetter, 0)},
    Row{6, 1, otherwise()},
    // The vault door: the gate is down until the three keys raise it.
    Row{7, 2, is(&S::BG_CastleGraalDoor_Security_Gate, 0)},
    Row{7, 1, otherwise()},
    // Poppy.
    Row{8, 14, isNot(&S::BG_CityMuseum_vase, 10)},
    Row{8, 13, is(&S::BG_CityMuseum_sarkofag, 0)},
    Row{8, 12, is(&S::BG_CityMuseum_sarkofag, 1)},
    Row{8, 11, isNot(&S::BG_CityTheater_giveJewels, 2)},
    Row{8, 10, isNot(&S::BG_CastleBedroom_wig, 10)},
    Row{8, 9, is(&S::BG_CityTheater_giveWig, 0)},
    Row{8, 8, is(&S::BG_CastleStudy_colorWig, 0)},
    Row{8, 7, is(&S::BG_CitySecret_giveWig, 0)},
    Row{8, 6, is(&S::BG_CityDocks_foundLetter, 0)},
    Row{8, 5, is(&S::BG_CastleBedroom_machine, 0)},
    Row{8, 4, isNot(&S::BG_CastleBedroom_cheeseplate, 10)},
    Row{8, 3, is(&S::BG_CityTheater_cheese, 0)},
    Row{8, 2, is(&S::BG_CitySecret_giveLetter, 0)},
    Row{8, 1, otherwise()},
    // The boss fight (these fields are not saved: after a restart it starts again from the top).
    Row{9, 4, is(&S::bossPuzzleInitDialog, 0)},
    Row{9, 3, is(&S::boss_sword_Done, 0)},
    Row{9, 2, is(&S::boss_axe_Done, 0)},
    Row{9, 1, otherwise()},
};

// The table's shape, checked when it is compiled: the objective rows come first and end in an
// always-row; every objective's step rows are numbered within its step count, cover each step
// exactly once and end in an always-row, so the lookup can never fall off an objective.
constexpr bool ladderIsWhole() {
    std::size_t i = 0;
    for (int objective = 0; objective < static_cast<int>(kHintObjectiveCount); ++objective, ++i)
        if (kLadder[i].objective != objective || kLadder[i].step != 0) return false;
    if (kLadder[i - 1].test.kind != Test::Always) return false;
    for (int objective = 0; objective < static_cast<int>(kHintObjectiveCount); ++objective) {
        const auto count = static_cast<int>(kHintStepCounts[static_cast<std::size_t>(objective)]);
        std::array<bool, 15> seen{};
        const Row* last = nullptr;
        for (; i < kLadder.size() && kLadder[i].objective == objective; ++i) {
            const int step = kLadder[i].step;
            if (step < 1 || step > count || seen[static_cast<std::size_t>(step)]) return false;
            seen[static_cast<std::size_t>(step)] = true;
            last = &kLadder[i];
        }
        if (!last || last->test.kind != Test::Always) return false;
        for (int step = 1; step <= count; ++step)
            if (!seen[static_cast<std::size_t>(step)]) return false;
    }
    return i == kLadder.size();
}
static_assert(ladderIsWhole());

}  // namespace

HintChoice chooseHint(const GameState& state, const Inventory& inventory) {
    const std::span rows(kLadder);
    int objective = static_cast<int>(kHintObjectiveCount) - 1;
    for (const Row& row : rows.first(kHintObjectiveCount)) {
        if (row.test.holds(state, inventory)) {
            objective = row.objective;
            break;
        }
    }
    for (const Row& row : rows.subspan(kHintObjectiveCount)) {
        if (row.objective == objective && row.test.holds(state, inventory)) return {objective, row.step};
    }
    return {objective, 1};
}

}  // namespace game

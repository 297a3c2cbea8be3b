// The rooftop fight as the game has it: the tables of Poppy's swings, of the one pairing that costs
// him each weapon and of what he takes up next; every order of losing the three weapons reaching the
// grail's throw; a swing judged by what Poppy held when he struck, however the reload and the escape
// fall; a second fight in one run; and Home at every moment of it, with nothing calling back late.

#include "room_kit.h"

#include <algorithm>
#include <array>
#include <set>

#include "game/interaction/bat/boss_fight_bat.h"
#include "game/interaction/topic_menu/topic_menu.h"
#include "game/rooms/endings/ending_boss_fight.h"
#include "game/rooms/parts/boss_fight_rules.h"
#include "game/shell/root/home_button.h"
#include "game/shell/state/game_state.h"

namespace {

using game::EndingBossFight;
using game::bossfight::Form;
using game::bossfight::Weapon;

TEST(BossFightRules, EachFormGargoyleAndWeaponHasItsSwingAndOnlyThreeCostPoppyAWeapon) {
    struct Case {
        Form form;
        int garg;
        Weapon held;
        const char* swing;
        std::optional<Weapon> lost;
    } cases[] = {
        {Form::Bat, 1, Weapon::Axe, "HighAttack_ShieldGargoyle", {}},
        {Form::Bat, 1, Weapon::Sword, "HighAttack_ShieldGargoyle", {}},
        {Form::Bat, 2, Weapon::Sword, "FinalAttack_Sword", Weapon::Sword},
        {Form::Bat, 2, Weapon::Toy, "HighAttack_PrayingGargoyle", {}},
        {Form::Bat, 3, Weapon::Toy, "FinalAttack_Duck", Weapon::Toy},
        {Form::Bat, 3, Weapon::Grail, "HighAttack_SpearGargoyle", {}},
        {Form::Vimble, 1, Weapon::Axe, "FinalAttack_Axe", Weapon::Axe},
        {Form::Vimble, 1, Weapon::Grail, "SideAttack_ShieldGargoyle", {}},
        {Form::Vimble, 2, Weapon::Sword, "SideAttack_PrayingGargoyle", {}},
        {Form::Vimble, 3, Weapon::Toy, "SideAttack_SpearGargoyle", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swing);
        EXPECT_EQ(game::bossfight::swingFor(c.form, c.garg, c.held), c.swing);
        EXPECT_EQ(game::bossfight::weaponLostBy(c.held, c.garg, c.form), c.lost);
    }
    int costly = 0;
    for (const Form form : {Form::Bat, Form::Vimble})
        for (int garg = 1; garg <= 3; ++garg)
            for (const Weapon held : {Weapon::Grail, Weapon::Sword, Weapon::Toy, Weapon::Axe})
                costly += game::bossfight::weaponLostBy(held, garg, form) ? 1 : 0;
    EXPECT_EQ(costly, 3);
}

TEST(BossFightRules, PoppyTakesUpTheFirstThingHeStillHasAndAfterTheAxeTheGrail) {
    using game::bossfight::LostWeapons;
    struct Case {
        Weapon held;
        LostWeapons lost;
        Weapon next;
    } cases[] = {
        {Weapon::Grail, {}, Weapon::Sword},
        {Weapon::Grail, {.sword = true}, Weapon::Toy},
        {Weapon::Grail, {.sword = true, .toy = true}, Weapon::Axe},
        {Weapon::Sword, {}, Weapon::Toy},
        {Weapon::Sword, {.toy = true}, Weapon::Axe},
        {Weapon::Sword, {.toy = true, .axe = true}, Weapon::Grail},
        {Weapon::Toy, {}, Weapon::Axe},
        {Weapon::Toy, {.axe = true}, Weapon::Grail},
        {Weapon::Axe, {}, Weapon::Grail},
        {Weapon::Grail, {.sword = true, .toy = true, .axe = true}, Weapon::Grail},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::bossfight::nextWeapon(c.held, c.lost), c.next)
            << int(c.held) << " " << c.lost.sword << c.lost.toy << c.lost.axe;
}

class BossFightRoom : public roomkit::RoomKit {
  protected:
    BossFightRoom() : RoomKit({1600, 739}, false) {}

    EndingBossFight& enterFight() {
        state().BG_EndingBasement_start = 1;
        auto& room = static_cast<EndingBossFight&>(enter("Nav_EndingBossFight", "Nav_EndingBasement"));
        EXPECT_TRUE(playOn(20.0)) << "the intro ends";
        return room;
    }
    game::BossFightBat& bat() { return *root().getNodeAs<game::BossFightBat>("nav/BatBossFight"); }
    game::TopicMenu& menu() { return *root().getNodeAs<game::TopicMenu>("nav/dialogInterface"); }

    // Runs on, skipping every line and noting its row, until input is free again.
    bool playOn(double seconds) {
        return clock().runUntil(
            [&] {
                if (speech().isVisible()) {
                    rows.push_back(speech().row);
                    finishLine();
                }
                return !lock().isVisible();
            },
            seconds);
    }
    // The hero goes to gargoyle `garg` in `form`, as a player does: a tap, then a button of the menu.
    bool strike(EndingBossFight& room, int garg, Form form) {
        approach(room, garg);
        if (!clock().runUntil([&] { return menu().isVisible(); }, 5.0)) {
            ADD_FAILURE() << "no form menu at gargoyle " << garg;
            return false;
        }
        menu().pressButton(form == Form::Bat ? 1 : 2);
        return playOn(30.0);
    }
    // A tap on gargoyle `garg`: its step under the lock, as the hotspot starts it.
    void approach(EndingBossFight& room, int garg) {
        root().lockScene();
        room.clickControl(EndingBossFight::kShieldGargoyle + garg - 1);
    }
    // Strikes where nothing is lost (the bat on the shield gargoyle) until Poppy holds `weapon`.
    bool untilPoppyHolds(EndingBossFight& room, Weapon weapon) {
        for (int swings = 0; swings < 4; ++swings) {
            if (!clock().runUntil([&] { return room.currentWeapon() == weapon; }, 5.0)) {
                if (!strike(room, 1, Form::Bat)) return false;
                continue;
            }
            return true;
        }
        return room.currentWeapon() == weapon;
    }
    bool said(long long row) const { return std::find(rows.begin(), rows.end(), row) != rows.end(); }

    std::vector<long long> rows;
};

struct Loss {
    Weapon weapon;
    int garg;
    Form form;
};
constexpr Loss kSword{Weapon::Sword, 2, Form::Bat}, kToy{Weapon::Toy, 3, Form::Bat},
    kAxe{Weapon::Axe, 1, Form::Vimble};

TEST_F(BossFightRoom, EveryOrderOfLosingTheThreeWeaponsEndsInTheGrailsThrowAndTheFlightHome) {
    std::array<Loss, 3> order{kSword, kToy, kAxe};
    std::sort(order.begin(), order.end(), [](const Loss& a, const Loss& b) { return a.garg < b.garg; });
    int orders = 0;
    do {
        ++orders;
        SCOPED_TRACE("order " + std::to_string(orders));
        state().bossPuzzleStart = 0;
        rows.clear();
        EndingBossFight& room = enterFight();
        for (std::size_t i = 0; i < order.size(); ++i) {
            ASSERT_TRUE(untilPoppyHolds(room, order[i].weapon));
            rows.clear();
            approach(room, order[i].garg);
            ASSERT_TRUE(clock().runUntil([&] { return menu().isVisible(); }, 5.0));
            menu().pressButton(order[i].form == Form::Bat ? 1 : 2);
            if (i < 2) {
                ASSERT_TRUE(playOn(30.0));
                EXPECT_TRUE(said(i == 0 ? EndingBossFight::kFirstJeer : EndingBossFight::kSecondJeer));
            }
        }
        // The third loss: no jeer, the line before the grail, the throw, the catch, home to the castle.
        ASSERT_TRUE(clock().runUntil(
            [&] {
                if (speech().isVisible()) {
                    rows.push_back(speech().row);
                    finishLine();
                }
                return state().BGimgNR == std::optional<std::string>("Nav_CastleEndScene");
            },
            40.0));
        EXPECT_FALSE(said(EndingBossFight::kSecondJeer));
        EXPECT_TRUE(said(EndingBossFight::kNoWeaponsLeft));
        EXPECT_TRUE(said(EndingBossFight::kGotTheGrail));
        EXPECT_EQ(state().boss_sword_Done + state().boss_toy_Done + state().boss_axe_Done, 3);
    } while (std::next_permutation(order.begin(), order.end(),
                                   [](const Loss& a, const Loss& b) { return a.garg < b.garg; }));
    EXPECT_EQ(orders, 6);
}

// Poppy's reload may take up the next weapon before the escape ends, or only long after: the swing
// counts for the weapon he struck with either way, and the third loss wins without a reload at all.
TEST_F(BossFightRoom, ASwingCountsForTheWeaponPoppyStruckWithHoweverTheReloadAndTheEscapeFall) {
    for (const bool reloadBeforeEscapeEnds : {true, false}) {
        SCOPED_TRACE(reloadBeforeEscapeEnds ? "quick reload" : "slow reload");
        state().bossPuzzleStart = 0;
        EndingBossFight& room = enterFight();
        ASSERT_TRUE(untilPoppyHolds(room, Weapon::Sword));
        room.startMonsterAttack("Garg2", "Bat");
        room.startEscapeVimble();  // the blow
        if (reloadBeforeEscapeEnds) room.loadNewWeaponMiddleChangeWeapon();
        EXPECT_EQ(room.currentWeapon(), reloadBeforeEscapeEnds ? Weapon::Toy : Weapon::Sword);
        clock().run(0.3);
        EXPECT_TRUE(room.lostWeapons().sword);
        EXPECT_EQ(state().boss_sword_Done, 1);
        EXPECT_FALSE(room.lostWeapons().toy);
    }
    // The third loss in a hero-form escape: the grail line comes from the check, before any reload.
    state().bossPuzzleStart = 0;
    EndingBossFight& room = enterFight();
    ASSERT_TRUE(untilPoppyHolds(room, Weapon::Sword));
    ASSERT_TRUE(strike(room, 2, Form::Bat));
    ASSERT_TRUE(untilPoppyHolds(room, Weapon::Toy));
    ASSERT_TRUE(strike(room, 3, Form::Bat));
    ASSERT_TRUE(untilPoppyHolds(room, Weapon::Axe));
    rows.clear();
    room.startMonsterAttack("Garg1", "Vimble");
    room.startEscapeVimble();
    clock().run(0.9);
    EXPECT_TRUE(room.puzzleDone());
    EXPECT_TRUE(bat().puzzleDone);
    EXPECT_EQ(speech().row, EndingBossFight::kNoWeaponsLeft);
}

TEST_F(BossFightRoom, ASecondFightInTheSameRunStartsAfreshAndFreesInputAfterEachSwing) {
    // What a won fight leaves behind for the rest of the run.
    bat().puzzleDone = true;
    bat().playDialogBeforeAttack = EndingBossFight::kLineBeforeFirstAttack;
    state().boss_sword_Done = 1;
    state().bossPuzzleInitDialog = 1;
    EndingBossFight& room = enterFight();
    EXPECT_FALSE(bat().puzzleDone);
    EXPECT_EQ(state().boss_sword_Done, 0);
    EXPECT_EQ(room.currentWeapon(), Weapon::Grail);
    EXPECT_FALSE(said(game::BossFightBat::kOpeningRun)) << "the opening line is said once a run";
    EXPECT_TRUE(strike(room, 3, Form::Bat)) << "the return home frees input";
    EXPECT_TRUE(said(EndingBossFight::kLineBeforeFirstAttack));
    rows.clear();
    ASSERT_TRUE(untilPoppyHolds(room, Weapon::Sword));
    EXPECT_TRUE(strike(room, 2, Form::Bat));
    EXPECT_FALSE(said(EndingBossFight::kLineBeforeFirstAttack)) << "only before the first swing";
    EXPECT_TRUE(said(EndingBossFight::kFirstJeer));
}

// Home may be pressed at any moment of the fight: the start screen comes, the bat is gone, the fight is
// over for the run's saves, and nothing of the fight acts afterwards.
TEST_F(BossFightRoom, HomeAtAnyMomentOfTheFightLeavesNothingBehind) {
    struct Moment {
        const char* what;
        std::function<void(EndingBossFight&)> reach;
    };
    const std::vector<Moment> moments = {
        {"at home", [](EndingBossFight&) {}},
        {"on the way to a gargoyle",
         [](EndingBossFight& r) { r.clickControl(EndingBossFight::kPrayingGargoyle); }},
        {"choosing the form",
         [&](EndingBossFight& r) {
             r.clickControl(EndingBossFight::kSpearGargoyle);
             clock().run(1.3);
         }},
        {"landing as the hero",
         [&](EndingBossFight& r) {
             r.Touch2("Garg1");
             clock().run(0.7);
         }},
        {"during a swing",
         [&](EndingBossFight& r) {
             r.startMonsterAttack("Garg3", "Bat");
             clock().run(0.5);
         }},
        {"escaping as the bat",
         [&](EndingBossFight& r) {
             r.startMonsterAttack("Garg1", "Vimble");
             r.startEscapeVimble();
             clock().run(0.3);
         }},
        {"at Poppy", [](EndingBossFight& r) { r.clickControl(EndingBossFight::kVisitPoppy); }},
        {"carrying the grail",
         [&](EndingBossFight& r) {
             r.clickControl(EndingBossFight::kThrowGrail);
             clock().run(1.2);
         }},
        {"flying home with it", [](EndingBossFight& r) { r.clickControl(EndingBossFight::kFlyHome); }},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.what);
        state().bossPuzzleStart = 0;
        EndingBossFight& room = enterFight();
        root().lockScene();
        m.reach(room);
        const int saves = root().get("savesAsked").toInt();
        root().getNodeAs<game::HomeButton>("GUI_Buttons/HomeButton")->homeButtonChanges();
        clock().run(0.2);
        EXPECT_EQ(state().BGimgNR, std::optional<std::string>("Nav50"));
        EXPECT_EQ(state().bossPuzzleStart, 0);
        EXPECT_FALSE(bat().isVisible());
        EXPECT_FALSE(bat().busy());
        clock().run(8.0);
        EXPECT_EQ(state().BGimgNR, std::optional<std::string>("Nav50")) << "no late flight to the castle";
        EXPECT_FALSE(bat().isVisible());
        EXPECT_EQ(state().bossPuzzleStart, 0);
        EXPECT_EQ(root().get("savesAsked").toInt(), saves) << "nothing saved on the way out";
    }
}

}  // namespace

// The sarcophagus' panel of nine switches: its judgement over every set of four, the count that never
// drifts, and the panel hosted in the close-up view, where the pointer is all a player can throw at it.

#include "menu_zoom_fixture.h"

#include <bitset>

#include "engine/core/animation.h"
#include "game/interaction/close_up/close_up_table.h"
#include "game/interaction/close_up/touch_puzzle.h"

namespace {

using game::SwitchPanel;
using Verdict = SwitchPanel::Verdict;
using menutest::Calls;

// The switches that are on, as bits 0 to 8 for switches 1 to 9.
SwitchPanel panelWith(unsigned on) {
    SwitchPanel panel;
    for (int n = 1; n <= SwitchPanel::kSwitches; ++n)
        if (on & (1u << (n - 1))) panel.set(n, true);
    return panel;
}

TEST(SwitchPanel, OfAllSetsOfFourOnlyOneThreeFiveSevenOpens) {
    int sets = 0, opening = 0;
    for (unsigned on = 0; on < (1u << SwitchPanel::kSwitches); ++on) {
        if (std::bitset<SwitchPanel::kSwitches>(on).count() != SwitchPanel::kJudgedAt) continue;
        ++sets;
        const SwitchPanel panel = panelWith(on);
        ASSERT_TRUE(panel.judged()) << on;
        if (panel.verdict() == Verdict::Right) {
            ++opening;
            EXPECT_EQ(on, 0b001010101u);  // switches 1, 3, 5 and 7
        }
    }
    EXPECT_EQ(sets, 126);
    EXPECT_EQ(opening, 1);
}

TEST(SwitchPanel, TheCountIsTheSwitchesOnAndNeverGoesBelowNothing) {
    SwitchPanel panel;
    panel.set(2, false);  // off already: nothing to take away
    EXPECT_EQ(panel.onCount(), 0);
    panel.set(2, true);
    panel.set(2, true);  // reported twice, counted once
    EXPECT_EQ(panel.onCount(), 1);
    panel.toggle(2);
    panel.toggle(2);
    panel.toggle(2);
    EXPECT_EQ(panel.onCount(), 0);
    EXPECT_EQ(panel.set(0, true), Verdict::Open);  // no such switch
    EXPECT_EQ(panel.set(10, true), Verdict::Open);
    EXPECT_EQ(panel.onCount(), 0);
}

TEST(SwitchPanel, OnceJudgedNothingMoves) {
    SwitchPanel panel = panelWith(0b000001111u);  // 1 to 4: wrong
    ASSERT_EQ(panel.verdict(), Verdict::Wrong);
    EXPECT_EQ(panel.set(1, false), Verdict::Wrong);
    EXPECT_EQ(panel.set(9, true), Verdict::Wrong);
    EXPECT_TRUE(panel.isOn(1));
    EXPECT_FALSE(panel.isOn(9));
    EXPECT_EQ(panel.onCount(), 4);
}

// A player who knows the answer: first every wrong switch off, then the missing right ones on. From
// every state the panel can be in before it is judged (fewer than four on), that opens it.
TEST(SwitchPanel, FromEveryStateBeforeTheJudgementTheRightFourStillOpenIt) {
    int states = 0;
    for (unsigned on = 0; on < (1u << SwitchPanel::kSwitches); ++on) {
        if (std::bitset<SwitchPanel::kSwitches>(on).count() >= SwitchPanel::kJudgedAt) continue;
        ++states;
        SwitchPanel panel = panelWith(on);
        ASSERT_FALSE(panel.judged()) << on;
        for (int n = 1; n <= SwitchPanel::kSwitches; ++n) {
            const bool wanted = n % 2 == 1 && n < 9;
            if (panel.isOn(n) && !wanted) {
                EXPECT_EQ(panel.set(n, false), Verdict::Open) << on;
            }
        }
        for (int n : SwitchPanel::kOpeningSet)
            if (!panel.isOn(n)) panel.set(n, true);
        EXPECT_EQ(panel.verdict(), Verdict::Right) << on;
    }
    EXPECT_EQ(states, 1 + 9 + 36 + 84);
}

class TouchPuzzleInView : public menutest::MenuZoomFixture {
  protected:
    game::TouchPuzzle* open() {
        zoom->activate(game::kSarcophagusCloseUp);
        tree.advance(0.5);
        return zoom->getNodeAs<game::TouchPuzzle>("TouchPuzzle");
    }
    void tapSwitch(game::TouchPuzzle& panel, int n) {
        panel.getNode("T" + std::to_string(n))->emitSignal("pressed");
    }
    void tapClose() { zoom->getNode("CloseButton")->emitSignal("pressed"); }
    void pauseOut() { tree.advance(game::CloseUpView::kExitSeconds + 0.01); }
};

TEST_F(TouchPuzzleInView, EachOpeningStartsWithEverySwitchOffAndADoubleTapUndoesItself) {
    enter("Nav_CityMuseum");
    game::TouchPuzzle* panel = open();
    ASSERT_NE(panel, nullptr);
    tapSwitch(*panel, 1);
    tapSwitch(*panel, 6);
    tapSwitch(*panel, 6);
    EXPECT_EQ(panel->numberButtonPressed(), 1);
    EXPECT_TRUE(panel->getNode("T1/on")->isVisible());
    EXPECT_FALSE(panel->getNode("T6/on")->isVisible());
    zoom->deactivate();  // a tap beside the panel: closed with no result
    endFrame();
    panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->numberButtonPressed(), 0);
    EXPECT_FALSE(panel->getNode("T1/on")->isVisible());
    EXPECT_FALSE(panel->getNode("LOCKDOWN")->isVisible());
}

TEST_F(TouchPuzzleInView, AWrongFourClosesAtOnceAndTheRoomHearsOfItOnce) {
    auto& room = enter("Nav_CityMuseum");
    lock->showStop();
    game::TouchPuzzle* panel = open();
    ASSERT_NE(panel, nullptr);
    for (int n : {2, 4, 6, 8}) tapSwitch(*panel, n);
    EXPECT_TRUE(panel->locked());
    tapSwitch(*panel, 1);  // behind the bars, before the panel is gone
    tapClose();
    EXPECT_FALSE(zoom->isVisible());
    pauseOut();
    EXPECT_EQ(room.calls, (Calls{"sarkofagWrong"}));
}

TEST_F(TouchPuzzleInView, TheRightFourLockThePanelAndNeitherSwitchesNorTheCloseButtonSpoilTheSolve) {
    auto& room = enter("Nav_CityMuseum");
    lock->showStop();
    game::TouchPuzzle* panel = open();
    ASSERT_NE(panel, nullptr);
    for (int n : {1, 3, 5, 7}) tapSwitch(*panel, n);
    EXPECT_TRUE(panel->getNode("LOCKDOWN")->isVisible());
    EXPECT_FALSE(zoom->getNode("CloseButton")->isVisible());
    EXPECT_FALSE(nav->unlockable);  // no release dismisses the view while the lid opens
    tapSwitch(*panel, 9);
    tapSwitch(*panel, 1);
    tapClose();
    EXPECT_EQ(panel->numberButtonPressed(), 4);
    EXPECT_TRUE(zoom->isVisible());
    auto* anim = panel->getNodeAs<engine::AnimationPlayer>("anim");
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->currentAnimation(), "SUCCESS");
    tree.advance(3.0);  // the animation ends, the view closes, the pause runs out
    pauseOut();
    EXPECT_FALSE(zoom->isVisible());
    EXPECT_EQ(room.calls, (Calls{"sarkofagRight"}));
    EXPECT_TRUE(lock->isVisible());  // the room's line ends the step
}

}  // namespace

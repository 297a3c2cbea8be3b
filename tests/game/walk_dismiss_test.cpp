// What a release does while the input lock is shown: it dismisses what is open, in a fixed order, and
// only once the open thing has given its permission.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/interaction/close_up/close_up_view.h"
#include "game/interaction/inspect_frame.h"
#include "game/interaction/inventory/drag_proxy.h"
#include "game/interaction/inventory/inventory_button.h"
#include "game/interaction/topic_menu/topic_menu.h"
#include "walk_fixture.h"

using engine::Node;
using engine::Vec2;
using walktest::World;

namespace {

// The interface nodes a dismissal reaches, each its real class writing down the calls it gets as
// "<node>.<method>".
using Log = std::vector<std::string>;

// Stands in for the real close-up at the virtual calls a dismissal makes. Its empty ready() keeps
// the base class's ready() from running. The log it writes to belongs to LockedWorld and is
// borrowed by pointer. That log is destroyed before the World base and its tree, so none of the
// recorded methods may be called while the tree is torn down.
class RecordingCloseUp : public game::CloseUpView {
    ENGINE_CLASS(RecordingCloseUp)
  public:
    explicit RecordingCloseUp(Log& log) : CloseUpView("ZoomBG"), log_(&log) {
        // A finished opening is the default, because a release on a view that is still opening
        // closes nothing. The test for that case sets this back to false.
        _animDone = true;
        whatZoom = 2;
    }
    // Hiding matters as much as the log entry: a view left visible would still count as open at
    // the next release.
    void deactivate() override {
        log_->push_back("ZoomBG.deactivate");
        hide();
    }
    // Expected for kind 1 only, and there after deactivate(), so the log has to keep the order of
    // the two calls.
    void onButtonRelease() override { log_->push_back("ZoomBG.onButtonRelease"); }

  protected:
    void ready() override {}

  private:
    Log* log_;
};

class RecordingInspect : public game::InspectFrame {
    ENGINE_CLASS(RecordingInspect)
  public:
    explicit RecordingInspect(Log& log) : InspectFrame("dialogframe_Inspect"), log_(&log) {}
    // Hides the frame so that the following release finds no line open and goes on to the
    // inventory.
    void hideMe() override {
        log_->push_back("dialogframe_Inspect.hideMe");
        hide();
    }

  protected:
    void ready() override {}

  private:
    Log* log_;
};

class RecordingDrag : public game::InventoryDragProxy {
    ENGINE_CLASS(RecordingDrag)
  public:
    explicit RecordingDrag(Log& log) : InventoryDragProxy("InvSlotDrag"), log_(&log) {}
    // This call is also expected when the inventory closes with nothing being dragged, so an entry
    // here does not prove that the proxy was visible.
    void deactivate() override {
        log_->push_back("InvSlotDrag.deactivate");
        hide();
    }

  protected:
    void ready() override {}

  private:
    Log* log_;
};

class RecordingButton : public game::InventoryButton {
    ENGINE_CLASS(RecordingButton)
  public:
    explicit RecordingButton(Log& log) : InventoryButton("InventoryButton"), log_(&log) {}
    // The button stays hidden in every test and still gets these calls, so its visibility is no
    // condition for them.
    void stopInspectAnimation() override { log_->push_back("InventoryButton.stopInspectAnimation"); }
    void resetInvButton() override { log_->push_back("InventoryButton.resetInvButton"); }

  protected:
    void ready() override {}

  private:
    Log* log_;
};

// The static is built once, on the first call. No methods are bound here, because the overrides
// are virtual and calls through the base class already reach them.
const engine::ClassInfo& RecordingCloseUp::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<RecordingCloseUp, game::CloseUpView>("RecordingCloseUp", {});
    return info;
}
const engine::ClassInfo& RecordingInspect::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<RecordingInspect, game::InspectFrame>("RecordingInspect", {});
    return info;
}
const engine::ClassInfo& RecordingDrag::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<RecordingDrag, game::InventoryDragProxy>("RecordingDrag", {});
    return info;
}
const engine::ClassInfo& RecordingButton::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<RecordingButton, game::InventoryButton>("RecordingButton", {});
    return info;
}

// The topic menu, writing down that a tap closed it without a choice.
class RecordingMenu : public game::TopicMenu {
    ENGINE_CLASS(RecordingMenu)
  public:
    explicit RecordingMenu(std::vector<std::string>& log) : TopicMenu("dialogInterface"), log_(&log) {}
    void makeHiddenNoTouch() override {
        log_->push_back("dialogInterface.makeHiddenNoTouch");
        hide();
    }

  protected:
    void ready() override {}

  private:
    std::vector<std::string>* log_;
};

const engine::ClassInfo& RecordingMenu::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<RecordingMenu, game::TopicMenu>("RecordingMenu", [](engine::ClassInfo&) {});
    return info;
}

// The walking world with every interface node a dismissal reaches, all hidden; the lock is shown and
// the next release may dismiss.
struct LockedWorld : World {
    std::vector<std::string> log;
    RecordingMenu* menu;
    RecordingInspect* inspect;
    RecordingDrag* drag;
    RecordingCloseUp* zoom;
    // A plain node is enough: tests only show it to mean that the inventory is open. The stub
    // lock's hideInv() just writes itself down, so the bar stays visible here even after the
    // inventory was asked to close.
    Node* bar;
    RecordingButton* button;

    // The World constructor has already built root, nav and lock, so the nodes can be hung beneath
    // them. The tree owns each one; the members are plain pointers into it.
    LockedWorld() {
        menu = &static_cast<RecordingMenu&>(nav->addChild(std::make_unique<RecordingMenu>(log)));
        menu->hide();
        inspect = &addHidden(*nav, std::make_unique<RecordingInspect>(log));
        drag = &addHidden(*nav, std::make_unique<RecordingDrag>(log));
        zoom = &addHidden(root->addChild<Node>("GUI_Center"), std::make_unique<RecordingCloseUp>(log));
        auto& gui = root->addChild<Node>("GUI_Buttons");
        bar = &addHidden(gui, std::make_unique<Node>("InvBG"));
        button = &addHidden(gui, std::make_unique<RecordingButton>(log));
        // Marks the opening as over. The hook test sets it back to 0 to see the room change it.
        root->state["BG_Tutorial_start"] = 1;
        // StubLock starts hidden, and a release is treated as a dismissal here only while the lock
        // is shown. Using show() instead of showStop() leaves the lock's call list empty, so
        // lockCalls() holds nothing but what the release caused.
        lock->show();
        nav->unlockable = true;
    }
    // Hides the node before any input can reach it, so each test shows just what it wants open.
    // The cast is sound because the node handed over is a T.
    template <typename T>
    T& addHidden(Node& parent, std::unique_ptr<T> node) {
        auto& added = static_cast<T&>(parent.addChild(std::move(node)));
        added.hide();
        return added;
    }
    // The lock's own calls that a dismissal made, in order.
    std::vector<std::string> lockCalls() const { return lock->calls; }
};

using Calls = std::vector<std::string>;

}  // namespace

TEST(WalkDismiss, TheTopicMenuClosesWithoutAChoiceAndUnlocksWithASaveExceptInTheBossFight) {
    for (const bool bossFight : {false, true}) {
        LockedWorld w;
        w.room->releasesLockOnDismissedMenu = !bossFight;  // the boss fight's hook
        w.menu->show();
        w.runner.tap({900, 1500});
        // Calls with a single string is a list of one, so any further call on another recording
        // node would fail this too.
        EXPECT_EQ(w.log, Calls{"dialogInterface.makeHiddenNoTouch"}) << bossFight;
        // The root's unlock saves and releases the lock, as at the end of every other step.
        EXPECT_EQ(w.root->unlocks, bossFight ? 0 : 1) << bossFight;
        // StubRoot::unlockScene() only counts and never touches the lock, so an entry here could
        // come only from a direct call on the lock.
        EXPECT_EQ(w.lockCalls(), Calls{}) << bossFight << ": no release that skips the save";
        EXPECT_FALSE(w.nav->unlockable);
        // The tap point lies on World's floor (x 0 to 4000, y 1000 to 1800), so it would be a
        // valid target if the release were taken as a floor tap.
        EXPECT_EQ(w.hero->position(), (Vec2{500, 1400})) << "a dismissal never walks";
    }
}

// The room's hook runs before the dismissal's own unlock, so that its save records what the hook changed
// (the tutorial's opening is over); the tutorial's rule itself is tested on the real room.
TEST(WalkDismiss, TheRoomsDismissalHookRunsBeforeTheSave) {
    LockedWorld w;
    w.root->state["BG_Tutorial_start"] = 0;
    // With -1 as the start, a hook that never ran can be told from one that ran before any unlock,
    // which leaves 0.
    int unlocksBeforeHook = -1;
    w.room->onMenuDismissed = [&] {
        unlocksBeforeHook = w.root->unlocks;
        w.root->state["BG_Tutorial_start"] = 1;
    };
    w.menu->show();
    w.runner.tap({900, 1500});
    EXPECT_EQ(unlocksBeforeHook, 0);
    // The round brackets mean one element of value 1. Had the unlock come before the hook, the
    // recorded value would be 0.
    EXPECT_EQ(w.root->tutorialStartAtUnlocks, (std::vector<engine::Variant>(1, engine::Variant(1))));
    w.menu->show();
    // The first dismissal used up the permission, so without this the second tap would close
    // nothing.
    w.nav->unlockable = true;
    w.runner.tap({900, 1500});
    EXPECT_EQ(w.root->unlocks, 2) << "each dismissal unlocks once";
}

// Kind 1 also gets the release itself, kind 10 hands over to the room through startAfterZoom(10),
// and neither touches the lock. Kinds 2 and 11 just close and ask for the delayed release.
TEST(WalkDismiss, EachCloseUpKindClosesItsOwnWay) {
    struct Case {
        int kind;
        Calls zoomCalls;
        Calls lockCalls;
        std::vector<int> afterZoom;
    } cases[] = {
        {1, {"ZoomBG.deactivate", "ZoomBG.onButtonRelease"}, {}, {}},  // the how-to-play pages turn
        {10, {"ZoomBG.deactivate"}, {}, {10}},                         // the love letter goes on in the room
        {2, {"ZoomBG.deactivate"}, {"hideStop"}, {}},                  // a painting: play goes on
        {11, {"ZoomBG.deactivate"}, {"hideStop"}, {}},
    };
    for (const auto& c : cases) {
        LockedWorld w;
        w.zoom->whatZoom = c.kind;
        w.zoom->show();
        w.runner.tap({900, 1500});
        EXPECT_EQ(w.log, c.zoomCalls) << c.kind;
        EXPECT_EQ(w.lockCalls(), c.lockCalls) << c.kind;
        EXPECT_EQ(w.room->afterZoom, c.afterZoom) << c.kind;
    }
}

TEST(WalkDismiss, ACloseUpStillOpeningStaysAndTheReleaseUsesUpThePermission) {
    LockedWorld w;
    w.zoom->_animDone = false;
    w.zoom->show();
    w.runner.tap({900, 1500});
    EXPECT_TRUE(w.log.empty());
    EXPECT_TRUE(w.zoom->isVisible());
    EXPECT_FALSE(w.nav->unlockable);
    // Now the view could close, so the only thing that can hold back the second tap is the spent
    // permission.
    w.zoom->_animDone = true;
    w.runner.tap({900, 1500});
    EXPECT_TRUE(w.log.empty()) << "no permission until the view gives it again";
}

// Three releases at the same point: the first is blocked, the second closes the line, the third
// closes the inventory.
TEST(WalkDismiss, TheInspectBlockerHoldsEveryDismissalAndTheNextReleasesGoLineThenInventory) {
    LockedWorld w;
    w.bar->show();
    w.inspect->show();
    w.nav->inspectBlocker = true;
    w.runner.tap({900, 1500});
    EXPECT_TRUE(w.log.empty());
    EXPECT_TRUE(w.nav->unlockable) << "a blocked release does not use up the permission";

    w.nav->inspectBlocker = false;
    w.runner.tap({900, 1500});
    EXPECT_EQ(w.log, (Calls{"dialogframe_Inspect.hideMe", "InventoryButton.stopInspectAnimation",
                            "InventoryButton.resetInvButton"}));
    EXPECT_TRUE(w.bar->isVisible()) << "the inventory stays open";
    EXPECT_TRUE(w.nav->unlockable) << "so that the next release closes it";

    // Only the node log is cleared. The lock's list still covers all three releases, so the check
    // below also shows that the first two made no lock calls.
    w.log.clear();
    w.runner.tap({900, 1500});
    EXPECT_EQ(w.log, Calls{"InvSlotDrag.deactivate"});
    EXPECT_EQ(w.lockCalls(), (Calls{"hideInv", "hideStop"}));
    EXPECT_TRUE(w.nav->specialUnlock) << "a hotspot under this release may still walk the hero";
    EXPECT_FALSE(w.nav->sentPosition.has_value());
    EXPECT_EQ(w.nav->storedMousePosition, (Vec2{900, 1500}));
}

TEST(WalkDismiss, ClosingTheInventoryRightAfterAnArrivalInPlaceReleasesAtOnce) {
    LockedWorld w;
    w.bar->show();
    // The one difference from an ordinary closing: the lock is asked for instantHideStop(), where
    // hideStop() would start the 0.3 second timer first.
    w.nav->arrivedAtLocation = true;
    w.runner.tap({900, 1500});
    EXPECT_EQ(w.lockCalls(), (Calls{"hideInv", "instantHideStop"}));
}

TEST(WalkDismiss, ReleasingADraggedItemClosesTheInventoryUnlocksAndDropsIt) {
    LockedWorld w;
    w.drag->show();
    // The events are built by hand and passed straight to the controller, because the test has to
    // read the handled flag of the release afterwards.
    engine::InputEvent release = engine::InputEvent::release({900, 1500});
    engine::InputEvent press = engine::InputEvent::press({900, 1500});
    w.nav->pointerInput(press);
    w.nav->pointerInput(release);
    EXPECT_TRUE(release.handled) << "the drop goes to no hotspot as a tap";
    EXPECT_EQ(w.lockCalls(), Calls{"hideInvAndUnlock"});
    EXPECT_EQ(w.log, Calls{"InvSlotDrag.deactivate"});
    // True at once because the stub's hideInvAndUnlock() releases directly, with no timer to wait
    // for.
    EXPECT_FALSE(w.lock->isVisible());
}

// The release that drops a carried item is the drop, whatever else it could have been: the end of a
// reveal, or a floor tap when the lock has already gone. The drag proxy alone hands the item over.
TEST(WalkDismiss, ADraggedItemIsDroppedAlsoWhenTheReleaseEndsARevealOrFindsNoLock) {
    struct Case {
        const char* what;
        bool revealRuns, lockShown;
    };
    // The fourth combination, no reveal and a shown lock, is the test above.
    for (const Case& c : {Case{"a reveal runs", true, true}, Case{"the lock is gone", false, false},
                          Case{"both", true, false}}) {
        LockedWorld w;
        w.drag->show();
        w.nav->tapActive = c.revealRuns;
        // Sets the visibility directly, so no lock step is recorded and no timer is started.
        w.lock->setVisible(c.lockShown);
        engine::InputEvent press = engine::InputEvent::press({900, 1500});
        engine::InputEvent release = engine::InputEvent::release({900, 1500});
        w.nav->pointerInput(press);
        w.nav->pointerInput(release);
        EXPECT_TRUE(release.handled) << c.what << ": the drop goes to no hotspot as a tap";
        EXPECT_EQ(w.log, Calls{"InvSlotDrag.deactivate"}) << c.what;
        EXPECT_FALSE(w.nav->tapActive) << c.what;
        EXPECT_FALSE(w.lock->isVisible()) << c.what;
        // A walk would need time to show, so the clock runs on for a second before the position is
        // compared with the starting point.
        w.runner.run(1.0);
        EXPECT_EQ(w.hero->position(), (Vec2{500, 1400})) << c.what << ": no walk to the floor under the drop";
    }
}

/*
 * Puts hotspots into a small walkable room and checks what taps, long presses and dragged items
 * make them do. A pointer event goes to the walk controller first and reaches a hotspot only if it
 * is still unhandled. The root's state record, keyed by unique name, picks the story of a hotspot,
 * and state 10 takes the hotspot away. A tap on a walk-to hotspot sends the hero to its stand
 * point and the step runs on arrival, so tests advance the runner before they compare room->steps;
 * a step that needs no walk is there right after the tap. Stubs for the drag proxy, topic menu,
 * marker and room record the calls they get.
 */
#include <gtest/gtest.h>

#include "game/interaction/hotspot.h"
#include "game/interaction/inventory/drag_proxy.h"

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/sprite.h"
#include "engine/canvas/touch_area.h"
#include "game/interaction/reveal_marker.h"
#include "game/interaction/topic_menu/topic_menu.h"
#include "walk_fixture.h"

using engine::InputEvent;
using engine::Node;
using engine::Rect;
using engine::Variant;
using engine::Vec2;
using walktest::World;

namespace {

// Takes the place of the drag proxy and records what hotspots tell it. It starts hidden, which
// means that no item is being dragged, so a test that needs a drag calls show() first. The empty
// ready() keeps the base class's own from running.
class StubDrag : public game::InventoryDragProxy {
    ENGINE_CLASS(StubDrag)
  public:
    StubDrag() : InventoryDragProxy("InvSlotDrag") { hide(); }
    int deactivated = 0;
    bool handsOver = false;            // the real proxy's deactivation: the item goes to the hotspot under it
    std::vector<std::string> reports;  // what hotspots told it of the item over them
    Variant currentClicker;
    // Counts each call before anything else. With handsOver set, the base class then runs and may
    // call back into the hotspot; without it the proxy is only hidden, so a test sees the
    // hotspot's side alone.
    void deactivate() override {
        ++deactivated;
        if (handsOver)
            InventoryDragProxy::deactivate();
        else
            hide();
    }
    // The three report calls write to one list with different first words, so a test can compare
    // which calls came, with what names and in what order.
    void insideAreaSendData(const std::string& name, const std::string& uniqueName) override {
        reports.push_back("inside " + name + " " + uniqueName);
    }
    void insideAreaSendDataUniqueName(const std::string& uniqueName) override {
        reports.push_back("unique " + uniqueName);
    }
    void outsideAreaSendData(const std::string& name) override { reports.push_back("outside " + name); }

  protected:
    void ready() override {}
};

const engine::ClassInfo& StubDrag::staticClassInfo() {
    // Registering currentClicker makes it reachable by name. The setter stores the value on the
    // stub, where the hover test reads which hotspot put itself there.
    static const engine::ClassInfo info =
        engine::ClassInfo::make<StubDrag, game::InventoryDragProxy>("StubDrag", [](engine::ClassInfo& c) {
            c.property(
                "currentClicker", +[](const StubDrag& d) { return d.currentClicker; },
                +[](StubDrag& d, Variant v) { d.currentClicker = std::move(v); });
        });
    return info;
}

// The room with hotspots; pointer events go to the walk controller first and then to the
// hotspot whose rectangle holds the point, as the engine's routing does.
struct HotspotWorld : World {
    StubDrag* drag;
    // Searched in the order the hotspots were added, and the first visible one that holds the
    // point wins. The nodes belong to the room, so the pointers are good only while their hotspots
    // stay in it.
    std::vector<std::pair<Rect, Node*>> areas;

    HotspotWorld() {
        drag = &static_cast<StubDrag&>(nav->addChild(std::make_unique<StubDrag>()));
        // The lambda keeps a pointer to this world, so a HotspotWorld has to stay at the place
        // where it was built.
        tree.setInputRouter([this](InputEvent& e) {
            tree.deliverUnhandledInput(e);
            // The walk controller may use an event up, for instance a release that only ends a
            // reveal. Without this return the hotspot under the finger would act on the same
            // release.
            if (e.handled) return;
            for (auto& [rect, node] : areas) {
                // A hidden hotspot does not block its place: the search goes on to the next area,
                // and without one the event stays a plain floor tap.
                if (!rect.contains(e.position) || !node->isVisible()) continue;
                if (auto* walkTo = dynamic_cast<game::ItemTouch*>(node)) walkTo->areaPointer(e);
                if (auto* noWalk = dynamic_cast<game::ItemTouchAway*>(node)) noWalk->areaPointer(e);
                return;
            }
        });
    }

    // Position, stories and children are all set before the hotspot enters the room, because it
    // takes its unique name and state on entering. A test that wants a starting state therefore
    // writes it to root->state before calling add.
    template <typename T>
    T& add(const std::string& name, Vec2 at, Vec2 stand, std::array<long long, 5> stories) {
        auto spot = std::make_unique<T>(name);
        spot->setPosition(at);
        spot->stories = stories;
        auto& pos = spot->template addChild<engine::Node2D>("movepos");
        // movepos is a child, so its position is relative to the hotspot: a hotspot at (1500,
        // 1300) with the stand point (1500, 1400) gets (0, 100).
        pos.setPosition(stand - at);
        spot->template addChild<engine::Node2D>("area2");
        T& placed = static_cast<T&>(room->addChild(std::move(spot)));
        // The touch area is a square of 100 units centred on the hotspot. At (1500, 1300) it
        // covers x from 1450 to 1550 and y from 1250 to 1350.
        areas.push_back({Rect{at - Vec2{50, 50}, {100, 100}}, &placed});
        return placed;
    }
};

}  // namespace

TEST(Hotspot, StateComesFromTheRootByUniqueNameAndTenHidesIt) {
    HotspotWorld w;
    // Stored as a floating-point number here and as an integer further down; both have to be read
    // as a state.
    w.root->state["BG_Tutorial_knife"] = 10.0;
    auto& knife = w.add<game::ItemTouch>("knife", {1500, 1300}, {1500, 1400}, {6010, 6011, 0, 0, 0});
    EXPECT_EQ(knife.uniqueName, "BG_Tutorial_knife");
    EXPECT_FALSE(knife.isVisible());
    // The router passes over the hidden knife, so the hero ends at the tapped point and not at the
    // stand point (1500, 1400).
    w.runner.tap({1500, 1300});
    w.runner.run(3.0);
    EXPECT_TRUE(w.room->steps.empty()) << "a gone hotspot runs nothing";
    EXPECT_EQ(w.hero->position(), (Vec2{1500, 1300})) << "the tap walks to the floor point";
    w.root->state["BG_Tutorial_knife"] = 1;
    // Reads the record again. State 1 is not the gone state, so the knife comes back and
    // variableNR follows.
    knife.loadState();
    EXPECT_TRUE(knife.isVisible());
    EXPECT_EQ(knife.variableNR, 1) << "an item dropped on it now meets its new state";
}

TEST(Hotspot, TapPutsTheStateRowInTheSpeechFrameAndTheArrivalRunsIt) {
    HotspotWorld w;
    w.root->state["BG_Tutorial_painting"] = 1;
    // The state is the index into the stories, so 1 picks 6050. That row waits in the speech frame
    // from the tap on, and on arrival it is shown and run as 50.
    w.add<game::ItemTouch>("painting", {1500, 1100}, {1500, 1400}, {6001, 6050, 0, 0, 0});
    w.runner.tap({1500, 1100});
    EXPECT_EQ(w.speech->row, 6050);
    w.runner.run(3.0);
    EXPECT_EQ(w.hero->position(), (Vec2{1500, 1400}));
    EXPECT_EQ(w.speech->shown, std::vector<long long>{50});
    EXPECT_EQ(w.room->steps, std::vector<long long>{50});
}

TEST(Hotspot, WithoutARootVariableTheConfiguredStateChoosesTheStory) {
    HotspotWorld w;
    auto& spot = w.add<game::ItemTouch>("thing", {900, 1100}, {900, 1400}, {4001, 4002, 4003, 0, 0});
    // The root has no entry for this hotspot, so the configured 2 stays in force and picks
    // stories[2], which is 4003.
    spot.variableNR = 2;
    w.runner.tap({900, 1100});
    w.runner.run(3.0);
    EXPECT_EQ(w.room->steps, std::vector<long long>{4003});
}

TEST(Hotspot, TapThatEndsTheRevealOnlyEndsIt) {
    HotspotWorld w;
    w.add<game::ItemTouch>("thing", {900, 1100}, {900, 1400}, {4001, 0, 0, 0, 0});
    w.runner.press({900, 1100});
    // Holding for 0.6 seconds is enough to turn the press into a reveal. The assert after it
    // matters, since without an active reveal the release would be an ordinary tap and the checks
    // below would test something else.
    w.runner.run(0.6);
    ASSERT_TRUE(w.nav->tapActive);
    w.runner.release({900, 1100});
    w.runner.run(3.0);
    EXPECT_FALSE(w.nav->tapActive);
    EXPECT_TRUE(w.room->steps.empty());
    EXPECT_EQ(w.hero->position(), (Vec2{500, 1400}));
}

TEST(Hotspot, ALongPressFromAHotspotEndsWhereverTheFingerLifts) {
    HotspotWorld w;
    w.add<game::ItemTouch>("thing", {900, 1100}, {900, 1400}, {4001, 0, 0, 0, 0});
    w.runner.press({900, 1100});
    w.runner.run(0.6);
    ASSERT_TRUE(w.nav->tapActive);
    w.runner.release({2500, 1500});  // off the hotspot, on the floor
    w.runner.run(3.0);
    // No hotspot lies under the point of release, so the end of the reveal cannot depend on one
    // receiving the event.
    EXPECT_FALSE(w.nav->tapActive);
    EXPECT_TRUE(w.room->steps.empty());
    EXPECT_EQ(w.hero->position(), (Vec2{500, 1400})) << "the release only ends the reveal";
    // The next tap on the floor walks again.
    w.runner.tap({2500, 1500});
    w.runner.run(5.0);
    EXPECT_EQ(w.hero->position(), (Vec2{2500, 1500}));
}

TEST(Hotspot, LockedTapsAreIgnoredExceptRightAfterTheInventoryCloses) {
    // The prefix "Entre_" marks an exit. After the inventory closes, the walk-to hotspot sends the
    // hero to its stand point and runs its step, while the exit does neither here.
    struct Case {
        const char* hotspot;
        bool heroWalks;
    } cases[] = {{"thing", true}, {"Entre_Door", false}};
    for (const auto& c : cases) {
        HotspotWorld w;
        w.add<game::ItemTouch>(c.hotspot, {900, 1100}, {900, 1400}, {4001, 0, 0, 0, 0});
        // The lock is shown while unlockable is not set, which is how a line on screen looks to
        // the walk controller. The tap is dropped.
        w.lock->show();
        w.runner.tap({900, 1100});
        w.runner.run(3.0);
        EXPECT_TRUE(w.room->steps.empty()) << "a line is showing: nothing";

        // The inventory is open: this release closes it, then reaches the hotspot.
        auto& gui = w.root->addChild<Node>("GUI_Buttons");
        gui.addChild<Node>("InvBG");
        // Tells the walk controller that the present lock is one a release may lift. The lock
        // itself is still showing from the first half of the case.
        w.nav->unlockable = true;
        w.runner.tap({900, 1100});
        w.runner.run(3.0);
        // Compares two truth values: the hero has to be at the stand point exactly when the case
        // says that he walks.
        EXPECT_EQ(w.hero->position() == (Vec2{900, 1400}), c.heroWalks) << c.hotspot;
        EXPECT_EQ(w.room->steps.size(), c.heroWalks ? 1u : 0u) << c.hotspot;
        // An exit releases the lock itself; a walk-to hotspot's step holds it.
        EXPECT_EQ(w.lock->isVisible(), c.heroWalks) << c.hotspot;
        // Lifting the inventory's lock accounts for one call in both cases, and the exit's own
        // release for the second.
        EXPECT_EQ(std::ranges::count(w.lock->calls, "hideStop"), c.heroWalks ? 1 : 2) << c.hotspot;
    }
}

TEST(Hotspot, HeroAlreadyThereRunsTheStepAtOnceAndAwayActsInPlace) {
    HotspotWorld w;
    w.add<game::ItemTouch>("here", {500, 1100}, {500, 1400}, {4004, 0, 0, 0, 0});
    w.runner.tap({500, 1100});
    // No time passes between the tap and this check. The hero starts at (500, 1400), which is the
    // stand point, so the step has to run within the tap itself.
    EXPECT_EQ(w.room->steps, std::vector<long long>{4004});

    HotspotWorld a;
    auto& far = a.add<game::ItemTouch>("far", {200, 1100}, {200, 1400}, {4005, 0, 0, 0, 0});
    far.away = true;
    // He looks right to begin with, so that the turn can be seen. The hotspot at x 200 is left of
    // him at x 500, and a facing of 1.0 means left.
    a.hero->lookRight = true;
    a.runner.tap({200, 1100});
    EXPECT_EQ(a.room->steps, std::vector<long long>{4005});
    EXPECT_EQ(a.hero->position(), (Vec2{500, 1400})) << "no walk";
    EXPECT_EQ(a.hero->facing(), 1.0) << "the hotspot is left of him: he looks left";
}

TEST(Hotspot, ItemUseByTableAndStockRemarks) {
    struct Case {
        int state;
        std::vector<long long> steps;
        bool stockRemark;
    } cases[] = {{0, {414}, false}, {1, {4002}, false}, {2, {}, true}};
    for (const auto& c : cases) {
        HotspotWorld w;
        w.root->state["BG_Tutorial_dog"] = c.state;
        auto& dog = w.add<game::ItemTouch>("dog", {1500, 1100}, {1500, 1400}, {0, 0, 0, 0, 0});
        dog.uniqueId = 866;
        // The item has to be named before objectIsUsed, which looks up the pair of hotspot and
        // item in the current state.
        dog._pickUpInfoFromDrag(84);
        dog.objectIsUsed();
        if (c.stockRemark) {
            // The remark is drawn at random, so only its range of 1 to 10 can be checked. The row
            // is in the frame at once, while its step follows after the walk.
            EXPECT_GE(w.speech->row, 1);
            EXPECT_LE(w.speech->row, 10);
        }
        w.runner.run(3.0);
        if (c.stockRemark)
            EXPECT_EQ(w.room->steps.size(), 1u);
        else
            EXPECT_EQ(w.room->steps, c.steps) << "state " << c.state;
    }
}

TEST(Hotspot, StockRemarksAreEvenlySpread) {
    HotspotWorld w;
    w.root->state["BG_Tutorial_dog"] = 2;
    auto& dog = w.add<game::ItemTouch>("dog", {1500, 1100}, {1500, 1400}, {0, 0, 0, 0, 0});
    dog.uniqueId = 866;
    // Indexed directly by row number. Rows run from 1 to 10, so there are eleven places and the
    // one at 0 is not looked at.
    std::array<int, 11> seen{};
    for (int i = 0; i < 2000; ++i) {
        // The item is handed over again in every round, since a use spends it.
        dog._pickUpInfoFromDrag(84);
        dog.objectIsUsed();
        ++seen[static_cast<std::size_t>(w.speech->row)];
        w.nav->setProcess(false);
    }
    // 2000 draws over ten rows give 200 each on average, with a spread of about 13. A floor of 140
    // is more than four spreads below that, so chance alone hardly ever fails the test, while a
    // clearly neglected row does.
    for (int row = 1; row <= 10; ++row) EXPECT_GT(seen[static_cast<std::size_t>(row)], 140) << row;
}

TEST(Hotspot, NoWalkKindUsesItemsAtOnceOrRefusesThemWithARemark) {
    HotspotWorld w;
    auto& monster = w.add<game::ItemTouchAway>("Monster", {1500, 1100}, {1500, 1400}, {0, 0, 0, 0, 0});
    monster.uniqueId = 866;
    w.root->state["BG_Tutorial_Monster"] = 1;
    // The state was written after the hotspot entered the room, so it has to be read again before
    // the item is used.
    monster.recalculateVariableNR();
    monster._pickUpInfoFromDrag(84);
    w.drag->show();
    monster.objectIsUsed();
    // Nothing is advanced between the use and this check. The no-walk kind runs 4002 at once,
    // though the walk-to kind is given time to arrive before the same step is compared.
    EXPECT_EQ(w.room->steps, std::vector<long long>{4002}) << "at once, whatever the value";
    EXPECT_EQ(w.drag->deactivated, 1);
    monster._pickUpInfoFromDrag(55);
    monster.objectIsUsed();
    ASSERT_EQ(w.room->steps.size(), 2u) << "no entry: a stock remark where the hero stands";
    EXPECT_GE(w.room->steps.back(), 1);
    EXPECT_LE(w.room->steps.back(), 10);
    // The refused item ends the drag too, so the count goes up for both uses.
    EXPECT_EQ(w.drag->deactivated, 2);
}

// One drop, one use: whichever reaches the item first, the hotspot's own release or the drag proxy's
// hand-over, the other finds it used, and the release that reaches the hotspot's area after it too.
TEST(Hotspot, ADropOnTheNoWalkKindIsUsedOnceWhicheverCallComesFirst) {
    for (const bool hotspotFirst : {true, false}) {
        SCOPED_TRACE(hotspotFirst ? "the hotspot's own call first" : "the proxy's hand-over first");
        HotspotWorld w;
        // deactivate() now runs the real hand-over. A use by the hotspot also ends the drag, so
        // with the hotspot first the hand-over comes while that use is still going on, and it must
        // not run the step again.
        w.drag->handsOver = true;
        auto& monster = w.add<game::ItemTouchAway>("Monster", {1500, 1100}, {1500, 1400}, {0, 0, 0, 0, 0});
        monster.uniqueId = 866;
        w.root->state["BG_Tutorial_Monster"] = 1;
        monster.recalculateVariableNR();
        // What the hand-over reads to find its target: the item as text, one area under it and
        // that hotspot's name. The item is the same 84 that the hotspot is told directly below.
        w.drag->set("textureValue", std::string("84"));
        w.drag->set("areasNR", 1);
        w.drag->set("insideItemTouch", std::string("Monster"));
        w.drag->show();
        monster._pickUpInfoFromDrag(84);
        monster.activeClicker = true;
        if (hotspotFirst)
            monster.objectIsUsed();
        else
            w.drag->deactivate();
        InputEvent release = InputEvent::pointer(InputEvent::Kind::PointerRelease, {1500, 1100});
        // Calls the hotspot directly with the release that follows the drop, past the router. It
        // must add no second step, because the item is already used.
        monster.areaPointer(release);
        EXPECT_EQ(w.room->steps, std::vector<long long>{4002});
        EXPECT_FALSE(w.drag->isVisible()) << "the drop has ended";
    }
}

TEST(Hotspot, AStaleItemFlagDoesNotReplayAnOldRow) {
    HotspotWorld w;
    auto& spot = w.add<game::ItemTouch>("thing", {900, 1100}, {900, 1400}, {4001, 0, 0, 0, 0});
    spot.activeClicker = true;  // an item passed over it earlier; no drag runs now
    // An old row left in the speech frame. The drag proxy is hidden, so the flag alone must not
    // make the tap count as an item use; the step has to be the hotspot's own 4001, not something
    // from this row.
    w.speech->row = 6099;
    w.runner.tap({900, 1100});
    w.runner.run(3.0);
    EXPECT_EQ(w.room->steps, std::vector<long long>{4001});
}

namespace {

class StubMenu : public game::TopicMenu {
    ENGINE_CLASS(StubMenu)
  public:
    StubMenu() : TopicMenu("dialogInterface") {}
    int closedWithoutChoice = 0;
    // Counts how often the menu is closed without a choice. A hotspot tap that arrives while the
    // menu is open leads here, which is how the button test notices a second run.
    void makeHiddenNoTouch() override {
        ++closedWithoutChoice;
        hide();
    }

  protected:
    void ready() override {}
};

const engine::ClassInfo& StubMenu::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<StubMenu, game::TopicMenu>("StubMenu", [](engine::ClassInfo&) {});
    return info;
}

// The inventory bar as the walk controller sees it: a node that is shown while the inventory is open.
Node& openInventory(HotspotWorld& w) {
    // Finds the two nodes before adding them, so a test may call this again without getting a
    // second bar under the same name.
    Node* gui = w.root->findChild("GUI_Buttons");
    if (!gui) gui = &w.root->addChild<Node>("GUI_Buttons");
    Node* bar = gui->findChild("InvBG");
    if (!bar) bar = &gui->addChild<Node>("InvBG");
    bar->show();
    w.lock->show();
    // An open inventory is three things together: the bar visible, the lock showing and unlockable
    // set. With the lock but without unlockable, a tap would be ignored as it is during a line.
    w.nav->unlockable = true;
    return *bar;
}

}  // namespace

TEST(Hotspot, ItRunsAgainWhereTheHeroStandsAfterAFloorTapClosedTheInventory) {
    HotspotWorld w;
    w.add<game::ItemTouch>("chest", {900, 1100}, {900, 1400}, {4001, 0, 0, 0, 0});
    w.runner.tap({900, 1100});
    w.runner.run(3.0);
    ASSERT_EQ(w.room->steps, std::vector<long long>{4001});
    w.lock->hide();  // the room ended its step

    Node& bar = openInventory(w);
    w.runner.tap({1500, 1600});  // on the floor: only closes the inventory
    // The bar is a plain node with no behaviour of its own, so the test hides it as the inventory
    // would.
    bar.hide();
    // The lock goes away after a delay, so time has to pass before the check that it is hidden.
    w.runner.run(1.0);
    ASSERT_FALSE(w.lock->isVisible());
    ASSERT_EQ(w.hero->position(), (Vec2{900, 1400})) << "closing the inventory does not walk";

    w.runner.tap({900, 1100});
    // Checked with no time advanced. The floor tap left the hero on the stand point, so there is
    // no arrival to wait for and the second step has to run within the tap.
    EXPECT_EQ(w.room->steps, (std::vector<long long>{4001, 4001})) << "the hero stands on its stand point";
}

TEST(Hotspot, ClosingTheInventoryOnAHotspotKeepsInputLockedThroughItsStep) {
    HotspotWorld w;
    w.add<game::ItemTouch>("shelf", {600, 1100}, {600, 1400}, {4001, 0, 0, 0, 0});
    openInventory(w);
    w.runner.tap({600, 1100});  // closes the inventory and walks 100 units, shorter than the lock's delay
    w.runner.run(1.0);
    EXPECT_EQ(w.room->steps, std::vector<long long>{4001});
    EXPECT_TRUE(w.lock->isVisible()) << "the step holds the lock until the room releases it";
    // Closing the inventory starts a delayed release of the lock, and the hero arrives before it
    // is due. The step has to cancel it, or the lock would open in the middle of the step.
    EXPECT_FALSE(w.lock->releasePending());
}

TEST(Hotspot, AnItemValueUpToFourThousandActsAtOnceWithoutAWalk) {
    HotspotWorld w;
    w.root->everyItemGives = 4000;  // the edge: no room action of the table is this low
    auto& dog = w.add<game::ItemTouch>("dog", {1500, 1100}, {1500, 1400}, {0, 0, 0, 0, 0});
    w.speech->row = 6099;  // whatever the frame held before
    dog._pickUpInfoFromDrag(84);
    dog.objectIsUsed();
    // Long enough for a mistaken walk to the stand point to show in the hero's position, and for a
    // late second step to reach the list.
    w.runner.run(4.0);
    EXPECT_EQ(w.room->steps, std::vector<long long>{4000});
    EXPECT_TRUE(w.speech->shown.empty()) << "no stale row replayed";
    EXPECT_EQ(w.hero->position(), (Vec2{500, 1400})) << "no walk";
    EXPECT_FALSE(dog.activeClicker);
}

TEST(Hotspot, NoWalkButtonsConnectedInTheSceneRunTheirTapOnce) {
    for (const char* button : {"TouchButton", "TouchButtonBig"}) {
        HotspotWorld w;
        auto& menu = static_cast<StubMenu&>(w.nav->addChild(std::make_unique<StubMenu>()));
        menu.show();  // stands for the topic menu that this tap's step opens
        // Built by hand instead of with add, because the button has to sit below area2 and its
        // shape before the hotspot enters the room.
        auto spot = std::make_unique<game::ItemTouchAway>("Monster");
        spot->stories = {4005, 0, 0, 0, 0};
        auto& shape = spot->addChild<engine::Node2D>("area2").addChild<engine::Node2D>("shape");
        auto& tapButton = shape.addChild<engine::TouchArea>(button);
        // As a scene connects it: the button's event to the handler of its own name.
        tapButton.connect("released", *spot, Node::handlerName(button, "released"));
        w.room->addChild(std::move(spot));

        // One signal has to give one step. If the hotspot also connected the button by itself, the
        // tap would run twice, and the second run would find the menu open and close it.
        tapButton.emitSignal("released");
        EXPECT_EQ(w.room->steps, std::vector<long long>{4005}) << button;
        EXPECT_EQ(menu.closedWithoutChoice, 0) << button << ": a second run would close the menu";
    }
}

namespace {

// The long-press marker: remembers the picture it was given.
class StubMarker : public game::RevealMarker {
    ENGINE_CLASS(StubMarker)
  public:
    StubMarker() : RevealMarker("Tap") {}
    std::vector<std::string> pictures;
    // Keeps each picture instead of the last one only, so the length of the list also tells how
    // often the marker was set.
    void changeImg(const std::string& kind) override { pictures.push_back(kind); }

  protected:
    void ready() override {}
};

const engine::ClassInfo& StubMarker::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<StubMarker, game::RevealMarker>("StubMarker", [](engine::ClassInfo&) {});
    return info;
}

// A room whose own doors say whether they show the exit picture.
class DoorRoom : public walktest::StubRoom {
    ENGINE_CLASS(DoorRoom)
  public:
    std::map<std::string, bool> exitMarkers;
    // No value means that the room has no opinion and the hotspot's name decides. That differs
    // from false, which takes the exit picture away even from a name with "Entre_".
    std::optional<bool> showsExitMarker(const std::string& hotspot) const override {
        const auto it = exitMarkers.find(hotspot);
        return it == exitMarkers.end() ? std::nullopt : std::optional<bool>(it->second);
    }
};

const engine::ClassInfo& DoorRoom::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<DoorRoom, walktest::StubRoom>("DoorRoom", [](engine::ClassInfo&) {});
    return info;
}

}  // namespace

TEST(Hotspot, TheRevealMarkerShowsTheExitPictureForExitsAndWhereTheRoomSaysSo) {
    struct Case {
        const char* hotspot;
        std::optional<bool> roomSays;
        const char* picture;
    } cases[] = {
        {"Entre_Door", std::nullopt, "Entre"},
        {"vase", std::nullopt, "NotEntre"},
        {"strange_door", true, "Entre"},
        {"Entre_Boarded", false, "NotEntre"},
    };
    for (const auto& c : cases) {
        World w;
        // The room script is replaced by one that knows its doors.
        Node* roomNode = w.room->parent();
        // queueFree leaves the old room in the tree until the tree advances, so it gives up its
        // name first. After advance(0.0) the pointer w.room is no longer good, and the test goes
        // on with doorRoom.
        w.room->setName("BG_Old");
        w.room->queueFree();
        auto room = std::make_unique<DoorRoom>();
        // The answers have to be in place before the hotspot is added, because the marker gets its
        // picture while the hotspot enters the room.
        if (c.roomSays) room->exitMarkers[c.hotspot] = *c.roomSays;
        auto& doorRoom = static_cast<DoorRoom&>(roomNode->addChild(std::move(room)));
        w.tree.advance(0.0);

        auto spot = std::make_unique<game::ItemTouch>(c.hotspot);
        auto& marker = static_cast<StubMarker&>(
            spot->addChild<engine::Node2D>("area2").addChild(std::make_unique<StubMarker>()));
        auto& placed = static_cast<game::ItemTouch&>(doorRoom.addChild(std::move(spot)));
        EXPECT_EQ(marker.pictures, std::vector<std::string>{c.picture}) << c.hotspot;

        w.root->state[placed.uniqueName] = 10;
        placed.loadState();
        // Still the one picture from entering: loadState with state 10 must not set it again.
        EXPECT_EQ(marker.pictures.size(), 1u) << "a gone hotspot's marker is left alone";
    }
}

TEST(Hotspot, PictureByStateTakesTheStatesPictureOrTheNextLowerOne) {
    namespace fs = std::filesystem;
    // The configured state is 2 in every case. With door1 and door2 present it takes door2, with
    // door1 alone it goes down to door1, and with neither it ends at the scene's door0. A negative
    // imgChange turns the choice off, so door5 stays although door2.png exists.
    struct Case {
        std::vector<std::string> files;  // pictures the game has, beside the scene's door0.png
        int imgChange;
        const char* shown;
    } cases[] = {
        {{"door1.png", "door2.png"}, 3, "Sprites/T/door2.png"},
        {{"door1.svg"}, 3, "Sprites/T/door1.png"},  // a picture drawn as SVG serves the .png path
        {{}, 3, "Sprites/T/door0.png"},
        {{"door2.png"}, -1, "Sprites/T/door5.png"},  // no pictures by state: the scene's stays
    };
    for (const auto& c : cases) {
        // The process id keeps test runs at the same time out of each other's folder, and clearing
        // it first removes what a broken run with the same id left behind.
        const fs::path assets = fs::temp_directory_path() / ("vimble-hotspot-" + std::to_string(::getpid()));
        fs::remove_all(assets);
        fs::create_directories(assets / "Sprites/T");
        // The content is a single letter, so it is the presence of a file that chooses the path,
        // not its picture. The stream closes at the end of the statement, so the file is there
        // when the hotspot looks.
        for (const auto& f : c.files) std::ofstream(assets / "Sprites/T" / f) << "x";
        World w;
        w.tree.services().assetRoot = assets;
        auto spot = std::make_unique<game::ItemTouch>("door");
        // Differs from the 0 in the root's record on purpose: a picture chosen by the root's value
        // would be door0 in the first two cases as well.
        spot->variableNR = 2;  // the configured state
        spot->imgChange = c.imgChange;
        auto& sprite = spot->addChild<engine::Sprite>("sprite");
        sprite.setTexture(c.imgChange < 0 ? "Sprites/T/door5.png" : "Sprites/T/door0.png");
        w.root->state["BG_Tutorial_door"] = 0;  // the root's value is read only after the picture
        w.room->addChild(std::move(spot));
        EXPECT_EQ(sprite.texture(), c.shown) << c.files.size() << " files, ImgChange " << c.imgChange;
        fs::remove_all(assets);
    }
}

TEST(Hotspot, AnItemOverItIsReportedToTheDragProxyWhileTheInventoryIsClosed) {
    struct Case {
        const char* hotspot;
        bool barOpen;
        bool flagged;
        std::vector<std::string> reports;
    } cases[] = {
        {"knife", false, true, {"inside knife BG_Tutorial_knife", "unique BG_Tutorial_knife"}},
        {"Entre_Door",
         false,
         false,
         {"inside Entre_Door BG_Tutorial_Entre_Door", "unique BG_Tutorial_Entre_Door"}},
        {"knife", true, false, {}},  // the item is still over the open bar
    };
    for (const auto& c : cases) {
        HotspotWorld w;
        auto& gui = w.root->addChild<Node>("GUI_Buttons");
        // The bar node exists in each case and only its visibility differs, so it is an open bar
        // and not a present one that keeps the item from the hotspot.
        gui.addChild<Node>("InvBG").setVisible(c.barOpen);
        auto& spot = w.add<game::ItemTouch>(c.hotspot, {900, 1100}, {900, 1400}, {4001, 0, 0, 0, 0});
        w.drag->show();
        spot.areaEntered();
        // An exit reports the item like any other hotspot and sets overName, but it does not take
        // the flag.
        EXPECT_EQ(spot.activeClicker, c.flagged) << c.hotspot;
        EXPECT_EQ(w.drag->reports, c.reports) << c.hotspot;
        EXPECT_EQ(spot.overName.has_value(), !c.barOpen) << c.hotspot;
    }

    // This world has no inventory nodes at all, and the hotspot has to treat the missing bar as a
    // closed one.
    HotspotWorld w;
    auto& knife = w.add<game::ItemTouch>("knife", {900, 1100}, {900, 1400}, {4001, 0, 0, 0, 0});
    w.drag->show();
    knife.areaEntered();
    w.runner.motion({900, 1100});
    w.tree.advance(0.0);
    EXPECT_EQ(w.drag->currentClicker, Variant("knife")) << "the pointer over it names it to the drag proxy";
    // Dropping the reports made on entering leaves only what areaExited sends.
    w.drag->reports.clear();
    knife.areaExited();
    EXPECT_FALSE(knife.activeClicker);
    EXPECT_EQ(w.drag->reports, std::vector<std::string>{"outside knife"});

    knife.areaEntered();
    // With the proxy hidden there is no drag, so leaving the area keeps the flag that entering has
    // just set.
    w.drag->hide();
    knife.areaExited();
    EXPECT_TRUE(knife.activeClicker) << "only an exit while the item is dragged clears the flag";

    // Only the record changes and loadState is not called, so areaEntered has to notice the 10 by
    // itself.
    w.root->state["BG_Tutorial_knife"] = 10;
    w.drag->show();
    knife.activeClicker = false;
    w.drag->reports.clear();
    knife.areaEntered();
    EXPECT_FALSE(knife.activeClicker) << "a gone hotspot takes no item";
}

/*
 * Sends pointer and action events into a scene tree and checks who hears them, in what order, and
 * who is left out. Buttons, areas and a walk receiver all lead to one shared journal: the signals
 * of the first two pass through a Listener, while the receiver writes its own entries. The order
 * of the journal's strings is therefore the order of delivery, and most tests compare it whole.
 * Tests clear the journal between rounds so that a comparison covers just the last events.
 */
#include <gtest/gtest.h>

#include "engine/canvas/area.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_layer.h"
#include "engine/canvas/collision_shape.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input_actions.h"
#include "engine/input/input_router.h"
#include "test_nodes.h"

using namespace engine;
using enginetest::Journal;

namespace {

// Stands in for the walk controller: hears what no control consumed.
class WalkReceiver : public Node2D {
    ENGINE_CLASS(WalkReceiver)
  public:
    explicit WalkReceiver(Journal* j = nullptr) : Node2D("walk"), journal(j) {
        setProcessUnhandledInput(true);
    }
    // Borrowed, not owned. Tests set it to null to keep the receiver's entries out of the journal.
    Journal* journal;
    bool consumeReleases = false;

  protected:
    void unhandledInput(InputEvent& e) override {
        // Without a journal the receiver also accepts nothing, whatever consumeReleases says.
        if (!journal) return;
        // Whatever is not a press, release or motion is written as an action with its name.
        journal->push_back(std::string("walk:") + (e.isPress()     ? "press"
                                                   : e.isRelease() ? "release"
                                                   : e.isMotion()  ? "motion"
                                                                   : "action " + e.action));
        if (consumeReleases && e.isRelease()) e.accept();
    }
};

const ClassInfo& WalkReceiver::staticClassInfo() {
    // Built once, on the first call. There is no binding function because no signal is connected
    // to this class.
    static const ClassInfo info = ClassInfo::make<WalkReceiver, Node2D>("WalkReceiver", nullptr);
    return info;
}

// Writes down every event by name it is told, as "<source>:<event>".
class Listener : public Node {
    ENGINE_CLASS(Listener)
  public:
    explicit Listener(Journal* j = nullptr) : Node("listener"), journal(j) {}
    Journal* journal;
    void heard(std::string what) {
        if (journal) journal->push_back(what);
    }
    // The signal's own argument comes first and the text bound at connect time last. An event map
    // whose type is "press", with "hotspot:input_event" bound, becomes
    // "hotspot:input_event(press)".
    void heardWith(Variant arg, std::string what) {
        heard(what + "(" + arg.toMap().at("type").toString() + ")");
    }
    void heardPath(std::string path, std::string what) { heard(what + " " + path); }
};

const ClassInfo& Listener::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<Listener, Node>("Listener", [](ClassInfo& c) {
        // These names must match the strings the tests hand to connect, since handlers are looked
        // up by name.
        c.bind("heard", &Listener::heard);
        c.bind("heardWith", &Listener::heardWith);
        c.bind("heardPath", &Listener::heardPath);
    });
    return info;
}

struct RoutingFixture : ::testing::Test {
    // Declared before the tree so that it is destroyed after it: the nodes keep its address.
    Journal journal;
    SceneTree tree;
    // The tests never call the router; building it on the tree is all they do with it, and events
    // go in through the tree.
    InputRouter router{tree};
    // The tree owns this node and the next; the fixture keeps plain pointers to them.
    Listener* listener = nullptr;
    WalkReceiver* walk = nullptr;

    void SetUp() override {
        listener = &static_cast<Listener&>(tree.root().addChild(std::make_unique<Listener>(&journal)));
        walk = &static_cast<WalkReceiver&>(tree.root().addChild(std::make_unique<WalkReceiver>(&journal)));
    }

    void listen(Node& source, const std::string& signal) {
        // The entry's text is bound to the connection, so one handler serves every source.
        source.connect(signal, *listener, "heard", {source.name() + ":" + signal});
    }

    Button& addButton(Node& parent, const std::string& name, Rect r, MouseFilter filter) {
        auto& b = parent.addChild<Button>(name);
        b.setPosition(r.position);
        b.setSize(r.size);
        b.setMouseFilter(filter);
        for (const char* s : {"button_down", "button_up", "pressed", "released"}) listen(b, s);
        return b;
    }

    Area& addArea(const std::string& name, Rect r) {
        auto& a = tree.root().addChild<Area>(name);
        // An area is placed by its centre, a button by its corner. The rectangle {{0, 0}, {100,
        // 100}} puts the area at (50, 50).
        a.setPosition(r.position + r.size / 2.0);
        auto& shape = a.addChild<CollisionShape>("shape");
        shape.setSize(r.size);
        for (const char* s : {"mouse_entered", "mouse_exited"}) listen(a, s);
        // This signal carries the event, so it needs the handler that takes an argument; the two
        // above carry none.
        a.connect("input_event", *listener, "heardWith", {name + ":input_event"});
        return a;
    }

    void send(InputEvent e) {
        tree.pushInput(std::move(e));
        // Every event gets a frame of its own, so a tap's press and release are never handled in
        // the same one.
        tree.advance(0.016);
    }
    void tap(Vec2 p) {
        send(InputEvent::press(p));
        send(InputEvent::release(p));
    }
};

TEST_F(RoutingFixture, ConsumingControlStopsTheWalkReceiverAndPassingOneDoesNot) {
    addButton(tree.root(), "stopper", {{0, 0}, {100, 100}}, MouseFilter::Stop);
    addButton(tree.root(), "passer", {{200, 0}, {100, 100}}, MouseFilter::Pass);

    tap({50, 50});
    EXPECT_EQ(journal,
              (Journal{"stopper:button_down", "stopper:button_up", "stopper:pressed", "stopper:released"}));

    journal.clear();
    tap({250, 50});
    // The button hears each event before the walk receiver does, and passing it on loses nothing.
    EXPECT_EQ(journal, (Journal{"passer:button_down", "walk:press", "passer:button_up", "passer:pressed",
                                "passer:released", "walk:release"}));
}

TEST_F(RoutingFixture, TopmostControlWinsByLayerThenZThenTreeOrder) {
    auto& layer = tree.root().addChild<CanvasLayer>("hud");
    layer.setLayer(2);
    addButton(layer, "onLayer", {{0, 0}, {100, 100}}, MouseFilter::Stop);
    auto& high = addButton(tree.root(), "highZ", {{0, 0}, {100, 100}}, MouseFilter::Stop);
    high.setZIndex(50);
    addButton(tree.root(), "later", {{0, 0}, {100, 100}}, MouseFilter::Stop);

    // Each round sends a press alone, so the journal holds one entry, naming the winner. Hiding
    // the layer and then dropping the z index to 0 takes away one advantage at a time.
    send(InputEvent::press({10, 10}));
    EXPECT_EQ(journal, (Journal{"onLayer:button_down"}));
    layer.hide();
    journal.clear();
    send(InputEvent::press({10, 10}));
    EXPECT_EQ(journal, (Journal{"highZ:button_down"}));
    high.setZIndex(0);
    journal.clear();
    send(InputEvent::press({10, 10}));
    EXPECT_EQ(journal, (Journal{"later:button_down"}));
}

TEST_F(RoutingFixture, PressAndReleaseGoToTheSameControlEvenOffIt) {
    addButton(tree.root(), "a", {{0, 0}, {100, 100}}, MouseFilter::Stop);
    addButton(tree.root(), "b", {{200, 0}, {100, 100}}, MouseFilter::Stop);

    send(InputEvent::press({50, 50}));
    send(InputEvent::motion({250, 50}));
    send(InputEvent::release({250, 50}));
    // Released off "a": no "pressed", and "b" never hears of it.
    EXPECT_EQ(journal, (Journal{"a:button_down", "a:button_up", "a:released"}));
}

TEST_F(RoutingFixture, DisabledButtonStillConsumesButTellsNothing) {
    auto& b = addButton(tree.root(), "off", {{0, 0}, {100, 100}}, MouseFilter::Stop);
    b.setDisabled(true);
    tap({50, 50});
    // The empty journal proves both halves: a tap that got past the button would have left
    // "walk:press".
    EXPECT_TRUE(journal.empty());
}

TEST_F(RoutingFixture, AreasHearTheEventAfterTheWalkReceiverUnlessItWasConsumed) {
    addArea("hotspot", {{0, 0}, {100, 100}});
    tap({50, 50});
    // No motion was sent, so the press itself made the pointer enter. The second tap below has no
    // such entry because the pointer never left.
    EXPECT_EQ(journal, (Journal{"hotspot:mouse_entered", "walk:press", "hotspot:input_event(press)",
                                "walk:release", "hotspot:input_event(release)"}));

    journal.clear();
    walk->consumeReleases = true;
    tap({50, 50});
    // The receiver took the release, so the area hears the press but not the release.
    EXPECT_EQ(journal, (Journal{"walk:press", "hotspot:input_event(press)", "walk:release"}));
}

TEST_F(RoutingFixture, MovingPointerEntersAndLeavesAreasAndAStoppingControlHidesThem) {
    addArea("left", {{0, 0}, {100, 100}});
    addArea("right", {{80, 0}, {100, 100}});  // overlaps "left" from 80 to 100
    walk->journal = nullptr;

    send(InputEvent::motion({50, 50}));
    // Areas hear motions as input events too; these are dropped to leave the entering and leaving.
    std::erase_if(journal, [](const std::string& s) { return s.ends_with("input_event(motion)"); });
    // At 90 the pointer is in both areas, at 150 in "right" alone, at 500 in neither. That is why
    // "right" is entered before "left" is exited.
    send(InputEvent::motion({90, 50}));
    send(InputEvent::motion({150, 50}));
    send(InputEvent::motion({500, 50}));
    std::erase_if(journal, [](const std::string& s) { return s.ends_with("input_event(motion)"); });
    EXPECT_EQ(journal, (Journal{"left:mouse_entered", "right:mouse_entered", "left:mouse_exited",
                                "right:mouse_exited"}));

    journal.clear();
    addButton(tree.root(), "cover", {{0, 0}, {60, 100}}, MouseFilter::Stop);
    // The point (30, 50) lies in "left" as well as under the button, so an area that saw through
    // the button would write "mouse_entered".
    send(InputEvent::motion({30, 50}));
    EXPECT_TRUE(journal.empty());
}

TEST_F(RoutingFixture, ALiftedFingerLeavesWhatItHovered) {
    addArea("spot", {{0, 0}, {100, 100}});
    walk->journal = nullptr;
    InputEvent down = InputEvent::press({50, 50});
    // The touch mark is what brings the final "mouse_exited": a lifted finger hovers nowhere,
    // while a released mouse stays where it is.
    down.touch = true;
    InputEvent up = InputEvent::release({50, 50});
    up.touch = true;
    send(down);
    send(up);
    EXPECT_EQ(journal, (Journal{"spot:mouse_entered", "spot:input_event(press)", "spot:input_event(release)",
                                "spot:mouse_exited"}));
}

TEST_F(RoutingFixture, ASecondFingerReachesNothingWhileTheFirstIsDown) {
    addButton(tree.root(), "button", {{200, 0}, {100, 100}}, MouseFilter::Stop);
    const auto finger = [](InputEvent e, int id) {
        e.touch = true;
        e.pointerId = id;
        return e;
    };
    // The first finger lands beside the button, so any button entry could only come from the
    // second.
    send(finger(InputEvent::press({50, 50}), 1));
    send(finger(InputEvent::press({250, 50}), 2));
    send(finger(InputEvent::release({250, 50}), 2));
    send(finger(InputEvent::release({50, 50}), 1));
    EXPECT_EQ(journal, (Journal{"walk:press", "walk:release"})) << "the second finger pressed something";

    journal.clear();
    // The same finger id now gets through: it was the other finger being down that kept it out,
    // not its number.
    send(finger(InputEvent::press({250, 50}), 2));
    send(finger(InputEvent::release({250, 50}), 2));
    EXPECT_EQ(journal,
              (Journal{"button:button_down", "button:button_up", "button:pressed", "button:released"}))
        << "once the first finger is up, the next one works";
}

TEST_F(RoutingFixture, AreasTellEachOtherWhenTheyOverlap) {
    auto& hotspot = addArea("hotspot", {{0, 0}, {100, 100}});
    auto& drag = addArea("drag", {{500, 0}, {20, 20}});
    hotspot.connect("area_entered", *listener, "heardPath", {"entered"});
    hotspot.connect("area_exited", *listener, "heardPath", {"exited"});
    // The moving area does not watch for others, yet "hotspot" must still notice it.
    drag.setMonitoring(false);
    tree.advance(0.016);
    journal.clear();

    // Centred at (50, 50) and 20 wide, it spans 40 to 60, well inside "hotspot".
    drag.setPosition({50, 50});
    tree.advance(0.016);
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0], "entered /root/drag");
    EXPECT_EQ(hotspot.overlappingAreas(), (VariantList{drag.path()}));

    // The overlap ends without a move: an area that can no longer be monitored counts as gone.
    drag.setMonitorable(false);
    tree.advance(0.016);
    EXPECT_EQ(journal.back(), "exited /root/drag");
}

TEST(InputActions, ChordsMatchWhateverTheSpellingOfModifiersAndEnter) {
    const InputActions actions = InputActions::defaults();
    EXPECT_EQ(actions.actionsFor("F11"), (std::vector<std::string>{"windowedMode"}));
    EXPECT_EQ(actions.actionsFor("Alt+Enter"), (std::vector<std::string>{"windowedMode"}));
    EXPECT_EQ(actions.actionsFor("Alt+Return"), (std::vector<std::string>{"windowedMode"}));
    // Enter by itself must trigger nothing; the modifier is part of the chord.
    EXPECT_TRUE(actions.actionsFor("Return").empty());
    EXPECT_EQ(InputActions::normalizeChord("Shift+Ctrl+A"), "Ctrl+Shift+A");
}

TEST_F(RoutingFixture, ActionsGoToTheUnhandledInputReceivers) {
    send(InputEvent::actionEvent("windowedMode", false));
    EXPECT_EQ(journal, (Journal{"walk:action windowedMode"}));
}

}  // namespace

/*
 * Drives the hotspot labels and the reveal markers through a simulated room and checks what ends
 * up on the screen: words, sizes, places and visibility. Each test builds its own world on the
 * shared walk fixture, feeds it pointer moves, presses or hotspot entries, lets a little time run
 * where nodes must update, and then reads the nodes back. The language and game state are set
 * before a hotspot is entered, because the label works out its words at that moment. Label tests
 * and reveal tests extend the fixture separately, each with the nodes it needs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/canvas/base_button.h"
#include "engine/canvas/camera.h"
#include "engine/canvas/canvas_layer.h"
#include "engine/canvas/label.h"
#include "engine/canvas/sprite.h"
#include "engine/core/timer.h"
#include "game/interaction/exploration_marker.h"
#include "game/interaction/reveal_marker.h"
#include "walk_fixture.h"

using engine::Vec2;
using game::ExplorationMarker;
using game::ExplorationMarkerMobile;
using game::RevealMarker;
using walktest::World;

namespace {

// Rounds to whole degrees so that a tilt stored in radians can be compared exactly with values
// such as 22 and -22.
double degrees(double radians) {
    return std::round(radians * 180.0 / std::numbers::pi);
}

// The main tree's two labels: the desktop one in a centre layer whose origin is the middle of a
// 4096 x 1892 view, the mobile one beside the hero.
struct LabelWorld : World {
    // These point at nodes created with addChild and don't own them; they are valid only while the
    // world exists.
    engine::CanvasLayer* centre;
    ExplorationMarker* desktop;
    ExplorationMarkerMobile* mobile;

    LabelWorld() {
        centre = &root->addChild<engine::CanvasLayer>("GUI_Center");
        // Half of the view's width and height, so positions inside this layer count from the
        // middle of the view.
        centre->setOffset({2048, 946});
        // The room's camera has scrolled: the centre layer stays where it is on the screen.
        auto& camera = hero->addChild<engine::Camera>("Camera");
        camera.makeCurrent();
        hero->setPosition({2600, 1400});
        desktop = &centre->addChild<ExplorationMarker>("ExplorationMarker");
        mobile = &nav->addChild<ExplorationMarkerMobile>("ExplorationMarkerMobile");
        runner.run(0.05);
    }
    // The mouse rests on a place of the view, given from its centre.
    void pointAt(Vec2 fromCentre) {
        // Turns a place relative to the centre into view coordinates: {-300, -600} becomes {1748,
        // 346}. The run that follows lets the nodes take in the new pointer place.
        runner.motion(fromCentre + Vec2{2048, 946});
        runner.run(0.05);
    }
};

}  // namespace

TEST(HotspotLabelMarker, TextAndWidthByTheLengthOfTheWords) {
    struct Case {
        int language;
        const char* key;
        const char* text;
        double width;
    };
    // The numbers at the line ends count the words with their trailing space but without the
    // [center] tags: "Go to mirror " is 13. The German text is 25, the last length that still gets
    // 1200, and 27 falls in the widest class.
    const Case kCases[] = {
        {0, "BG_Tutorial_mirror", "[center]Go to mirror [/center]", 800},                             // 13
        {0, "BG_EndingBossFight_Monster", "[center]Fly to Poppy [/center]", 800},                     // 13
        {0, "BG_CastleDungeon_message", "[center]Go to scribble on the wall [/center]", 1600},        // 27
        {1, "BG_CastleGraalDoor_Security_Gate", "[center]Gehe in die Schatzkammer [/center]", 1200},  // 25
        {6, "BG_Tutorial_mirror", "[center]idź do lustra [/center]", 800},  // counted in letters, not bytes
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.key);
        // A fresh world per case, so no hover count or earlier text carries over.
        LabelWorld w;
        w.root->state["languageSelected"] = c.language;
        w.pointAt({0, 200});  // clear of the window's edges, which would move the text in
        w.desktop->enterMouse(c.key, {860, 949}, {});
        EXPECT_EQ(w.desktop->displayText, c.text);
        const engine::Label* text = w.desktop->textLabel();
        ASSERT_TRUE(text);
        EXPECT_EQ(text->size().x, c.width);
        // The text box starts half its width to the left of the label's origin: a width of 800
        // runs from -400 to 400.
        EXPECT_EQ(text->position().x, -c.width / 2) << "centred on the label";
        EXPECT_TRUE(w.desktop->isVisible());
    }
    // Both sides of each step: up to 6 gives 400, 7 to 15 gives 800, 16 to 25 gives 1200, and from
    // 26 on it is 1600.
    const std::pair<int, double> kWidths[] = {{1, 400},   {6, 400},   {7, 800},   {15, 800},
                                              {16, 1200}, {25, 1200}, {26, 1600}, {60, 1600}};
    for (const auto& [length, width] : kWidths) EXPECT_EQ(game::labelWidthFor(length), width) << length;
}

TEST(HotspotLabelMarker, DesktopFollowsThePointerFlippedNearTheTop) {
    struct Case {
        Vec2 pointer;  // from the centre of the view
        Vec2 origin;
        double textY;
        double tilt;
    };
    // The label moves 50 towards the middle of the view. Low in the view it also rises 300, so
    // {-300, 200} gives {-250, -100} with the text at 40. Near the top it rises only 50, so {-300,
    // -600} gives {-250, -650} and the text hangs below at 260. The line's tilt changes sign with
    // the side and again with the flip.
    const Case kCases[] = {
        {{-300, -600}, {-250, -650}, 260, -22},  // left and near the top: below the pointer
        {{-300, 200}, {-250, -100}, 40, 22},
        {{300, 200}, {250, -100}, 40, -22},
        {{300, -600}, {250, -650}, 260, 22},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pointer.x);
        LabelWorld w;
        w.pointAt(c.pointer);
        w.desktop->enterMouse("BG_Tutorial_mirror", {860, 949}, {});
        w.runner.run(0.05);
        EXPECT_EQ(w.desktop->position(), c.origin);
        EXPECT_EQ(w.desktop->textLabel()->position().y, c.textY);
        EXPECT_EQ(degrees(w.desktop->line()->rotation()), c.tilt);
        // It follows the pointer while it rests on the hotspot.
        w.pointAt(c.pointer + Vec2{10, 0});
        // No new entry is made here; the pointer's move alone must shift the label by the same 10.
        // The extra brackets keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(w.desktop->position(), (c.origin + Vec2{10, 0}));
    }
}

// Run in several languages because an exit shows no words, so the language must make no
// difference. The pointer is high in the view, where an ordinary label would turn over and move
// sideways; the exit symbol keeps the pointer's x and goes from -700 to -800.
TEST(HotspotLabelMarker, ExitsShowOnlyTheSymbolAboveThePointer) {
    for (int language : {0, 1, 3, 6}) {
        LabelWorld w;
        w.root->state["languageSelected"] = language;
        w.pointAt({100, -700});
        w.desktop->enterMouse("BG_Tutorial_Entre_Door", {3550, 830}, {});
        w.runner.run(0.05);
        EXPECT_TRUE(w.desktop->isVisible());
        EXPECT_TRUE(w.desktop->exitSymbol()->isVisible());
        EXPECT_FALSE(w.desktop->textLabel()->isVisible());
        EXPECT_FALSE(w.desktop->line()->isVisible());
        EXPECT_EQ(w.desktop->position(), (Vec2{100, -800})) << "100 above the pointer, never flipped";
    }
}

// The count goes to 2 on the two entries and back to 1 on the first exit, which leaves the label
// up with the latest name. The second exit brings it to 0 and hides it. A third must not take it
// to -1, or the next entry would only bring it back to 0.
TEST(HotspotLabelMarker, CountsOverlappingHotspotsAndHidesAtOnceOnArrival) {
    LabelWorld w;
    w.desktop->enterMouse("BG_Tutorial_mirror", {}, {});
    w.desktop->enterMouse("BG_Tutorial_bag", {}, {});
    w.desktop->exitMouse();
    EXPECT_TRUE(w.desktop->isVisible()) << "still over the second hotspot";
    EXPECT_EQ(w.desktop->displayText, "[center]Go to bag [/center]");
    w.desktop->exitMouse();
    EXPECT_FALSE(w.desktop->isVisible());
    w.desktop->exitMouse();
    EXPECT_EQ(w.desktop->collisionValue, 0) << "never below 0";

    w.desktop->enterMouse("BG_Tutorial_mirror", {}, {});
    w.desktop->enterMouse("BG_Tutorial_bag", {}, {});
    // Unlike exitMouse, which takes off one hotspot, this clears the whole count at once, even
    // with two still entered.
    w.desktop->removeFromSystem("OpenInventory");
    EXPECT_FALSE(w.desktop->isVisible());
    EXPECT_EQ(w.desktop->collisionValue, 0);
}

// One world is used throughout, with an exit before each change, so a name kept from the earlier
// entry would show up as a failure. The state values are reals, which the lookup must accept just
// as it does whole numbers.
TEST(HotspotLabelMarker, NameWorkedOutAfreshForStateAndLanguage) {
    LabelWorld w;
    w.root->state["BG_CastleDungeon_ironLady"] = 0.0;  // read back from a save as a real
    w.desktop->enterMouse("BG_CastleDungeon_ironLady", {}, {});
    EXPECT_EQ(w.desktop->receivedUniqueName, "iron maiden");
    w.desktop->exitMouse();
    w.root->state["BG_CastleDungeon_ironLady"] = 1.0;
    w.desktop->enterMouse("BG_CastleDungeon_ironLady", {}, {});
    EXPECT_EQ(w.desktop->displayText, "[center]Go to piano roll [/center]");
    w.desktop->exitMouse();
    // The language is given as a real too, and the same hotspot must now be named in Swedish.
    w.root->state["languageSelected"] = 3.0;
    w.desktop->enterMouse("BG_CastleDungeon_ironLady", {}, {});
    EXPECT_EQ(w.desktop->displayText, "[center]Gå till pianorulle [/center]");
}

TEST(HotspotLabelMarker, MobileStandsAtTheHotspotUntilTheHeroArrives) {
    LabelWorld w;
    // Puts the hero to the right of the hotspot at x 300, so the label is expected on its
    // left-side layout.
    w.hero->setPosition({500, 1400});
    w.mobile->enterMouse("BG_Tutorial_mirror", {300, 900}, {20, -30});
    w.runner.run(0.05);
    EXPECT_TRUE(w.mobile->isVisible());
    // Worked out: x is 300 + 20 + 50 = 370, and y is 900 - 30 - 300 = 570.
    EXPECT_EQ(w.mobile->position(), (Vec2{370, 570})) << "label point plus offset, 50 right, 300 up";
    EXPECT_TRUE(w.mobile->leftSide);
    EXPECT_EQ(w.mobile->textLabel()->position().y, 40);
    EXPECT_FALSE(w.mobile->isProcessing()) << "placed once";

    // For the mobile label an exit is not enough to hide it; it stays in its place until
    // removeFromSystem is called.
    w.mobile->exitMouse();  // the finger lifts off the hotspot
    w.nav->moveCharacter({1500, 1400});
    w.runner.run(0.5);
    EXPECT_TRUE(w.mobile->isVisible()) << "stays while the hero walks";
    EXPECT_EQ(w.mobile->position(), (Vec2{370, 570}));
    w.mobile->removeFromSystem("Nav");
    EXPECT_FALSE(w.mobile->isVisible());

    // Right of the hero and high in the room: to the left, hanging below.
    w.mobile->enterMouse("BG_Tutorial_bag", {3000, 200}, {});
    // The offsets turn round here: 3000 - 50 = 2950 and 200 - 50 = 150, with the text at 260
    // below.
    w.runner.run(0.05);
    EXPECT_FALSE(w.mobile->leftSide);
    EXPECT_EQ(w.mobile->position(), (Vec2{2950, 150}));
    EXPECT_EQ(w.mobile->textLabel()->position().y, 260);
}

namespace {

// Hotspots with reveal markers below their areas.
struct RevealWorld : World {
    std::vector<RevealMarker*> markers;

    // Builds hotspot, area2 and Tap below each other. The two flags give the two reasons for a
    // marker to stay hidden: the hotspot itself is invisible, or the TouchButton below its area is
    // disabled.
    RevealMarker& addHotspot(const std::string& name, bool shown = true, bool buttonDisabled = false) {
        auto& spot = room->addChild<engine::Node2D>(name);
        auto& area = spot.addChild<engine::Node2D>("area2");
        if (buttonDisabled) {
            auto& shape = area.addChild<engine::Node2D>("shape");
            shape.addChild<engine::BaseButton>("TouchButton").setDisabled(true);
        }
        auto& marker = area.addChild<RevealMarker>("Tap");
        spot.setVisible(shown);
        markers.push_back(&marker);
        return marker;
    }
};

}  // namespace

TEST(RevealMarkers, ShowOneByOneDuringALongPressAndHideAtItsEnd) {
    RevealWorld w;
    RevealMarker& mirror = w.addHotspot("mirror");
    RevealMarker& bag = w.addHotspot("bag");
    RevealMarker& gone = w.addHotspot("knife", false);
    RevealMarker& disabled = w.addHotspot("plate", true, true);
    // Lets the markers start up before the press, so their delays can be checked while none is
    // showing yet.
    w.runner.run(0.02);
    for (RevealMarker* m : w.markers) {
        EXPECT_GE(m->delayTime, 0.01);
        EXPECT_LE(m->delayTime, 0.3);
        EXPECT_FALSE(m->isVisible());
    }

    w.runner.press({2500, 1500});
    std::map<RevealMarker*, double> shownAt;
    // Looks every 0.005 seconds and keeps only the first time each marker is seen. 1.2 seconds is
    // well past the latest reveal, 0.5 for the long press plus a delay of at most 0.3.
    for (double t = 0; t < 1.2; t += 0.005) {
        w.runner.run(0.005);
        for (RevealMarker* m : w.markers)
            if (m->isVisible() && !shownAt.count(m)) shownAt[m] = w.tree.time();
    }
    ASSERT_TRUE(w.nav->tapActive);
    EXPECT_FALSE(shownAt.count(&gone)) << "a gone hotspot shows no marker";
    EXPECT_FALSE(shownAt.count(&disabled)) << "a disabled tap button shows no marker";
    for (RevealMarker* m : {&mirror, &bag}) {
        ASSERT_TRUE(shownAt.count(m));
        // Takes off the 0.02 run above and 0.1 from the world's start. With a delay of 0.2 the
        // marker appears at about 0.82 on the tree's clock, which leaves 0.7, or 0.5 + 0.2. The
        // tolerance of 0.03 allows for whole frames.
        const double afterPress = shownAt[m] - 0.02 - 0.1;  // the press came after the world's first frames
        EXPECT_NEAR(afterPress, 0.5 + m->delayTime, 0.03);
    }

    // Read before the release, because hiding the marker replaces its delay.
    const double oldDelay = mirror.delayTime;
    w.runner.release({2500, 1500});
    w.runner.run(0.05);
    EXPECT_FALSE(w.nav->tapActive);
    EXPECT_FALSE(mirror.isVisible());
    EXPECT_FALSE(bag.isVisible());
    EXPECT_EQ(mirror.frame(), 0);
    EXPECT_NE(mirror.delayTime, oldDelay) << "a new delay for the next reveal";
}

TEST(RevealMarkers, AReleaseBeforeTheDelayShowsNothing) {
    RevealWorld w;
    RevealMarker& mirror = w.addHotspot("mirror");
    // The longest delay puts the reveal at about 0.8 seconds. At 0.55 the long press is already
    // active but the marker still waits, so the release falls in between, and the later 0.6 run
    // passes the time at which it would have appeared.
    mirror.delayTime = 0.3;
    w.runner.press({2500, 1500});
    w.runner.run(0.55);
    ASSERT_TRUE(w.nav->tapActive);
    w.runner.release({2500, 1500});
    w.runner.run(0.6);
    EXPECT_FALSE(mirror.isVisible());
}

TEST(RevealMarkers, ExitsShowTheExitPicture) {
    RevealWorld w;
    RevealMarker& door = w.addHotspot("Entre_Door");
    RevealMarker& mirror = w.addHotspot("mirror");
    // changeImg is called directly, so no press or passing time is needed, and the outcome is read
    // from each marker's EntreImg child.
    door.changeImg("Entre");
    mirror.changeImg("NotEntre");
    EXPECT_EQ(door.getNodeAs<engine::Sprite>("EntreImg")->texture(), "Sprites/GUI/entryicon1.png");
    EXPECT_EQ(mirror.getNodeAs<engine::Sprite>("EntreImg")->texture(), "");
}

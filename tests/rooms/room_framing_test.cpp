// What the camera shows of every built room at the window shapes players have (16:9, 4:3, 21:9, and two
// phones held sideways, 20:9 and 19.5:9, in the mobile form): the
// hero stands whole on screen wherever the floor takes him, and from every place the hero enters a room,
// every exit is on screen or its marker shows on screen when the player holds the pointer down; a
// hotspot's label by either edge keeps its words a margin inside the window; the inventory caption stands in
// the middle of the view.

#include "room_kit.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/canvas/label.h"
#include "engine/canvas/nine_patch.h"
#include "engine/canvas/sprite.h"
#include "engine/nav/nav_region.h"
#include "game/interaction/exploration_marker.h"
#include "game/interaction/inventory/bar_layout.h"
#include "game/interaction/inventory/inventory_slot.h"
#include "game/interaction/inventory_caption.h"
#include "game/interaction/reveal_marker.h"
#include "game/interaction/topic_menu/topic_layout.h"
#include "game/interaction/topic_menu/topic_menu.h"
#include "game/rooms/kit/room_stand_in.h"
#include "game/shell/screen/screen_fit_node.h"
#include "game/shell/state/room_names.h"
#include "shown_pictures.h"

namespace {

// One window to run the whole suite in. The name ends up in the test's own name, so it has to be
// unique and made of letters, digits and underscores; mobile stays false unless a shape asks for
// the phone form.
struct Shape {
    const char* name;
    engine::Vec2 window;
    bool mobile = false;
};

// GoogleTest finds this by argument lookup when it prints the parameter; without it a failure
// would show the struct as raw bytes.
void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}

// Holds what the tests below share: the list of rooms to visit, the way to put the hero somewhere,
// and the part of the view a picture has to lie in. Boxes are compared in the view's units, after
// canvasTransformOf has taken the camera into account, so they hold only until the hero or the
// camera moves.
class RoomFraming : public roomkit::RoomKit, public ::testing::WithParamInterface<Shape> {
  protected:
    // GetParam is static, so it can be read here although the parameter interface is a later base
    // than RoomKit.
    RoomFraming() : RoomKit(GetParam().window, false, GetParam().mobile) {}

    // The part of the screen that shows the room: the view, less the bars beside a room narrower than it.
    engine::Rect roomOnScreen(const game::RoomFrame& room) {
        // The fit node gives the view's real size, which differs from shape to shape; the design
        // canvas stands in when the tree has no such node.
        const auto* fit = root().tree()->root().getNodeAs<game::ScreenFitNode>("controlViewport");
        const engine::Vec2 view = fit ? fit->viewSize() : engine::kDesignCanvasSize;
        const auto* roomNode = room.parent()->getNodeAs<engine::Node2D>(".");
        // The transform is that of the node the frame hangs under, so x = 0 is the room's left
        // edge and 4096 times widthMultiplier its right one. In a view 2560 wide, a room drawn
        // from 230 to 2330 gives a box that starts at 230 and is 2100 wide; one drawn from -500 to
        // 3000 is cut to the full 0 to 2560. Only the sides are cut this way: the height is the
        // view's.
        const engine::Transform2D t = engine::canvasTransformOf(*roomNode);
        const double left = std::max(0.0, t.apply({0, 0}).x);
        const double right = std::min(view.x, t.apply({4096.0 * room.widthMultiplier, 0}).x);
        return {{left, 0}, {right - left, view.y}};
    }

    // Every built room: the stand-ins and the start screen have no floor the hero walks yet.
    std::vector<std::string> builtRooms() {
        // Finding out what is built means entering each room, so this leaves the game in the last
        // one it tried. Callers enter the room they want again before they measure anything.
        std::vector<std::string> rooms;
        for (const auto name : game::roomArray) {
            if (std::string(name) == "Nav50") continue;
            game::RoomFrame& room = enter(std::string(name));
            if (!dynamic_cast<game::RoomStandIn*>(&room)) rooms.emplace_back(name);
        }
        return rooms;
    }

    // In free play the camera hangs on the hero (a bat flight cut short by the jump here may hold it).
    void placeHero(engine::Vec2 at) {
        // The camera has to be the hero's before the boxes are read, or they would be taken from a
        // view that does not follow him. The scale is worked out after the move so that it belongs
        // to the new place, and the short run lets the frame catch up with both.
        hero().activateCamera();
        hero().setPosition(at);
        hero().calculateScale();
        clock().run(0.05);
    }
};

// Each side is checked by itself, so a box that sticks out at a corner reports both edges. Half a
// unit is allowed for rounding: on a screen starting at 0, a left edge at -0.4 passes and one at
// -0.6 fails.
void expectInside(const engine::Rect& box, const engine::Rect& screen, const std::string& what) {
    EXPECT_GE(box.position.x, screen.position.x - 0.5) << what << " is cut at the left";
    EXPECT_LE(box.end().x, screen.end().x + 0.5) << what << " is cut at the right";
    EXPECT_GE(box.position.y, screen.position.y - 0.5) << what << " is cut at the top";
    EXPECT_LE(box.end().y, screen.end().y + 0.5) << what << " is cut at the bottom";
}

// The corners of the floor's first outline are the furthest places the floor reaches, so they
// stand for the rest of it. Each one is used directly as the hero's position.
TEST_P(RoomFraming, TheHeroStandsWholeOnScreenAtEveryCornerOfEveryFloor) {
    for (const std::string& name : builtRooms()) {
        SCOPED_TRACE(name);
        game::RoomFrame& room = enter(name);
        const auto* floor = dynamic_cast<const engine::nav::NavRegion*>(room.parent());
        ASSERT_NE(floor, nullptr);
        const engine::nav::NavPolygonResult outline = floor->polygon();
        ASSERT_TRUE(outline.ok()) << outline.error;
        // The skip comes after the floor's checks on purpose: a room whose hero does not walk
        // still needs a floor with a valid polygon.
        if (!room.heroWalksOnFloor()) continue;
        for (const engine::Vec2 corner : outline.polygon->outlines().front()) {
            placeHero(corner);
            const engine::Rect box = roomkit::shownPicturesBox(
                hero(), [](const engine::Sprite& p) { return engine::canvasTransformOf(p); });
            expectInside(
                box, roomOnScreen(room),
                "the hero at (" + std::to_string(int(corner.x)) + ", " + std::to_string(int(corner.y)) + ")");
        }
    }
}

// The hero is put at each entry marker in turn, the pointer is held on him, and the exits are
// gathered while it is still down. Every visible exit must then show its marker, between the left
// and right edges of the room's part of the screen.
TEST_P(RoomFraming, EveryExitIsOnScreenOrRevealedFromWhereTheHeroEnters) {
    for (const std::string& name : builtRooms()) {
        SCOPED_TRACE(name);
        game::RoomFrame& room = enter(name);
        waitForTheFadeBack();
        const engine::Node* markers = room.getNode("positions");
        ASSERT_NE(markers, nullptr);
        std::vector<engine::Vec2> entries;
        markers->forEachChild([&](const engine::Node& marker) {
            // With a start of 0, rfind matches only at the front of the name, so this is a test
            // for the prefix.
            if (marker.name().rfind("startposition", 0) == 0)
                entries.push_back(marker.getNodeAs<engine::Node2D>(".")->position());
        });
        for (const engine::Vec2 entry : entries) {
            placeHero(entry);
            const engine::Rect screen = roomOnScreen(room);
            // The pointer held down on the hero, where no hotspot is.
            const engine::Vec2 onHero = engine::canvasTransformOf(hero()).apply({0, -300});
            // The press has to last through the checks, because the markers are read while the
            // pointer is down. The release at the end of the loop keeps one entry's hold from
            // running into the next.
            clock().press(onHero);
            clock().run(0.9);
            std::vector<const game::HotspotBase*> exits;
            // A lambda cannot name itself, so it is handed itself as its first argument. It goes
            // through the whole tree under the room, which also finds exits that are not direct
            // children of the frame.
            auto collect = [&](auto&& self, const engine::Node& n) -> void {
                if (const auto* spot = n.getNodeAs<game::HotspotBase>(".");
                    spot && spot->isExit() && spot->isVisible())
                    exits.push_back(spot);
                n.forEachChild([&](const engine::Node& child) { self(self, child); });
            };
            collect(collect, room);
            for (const game::HotspotBase* exit : exits) {
                const auto* tap = exit->getNodeAs<game::RevealMarker>("area2/Tap");
                ASSERT_NE(tap, nullptr) << exit->name();
                const std::string what = exit->name() + " seen from (" + std::to_string(int(entry.x)) + ", " +
                                         std::to_string(int(entry.y)) + ")";
                EXPECT_TRUE(tap->isVisibleInTree()) << what << ": its marker does not show";
                // The marker is judged by its origin, the point {0, 0} in its own space, and not
                // by the box of its picture.
                const engine::Vec2 at = engine::canvasTransformOf(*tap).apply({0, 0});
                EXPECT_GE(at.x, screen.position.x) << what << ": its marker is off the left edge";
                EXPECT_LE(at.x, screen.end().x) << what << ": its marker is off the right edge";
            }
            clock().release(onHero);
            clock().run(0.1);
        }
    }
}

// The characters among the room's hotspots, each with the box all of it that is shown covers.
std::vector<std::pair<const game::HotspotBase*, engine::Rect>> charactersOnScreen(
    const game::RoomFrame& room) {
    // The boxes are a snapshot for the camera as it stands now, so this has to be called again
    // after each placeHero. Only direct children of the room are looked at, and hidden hotspots
    // are left out.
    std::vector<std::pair<const game::HotspotBase*, engine::Rect>> characters;
    room.forEachChild([&](const engine::Node& child) {
        const auto* spot = child.getNodeAs<game::HotspotBase>(".");
        if (!spot || !spot->isVisible() || !roomkit::isCharacter(*spot)) return;
        characters.emplace_back(spot, roomkit::shownPicturesBox(*spot, [](const engine::Sprite& p) {
                                    return engine::canvasTransformOf(p);
                                }));
    });
    return characters;
}

// Where the hero stands to talk to someone, and where he comes in, nobody is cut by the window's edge:
// a character stands whole on screen, a little clear of its edges, or mostly past them (the camera shows
// the rest as the hero walks that way).
TEST_P(RoomFraming, NoCharacterIsCutByTheEdgeWhereTheHeroEntersOrTalksToThem) {
    constexpr double kClear = 30.0;  // room units between a character and the edge
    for (const std::string& name : builtRooms()) {
        SCOPED_TRACE(name);
        game::RoomFrame& room = enter(name);
        if (!room.heroWalksOnFloor()) continue;
        // A place to look from: an entry marker, with talkingTo left null, or a character's stand
        // point, with talkingTo naming that character.
        struct Place {
            std::string what;
            engine::Vec2 at;
            const game::HotspotBase* talkingTo = nullptr;
        };
        // The list is completed before the hero is moved, so the loop below can move him freely.
        // The stand point is an offset from its hotspot and is added to the hotspot's global
        // position.
        std::vector<Place> places;
        if (const engine::Node* markers = room.getNode("positions"))
            markers->forEachChild([&](const engine::Node& marker) {
                if (marker.name().rfind("startposition", 0) == 0)
                    places.push_back({marker.name(), marker.getNodeAs<engine::Node2D>(".")->position()});
            });
        for (const auto& [spot, box] : charactersOnScreen(room))
            places.push_back(
                {"the stand point for " + spot->name(), spot->globalPosition() + spot->standPoint(), spot});
        for (const Place& place : places) {
            placeHero(place.at);
            const engine::Rect view = roomOnScreen(room);
            // The view with the margin taken off both sides, hence twice off the width: a view
            // from 0 to 1920 becomes 30 to 1890.
            const engine::Rect clear{{view.position.x + kClear, view.position.y},
                                     {view.size.x - 2.0 * kClear, view.size.y}};
            for (const auto& [spot, box] : charactersOnScreen(room)) {
                // The width of the character that lies inside the view, negative when all of it is
                // outside. With a view starting at 0, a box from -200 to 100 shows 100 of its 300
                // units, less than half, and is passed over; a box from -100 to 200 shows 200, so
                // it is held to the margin and fails.
                const double shown =
                    std::min(box.end().x, view.end().x) - std::max(box.position.x, view.position.x);
                // The character being talked to is never passed over, however little of him shows,
                // since he must be in view there.
                if (place.talkingTo != spot && shown < box.size.x / 2.0) continue;
                // A box without height, laid on the top edge of the clear area, makes the top and
                // bottom checks of expectInside pass by themselves, so only the sides are judged.
                const engine::Rect upright{{box.position.x, clear.position.y}, {box.size.x, 0.0}};
                expectInside(upright, clear,
                             spot->name() + " seen from " + place.what + " (" +
                                 std::to_string(int(box.position.x)) + " to " +
                                 std::to_string(int(box.end().x)) + " on a screen of " +
                                 std::to_string(int(view.position.x)) + " to " +
                                 std::to_string(int(view.end().x)) + ")");
            }
        }
    }
}

// The words of a hotspot label as drawn (centred in the text's box, with their outline), in the view's
// units.
engine::Rect wordsOnScreen(const game::ExplorationMarker& label) {
    // The label's box can be much wider than its words, so the words' width comes from the text
    // layout, with the outline added on both sides. In a box 1000 wide, words of 380 with an
    // outline of 10 are drawn 400 wide, from 300 to 700. The result has no height; only its x
    // values mean anything.
    const engine::Label& text = *label.textLabel();
    const double drawn = text.layout().width + 2.0 * text.outlineSize();
    const engine::Transform2D t = engine::canvasTransformOf(text);
    const engine::Vec2 left = t.apply({(text.size().x - drawn) / 2.0, 0.0});
    return {left, {t.apply({(text.size().x + drawn) / 2.0, 0.0}).x - left.x, 0.0}};
}

// Both labels are tried in every shape, whichever form the game runs in. The desktop one is tested
// by moving the pointer, the phone's by the place handed to enterMouse.
TEST_P(RoomFraming, AHotspotLabelByEitherEdgeKeepsItsWordsAMarginInsideTheWindow) {
    constexpr double kMargin = 60.0;
    // The basement's passages have the longest English label of the rooms.
    const std::string key = "BG_EndingBasement_Mysterious_Passageway0";
    game::RoomFrame& room = enter("Nav_EndingBasement");
    const auto* fit = root().tree()->root().getNodeAs<game::ScreenFitNode>("controlViewport");
    ASSERT_NE(fit, nullptr);
    const double view = fit->viewSize().x;
    // An ASSERT inside a lambda leaves only the lambda, so after a hidden label the caller still
    // goes on to remove it and try the next place. In a view 1920 wide the words may run from 59.5
    // to 1860.5.
    auto expectClearOfTheEdges = [&](const game::ExplorationMarker& label, const std::string& what) {
        ASSERT_TRUE(label.textLabel()->isVisible()) << what;
        const engine::Rect words = wordsOnScreen(label);
        EXPECT_GE(words.position.x, kMargin - 0.5) << what << " runs to the left edge";
        EXPECT_LE(words.end().x, view - kMargin + 0.5) << what << " runs to the right edge";
    };
    auto* desktop = root().getNodeAs<game::ExplorationMarker>("GUI_Center/ExplorationMarker");
    ASSERT_NE(desktop, nullptr);
    for (const double x : {10.0, view / 2.0, view - 10.0}) {
        clock().motion({x, fit->viewSize().y / 2.0});
        clock().run(0.05);
        // The pointer is moved and given a moment first, so that the label comes up with the
        // pointer already in its place. The label is taken away after each try so the next one
        // starts without it.
        desktop->enterMouse(key, {760, 930}, {});
        clock().run(0.05);
        expectClearOfTheEdges(*desktop, "the desktop label at " + std::to_string(int(x)));
        desktop->removeFromSystem("test");
    }
    // The phone's label stands in the room, at the touched place, the camera at either end.
    auto* mobile = root().getNodeAs<game::ExplorationMarker>("nav/ExplorationMarkerMobile");
    ASSERT_NE(mobile, nullptr);
    for (const double heroX : {0.0, 4096.0 * room.widthMultiplier}) {
        placeHero({heroX, 1780});
        // Taking the label's own transform back out leaves that of its parent, the space in which
        // the touched place is given. It is worked out after placeHero because the camera has
        // moved. If the parent is drawn at half size and shifted by -300, the screen's x = 10
        // comes from (10 + 300) / 0.5 = 620 in the room.
        const engine::Transform2D roomToView =
            engine::canvasTransformOf(*mobile) * mobile->transform().inverse();
        for (const double x : {10.0, view - 10.0}) {
            const engine::Vec2 touched = roomToView.inverse().apply({x, fit->viewSize().y / 2.0});
            mobile->enterMouse(key, touched, {});
            clock().run(0.05);
            expectClearOfTheEdges(*mobile, "the phone's label at " + std::to_string(int(x)) +
                                               " on screen, the hero at " + std::to_string(int(heroX)));
            mobile->removeFromSystem("test");
        }
    }
}

TEST_P(RoomFraming, TheInventoryCaptionStandsInTheMiddleOfTheView) {
    enter("Nav_Tutorial");
    const auto* fit = root().tree()->root().getNodeAs<game::ScreenFitNode>("controlViewport");
    ASSERT_NE(fit, nullptr);
    auto* caption = root().getNodeAs<game::InventoryCaption>("GUI_Buttons/InvText");
    ASSERT_NE(caption, nullptr);
    caption->displayDialog(engine::Variant(57), engine::Variant(game::kCaptionUsing), engine::Variant(0));
    clock().run(0.05);
    // The caption has a label for each form. The visibility check below makes sure that the one
    // picked here is the one the player sees, not a hidden one that happens to be centred.
    const auto* label = caption->getNodeAs<engine::Label>(GetParam().mobile ? "Label" : "Label_noMobile");
    ASSERT_TRUE(label && label->isVisibleInTree());
    const engine::Transform2D t = engine::canvasTransformOf(*label);
    // Both ends of the label's box go through the transform, so its scale and its place count
    // alike.
    const double middle = (t.apply({0, 0}).x + t.apply({label->size().x, 0}).x) / 2.0;
    EXPECT_NEAR(middle, fit->viewSize().x / 2.0, 1.0) << "\"" << caption->shownText() << "\"";
}

// The menu is never opened: its layout is worked out from the parts' resting places, relative to a
// DialogPos marker, and then held against each such marker in each room. The disc and the backdrop
// are the same for all rooms, so they are read once.
TEST_P(RoomFraming, ATopicMenusNameTagStandsClearOfItsButtonsAndOnScreen) {
    const auto* menu = root().getNodeAs<game::TopicMenu>("nav/dialogInterface");
    ASSERT_NE(menu, nullptr);
    const auto* disc = menu->slot(1)->getNodeAs<engine::Sprite>("disc");
    const auto* backdrop = menu->getNodeAs<engine::NinePatch>("NamePos/Backdrop");
    ASSERT_TRUE(disc && backdrop);
    const double buttonsY = game::topicButtonPlaces(3).front().y;
    const double discTop = buttonsY + disc->rect().position.y, discBottom = buttonsY + disc->rect().end().y;
    for (const std::string& name : builtRooms()) {
        game::RoomFrame& room = enter(name);
        const engine::Node* markers = room.getNode("positions");
        ASSERT_NE(markers, nullptr);
        markers->forEachChild([&](const engine::Node& child) {
            if (child.name().rfind("DialogPos", 0) != 0) return;
            const auto& marker = *child.getNodeAs<engine::Node2D>(".");
            const auto* nameAt = marker.getNodeAs<engine::Node2D>("DialogNametag");
            // A marker without a DialogNametag child counts as having its tag at height 0.
            const double tagTop = (nameAt ? nameAt->position().y : 0.0) + backdrop->position().y;
            const double tagBottom = tagTop + backdrop->size().y;
            const std::string what = name + " " + child.name();
            // Two spans are apart when one ends before the other begins. With a disc from -80 to
            // 80, a tag from 90 to 150 is clear, and one from 60 to 120 covers it.
            EXPECT_TRUE(tagBottom <= discTop || tagTop >= discBottom)
                << what << ": the name tag (" << tagTop << " to " << tagBottom << ") covers the buttons ("
                << discTop << " to " << discBottom << ")";
            // Whichever of the two stands higher has the smaller y and decides whether the menu
            // fits under the view's top edge.
            const engine::Transform2D t = engine::canvasTransformOf(marker);
            EXPECT_GE(t.apply({0, std::min(tagTop, discTop)}).y, 0.0)
                << what << ": the menu runs off the top";
        });
    }
}

// A topic menu's buttons stand clear of the face of whom the hero talks to, with as many buttons as the
// menu ever shows there: the player reads the face while choosing.
TEST_P(RoomFraming, ATopicMenusButtonsStandClearOfTheSpeakersFace) {
    // One conversation to measure: the state fields that bring it about, the code that opens its
    // menu, and the path from the room's frame to the speaker's head.
    struct Talk {
        const char* name;
        const char* room;
        std::vector<std::pair<const char*, long long>> states;
        long long code;
        const char* head;
    };
    constexpr long long kGone = 10;
    // The rows share one state and nothing resets it between them, so a row has to set every field
    // an earlier one left in its way. The second row sets dracula2 to 10, for instance, and the
    // third puts it back to 0. Keep this in mind when adding or reordering rows.
    const std::vector<Talk> talks = {
        {"Franco reading, four topics",
         "Nav_CastleBedroom",
         {{"BG_CastleBedroom_dialogueCat", 1}},
         4002,
         "franco/Head"},
        {"the count standing, four topics",
         "Nav_CastleBedroom",
         {{"BG_CastleBedroom_dracula2", kGone},
          {"BG_CastleBedroom_dracula3", kGone},
          {"BG_CastleHallway_stonestatue", 1}},
         4012,
         "dracula1/head"},
        {"the count sitting, four topics",
         "Nav_CastleBedroom",
         {{"BG_CastleBedroom_dracula1", kGone},
          {"BG_CastleBedroom_dracula2", 0},
          {"BG_CastleBedroom_dracula3", kGone}},
         4012,
         "dracula2/head"},
        {"the count in bed, four topics",
         "Nav_CastleBedroom",
         {{"BG_CastleBedroom_dracula1", kGone},
          {"BG_CastleBedroom_dracula2", kGone},
          {"BG_CastleBedroom_dracula3", 0},
          {"BG_CastleBedroom_wig", 2}},
         4012,
         "dracula3/head"},
        {"the doorkeeper, four topics",
         "Nav_CityPub",
         {{"BG_CityShop_strange_door", 1}},
         4007,
         "sprites/DoorEye"},
        {"Andrew, five topics",
         "Nav_CitySecret",
         {{"BG_CitySecret_andrew", 1}, {"BG_CityTheater_barbette", 1}},
         4002,
         "andrew/sprite/head"},
    };
    auto onScreen = [](const engine::Node2D& n) {
        return roomkit::shownPicturesBox(
            n, [](const engine::Sprite& p) { return engine::canvasTransformOf(p); });
    };
    for (const Talk& talk : talks) {
        SCOPED_TRACE(talk.name);
        // The fields are set before the room is entered, so that its set-up already finds them.
        for (const auto& [field, value] : talk.states) state().set(field, value);
        game::RoomFrame& room = enter(talk.room);
        auto* menu = root().getNodeAs<game::TopicMenu>("nav/dialogInterface");
        ASSERT_NE(menu, nullptr);
        menu->activate(room, talk.code);
        // Buttons still on their way in would be measured in the wrong place. The face is read
        // after the wait too, so it and the discs belong to the same moment.
        ASSERT_TRUE(clock().runUntil([&] { return menu->buttonsCameIn(); }, 5.0));
        const auto* head = room.getNodeAs<engine::Node2D>(talk.head);
        ASSERT_NE(head, nullptr) << talk.head;
        const engine::Rect face = onScreen(*head);
        // Slots are counted from 1, and only as many as this choice uses are checked.
        for (int i = 1; i <= menu->choice().buttons; ++i) {
            const auto* disc = menu->slot(i)->getNodeAs<engine::Sprite>("disc");
            ASSERT_NE(disc, nullptr);
            const engine::Rect box = onScreen(*disc);
            // Two boxes are apart if they are apart along either axis; touching edges count as
            // apart. With a face from 800 to 1000 across, a button starting at 1000 passes at any
            // height, while one starting at 990 has to lie wholly above or below the face.
            EXPECT_TRUE(box.end().x <= face.position.x || box.position.x >= face.end().x ||
                        box.end().y <= face.position.y || box.position.y >= face.end().y)
                << "button " << i << " (" << box.position.x << "," << box.position.y << " to " << box.end().x
                << "," << box.end().y << ") covers the face (" << face.position.x << "," << face.position.y
                << " to " << face.end().x << "," << face.end().y << ")";
        }
        menu->makeHidden();
    }
}

// A full bag open: every slot on screen, none under the home or the hint button beside the bar, so that
// a finger or the pointer reaching for the last items never presses them.
TEST_P(RoomFraming, TheOpenBagsSlotsStandOnScreenAndClearOfTheHomeAndHintButtons) {
    state().BG_CityPub_start = 1;
    enter("Nav_CityShop", "Nav_CityPub");
    ASSERT_TRUE(skipThrough(30.0));
    // The numbers run on from 54, so the bag gets as many different items as it has slots.
    for (int item = 54; item < 54 + game::kInventorySlots; ++item) root().addInvObj(item);
    const auto* bag = root().getNodeAs<engine::Node2D>("GUI_Buttons/InventoryButton");
    ASSERT_NE(bag, nullptr);
    // The bag is opened by a tap, as a player would do it, and the second that follows gives the
    // bar time to open before anything is measured.
    clock().tap(engine::canvasTransformOf(*bag).apply({0, 0}));
    clock().run(1.0);
    const auto* bar = root().getNodeAs<engine::Node2D>("GUI_Buttons/InvBG");
    ASSERT_TRUE(bar && bar->isVisibleInTree());
    auto onScreen = [](const engine::Node2D& n) {
        return roomkit::shownPicturesBox(
            n, [](const engine::Sprite& p) { return engine::canvasTransformOf(p); });
    };
    std::vector<std::pair<std::string, engine::Rect>> buttons;
    for (const char* path : {"GUI_Buttons/HomeButton", "GUI_Buttons/HowToPlayButton"}) {
        const auto* button = root().getNodeAs<engine::Node2D>(std::string(path) + "/Icon");
        ASSERT_TRUE(button && button->isVisibleInTree()) << path;
        buttons.emplace_back(path, onScreen(*button));
    }
    const auto* fit = root().tree()->root().getNodeAs<game::ScreenFitNode>("controlViewport");
    ASSERT_NE(fit, nullptr);
    int slots = 0;
    bar->forEachChild([&](const engine::Node& child) {
        const auto* slot = dynamic_cast<const game::InventorySlot*>(&child);
        // A slot on its way out is neither measured nor counted, so the total at the end is that
        // of the slots in use.
        if (!slot || slot->isLeaving()) return;
        ++slots;
        const engine::Rect box = onScreen(*slot);
        const std::string what = "slot " + std::to_string(slot->index());
        // The bar belongs to the interface, so it is held against the whole view and not against
        // the part the room fills.
        expectInside(box, {{0, 0}, fit->viewSize()}, what);
        // Their pictures' outlines may touch.
        constexpr double kTouch = 8.0;
        // The allowance counts on each of the four sides: beside a button that starts at 1700, a
        // slot may end at 1708, but one that ends at 1709 must be clear of it in height.
        for (const auto& [name, frame] : buttons)
            EXPECT_TRUE(box.end().x <= frame.position.x + kTouch ||
                        box.position.x >= frame.end().x - kTouch ||
                        box.end().y <= frame.position.y + kTouch || box.position.y >= frame.end().y - kTouch)
                << what << " (" << box.position.x << " to " << box.end().x << ") lies under " << name << " ("
                << frame.position.x << " to " << frame.end().x << ")";
    });
    // Without this count the test would pass on an empty bar, as the checks above run only for
    // slots that are found.
    EXPECT_EQ(slots, game::kInventorySlots);
}

// No room is entered here; the test depends on the kit leaving the game on Nav50, which the first
// check makes certain.
TEST_P(RoomFraming, TheStartScreenStandsBetweenEvenBars) {
    // As a first launch shows it.
    ASSERT_EQ(root().get("BGimgNR").toString(), "Nav50");
    clock().run(0.1);
    const auto* picture = root().getNodeAs<engine::Sprite>("nav/Nav50/BG50/Background");
    ASSERT_NE(picture, nullptr);
    const engine::Rect box = roomkit::shownPicturesBox(
        *picture, [](const engine::Sprite& p) { return engine::canvasTransformOf(p); });
    const auto* fit = root().tree()->root().getNodeAs<game::ScreenFitNode>("controlViewport");
    ASSERT_NE(fit, nullptr);
    // The gap on each side of the picture, negative where the picture reaches past the view. In a
    // view 1920 wide, a picture from -10 to 1930 gives -10 on both sides.
    const double left = box.position.x, right = fit->viewSize().x - box.end().x;
    // A negative offset means the window is wider than the canvas, where bars are allowed if they
    // match: 320 and 321 pass, 320 and 323 do not. In the other shapes there must be no bar at
    // all, though the picture may reach past the edges.
    if (fit->offsetX() < 0.0)
        EXPECT_NEAR(left, right, 2.0) << "the bars beside the start screen";  // the limits are whole units
    else
        EXPECT_TRUE(left <= 0.5 && right <= 0.5)
            << "the start screen leaves a gap of " << left << " and " << right;
}

// Each RoomFraming test runs once for every shape. The last argument puts the shape's name in
// place of a number in the test's name; a dot is not allowed there, which is why 19.5 is written
// 19_5.
INSTANTIATE_TEST_SUITE_P(Shapes, RoomFraming,
                         ::testing::Values(Shape{"wide16by9", {1920, 1080}}, Shape{"old4by3", {1024, 768}},
                                           Shape{"cinema21by9", {2560, 1080}},
                                           Shape{"phone20by9", {2400, 1080}, true},
                                           Shape{"phone19_5by9", {2340, 1080}, true}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

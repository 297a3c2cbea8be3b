// Every speaker's line and "!" marker stand over that speaker's head, in every pose the room shows him
// in: the line's anchor inside the width of the speaker's picture, at the height of its top.

#include "room_kit.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/canvas/label.h"
#include "engine/canvas/sprite.h"
#include "game/interaction/topic_menu/topic_menu.h"
#include "game/rooms/city/city_museum.h"
#include "game/rooms/city/city_theater.h"
#include "game/rooms/endings/ending_boss_fight.h"
#include "game/shell/state/room_names.h"
#include "shown_pictures.h"

namespace {

// The box the node's pictures cover in room units, the node itself counted as shown (a pose waits
// hidden until the story shows it).
engine::Rect pictureBoxOf(const engine::Node2D& node) {
    return roomkit::shownPicturesBox(node, [](const engine::Sprite& p) { return p.globalTransform(); });
}

// Over the head: within its width, and from a little above its top to just into it.
void expectOverHead(engine::Vec2 at, const engine::Rect& head, const char* what) {
    constexpr double kHighest = 130.0, kLowest = 30.0;
    EXPECT_GE(at.x, head.position.x) << what;
    EXPECT_LE(at.x, head.end().x) << what;
    EXPECT_GE(at.y, head.position.y - kHighest) << what << " floats above the head";
    EXPECT_LE(at.y, head.position.y + kLowest) << what << " covers the face";
}

struct Pose {
    const char* name;
    const char* room;
    std::vector<std::pair<const char*, long long>> states;
    int speaker;
    const char* head;    // the speaker's head in this pose (or his whole picture, head at the top)
    const char* marker;  // the "!" that shows he has something to say, if the room has one
};

class SpeakerAnchors : public roomkit::RoomKit {
  protected:
    SpeakerAnchors() : RoomKit({1920, 1080}, false) {}
};

TEST_F(SpeakerAnchors, EachLineAndMarkerStandsOverItsSpeakersHead) {
    constexpr long long kGone = 10;
    const std::vector<Pose> poses = {
        {"Franco standing in the opening", "Nav_CastleBedroom", {}, 3, "FrancoContainer/Franco", nullptr},
        {"Franco reading", "Nav_CastleBedroom", {}, 1, "franco/Head", "DialogHelperFranco"},
        {"Franco beside the bed",
         "Nav_CastleBedroom",
         {{"BG_CastleBedroom_dracula3", 0}},
         1,
         "franco/Head",
         "DialogHelperFranco"},
        {"the count standing",
         "Nav_CastleBedroom",
         {{"BG_CastleBedroom_dracula1", 0}},
         2,
         "dracula1/head",
         "DialogHelperDracula1"},
        {"the count standing, in the opening",
         "Nav_CastleBedroom",
         {{"BG_CastleBedroom_dracula1", 0}},
         4,
         "dracula1/head",
         nullptr},
        {"the count sitting",
         "Nav_CastleBedroom",
         {{"BG_CastleBedroom_dracula2", 0}},
         2,
         "dracula2/head",
         "DialogHelperDracula2"},
        {"the count in bed",
         "Nav_CastleBedroom",
         {{"BG_CastleBedroom_dracula3", 0}},
         2,
         "dracula3/head",
         "DialogHelperDracula3"},
        {"Franco out of the coffin", "Nav_Tutorial", {}, 1, "coffin/Franco", nullptr},
        {"the cultist who calls out", "Nav_Tutorial", {}, 2, "Cultists/CultistSearch/head", nullptr},
        {"Franco at the grail door", "Nav_CastleGraalDoor", {}, 1, "FrancoContainer", nullptr},
        {"the statue", "Nav_CastleHallway", {}, 1, "SpriteStatue/head", nullptr},
        {"the society's leader", "Nav_CitySecret", {}, 1, "bosslady/sprite/head", nullptr},
        {"the cultist at the table", "Nav_CitySecret", {}, 2, "sprites/MiddleCultist/figure/head", nullptr},
        {"Andrew", "Nav_CitySecret", {}, 3, "andrew/sprite/head", "DialogHelper"},
        {"George at his post", "Nav_CityMuseum", {}, 1, "intendent/sprite/head", nullptr},
        {"Lucy", "Nav_CityMuseum", {}, 2, "sprites/Lucy/Head", nullptr},
        {"George stuck in the urn", "Nav_CityMuseum", {{"BG_CityMuseum_vase", 1}}, 1, "vase/legs", nullptr},
        {"George out of the urn",
         "Nav_CityMuseum",
         {{"BG_CityMuseum_vase", kGone}},
         1,
         "sprites/IntendentCutscene/figure/head",
         nullptr},
        {"Victoria", "Nav_CityTheater", {}, 1, "victoria/sprite/figure/head", nullptr},
        {"Barbette", "Nav_CityTheater", {}, 2, "barbette/head", nullptr},
        {"the sausage salesman at his wagon", "Nav_CityShop", {}, 1, "shopkeeper1/face/head", nullptr},
        {"the tailor at her counter", "Nav_CityShop", {}, 2, "shopkeeper2/figure/head", nullptr},
        {"the cultist at the warehouse door",
         "Nav_CityShop",
         {},
         3,
         "sprites/cultistAnim/figure/head",
         nullptr},
        {"the postmaster", "Nav_CityDocks", {}, 1, "postmaster/figure/head", nullptr},
        {"the eye at the pub's hatch", "Nav_CityPub", {}, 2, "sprites/DoorEye", nullptr},
        {"the cultist in the pub street", "Nav_CityPub", {}, 3, "sprites/Cultist/figure/head", nullptr},
        {"Lucy of the moving crew", "Nav_CityPub", {}, 4, "moving_crew/figure/head", nullptr},
        {"Victoria at the theatre door", "Nav_CityPub", {}, 5, "sprites/VictoriaFight/figure/head", nullptr},
        {"Andrew at the theatre door", "Nav_CityPub", {}, 6, "sprites/AndrewFight/figure/head", nullptr},
    };
    for (const Pose& pose : poses) {
        SCOPED_TRACE(pose.name);
        for (const char* count :
             {"BG_CastleBedroom_dracula1", "BG_CastleBedroom_dracula2", "BG_CastleBedroom_dracula3"})
            state().set(count, kGone);
        for (const auto& [field, value] : pose.states) state().set(field, value);
        game::RoomFrame& room = enter(pose.room);
        const auto* head = room.getNodeAs<engine::Node2D>(pose.head);
        ASSERT_NE(head, nullptr) << pose.head;
        const engine::Rect box = pictureBoxOf(*head);
        const std::string marker = room.speakerMarker(pose.speaker);
        const auto* anchor = room.getNodeAs<engine::Node2D>(marker);
        ASSERT_NE(anchor, nullptr) << marker;
        expectOverHead(anchor->globalPosition(), box, "the line's anchor");
        if (!pose.marker) continue;
        const auto* sign = room.getNodeAs<engine::Node2D>(pose.marker);
        ASSERT_NE(sign, nullptr) << pose.marker;
        const engine::Rect drawn = pictureBoxOf(*sign);
        expectOverHead({drawn.position.x + drawn.size.x / 2, drawn.end().y}, box, "the \"!\" marker's foot");
    }
}

// The raid's outraged line is asked for as the fade falls: it already stands over the urn George is
// stuck in, not over the post he has just left.
TEST_F(SpeakerAnchors, GeorgesLineInTheRaidStandsOverTheUrn) {
    constexpr long long kGeorgeOutraged = 333;
    state().BG_CityMuseum_start = game::CityMuseum::kRaidDue;
    game::RoomFrame& room = enter("Nav_CityMuseum", "Nav_CityShop");
    ASSERT_TRUE(clock().runUntil(
        [&] {
            if (speech().row != kGeorgeOutraged) finishLine();
            return speech().row == kGeorgeOutraged;
        },
        30.0));
    const auto* urn = room.getNodeAs<engine::Node2D>("vase/legs");
    ASSERT_NE(urn, nullptr);
    expectOverHead(speech().globalPosition(), pictureBoxOf(*urn), "the outraged line");
}

// The hero's own lines (two lines long here) stand over his head wherever he stands in a room.
TEST_F(SpeakerAnchors, TheHerosLinesStandOverHisHeadInEveryRoom) {
    constexpr long long kTwoLineHeroRow = 353;
    for (const std::string_view name : game::roomArray) {
        const std::string roomName(name);
        SCOPED_TRACE(roomName);
        state().set("BGimgNR", roomName);
        game::RoomFrame& room = enter(roomName, "Nav_CastleHallway");
        if (!room.heroShownInFreePlay() || !hero().isVisibleInTree()) continue;
        const engine::Rect head = pictureBoxOf(hero());
        speech().row = kTwoLineHeroRow;
        speech().displayDialog({}, {});
        clock().runUntil([&] { return speech().phase() == game::SpeechFrame::Phase::Speaking; }, 5.0);
        const auto* label =
            speech().textLabel() ? speech().textLabel()->getNodeAs<engine::Label>(".") : nullptr;
        ASSERT_NE(label, nullptr);
        const double foot = label->globalTransform().apply({0.0, label->layout().height}).y;
        EXPECT_LE(foot, head.position.y) << "the line covers the hero's hair";
        EXPECT_GE(foot, head.position.y - 130.0) << "the line floats far above the hero";
        finishLine();
        clock().run(0.5);
    }
}

// On the rooftop the hero is seen as the bat, wherever it flies, and in his own form only once he has
// landed on a gargoyle as himself: his lines stand over whichever of the two is shown, and clear of the
// bag in the window's corner when the bat flies high beside it.
TEST_F(SpeakerAnchors, TheHerosLinesOnTheRooftopStandOverTheFormHeIsSeenIn) {
    constexpr long long kTwoLineHeroRow = 353, kSpearGargoyle = game::EndingBossFight::kSpearGargoyle;
    state().BG_EndingBasement_start = 1;
    auto& room = static_cast<game::EndingBossFight&>(enter("Nav_EndingBossFight", "Nav_EndingBasement"));
    ASSERT_TRUE(skipThrough(30.0)) << "the intro ends";
    const auto* bat = root().getNodeAs<engine::Node2D>("nav/BatBossFight/Sprite");
    auto* menu = root().getNodeAs<game::TopicMenu>("nav/dialogInterface");
    const auto* bag = root().getNodeAs<engine::Node2D>("GUI_Buttons/InventoryButton/bag");
    ASSERT_NE(bat, nullptr);
    ASSERT_NE(bag, nullptr);
    ASSERT_NE(menu, nullptr);
    const auto expectLineOver = [&](const engine::Node2D& form, const char* where) {
        SCOPED_TRACE(where);
        speech().row = kTwoLineHeroRow;
        speech().displayDialog({}, {});
        ASSERT_TRUE(
            clock().runUntil([&] { return speech().phase() == game::SpeechFrame::Phase::Speaking; }, 5.0));
        clock().run(0.5);  // the bat may be flying: the line keeps over it
        const engine::Rect head = pictureBoxOf(form);
        const auto* label = speech().textLabel()->getNodeAs<engine::Label>(".");
        ASSERT_NE(label, nullptr);
        const engine::Transform2D place = label->globalTransform();
        const double foot = place.apply({0.0, label->layout().height}).y;
        // Over the head: the head under the line's span (which gives way to the bag), just above it.
        const double headMiddle = head.position.x + head.size.x / 2.0;
        EXPECT_LE(foot, head.position.y) << "the line covers the head";
        EXPECT_GE(foot, head.position.y - 130.0) << "the line floats far above the head";
        EXPECT_LE(place.apply({0.0, 0.0}).x, headMiddle) << "the line stands beside the head";
        EXPECT_GE(place.apply({label->size().x, 0.0}).x, headMiddle) << "the line stands beside the head";
        const engine::Transform2D toCanvas = engine::canvasTransformOf(*label);
        const engine::Vec2 lineTopLeft = toCanvas.apply({0.0, 0.0});
        const engine::Vec2 lineEnd = toCanvas.apply({label->size().x, label->layout().height});
        const engine::Rect bagBox = roomkit::shownPicturesBox(
            *bag, [](const engine::Sprite& p) { return engine::canvasTransformOf(p); });
        const bool overBag = lineTopLeft.x < bagBox.end().x && lineEnd.x > bagBox.position.x &&
                             lineTopLeft.y < bagBox.end().y && lineEnd.y > bagBox.position.y;
        EXPECT_FALSE(overBag) << "the bag hides the line's first words";
        finishLine();
    };
    expectLineOver(*bat, "the bat at its home point");
    root().lockScene();
    room.clickControl(kSpearGargoyle);
    ASSERT_TRUE(clock().runUntil([&] { return menu->isVisible(); }, 5.0)) << "no form menu";
    expectLineOver(*bat, "the bat by the spear gargoyle");
    menu->pressButton(2);
    ASSERT_TRUE(clock().runUntil([&] { return hero().isVisibleInTree(); }, 5.0)) << "he does not land";
    clock().run(0.5);  // the smoke clears: he stands at his size
    expectLineOver(hero(), "the hero landed in his own form");
}

// A room that asks for a line as the hero comes in (the theatre's jewels) finds him at his new size,
// however small the last room drew him.
TEST_F(SpeakerAnchors, ALineAskedAsTheHeroEntersStandsOverHisHead) {
    state().set("BG_CityTheater_giveJewels", game::CityTheater::kNecklaceInHand);
    hero().setScale({0.6, 0.6});
    enter("Nav_CityTheater", "Nav_CityPub");
    ASSERT_TRUE(
        clock().runUntil([&] { return speech().phase() == game::SpeechFrame::Phase::Speaking; }, 5.0));
    const engine::Rect head = pictureBoxOf(hero());
    const auto* label = speech().textLabel()->getNodeAs<engine::Label>(".");
    ASSERT_NE(label, nullptr);
    const double foot = label->globalTransform().apply({0.0, label->layout().height}).y;
    EXPECT_LE(foot, head.position.y) << "the line covers the hero's hair";
    EXPECT_GE(foot, head.position.y - 130.0) << "the line floats far above the hero";
}

// Where characters stand side by side, one's line (two lines long, as the longest are) stands clear of
// the faces beside the speaker: it may reach down over a hat or a hood's tip, never over eyes.
TEST_F(SpeakerAnchors, ALineLeavesTheFacesBesideItsSpeakerClear) {
    struct Crowd {
        const char* name;
        const char* room;
        std::vector<std::pair<const char*, long long>> states;
        const char* talkTo;  // the hotspot the hero stands at to hear it
        long long row;
        std::vector<const char*> others;  // the heads beside the speaker
    };
    const std::vector<Crowd> crowds = {
        {"Lucy beside the moving crew",
         "Nav_CityPub",
         {{"BG_CityPub_moving_crew", 0}},
         "moving_crew",
         304,
         {"sprites/Thugs/thug1/figure/head", "sprites/Thugs/thug2/figure/head"}},
        {"the cultist at the table, beside the leader",
         "Nav_CitySecret",
         {},
         "bosslady",
         265,
         {"bosslady/sprite/head"}},
        {"the leader between her cultists",
         "Nav_CitySecret",
         {},
         "bosslady",
         266,
         {"sprites/MiddleCultist/figure/head", "sprites/BigCultist/figure/head"}},
    };
    // How far into a head a line may reach: its top quarter is hair, hat or hood.
    constexpr double kCrown = 0.25;
    for (const Crowd& crowd : crowds) {
        SCOPED_TRACE(crowd.name);
        for (const auto& [field, value] : crowd.states) state().set(field, value);
        game::RoomFrame& room = enter(crowd.room);
        const auto* spot = room.getNodeAs<game::HotspotBase>(crowd.talkTo);
        ASSERT_NE(spot, nullptr) << crowd.talkTo;
        hero().activateCamera();
        hero().setPosition(spot->globalPosition() + spot->standPoint());
        hero().calculateScale();
        clock().run(0.05);
        speech().row = static_cast<int>(crowd.row);
        speech().displayDialog({}, {});
        ASSERT_TRUE(
            clock().runUntil([&] { return speech().phase() == game::SpeechFrame::Phase::Speaking; }, 5.0));
        const auto* label = speech().textLabel()->getNodeAs<engine::Label>(".");
        ASSERT_NE(label, nullptr);
        // Both in the view's units, as drawn: the line's frame lives in the room's canvas layer.
        const engine::Transform2D t = engine::canvasTransformOf(*label);
        // The words, centred in the label's box.
        const double margin = (label->size().x - label->layout().width) / 2.0;
        const engine::Vec2 topLeft = t.apply({margin, 0.0});
        const engine::Vec2 foot = t.apply({margin + label->layout().width, label->layout().height});
        for (const char* path : crowd.others) {
            const auto* head = room.getNodeAs<engine::Node2D>(path);
            ASSERT_NE(head, nullptr) << path;
            const engine::Rect face = roomkit::shownPicturesBox(
                *head, [](const engine::Sprite& p) { return engine::canvasTransformOf(p); });
            const bool besideIt = foot.x > face.position.x && topLeft.x < face.end().x;
            EXPECT_FALSE(besideIt && foot.y > face.position.y + kCrown * face.size.y)
                << "the line (foot at " << foot.y << ") covers the face of " << path << " (its top at "
                << face.position.y << ")";
        }
        finishLine();
        clock().run(0.5);
    }
}

}  // namespace

// The room frame on the mall (the frame's bare copy), a wide room and the test hall: the set-up, the
// camera's limits for both signs of the screen offset, the light's place, the gate and passON.

#include "room_kit.h"

#include "engine/canvas/camera.h"
#include "engine/canvas/collision_shape.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/touch_area.h"
#include "game/interaction/reveal_marker.h"
#include "game/shell/screen/screen_fit_node.h"

namespace {

using engine::Variant;
using engine::Vec2;
using roomkit::RoomKit;

class RoomFrameTest : public RoomKit {};

TEST_F(RoomFrameTest, TheMallRecordsTheRoomSetsTheDepthAndLightAndPlacesTheHeroByWhereHeCameFrom) {
    struct Case {
        const char* from;
        bool debug;
        Vec2 at;
    } cases[] = {{"Nav_CastleHallway", false, {1000, 1500}},
                 {"Nav_CityPub", false, {3000, 1500}},
                 {"Nav_CityPub", true, {2000, 1700}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + (c.debug ? " debug" : ""));
        state().DEBUG_MODE = c.debug;
        enter("Nav_Mall", c.from);
        // The record takes only the eighteen room names: the mall, which no room list names, leaves it.
        EXPECT_EQ(root().get("BGimgNR").toString(), c.from);
        EXPECT_EQ(root().get("BGimgNRprevious").toString(), c.from);
        EXPECT_DOUBLE_EQ(hero().minDepth, 0.5);
        EXPECT_DOUBLE_EQ(hero().minY, 1100.0);
        EXPECT_DOUBLE_EQ(hero().localDiff, 1.0 / 800.0);
        const engine::Node* light = root().getNode("RoomLight");
        ASSERT_NE(light, nullptr);
        EXPECT_EQ(light->get("position").toVec2(), (Vec2{2048, 946}));
        EXPECT_EQ(light->get("texture").toString(), "Sprites/GameRooms/CastleDungeon/Mask.png");
        EXPECT_EQ(hero().getNodeAs<engine::Camera>("Camera")->limitRight(), 4096);
        EXPECT_TRUE(lock().restartStuffFlag());
        ASSERT_TRUE(waitUnlocked());
        EXPECT_EQ(hero().position(), c.at);
        EXPECT_TRUE(hero().isVisible());
    }
}

TEST_F(RoomFrameTest, TheHeroTakesTheRoomAsHisRoomAtSetUp) {
    game::RoomFrame& hall = enter("Nav_Tutorial");
    EXPECT_EQ(hero().localBG(), &hall) << "calculatelocalBG reaches the hero";
    EXPECT_TRUE(session().tree().missingMethods().empty()) << session().tree().missingMethods().front();
}

// The frame's camera: x is the horizontal screen offset of the fitted canvas.
class CameraLimits : public RoomKit, public ::testing::WithParamInterface<Vec2> {
  protected:
    CameraLimits() : RoomKit(GetParam()) {}
};

TEST_P(CameraLimits, FollowTheRoomsWidthAndTheOffsetOfEitherSign) {
    enter("Nav_Wide");
    const auto* fit = session().tree().root().getNodeAs<game::ScreenFitNode>("controlViewport");
    ASSERT_NE(fit, nullptr);
    const double x = fit->offsetXY().x;
    const auto* camera = hero().getNodeAs<engine::Camera>("Camera");
    ASSERT_NE(camera, nullptr);
    const double width = 4096.0 * 1.5;
    if (x >= 0.0) {
        EXPECT_EQ(camera->limitRight(), static_cast<int>(width - x)) << x;
        EXPECT_EQ(camera->limitLeft(), static_cast<int>(-x)) << x;
    } else {
        EXPECT_EQ(camera->limitRight(), static_cast<int>(width)) << x;
        EXPECT_EQ(camera->limitLeft(), static_cast<int>(2.0 * x)) << x;
    }
    const engine::Node* light = root().getNode("RoomLight");
    EXPECT_EQ(light->get("position").toVec2(), (Vec2{2048.0 * 1.5, 946})) << "the light stands mid-room";
}

// 16:9 leaves bars at the sides (x above 0); an ultra-wide window shows more than the canvas (x below 0).
INSTANTIATE_TEST_SUITE_P(Windows, CameraLimits, ::testing::Values(Vec2{1920, 1080}, Vec2{2560, 1080}));

// A room whose story binds one action code and one dialogue row, and admits a code without a beat.
class GateRoom : public game::RoomFrame {
  public:
    GateRoom() : RoomFrame("BG_Gate") {}
    int actionBeats = 0;
    int rowBeats = 0;

  protected:
    void story() override {
        on(4003, [this] { ++actionBeats; });
        on(25, [this] { ++rowBeats; });
    }
};

TEST_F(RoomFrameTest, TheGateAdmitsTheStorysCodesAndEndsOnlyTheStepsOfActionCodes) {
    auto& gate = static_cast<GateRoom&>(
        root().getNode("nav")->addChild<engine::Node2D>("Nav_Gate").addChild(std::make_unique<GateRoom>()));
    for (long long code : {4000LL, 4001LL, 4002LL, 4003LL, 25LL}) EXPECT_TRUE(gate.admits(code)) << code;
    for (long long code : {4004LL, 24LL, 0LL, 6025LL}) EXPECT_FALSE(gate.admits(code)) << code;
    ASSERT_TRUE(waitUnlocked());

    struct Case {
        long long code;
        bool endsStep;
    } cases[] = {
        {4001, true},   // admitted, no beat: the step must not stay locked
        {4000, true},   // the code every room admits
        {25, false},    // a row reaching the room: its run ends the step
        {4003, false},  // the beat decides; this one leaves the step to the room
        {9999, false},  // not admitted: dropped
        {0, false},     // a walk without a follow-up step: dropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        lock().showStop();
        gate.clickControl(c.code);
        EXPECT_EQ(gate.passON, c.code) << "passON takes every code";
        clock().run(2.0);
        EXPECT_EQ(!lock().isVisible(), c.endsStep);
        lock().instantHideStop();
    }
    EXPECT_EQ(gate.actionBeats, 1);
    EXPECT_EQ(gate.rowBeats, 1);
}

TEST_F(RoomFrameTest, APickupsTimerActsForItsOwnStepWhateverPassOnHoldsWhenItFires) {
    game::RoomFrame& hall = enter("Nav_Tutorial");
    ASSERT_TRUE(waitUnlocked());
    tap(hall, "bag");
    ASSERT_TRUE(clock().runUntil([&] { return state().BG_Tutorial_bag == 10; }, 10.0));
    hall.clickControl(9999);  // dropped, but passON now holds it
    ASSERT_TRUE(waitUnlocked());
    EXPECT_FALSE(hall.getNode("bag")->isVisible());
    EXPECT_TRUE(root().checkInvForObject(84));
}

TEST_F(RoomFrameTest, TheKitTapsUsesAndFinishesLines) {
    game::RoomFrame& hall = enter("Nav_Tutorial");
    ASSERT_TRUE(waitUnlocked());
    tap(hall, "mirror");
    ASSERT_TRUE(clock().runUntil([&] { return speech().isVisible(); }, 10.0));
    EXPECT_EQ(speech().row, 2);
    finishLine();
    ASSERT_TRUE(waitUnlocked());
    // An item the mirror has no use for: a stock remark (rows 1 to 10) after the walk.
    root().addInvObj(84);
    use(hall, 84, "mirror");
    ASSERT_TRUE(clock().runUntil([&] { return speech().isVisible(); }, 10.0));
    EXPECT_GE(speech().row, 1);
    EXPECT_LE(speech().row, 10);
    finishLine();
    EXPECT_TRUE(waitUnlocked());
}

}  // namespace

namespace {

TEST_F(RoomFrameTest, HotspotsGrowTheirStandardChildrenFromTheirSettings) {
    game::RoomFrame& hall = enter("Nav_Tutorial");
    const engine::Node& bag = *hall.findChild("bag");
    EXPECT_EQ(bag.getNodeAs<engine::Node2D>("movepos")->position(), (Vec2{0, 182}));
    EXPECT_EQ(bag.getNodeAs<engine::CollisionShape>("area2/shape")->size(), (Vec2{340, 252}));
    EXPECT_NE(bag.getNodeAs<game::RevealMarker>("area2/Tap"), nullptr);
    EXPECT_EQ(bag.getNodeAs<engine::Sprite>("sprite")->texture(), "Sprites/TestHall/chest.png");
    EXPECT_EQ(bag.getNodeAs<engine::Sprite>("sprite")->position(), (Vec2{-170, -122}));
    // The no-walk kind is tapped through a button over its whole shape, and has no stand point.
    const engine::Node& plate = *hall.findChild("plate");
    const auto* button = plate.getNodeAs<engine::TouchArea>("area2/shape/TouchButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->position(), (Vec2{-70, -120}));
    EXPECT_EQ(button->size(), (Vec2{140, 240}));
    EXPECT_EQ(plate.findChild("movepos"), nullptr);
}

}  // namespace

namespace {

// A room that asks for neighbours its scene does not have.
class AskingRoom : public game::RoomFrame {
  public:
    AskingRoom() : RoomFrame("BG_Asking") {}
    void askForMissingNodes() {
        hotspot("ghost").loadState();
        anim("sprites/anim").play("Haunt");
    }
};

TEST_F(RoomFrameTest, AMissingNeighbourIsLoggedOnceAndAnsweredByAnInertStandIn) {
    auto& room = static_cast<AskingRoom&>(root()
                                              .getNode("nav")
                                              ->addChild<engine::Node2D>("Nav_Asking")
                                              .addChild(std::make_unique<AskingRoom>()));
    testing::internal::CaptureStderr();
    room.askForMissingNodes();
    room.askForMissingNodes();
    const std::string log = testing::internal::GetCapturedStderr();
    const auto count = [&](const std::string& what) {
        std::size_t n = 0;
        for (auto at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("'ghost'"), 1u) << log;
    EXPECT_EQ(count("'sprites/anim'"), 1u) << log;
}

}  // namespace

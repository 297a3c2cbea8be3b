/*
 * Drives the walk controller and the hero through a small simulated room in which the hero starts
 * at (500, 1400). A walk begins with a direct call or a tap on the floor, moves on with each frame
 * at 500 units a second, and ends in an arrival that may show a spoken row, hands the room a step
 * and shows the lock. Later tests cover how the hero looks while walking and standing, and how
 * several fingers share one pointer. Since an arrival locks input, a test that goes on after one
 * may have to hide the lock first.
 */
#include <gtest/gtest.h>

#include "engine/core/animation.h"
#include "engine/core/timer.h"
#include "walk_fixture.h"

using engine::Vec2;
using walktest::World;

TEST(WalkController, AThousandUnitsTakeTwoSecondsWhateverTheFrameStep) {
    for (double step : {1.0 / 30.0, 1.0 / 60.0, 1.0 / 144.0, 3.0}) {
        World w;
        w.nav->moveCharacter({1500, 1400});  // 1000 units to the right
        double walked = 0.0;
        bool arrivedBeforeTwoSeconds = false;
        // The limit of 10 s ends the loop if the walk never arrives. With the 3 s step the walk is
        // over after one frame, 1 s past the ideal time, which the check below allows because it
        // is less than one step.
        while (w.nav->walking() && walked < 10.0) {
            w.tree.advance(step);
            walked += step;
            if (!w.nav->walking() && walked < 2.0 - 1e-9) arrivedBeforeTwoSeconds = true;
        }
        EXPECT_FALSE(arrivedBeforeTwoSeconds) << "step " << step;
        EXPECT_LT(walked - 2.0, step + 1e-9) << "step " << step;
        EXPECT_EQ(w.hero->position(), (Vec2{1500, 1400})) << "step " << step;
    }
}

TEST(WalkController, AWalkAroundCornersTakesItsPathLengthAtFiveHundredUnitsASecond) {
    World w(true);
    w.hero->setPosition({1700, 1400});
    w.nav->moveCharacter({2300, 1400});  // the straight line crosses the pillar
    ASSERT_GE(w.nav->path.size(), 2u);
    // The length is summed from where the hero stands, before the first frame moves him. It must
    // exceed 600, the straight distance from x 1700 to x 2300.
    double length = 0.0;
    Vec2 last = w.hero->position();
    for (Vec2 p : w.nav->path) {
        length += last.distanceTo(p);
        last = p;
    }
    EXPECT_GT(length, 600.0);
    const double step = 1.0 / 60.0;
    double walked = 0.0;
    while (w.nav->walking() && walked < 10.0) {
        w.tree.advance(step);
        walked += step;
    }
    // An arrival is noticed only at the end of a frame, so the time may be off by up to one step.
    EXPECT_NEAR(walked, length / 500.0, step);
    EXPECT_EQ(w.hero->position(), (Vec2{2300, 1400}));
}

// Each border belongs to the band on its lower side: 1.5 is in band 3 while 1.5001 is in band 2,
// and -0.1 is in band 5 while -0.0999 is in band 4. Band 1 holds both ends of the range, above 3
// and from -3 down, because the angle wraps round there.
TEST(WalkController, DirectionBandsAtTheirBorders) {
    struct Case {
        double angle;
        int band;
    } cases[] = {{3.0001, 1}, {3.0, 2}, {-3.0, 1}, {-2.9999, 6}, {1.5001, 2}, {1.5, 3},    {0.1001, 3},
                 {0.1, 4},    {0.0, 4}, {-0.1, 5}, {-0.0999, 4}, {-1.5, 6},   {-1.4999, 5}};
    for (const auto& c : cases) EXPECT_EQ(game::walkBand(c.angle), c.band) << c.angle;
    EXPECT_STREQ(game::walkAnimationOfBand(2), "WalkUpLeft");
    EXPECT_STREQ(game::walkAnimationOfBand(6), "WalkDownLeft");
}

// A row of 6000 or more is reduced by 6000, so 6050 shows row 50 and hands the room step 50, while
// 6000 leaves 0 and shows nothing. Row 4003 goes to the room as it is, without being shown, and
// 120 is both shown and handed on.
TEST(WalkController, ArrivalRowRules) {
    struct Case {
        long long row;
        std::vector<long long> shown;
        long long step;
    } cases[] = {{6050, {50}, 50}, {4003, {}, 4003}, {0, {}, 0}, {6000, {}, 0}, {120, {120}, 120}};
    for (const auto& c : cases) {
        World w;
        w.speech->row = c.row;
        w.nav->moveCharacter({900, 1400});
        // The 400 units take 0.8 s, so the arrival is well past by now.
        w.runner.run(2.0);
        EXPECT_EQ(w.speech->shown, c.shown) << c.row;
        EXPECT_EQ(w.room->steps, std::vector<long long>{c.step}) << c.row;
        EXPECT_TRUE(w.lock->isVisible()) << "the arrival locks input";
        // The walk's last step updated the direction after the arrival: the flag tells only of arrivals
        // without a walk, and the band of that last step (to the right) is kept.
        EXPECT_FALSE(w.nav->arrivedAtLocation) << c.row;
        EXPECT_EQ(w.nav->storedAngle, 4) << c.row;
    }
}

TEST(WalkController, AFloorTapDuringAHotspotWalkCancelsTheStep) {
    World w;
    w.speech->row = 6050;
    w.nav->moveCharacter({1500, 1400});
    w.runner.run(0.5);
    // After 0.5 s the hero has covered 250 of the 1000 units. The new target replaces the old one
    // together with its pending row, so the later arrival neither calls the room nor shows the
    // lock.
    w.runner.tap({600, 1600});
    w.runner.run(4.0);
    EXPECT_TRUE(w.room->steps.empty());
    EXPECT_FALSE(w.lock->isVisible());
    EXPECT_EQ(w.hero->position(), (Vec2{600, 1600}));
}

// The tap lies above the floor, whose upper edge is at y 1000 here, so the target moves straight
// down to (700, 1000).
TEST(WalkController, FloorTapOutsideTheFloorWalksToTheNearestFloorPoint) {
    World w;
    w.runner.tap({700, 300});
    w.runner.run(3.0);
    EXPECT_NEAR(w.hero->position().x, 700, 1.0);
    EXPECT_NEAR(w.hero->position().y, 1000, 1.0);
}

TEST(WalkController, LongPressRevealsAtHalfASecondAndItsReleaseOnlyEndsIt) {
    {
        World w;
        w.root->state["firstTap"] = true;
        w.runner.hold({900, 1500}, 0.49);
        EXPECT_FALSE(w.nav->tapActive);
        w.runner.run(3.0);
        EXPECT_EQ(w.hero->position(), (Vec2{900, 1500})) << "a 0.49 s press is a tap";
    }
    {
        World w;
        w.root->state["firstTap"] = true;
        w.runner.press({900, 1500});
        // One frame more than half a second, so the threshold is surely crossed whatever the
        // rounding of the summed steps.
        w.runner.run(0.5 + w.runner.step());
        EXPECT_TRUE(w.nav->tapActive) << "the reveal shows while the button is still held";
        w.runner.release({900, 1500});
        w.runner.run(3.0);
        EXPECT_FALSE(w.nav->tapActive);
        EXPECT_EQ(w.hero->position(), (Vec2{500, 1400})) << "the release that ends a reveal never walks";
        EXPECT_EQ(w.root->state["firstTap"], engine::Variant(false));
    }
}

// A path without length must still go through the arrival, or the room would wait for a step that
// never comes.
TEST(WalkController, AWalkToWhereTheHeroStandsArrivesInItsFirstFrame) {
    World w;
    w.speech->row = 4001;
    w.nav->moveCharacter({500, 1400});
    w.tree.advance(1.0 / 60.0);
    EXPECT_EQ(w.room->steps, std::vector<long long>{4001});
}

// The same kind of tap walks in other tests, so only the shown lock can be what holds the hero
// here.
TEST(WalkController, LockedReleaseDoesNotWalk) {
    World w;
    w.lock->show();
    w.runner.tap({900, 1500});
    w.runner.run(2.0);
    EXPECT_EQ(w.hero->position(), (Vec2{500, 1400}));
}

TEST(Hero, DepthScaleAndDrawOrder) {
    World w;
    w.hero->setPosition({0, 1495});
    w.hero->calculateScale();
    EXPECT_NEAR(w.hero->scale().x, 1.1, 1e-9);
    EXPECT_EQ(w.hero->zIndex(), 110);
    w.hero->setPosition({0, 1000});
    w.hero->calculateScale();
    EXPECT_NEAR(w.hero->scale().x, 0.6 - 130.0 / 730.0, 1e-9) << "no clamping";
}

// In a robed room a plain walk to the left is replaced by a diagonal one, and the sign of the
// angle picks it: -3.1 gives down, 3.1 gives up. A walk that is already diagonal only gains the
// suffix, whatever the angle.
TEST(Hero, RobedRoomWalksFollowTheStepAngle) {
    World w;
    w.room->robed = true;
    w.nav->angle = -3.1;
    w.hero->animations("WalkLeft");
    EXPECT_EQ(w.hero->animation, "WalkDownLeftRobe");
    w.nav->angle = 3.1;
    w.hero->animations("WalkLeft");
    EXPECT_EQ(w.hero->animation, "WalkUpLeftRobe");
    w.hero->animations("WalkDownRight");
    EXPECT_EQ(w.hero->animation, "WalkDownRightRobe");
}

// Looking right shows as facing -1. The 500 units take 1 s, so at 0.3 s the hero is still walking
// and the request waits. The second walk makes no new request and leaves the facing alone.
TEST(Hero, LookRightIsAppliedAtArrivalAndThenKept) {
    World w;
    w.nav->sendLeftRight(true);
    w.nav->moveCharacter({1000, 1400});
    w.runner.run(0.3);
    EXPECT_EQ(w.hero->facing(), 1.0) << "not before the arrival";
    w.runner.run(2.0);
    EXPECT_EQ(w.hero->facing(), -1.0);
    w.nav->moveCharacter({800, 1400});
    w.runner.run(2.0);
    EXPECT_EQ(w.hero->facing(), -1.0);
}

namespace {

// Gives the test hero the players and the gesture timer the real hero scene has.
void giveHeroParts(game::Hero& hero) {
    // The node names and their nesting must stay as they are, since the tests look up the timer by
    // its full path and the hero finds his players among these parts.
    auto* light = hero.getNode("LightNode");
    auto addPlayer = [](engine::Node& holder, const char* name, std::vector<std::string> animations) {
        auto& player = holder.addChild<engine::AnimationPlayer>(name);
        for (auto& a : animations) player.addAnimation(engine::Animation{a, 0.5, false, {}});
        return &player;
    };
    addPlayer(light->addChild<engine::Node2D>("MainSprite"), "anim", {"IdleSideFront", "IdleSideBack"});
    addPlayer(light->addChild<engine::Node2D>("Face"), "animFace", {"IdleFront", "IdleBack", "TalkFront"});
    auto& arms = light->addChild<engine::Node2D>("Arms");
    arms.addChild<engine::Timer>("timerTalk");
    addPlayer(arms.addChild<engine::Node2D>("ArmLeft"), "animArm", {"IdleLeft", "InFrontLeft"});
    addPlayer(arms.addChild<engine::Node2D>("ArmRight"), "animArmRight", {"Idle", "InFront"});
}

}  // namespace

TEST(Hero, BackIdleShowsTheBackFaceAndStartsNoGestures) {
    World w;
    giveHeroParts(*w.hero);
    auto* timer = w.hero->getNodeAs<engine::Timer>("LightNode/Arms/timerTalk");
    // The number only chooses the idle, 1 for the back and 0 for the front; the arrival then puts
    // it into play.
    w.hero->next_anim(1);
    w.hero->arrived();
    EXPECT_EQ(w.hero->facePlayer()->currentAnimation(), "IdleBack");
    EXPECT_TRUE(timer->isStopped()) << "back idles get no gestures";
    w.hero->next_anim(0);
    w.hero->arrived();
    EXPECT_EQ(w.hero->facePlayer()->currentAnimation(), "IdleFront");
    EXPECT_FALSE(timer->isStopped());
    EXPECT_GE(timer->timeLeft(), 3.0);
    EXPECT_LE(timer->timeLeft(), 11.0);
}

TEST(Hero, AFinishedFrontGestureReArmsOnlyWhileTheLockIsHidden) {
    World w;
    giveHeroParts(*w.hero);
    auto* timer = w.hero->getNodeAs<engine::Timer>("LightNode/Arms/timerTalk");
    w.lock->show();
    // The handler is called directly, as if the gesture had just ended. The locked case comes
    // first, while the timer has not yet run, so a running timer at the end can only come from the
    // second call.
    w.hero->_on_animArm_animation_finished("InFrontLeft");
    EXPECT_TRUE(timer->isStopped()) << "while the lock is shown the gesture does not repeat";
    EXPECT_EQ(w.hero->leftArmPlayer()->currentAnimation(), "IdleLeft");
    w.lock->hide();
    w.hero->_on_animArm_animation_finished("InFrontLeft");
    EXPECT_FALSE(timer->isStopped());
}

TEST(WalkController, AnArrivalWithoutAWalkKeepsItsFlagUntilTheNextStep) {
    World w;
    w.speech->row = 4001;
    // The arrival is called by hand with the target set to where the hero already stands. No
    // walking step follows to clear the flag, so it stays up until the first frame of the next
    // walk.
    w.nav->sentPosition = w.hero->position();
    w.nav->arrived();
    EXPECT_TRUE(w.nav->arrivedAtLocation);
    EXPECT_EQ(w.nav->storedAngle, 0);
    w.lock->hide();
    w.nav->moveCharacter({900, 1400});
    w.tree.advance(1.0 / 60.0);
    EXPECT_FALSE(w.nav->arrivedAtLocation);
}

namespace {

// Builds a touch event with its own pointer id, which is what tells one finger from another.
engine::InputEvent finger(engine::InputEvent::Kind kind, Vec2 at, int id) {
    engine::InputEvent e = engine::InputEvent::pointer(kind, at);
    e.touch = true;
    e.pointerId = id;
    return e;
}

}  // namespace

TEST(WalkController, OnlyTheFirstFingerDownWalksUntilItLifts) {
    using Kind = engine::InputEvent::Kind;
    World w;
    w.tree.pushInput(finger(Kind::PointerPress, {900, 1500}, 1));
    w.tree.pushInput(finger(Kind::PointerPress, {1500, 1600}, 2));
    w.tree.pushInput(finger(Kind::PointerRelease, {1500, 1600}, 2));
    // Kept well under half a second, so that the first finger's later release still counts as a
    // tap and not as the end of a reveal.
    w.runner.run(0.1);
    EXPECT_FALSE(w.nav->walking()) << "the second finger's tap does not walk";
    w.tree.pushInput(finger(Kind::PointerRelease, {900, 1500}, 1));
    w.runner.run(3.0);
    EXPECT_EQ(w.hero->position(), (Vec2{900, 1500})) << "the first finger's does";
    w.tree.pushInput(finger(Kind::PointerPress, {1200, 1500}, 2));
    w.tree.pushInput(finger(Kind::PointerRelease, {1200, 1500}, 2));
    w.runner.run(3.0);
    EXPECT_EQ(w.hero->position(), (Vec2{1200, 1500})) << "once the first has lifted, any finger may tap";
}

TEST(WalkController, ASecondFingerDoesNotRestartTheLongPress) {
    using Kind = engine::InputEvent::Kind;
    World w;
    w.tree.pushInput(finger(Kind::PointerPress, {900, 1500}, 1));
    w.runner.run(0.3);
    w.tree.pushInput(finger(Kind::PointerPress, {1500, 1600}, 2));
    // 0.55 s have now passed since the first finger came down but only 0.25 s since the second, so
    // a restarted count would not have reached the reveal yet.
    w.runner.run(0.25);
    EXPECT_TRUE(w.nav->tapActive) << "half a second after the first finger came down";
    w.tree.pushInput(finger(Kind::PointerRelease, {1500, 1600}, 2));
    w.runner.run(0.1);
    EXPECT_TRUE(w.nav->tapActive) << "the second finger's lift does not end the reveal";
    w.tree.pushInput(finger(Kind::PointerRelease, {900, 1500}, 1));
    w.runner.run(0.1);
    EXPECT_FALSE(w.nav->tapActive);
}

TEST(WalkController, AFloorThatCannotBeUsedLeavesNoFloorToWalkOn) {
    using engine::Variant;
    using engine::VariantList;
    const auto point = [](double x, double y) { return Variant(VariantList{x, y}); };
    // Joined in this order the four corners make an outline whose edges cross, which encloses no
    // usable area.
    const Variant crossing(VariantList{point(0, 1000), point(4000, 1800), point(4000, 1000), point(0, 1800)});
    const Variant notPoints(VariantList{Variant("left"), Variant("right"), Variant("up")});
    for (const Variant& floor : {crossing, notPoints, Variant("nav/NoSuchRegion")}) {
        World w;
        // Only the output of the setup call is captured, so the message searched for below must
        // come from it.
        testing::internal::CaptureStderr();
        w.nav->setup_navserver(floor);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("walkable area"), std::string::npos) << log;
        EXPECT_TRUE(w.nav->navigationMap().empty()) << "the last room's floor is gone";
        // This point can be walked to on the world's own floor, so a hero who moved would show
        // that the old floor was still in use.
        w.runner.tap({900, 1500});
        w.runner.run(3.0);
        EXPECT_EQ(w.hero->position(), (Vec2{500, 1400})) << "the hero stays put";
    }
}

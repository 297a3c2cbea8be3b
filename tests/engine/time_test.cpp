/*
 * Drives animations, tweens and timers by calling advance() on a SceneTree with chosen steps, so
 * no test waits for real time and a step can land before, on or far past a key. Apart from the
 * random number test, each builds a fresh Fixture, starts something under its actor, advances the
 * tree, and then reads the actor's journal and properties.
 */
#include <gtest/gtest.h>

#include "engine/core/animation.h"
#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "engine/core/tween.h"
#include "test_nodes.h"

using namespace engine;
using enginetest::Journal;
using enginetest::Recorder;

namespace {

struct Fixture {
    Journal journal;  // outlives the tree
    SceneTree tree;
    // Both pointers are borrowed: the tree owns the nodes.
    Recorder* actor;
    AnimationPlayer* player;

    Fixture() {
        actor = &static_cast<Recorder&>(tree.root().addChild(std::make_unique<Recorder>("actor", &journal)));
        player = &actor->addChild<AnimationPlayer>("anim");
        // Drops the lines written while the actor entered the tree, so that a test can count and
        // index entries from zero.
        journal.clear();
    }
    int marks(const std::string& label) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), "actor:mark " + label));
    }
};

// Builds an animation with a single method track that calls mark() on the actor: the pair {0.5,
// "half"} leaves "actor:mark half" in the journal once 0.5 s is passed.
Animation callAt(const std::string& name, double length, bool loop,
                 std::vector<std::pair<double, std::string>> calls) {
    Animation a;
    a.name = name;
    a.length = length;
    a.loop = loop;
    AnimationTrack track;
    track.kind = AnimationTrack::Kind::Method;
    // Paths start from the player's parent, so "." is the actor; the player itself would be
    // "anim".
    track.path = ".";
    for (auto& [t, label] : calls) track.calls.push_back({t, "mark", {label}});
    a.tracks.push_back(track);
    return a;
}

}  // namespace

TEST(Animation, MethodKeyFiresExactlyOnceWhenOneStepJumpsPastIt) {
    Fixture f;
    f.player->addAnimation(callAt("act", 1.0, false, {{0.5, "half"}}));
    std::vector<std::string> finished;
    f.player->play("act");
    f.tree.advance(2.0);
    // The first step already ran past the end at 1.0; this one shows that the key does not fire
    // again afterwards.
    f.tree.advance(2.0);
    EXPECT_EQ(f.marks("half"), 1);
    EXPECT_FALSE(f.player->isPlaying());
}

// The edges are the hard part: no step crosses 0.0 from below, and sums of 1/60 need not land
// exactly on 1.0. A hundred steps, about 1.67 s, run well past the end.
TEST(Animation, KeysAtTheStartAndTheEndFireOnce) {
    Fixture f;
    f.player->addAnimation(callAt("act", 1.0, false, {{0.0, "start"}, {1.0, "end"}}));
    f.player->play("act");
    for (int i = 0; i < 100; ++i) f.tree.advance(1.0 / 60.0);
    EXPECT_EQ(f.marks("start"), 1);
    EXPECT_EQ(f.marks("end"), 1);
}

TEST(Animation, AStopWithoutResetResumesWhereItStoppedAndFiresNoKeyTwice) {
    Fixture f;
    f.player->addAnimation(callAt("act", 1.0, false, {{0.0, "start"}, {0.4, "hold"}, {0.8, "later"}}));
    f.player->play("act");
    for (int i = 0; i < 30; ++i) f.tree.advance(1.0 / 60.0);  // half way, past "hold"
    f.player->stop(false);
    // Time that passes while stopped must not move the position: 5 s would otherwise carry it over
    // "later" at 0.8.
    f.tree.advance(5.0);
    EXPECT_EQ(f.marks("later"), 0) << "stopped";
    f.player->resume();
    // Another second from 0.5 passes "later" and the end, while "start" and "hold" lie behind and
    // must stay at one call each.
    for (int i = 0; i < 60; ++i) f.tree.advance(1.0 / 60.0);
    EXPECT_EQ(f.marks("start"), 1);
    EXPECT_EQ(f.marks("hold"), 1);
    EXPECT_EQ(f.marks("later"), 1);
    EXPECT_FALSE(f.player->isPlaying());
    f.player->resume();  // a finished animation stays at its end
    f.tree.advance(1.0);
    EXPECT_EQ(f.marks("later"), 1);
}

TEST(Animation, LoopingMethodTrackFiresOncePerLoop) {
    // A quarter second lands exactly on the keys; 0.65 does not divide the loop and jumps over
    // them.
    for (double step : {1.0 / 60.0, 1.0 / 7.0, 0.25, 0.65}) {
        Fixture f;
        f.player->addAnimation(callAt("idle", 1.0, true, {{0.0, "zero"}, {0.5, "half"}}));
        f.player->play("idle");
        // Each step size ends between 3 and 3.5 s, so the expected counts are the same: 1/7 gives
        // 23 frames, about 3.29 s, and 0.65 gives 5 frames, 3.25 s. "half" is passed at 0.5, 1.5
        // and 2.5.
        const int frames = static_cast<int>(std::lround(3.25 / step));
        for (int i = 0; i < frames; ++i) f.tree.advance(step);
        EXPECT_EQ(f.marks("half"), 3) << "step " << step;
        EXPECT_EQ(f.marks("zero"), 4) << "step " << step;  // 0, 1, 2 and 3 s
        EXPECT_TRUE(f.player->isPlaying());
    }
}

TEST(Animation, OneBigStepOverSeveralLoopsFiresEachLoop) {
    Fixture f;
    f.player->addAnimation(callAt("idle", 1.0, true, {{0.5, "half"}}));
    f.player->play("idle");
    // A single step covers 0.5, 1.5 and 2.5, so the player has to walk through each loop instead
    // of only wrapping the final position.
    f.tree.advance(3.0);
    EXPECT_EQ(f.marks("half"), 3);
}

TEST(Animation, FinishedEventAndBackwardsPlay) {
    Fixture f;
    f.player->addAnimation(callAt("act", 1.0, false, {{0.2, "early"}, {0.8, "late"}}));
    // The signal's own argument becomes the label given to mark(), which puts the finish in the
    // same journal as the keys and lets their order be compared.
    f.player->connect("animation_finished", *f.actor, "mark");
    f.player->playBackwards("act");
    for (int i = 0; i < 70; ++i) f.tree.advance(1.0 / 60.0);
    ASSERT_EQ(f.journal.size(), 3u);
    EXPECT_EQ(f.journal[0], "actor:mark late");
    EXPECT_EQ(f.journal[1], "actor:mark early");
    EXPECT_EQ(f.journal[2], "actor:mark act") << "animation_finished carries the name";
}

TEST(Animation, APlayFromAMethodKeyReplacesTheRunningAnimation) {
    Fixture f;
    f.player->addAnimation(callAt("first", 1.0, false, {{0.1, "a"}, {0.2, "b"}}));
    f.player->addAnimation(callAt("second", 1.0, false, {{0.5, "c"}}));
    // A method key on the player itself switches animations mid-step.
    f.player->animation("first");
    Animation switching = callAt("first", 1.0, false, {{0.2, "b"}});
    AnimationTrack call;
    call.kind = AnimationTrack::Kind::Method;
    call.path = "anim";
    call.calls.push_back({0.1, "play", {"second"}});
    switching.tracks.push_back(call);
    // Carries the same name, so it takes the place of the "first" added above.
    f.player->addAnimation(switching);
    f.player->play("first");
    // This one step spans the switch at 0.1 and "b" at 0.2. The player must notice that its
    // animation changed during the call and leave the old keys alone.
    f.tree.advance(0.3);
    EXPECT_EQ(f.marks("b"), 0) << "the replaced animation's later keys do not fire";
    EXPECT_EQ(f.player->currentAnimation(), "second");
    f.tree.advance(1.0);
    EXPECT_EQ(f.marks("c"), 1);
}

TEST(Animation, PropertyTracksJumpOrBlend) {
    Fixture f;
    Animation a;
    a.name = "move";
    a.length = 1.0;
    AnimationTrack pos;
    pos.property = "position";
    pos.interpolated = true;
    // Blended: a quarter of the way gives 100 * 0.25 = 25 and 50 * 0.25 = 12.5.
    pos.keys = {{0.0, Vec2{0, 0}}, {1.0, Vec2{100, 50}}};
    AnimationTrack vis;
    vis.property = "visible";
    // Not blended: the value holds until the next key, so it is still true at 0.25 and false at
    // 0.75.
    vis.keys = {{0.0, true}, {0.5, false}};
    a.tracks = {pos, vis};
    f.player->addAnimation(a);
    f.player->play("move");
    f.tree.advance(0.25);
    EXPECT_EQ(f.actor->position(), (Vec2{25, 12.5}));
    EXPECT_TRUE(f.actor->isVisible());
    f.tree.advance(0.5);
    EXPECT_FALSE(f.actor->isVisible());
    f.tree.advance(5.0);
    EXPECT_EQ(f.actor->position(), (Vec2{100, 50}));
}

TEST(Tween, PositionFinishesOnTheExactEndValue) {
    // Even the smallest step, 1/144, gives about 2.08 s in 300 frames, well past the 0.7 s the
    // tween takes.
    for (double step : {1.0 / 60.0, 1.0 / 144.0, 0.3}) {
        Fixture f;
        auto& tween = f.actor->addChild<Tween>("tween");
        tween.connect("tween_all_completed", *f.actor, "mark", {"done"});
        tween.interpolateProperty(*f.actor, "position", Vec2{0.1, 0.2}, Vec2{1234.567, -89.01}, 0.7,
                                  Transition::Sine, Ease::InOut);
        tween.start();
        for (int i = 0; i < 300; ++i) f.tree.advance(step);
        // Compared without tolerance: the last step has to store the end value itself, since start
        // plus difference may be off by a rounding error.
        EXPECT_EQ(f.actor->position(), (Vec2{1234.567, -89.01})) << "step " << step;
        EXPECT_EQ(f.marks("done"), 1);
        EXPECT_FALSE(tween.isActive());
    }
}

TEST(Tween, DelayAndEasingEnds) {
    // Some of these curves overshoot or bounce on the way, yet each must begin at exactly 0 and
    // end at exactly 1.
    for (auto t : {Transition::Linear, Transition::Quad, Transition::Back, Transition::Bounce,
                   Transition::Elastic, Transition::Expo}) {
        for (auto e : {Ease::In, Ease::Out, Ease::InOut, Ease::OutIn}) {
            EXPECT_DOUBLE_EQ(ease(0.0, t, e), 0.0);
            EXPECT_DOUBLE_EQ(ease(1.0, t, e), 1.0);
        }
    }
    Fixture f;
    auto& tween = f.actor->addChild<Tween>("tween");
    // One second long after a delay of 0.5 s: at 0.4 it has not begun, and at 1.0 it is half done,
    // so the rotation is 0.5.
    tween.interpolateProperty(*f.actor, "rotation", 0.0, 1.0, 1.0, Transition::Linear, Ease::In, 0.5);
    tween.start();
    f.tree.advance(0.4);
    EXPECT_EQ(f.actor->rotation(), 0.0);
    f.tree.advance(0.6);
    EXPECT_NEAR(f.actor->rotation(), 0.5, 1e-9);
}

TEST(Timer, OneShotFiresOnceAndReportsTimeLeft) {
    Fixture f;
    auto& timer = f.actor->addChild<Timer>("timer");
    timer.setOneShot(true);
    timer.connect("timeout", *f.actor, "_on_timer_timeout");
    timer.start(0.5);
    f.tree.advance(0.2);
    EXPECT_NEAR(timer.timeLeft(), 0.3, 1e-9);
    EXPECT_FALSE(timer.isStopped());
    f.tree.advance(0.3);
    // Long enough for ten more timeouts if the timer repeated.
    f.tree.advance(5.0);
    EXPECT_EQ(std::count(f.journal.begin(), f.journal.end(), "actor:timeout"), 1);
    EXPECT_TRUE(timer.isStopped());
    EXPECT_EQ(timer.timeLeft(), 0.0);
}

// Owners wire their countdowns again whenever they enter a tree; the scene's wait time holds.
TEST(Timer, OneShotChildKeepsTheScenesTimerAndWiresItOnce) {
    Fixture f;
    auto& fromScene = f.actor->addChild<Timer>("timer");
    fromScene.setWaitTime(0.5);
    // The second round finds both timers in place. Connecting them again would double each timeout
    // and give four instead of two.
    for (int wiring = 0; wiring < 2; ++wiring) {
        // The existing node comes back and the 9.0 is ignored; with it the timer could not fire in
        // the 2 s run below.
        EXPECT_EQ(&oneShotChild(*f.actor, "timer", 9.0, "_on_timer_timeout"), &fromScene);
        EXPECT_NE(&oneShotChild(*f.actor, "added", 0.25, "_on_timer_timeout"), nullptr);
    }
    auto* added = f.actor->getNodeAs<Timer>("added");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->waitTime(), 0.25);
    fromScene.start();
    added->start();
    for (int i = 0; i < 120; ++i) f.tree.advance(1.0 / 60.0);
    EXPECT_EQ(std::count(f.journal.begin(), f.journal.end(), "actor:timeout"), 2);
    EXPECT_TRUE(fromScene.isStopped());
    EXPECT_EQ(fromScene.waitTime(), 0.5);
}

TEST(Timer, OneShotRestartedFromItsOwnTimeoutKeepsRunning) {
    Fixture f;
    auto& timer = f.actor->addChild<Timer>("timer");
    timer.setOneShot(true);
    timer.connect("timeout", *f.actor, "_on_timer_timeout");
    int restarts = 0;
    f.actor->restartTimer = [&] {
        // The first two timeouts start the timer again and the third does not, which makes three
        // in all, near 0.25, 0.5 and 0.75 s. A timer that marked itself stopped only after
        // signalling would undo the restart.
        if (++restarts < 3) timer.start(0.25);
    };
    timer.start(0.25);
    for (int i = 0; i < 120; ++i) f.tree.advance(1.0 / 60.0);
    EXPECT_EQ(std::count(f.journal.begin(), f.journal.end(), "actor:timeout"), 3);
    EXPECT_TRUE(timer.isStopped());
}

TEST(Timer, RepeatingTimerKeepsItsRhythmAndStops) {
    Fixture f;
    auto& timer = f.actor->addChild<Timer>("timer");
    timer.connect("timeout", *f.actor, "_on_timer_timeout");
    timer.start(0.1);
    // Ten periods fit in 61 frames, and the extra frame leaves room for rounding. If the overshoot
    // were dropped and each period took seven frames, only eight would fit.
    for (int i = 0; i < 61; ++i) f.tree.advance(1.0 / 60.0);  // a little over a second
    EXPECT_EQ(std::count(f.journal.begin(), f.journal.end(), "actor:timeout"), 10);
    timer.stop();
    f.tree.advance(1.0);
    EXPECT_EQ(std::count(f.journal.begin(), f.journal.end(), "actor:timeout"), 10);
}

TEST(Random, SameSeedSameSequence) {
    // Each tree has its own generator, so drawing from them in turn does not disturb the
    // sequences.
    SceneTree a(42), b(42), c(7);
    std::vector<int> sa, sb, sc;
    for (int i = 0; i < 20; ++i) {
        sa.push_back(a.random().range(1, 10));
        sb.push_back(b.random().range(1, 10));
        sc.push_back(c.random().range(1, 10));
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);
    for (int v : sa) EXPECT_TRUE(v >= 1 && v <= 10);
}

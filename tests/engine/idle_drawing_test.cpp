#include <gtest/gtest.h>

#include <algorithm>

#include "backends/headless/recording_renderer.h"
#include "engine/canvas/animated_sprite.h"
#include "engine/canvas/frame_pacing.h"
#include "engine/canvas/frame_painter.h"
#include "engine/canvas/sprite.h"
#include "engine/core/animation.h"
#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "test_nodes.h"

using namespace engine;

namespace {

// A window's loop on a clock the test moves: it sleeps as long as the pacing allows, steps the tree
// by the time that passed, and paints what changed. Counts the steps and the frames shown.
struct IdleWindow {
    SceneTree tree;
    headless::RecordingRenderer renderer{{1024, 473}};
    ViewTransform view = ViewTransform::contain({1024, 473});
    FramePainter painter;
    FramePacing pacing;
    double clock = 0.0;     // the window's time
    double lastStep = 0.0;  // when it last stepped the tree
    int steps = 0;
    int shown = 0;

    IdleWindow() { renderer.setKeepsFrames(true); }

    // The first frame (on the first run), then `seconds` of the clock with no input.
    void run(double seconds) {
        if (steps == 0 && clock == 0.0) step();
        steps = shown = 0;
        const double end = clock + seconds;
        for (;;) {
            const double wait = pacing.waitBeforeStep(tree.untilNextChange(), clock - lastStep);
            if (!(clock + wait <= end)) break;  // a wait until input ends the run too
            clock += wait;
            step();
        }
        clock = end;
    }
    void step() {
        const double elapsed = clock - lastStep;
        tree.advance(pacing.stepFor(elapsed, elapsed));
        lastStep = clock;
        ++steps;
        if (tree.consumeRedraw() && painter.paint(tree.root(), renderer, view, nullptr)) ++shown;
    }
};

Animation loopOf(std::string name, double length, double fps, std::vector<PropertyKey> keys) {
    Animation a;
    a.name = std::move(name);
    a.length = length;
    a.loop = true;
    a.fps = fps;
    AnimationTrack track;
    track.property = "position";
    track.interpolated = true;
    track.keys = std::move(keys);
    a.tracks.push_back(std::move(track));
    return a;
}

}  // namespace

TEST(IdleDrawing, ARoomWithNothingMovingStepsAndShowsNothingUntilInput) {
    IdleWindow w;
    auto& backdrop = w.tree.root().addChild<Sprite>("backdrop");
    backdrop.setTexture("room.png");
    auto& idle = w.tree.root().addChild<Timer>("stopped");  // a timer that does not run wakes nobody
    idle.setWaitTime(0.5);
    w.run(5.0);
    EXPECT_EQ(w.steps, 0);
    EXPECT_EQ(w.shown, 0);
    EXPECT_EQ(w.tree.untilNextChange(), SceneTree::kNoChange);
}

TEST(IdleDrawing, AnimationsAreSteppedAndShownAtTheirOwnRate) {
    struct Case {
        const char* what;
        double expectedPerSecond;
        std::function<void(SceneTree&)> build;
    };
    const std::vector<Case> cases = {
        {"a sprite animation at 8 frames a second", 8.0,
         [](SceneTree& t) {
             auto& s = t.root().addChild<AnimatedSprite>("flame");
             s.setFrames({{"default", VariantList{"a.png", "b.png", "c.png"}}});
             s.setSpeed(8.0);
             s.play("default");
         }},
        {"an idle loop drawn at 10 frames a second", 10.0,
         [](SceneTree& t) {
             auto& arm = t.root().addChild<Sprite>("arm");
             arm.setTexture("arm.png");
             auto& player = arm.addChild<AnimationPlayer>("anim");
             player.addAnimation(
                 loopOf("sway", 2.0, 10.0, {{0.0, Vec2{0, 0}}, {1.0, Vec2{40, 0}}, {2.0, Vec2{0, 0}}}));
             player.play("sway");
         }},
        {"a loop that moves at every step is capped at the frame rate", 60.0,
         [](SceneTree& t) {
             auto& arm = t.root().addChild<Sprite>("arm");
             arm.setTexture("arm.png");
             auto& player = arm.addChild<AnimationPlayer>("anim");
             player.addAnimation(
                 loopOf("sway", 2.0, 0.0, {{0.0, Vec2{0, 0}}, {1.0, Vec2{400, 0}}, {2.0, Vec2{0, 0}}}));
             player.play("sway");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IdleWindow w;
        w.tree.root().addChild<Sprite>("backdrop").setTexture("room.png");
        c.build(w.tree);
        w.run(2.0);
        EXPECT_NEAR(w.shown, 2.0 * c.expectedPerSecond, 1.0);
        EXPECT_EQ(w.steps, w.shown);                   // no step that changes nothing
        EXPECT_NEAR(w.tree.time(), w.lastStep, 1e-9);  // the game's clock kept the window's time
    }
}

TEST(IdleDrawing, LoopsAtOneRateStepTogetherWhenEverEachStarted) {
    // A room's gleam, and a figure whose breathing and arm start a little later, each a step apart:
    // the breathing's held keys come eight times a second, yet all of them change on the same tenths.
    IdleWindow w;
    w.tree.root().addChild<Sprite>("backdrop").setTexture("room.png");
    const auto addLoop = [&w](const char* name, Animation loop) -> AnimationPlayer& {
        auto& sprite = w.tree.root().addChild<Sprite>(name);
        sprite.setTexture(std::string(name) + ".png");
        auto& player = sprite.addChild<AnimationPlayer>("anim");
        player.addAnimation(std::move(loop));
        return player;
    };
    addLoop("gleam", loopOf("glint", 2.0, 10.0, {{0.0, Vec2{0, 0}}, {1.0, Vec2{40, 0}}, {2.0, Vec2{0, 0}}}))
        .play("glint");
    std::vector<PropertyKey> breaths;
    for (int i = 0; i <= 24; ++i)
        breaths.push_back({i * 0.125, Vec2{0, static_cast<double>(i <= 12 ? i : 24 - i)}});
    Animation breathing = loopOf("breathe", 3.0, 10.0, breaths);
    breathing.tracks.front().interpolated = false;
    AnimationPlayer& body = addLoop("body", breathing);
    AnimationPlayer& arm =
        addLoop("arm", loopOf("sway", 3.0, 10.0, {{0.0, Vec2{0, 0}}, {1.5, Vec2{30, 0}}, {3.0, Vec2{0, 0}}}));
    w.run(1.0 / 60.0);
    body.play("breathe");
    w.run(2.0 / 60.0);
    arm.play("sway");
    w.run(4.0);
    EXPECT_NEAR(w.shown, 40, 1);      // ten a second, not the thirty of three loops on phases of their own
    EXPECT_LE(w.steps, w.shown + 1);  // and the arm's first step, which shows where it already was
    // The held keys all show, in order: a frame shows at most the next key.
    const Node2D& figure = static_cast<const Node2D&>(*body.getNode(".."));
    double highest = 0.0;
    for (int frame = 0; frame < 30; ++frame) {
        const double before = figure.position().y;
        w.run(0.1);
        EXPECT_LE(std::abs(figure.position().y - before), 1.0) << "frame " << frame;
        highest = std::max(highest, figure.position().y);
    }
    EXPECT_EQ(highest, 12.0);
}

TEST(IdleDrawing, HeldKeysMethodKeysAndTimersSleepUntilTheyAreDue) {
    enginetest::Journal journal;  // outlives the tree
    IdleWindow w;
    auto& gleam = w.tree.root().addChild<Sprite>("gleam");
    gleam.setTexture("gleam.png");
    auto& player = gleam.addChild<AnimationPlayer>("anim");
    // Moves for 0.5 s, then holds still until the pass ends at 2 s.
    player.addAnimation(
        loopOf("glint", 2.0, 0.0, {{0.0, Vec2{0, 0}}, {0.5, Vec2{300, 0}}, {2.0, Vec2{300, 0}}}));
    player.play("glint");
    // A method key on an animation that moves nothing: the window wakes to call it on time.
    auto& actor = static_cast<enginetest::Recorder&>(
        w.tree.root().addChild(std::make_unique<enginetest::Recorder>("actor", &journal)));
    auto& cue = actor.addChild<AnimationPlayer>("cue");
    Animation cueAt;
    cueAt.name = "cue";
    cueAt.length = 3.0;
    AnimationTrack calls;
    calls.kind = AnimationTrack::Kind::Method;
    calls.calls = {{1.22, "mark", {"cue"}}};
    cueAt.tracks.push_back(calls);
    cue.addAnimation(cueAt);
    cue.play("cue");
    auto& timer = w.tree.root().addChild<Timer>("later");
    timer.setOneShot(true);
    timer.start(1.25);
    w.run(1.2);
    EXPECT_LE(w.steps, 32);  // half a second at the frame rate, then still
    EXPECT_FALSE(timer.isStopped());
    const auto cues = [&journal] { return std::count(journal.begin(), journal.end(), "actor:mark cue"); };
    EXPECT_EQ(cues(), 0);
    w.run(0.1);  // the window wakes for the key, then for the timer
    EXPECT_EQ(cues(), 1);
    EXPECT_TRUE(timer.isStopped());
    EXPECT_EQ(w.steps, 2);
    EXPECT_EQ(gleam.position(), (Vec2{300, 0}));
}

TEST(FramePacing, PlannedWaitsAreSteppedWholeAndStallsAreCut) {
    const FramePacing p;
    EXPECT_NEAR(p.waitBeforeStep(0.0, 0.0), p.frameSeconds, 1e-12);  // at most the frame rate
    EXPECT_NEAR(p.waitBeforeStep(0.0, 0.01), p.frameSeconds - 0.01, 1e-12);
    EXPECT_NEAR(p.waitBeforeStep(0.75, 0.25), 0.5, 1e-12);
    EXPECT_EQ(p.waitBeforeStep(SceneTree::kNoChange, 0.0), FramePacing::kUntilInput);
    EXPECT_NEAR(p.stepFor(1.5, 1.5), 1.5, 1e-12);   // a planned sleep keeps the clock running
    EXPECT_NEAR(p.stepFor(30.0, 1.5), 1.6, 1e-12);  // a stall beyond it does not jump
    EXPECT_NEAR(p.stepFor(30.0, FramePacing::kUntilInput), p.longestStep, 1e-12);  // nor after input
}

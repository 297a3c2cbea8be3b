/*
 * Checks which parts of a window are drawn again after a change. The fixtures keep one tree, one
 * recording renderer and one FramePainter; a test changes the tree, paints, and compares the
 * painter's last damage with the clips, scrolls and draws the renderer recorded. A whole first
 * frame has to be painted before a difference can be measured, which SetUp does. The last two
 * tests leave the tree out and call mergeDamage and DamageTracker with plain rectangles and
 * footprints.
 */
#include <gtest/gtest.h>

#include "backends/headless/recording_renderer.h"
#include "engine/canvas/camera.h"
#include "engine/canvas/canvas_layer.h"
#include "engine/canvas/damage_tracker.h"
#include "engine/canvas/frame_painter.h"
#include "engine/canvas/painter.h"
#include "engine/core/scene_tree.h"

using namespace engine;

namespace {

// A filled rectangle from the node's origin: boxes with known window bounds.
class Box final : public Node2D {
  public:
    Box(std::string name, Vec2 size, Color color) : Node2D(std::move(name)), size_(size), color_(color) {}
    void draw(Painter& painter) const override { painter.rect({{0, 0}, size_}, color_); }

  private:
    Vec2 size_;
    Color color_;
};

// Looks at the rectangles only. Damage of the whole window is told by the flag "everything", which
// tests check separately.
bool covered(const Damage& d, Vec2 p) {
    for (const Rect& r : d.rects)
        if (r.contains(p)) return true;
    return false;
}

// Overlapping rectangles are counted twice, so the sum is never less than the area really covered
// and serves as an upper bound.
double coveredArea(const Damage& d) {
    double a = 0.0;
    for (const Rect& r : d.rects) a += r.size.x * r.size.y;
    return a;
}

// The design canvas at half size: window pixels are design units / 2.
struct FrameDamage : ::testing::Test {
    // The tree must stay above the two boxes: members are initialised in order, and the references
    // below are bound to nodes the tree already owns. The window is exactly half of 4096 x 1892,
    // so there are no bars.
    SceneTree tree;
    headless::RecordingRenderer renderer{{2048, 946}};
    ViewTransform view = ViewTransform::contain({2048, 946});
    FramePainter painter;
    Box& background = tree.root().addChild<Box>("background", kDesignCanvasSize, Color{0.1, 0.1, 0.2, 1});
    Box& walker = tree.root().addChild<Box>("walker", Vec2{100, 200}, Color{1, 0, 0, 1});

    void SetUp() override {
        // Set before the first paint, so that this frame counts as kept and the next one can be
        // drawn in parts.
        renderer.setKeepsFrames(true);
        walker.setPosition({1000, 1000});
        ASSERT_TRUE(paint());
        ASSERT_TRUE(painter.lastDamage().everything);  // the first frame is whole
    }
    // The result tells whether anything was drawn; an unchanged frame gives false.
    bool paint() { return painter.paint(tree.root(), renderer, view, nullptr); }
    // Tells boxes apart by colour. A box is drawn once for each damaged rectangle it touches, so
    // the count can exceed the number of boxes.
    std::size_t drawsOf(Color c) const {
        std::size_t n = 0;
        for (const auto& r : renderer.lastFrame()) n += r.color == c;
        return n;
    }
};

TEST_F(FrameDamage, AnUnchangedFrameDamagesNothingAndShowsNothing) {
    const int frames = renderer.framesDrawn();
    EXPECT_FALSE(paint());
    EXPECT_TRUE(painter.lastDamage().empty());
    EXPECT_EQ(renderer.framesDrawn(), frames);
}

TEST_F(FrameDamage, AMovedSpriteDamagesItsOldAndNewBoxesAndRedrawsOnlyThere) {
    walker.setPosition({1600, 1000});  // window box (500,500)-(550,600) moves to (800,500)-(850,600)
    ASSERT_TRUE(paint());
    const Damage& d = painter.lastDamage();
    ASSERT_FALSE(d.everything);
    for (Vec2 p : {Vec2{501, 501}, Vec2{549, 599}, Vec2{801, 501}, Vec2{849, 599}})
        EXPECT_TRUE(covered(d, p));
    EXPECT_FALSE(covered(d, {100, 100}));  // the unchanged background is not damaged
    EXPECT_FALSE(covered(d, {675, 550}));  // nor the gap between the two boxes
    // A box is 50 x 100 pixels; the bound leaves room for a margin of 5 pixels on each side, but
    // not for one rectangle around both places.
    EXPECT_LT(coveredArea(d), 2 * 60.0 * 110.0);
    // Each damaged rectangle is cleared and drawn back to front: background, then the walker.
    EXPECT_EQ(renderer.clips(), d.rects);
    // The background lies under both rectangles and is drawn in each, while the walker touches
    // only the one at its new place.
    EXPECT_EQ(drawsOf(Color{0.1, 0.1, 0.2, 1}), d.rects.size());
    EXPECT_EQ(drawsOf(Color{1, 0, 0, 1}), 1u);
}

TEST_F(FrameDamage, AHiddenNodeDamagesTheBoxItLeft) {
    walker.hide();
    ASSERT_TRUE(paint());
    const Damage& d = painter.lastDamage();
    ASSERT_FALSE(d.everything);
    // This is the middle of the box the walker left; nothing new was drawn there, so the damage
    // can come only from the remembered frame.
    EXPECT_TRUE(covered(d, {525, 550}));
    EXPECT_FALSE(covered(d, {700, 550}));
    EXPECT_EQ(drawsOf(Color{1, 0, 0, 1}), 0u);
}

TEST_F(FrameDamage, SwappedDrawingOrderDamagesTheOverlap) {
    auto& other = tree.root().addChild<Box>("other", Vec2{100, 200}, Color{0, 1, 0, 1});
    other.setPosition({1050, 1000});
    ASSERT_TRUE(paint());
    other.setZIndex(-1);  // now under the walker where they overlap; neither box moved
    ASSERT_TRUE(paint());
    // The other box spans x 525 to 575 in the window and the walker 500 to 550, so (540, 550) lies
    // where the two overlap.
    EXPECT_TRUE(covered(painter.lastDamage(), {540, 550}));
}

// The camera follows the walker; a button stays on the screen in a layer of its own.
struct ScrollDamage : FrameDamage {
    Camera& camera = tree.root().addChild<Camera>("camera");
    Box* button = nullptr;

    // The base SetUp has to run first: it expects the first frame to be whole. The second paint
    // here then takes in the button and the current camera, so that a test measures only its own
    // change.
    void SetUp() override {
        FrameDamage::SetUp();
        button = &tree.root().addChild<CanvasLayer>("hud").addChild<Box>("button", Vec2{80, 80},
                                                                         Color{0, 1, 0, 1});
        button->setPosition({200, 200});  // window box (98,98)-(142,142)
        camera.setCentered(false);
        camera.setCurrent(true);
        ASSERT_TRUE(paint());
    }
};

TEST_F(ScrollDamage, AScrollMovesTheKeptFrameAndRedrawsTheUncoveredStripAndWhatMovedAgainstTheWorld) {
    camera.setPosition({20, 0});       // the world 10 window pixels to the left
    walker.setPosition({1100, 1000});  // window box (498,498)-(552,602) to (538,498)-(592,602)
    ASSERT_TRUE(paint());
    const Damage& d = painter.lastDamage();
    ASSERT_FALSE(d.everything);
    // One scroll of the whole view: 20 units at half size are 10 pixels, and the picture moves
    // against the camera.
    const std::vector<headless::RecordingRenderer::Scroll> moved = {{{{0, 0}, {2048, 946}}, {-10, 0}}};
    EXPECT_EQ(renderer.scrolls(), moved);
    for (Vec2 p : {Vec2{2039, 5}, Vec2{2047, 940}})  // the strip the scroll uncovered
        EXPECT_TRUE(covered(d, p));
    // The walker where the scroll put its old picture, and where it is; the button likewise.
    for (Vec2 p : {Vec2{489, 500}, Vec2{590, 600}, Vec2{89, 100}, Vec2{140, 140}}) EXPECT_TRUE(covered(d, p));
    // These points changed in the window but hold the right picture after the scroll, so drawing
    // them again would be wasted work.
    EXPECT_FALSE(covered(d, {1000, 300}));  // the background, moved with the picture
    EXPECT_FALSE(covered(d, {300, 800}));
    // The bound adds up the uncovered strip, 10 pixels wide and 946 high, two walker boxes and two
    // button boxes, with some margin.
    EXPECT_LT(coveredArea(d), 10 * 946 + 2 * 120.0 * 110.0 + 2 * 60.0 * 60.0);
    EXPECT_EQ(renderer.clips(), d.rects);
    // The walker's old picture, scrolled to x 490, and its new place at 540 meet once their
    // margins are added. They form one rectangle, so it is drawn once.
    EXPECT_EQ(drawsOf(Color{1, 0, 0, 1}), 1u);
    EXPECT_GE(drawsOf(Color{0, 1, 0, 1}), 1u);
}

TEST_F(ScrollDamage, WhatAScrollCannotKeepIsDrawnWhole) {
    struct Case {
        const char* what;
        Vec2 cameraAt, zoom, window;
        bool drawn, whole;
    };
    const Vec2 same{2048, 946};
    // The shift is rounded to whole pixels: 0.8 units are 0.4 pixels and give none, 1.2 units are
    // 0.6 and give one. A shift of 1892 units is 946 pixels, the full height of the view, so
    // nothing of the kept frame could be used again.
    const Case cases[] = {
        {"less than half a window pixel: the snapped picture stays", {0.8, 0}, {1, 1}, same, false, false},
        {"half a window pixel and more: a scroll by one", {1.2, 0}, {1, 1}, same, true, false},
        {"a scroll as far as the view is high", {0, -1892}, {1, 1}, same, true, true},
        {"a zoom", {0, 0}, {2, 2}, same, true, true},
        {"a new view", {0, 0}, {1, 1}, {1024, 473}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Forgetting the frame and resetting camera and view gives each case the same whole
        // starting frame; otherwise it would be measured against the case before.
        painter.forget();
        camera.setPosition({});
        camera.setZoom({1, 1});
        view = ViewTransform::contain(same);
        paint();
        camera.setPosition(c.cameraAt);
        camera.setZoom(c.zoom);
        view = ViewTransform::contain(c.window);
        EXPECT_EQ(paint(), c.drawn);
        EXPECT_EQ(painter.lastDamage().everything, c.whole);
        // Only a frame that is drawn but not whole may scroll, which here is the one-pixel case
        // alone.
        EXPECT_EQ(renderer.scrolls().empty(), c.whole || !c.drawn);
    }
}

TEST_F(ScrollDamage, BarsAroundTheViewDoNotScrollAndAreDrawnAgain) {
    headless::RecordingRenderer barred{{2048, 1046}};  // 50 black pixels above and below the view
    barred.setKeepsFrames(true);
    view = ViewTransform::contain({2048, 1046});
    const auto paintBarred = [&] { return painter.paint(tree.root(), barred, view, nullptr); };
    // The painter's kept state belongs to the other renderer's view, so this first paint sets the
    // frame that the next one is compared with.
    paintBarred();
    camera.setPosition({0, 20});
    ASSERT_TRUE(paintBarred());
    ASSERT_EQ(barred.scrolls().size(), 1u);
    // The scrolled area leaves out the bars, which stand still. Moving up by 10 uncovers the rows
    // from 986 to 996, where the point (1000, 990) lies.
    EXPECT_EQ(barred.scrolls()[0].area, (Rect{{0, 50}, {2048, 946}}));
    EXPECT_EQ(barred.scrolls()[0].by, (Vec2{0, -10}));
    for (Vec2 p : {Vec2{5, 10}, Vec2{5, 1040}, Vec2{1000, 990}})
        EXPECT_TRUE(covered(painter.lastDamage(), p));
    EXPECT_FALSE(covered(painter.lastDamage(), {1000, 600}));
}

TEST_F(FrameDamage, ARendererThatKeepsNoFrameGetsWholeFramesAndAForgottenFrameIsWhole) {
    renderer.setKeepsFrames(false);
    walker.setPosition({1200, 1000});
    ASSERT_TRUE(paint());
    // The damage is still worked out as a part of the window, but without a kept frame it cannot
    // be used: no clip is set and both boxes are drawn.
    EXPECT_FALSE(painter.lastDamage().everything);
    EXPECT_TRUE(renderer.clips().empty());
    EXPECT_EQ(renderer.lastFrame().size(), 2u);

    // Nothing in the tree changes after this, so the whole frame that follows comes from
    // forgetting alone.
    painter.forget();
    ASSERT_TRUE(paint());
    EXPECT_TRUE(painter.lastDamage().everything);
}

TEST(MergeDamage, FewRectanglesAndMostOfTheWindowIsAllOfIt) {
    const Vec2 window{1000, 1000};
    // Overlapping boxes merge; distant ones stay apart; parts outside the window are cut off.
    Damage d = mergeDamage({{{10, 10}, {50, 50}}, {{40, 40}, {50, 50}}, {{900, 900}, {200, 200}}}, window);
    ASSERT_EQ(d.rects.size(), 2u);
    EXPECT_EQ(d.rects[0], (Rect{{10, 10}, {80, 80}}));
    // The box would reach to 1100; it is cut at the window's edge, 1000, which leaves 100 x 100.
    EXPECT_EQ(d.rects[1], (Rect{{900, 900}, {100, 100}}));
    // Many scattered boxes become their bounding box.
    std::vector<Rect> many;
    for (int i = 0; i < 20; ++i) many.push_back({{i * 20.0, i * 20.0}, {4, 4}});
    d = mergeDamage(many, window);
    ASSERT_EQ(d.rects.size(), 1u);
    // The last box starts at 19 x 20 = 380 and is 4 wide, so the bounding box ends at 384.
    EXPECT_EQ(d.rects[0], (Rect{{0, 0}, {384, 384}}));
    // This one rectangle covers 81 percent of the window, enough for the whole of it to count as
    // damaged.
    EXPECT_TRUE(mergeDamage({{{0, 0}, {900, 900}}}, window).everything);
    EXPECT_TRUE(mergeDamage({{{2000, 0}, {10, 10}}}, window).empty());
}

TEST(CoveredDamage, AChangeWhollyUnderAnUnchangedOpaquePictureDrawnLaterShowsNothing) {
    const FrameSetting setting{ViewTransform{}, {1000, 1000}, {1000, 1000}, Transform2D{}, {}};
    // Makes the footprint of one drawn node: "look" stands for its appearance, "bounds" for where
    // it draws and "cover" for the part known to be opaque. Without a cover it can hide nothing.
    const auto entry = [](std::uint64_t look, Rect bounds, Rect cover = {}) {
        DrawFootprint f;
        f.drawn = true;
        f.look = look;
        f.bounds = bounds;
        f.cover = cover;
        return f;
    };
    // The splash covers from 10 to 990. "inside" lies wholly within that; "straddling" runs from
    // -20 to 30 in x, so its part left of 10 can still be seen.
    const Rect screen{{0, 0}, {1000, 1000}}, inside{{100, 100}, {50, 50}}, straddling{{-20, 100}, {50, 50}};
    const DrawFootprint splash = entry(9, screen, {{10, 10}, {980, 980}});
    struct Case {
        const char* what;
        std::vector<DrawFootprint> before, after;
        bool damaged;
    };
    // The footprints stand in drawing order, back to front, so the splash hides only what is
    // listed before it. It must also be the same in both frames: a splash that goes or changes
    // hides no change.
    const Case cases[] = {
        {"a sprite moving under the splash",
         {entry(1, inside), splash},
         {entry(1, {{120, 100}, {50, 50}}), splash},
         false},
        {"a sprite changing its look under it",
         {entry(1, inside), splash},
         {entry(2, inside), splash},
         false},
        {"a sprite appearing under it",
         {entry(1, inside), splash},
         {entry(1, inside), entry(4, {{300, 300}, {20, 20}}), splash},
         false},
        {"a sprite reaching past the cover's edge",
         {entry(1, straddling), splash},
         {entry(2, straddling), splash},
         true},
        {"a sprite drawn over the splash", {splash, entry(1, inside)}, {splash, entry(2, inside)}, true},
        {"the splash going", {entry(1, inside), splash}, {entry(1, inside)}, true},
        {"the splash changing with the sprite",
         {entry(1, inside), splash},
         {entry(2, inside), entry(8, screen, {{10, 10}, {980, 980}})},
         true},
        {"a picture not known to be opaque",
         {entry(1, inside), entry(9, screen)},
         {entry(2, inside), entry(9, screen)},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DamageTracker tracker;
        // A new tracker has no earlier frame, so its first update is whole. Only the second one
        // tells what the change from "before" to "after" damages.
        ASSERT_TRUE(tracker.update(c.before, setting).everything);
        EXPECT_EQ(!tracker.update(c.after, setting).empty(), c.damaged);
    }
}

}  // namespace

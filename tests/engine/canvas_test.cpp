/*
 * Checks how text, pictures, nodes and cameras turn into what a window shows, against numbers
 * worked out by hand. Label, view and camera-limit cases stand alone; draw-list, placement and tap
 * cases build a small SceneTree and read back the draw list, a node's transform or what a
 * RecordingRenderer kept. Image cases first write tiny files into a temporary folder. The last
 * case loads a scene from the game's own assets, so it depends on that data as well as on the
 * code.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "backends/headless/recording_renderer.h"
#include "engine/canvas/camera.h"
#include "engine/canvas/canvas_layer.h"
#include "engine/canvas/draw_list.h"
#include "engine/canvas/frame_painter.h"
#include "engine/canvas/label.h"
#include "engine/canvas/sprite.h"
#include "engine/core/scene_tree.h"
#include "engine/resources/image_library.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Bytes would give larger counts: ö, ß, Ü and ä take two bytes each in UTF-8, so "Größe Übermäßig"
// is 15 code points but 20 bytes.
TEST(Label, CountsCodePointsNotBytes) {
    struct Case {
        const char* text;
        int length;
    };
    const Case cases[] = {
        {"Größe Übermäßig", 15},
        {"Zażółć gęślą jaźń ŁŚŹŻ", 22},
        {"œuvre … “quotes” ’", 18},
        {"a\u00a0b", 3},
    };
    for (const Case& c : cases) {
        Label label;
        label.setText(c.text);
        EXPECT_EQ(label.textLength(), c.length) << c.text;
        EXPECT_EQ(label.text(), c.text);
    }
}

TEST(Label, WrapsAtItsWidthByCodePoints) {
    // Headless layout: every code point is half the font size wide (10 units at size 20).
    Label label;
    label.setFontSize(20);
    label.setSize({120, 0});
    label.setText("Größe Übermäßig");  // 5 + 1 + 9 code points
    // The text is 15 x 10 = 150 units, wider than 120, so it breaks at the space into 50 and 90.
    // This is an ASSERT because the lines are read by index below.
    ASSERT_EQ(label.lineCount(), 2);
    EXPECT_EQ(label.layout().lines[0].runs[0].text, "Größe");
    EXPECT_EQ(label.layout().lines[1].runs[0].text, "Übermäßig");

    label.setSize({70, 0});
    // The words are 60, 50 and 40 wide; two neighbours with their space need 120 or 100, more than
    // 70, so no two share a line.
    label.setText("Zażółć gęślą jaźń");
    EXPECT_EQ(label.lineCount(), 3);
    // No new text is set here: the change of size alone must renew the layout. The whole text is
    // 170 wide and now fits.
    label.setSize({1000, 0});
    EXPECT_EQ(label.lineCount(), 1);
}

TEST(Label, NoBreakSpaceHoldsWordsTogether) {
    Label label;
    label.setFontSize(20);
    label.setSize({60, 0});
    // The part up to "cd" is 50 wide and fits in 60, while the whole is 80, so the one break falls
    // at the ordinary space before "ef".
    label.setText("ab\u00a0cd ef");
    ASSERT_EQ(label.lineCount(), 2);
    EXPECT_EQ(label.layout().lines[0].runs[0].text, "ab\u00a0cd");
}

TEST(Label, PlainTextNeverOpensATagButMarkupDoes) {
    Label label;
    label.setText("[center]x[/center] [color=#ff0000]y[/color]");
    EXPECT_EQ(label.text(), "[center]x[/center] [color=#ff0000]y[/color]");
    EXPECT_FALSE(label.spans()[0].centered);

    // A new span starts where the style changes: "Größe " is centred only, "rot" is centred and
    // red, as the inner tag keeps the outer one's centring. Tags add nothing to the length: 6 + 3
    // = 9.
    label.setBbcode("[center]Größe [color=#ff0000]rot[/color][/center]");
    EXPECT_EQ(label.text(), "Größe rot");
    EXPECT_EQ(label.textLength(), 9);
    ASSERT_EQ(label.spans().size(), 2u);
    EXPECT_TRUE(label.spans()[1].centered);
    EXPECT_TRUE(label.spans()[1].hasColor);
    EXPECT_EQ(label.spans()[1].color, (Color{1, 0, 0, 1}));

    label.clear();
    // The tag left open adds no characters, and the clear() before it drops the old text, so only
    // the three appended characters remain.
    label.appendBbcode("[center]");
    label.appendText("[b]");  // data with a bracket stays as it is
    EXPECT_EQ(label.text(), "[b]");
}

TEST(Label, CentredParagraphsSitInTheMiddleOfTheBox) {
    Label label;
    label.setFontSize(20);
    label.setSize({200, 0});
    label.setBbcode("[center]abcd[/center]");  // 40 wide
    // The room left over is shared between both sides: (200 - 40) / 2 = 80.
    EXPECT_DOUBLE_EQ(label.layout().lines[0].runs[0].x, 80.0);
}

TEST(ViewTransform, LogicalViewReproducesTheScreenFittingNumbers) {
    // 1920 x 1080: the 3363.5556-unit view fills the window; the canvas origin sits 366.2222 units left of
    // it.
    const double viewWidth = 1920.0 * 1892.0 / 1080.0;
    // The last argument is where the canvas origin lies in the view, so a negative x cuts canvas
    // off at the left: (4096 - 3363.5556) / 2 = 366.2222 units on either side. Canvas x 366.2222
    // therefore lands on window x 0, and 3729.7778 on 1920.
    const ViewTransform wide = ViewTransform::logicalView({1920, 1080}, {viewWidth, 1892}, {-366.2222222, 0});
    EXPECT_NEAR(wide.scale, 1080.0 / 1892.0, 1e-9);
    EXPECT_NEAR(wide.toWindow({366.2222222, 0}).x, 0.0, 1e-6);
    EXPECT_NEAR(wide.toWindow({4096 - 366.2222222, 1892}).x, 1920.0, 1e-6);
    EXPECT_TRUE(blackBars(wide, {1920, 1080}).empty());

    // 1024 x 768: a 3363.5-wide slice, 2522.625 high; bars of 315.3125 units above and below.
    const ViewTransform narrow = ViewTransform::logicalView({1024, 768}, {3363.5, 2522.625}, {0, 315.3125});
    // The scale is 1024 / 3363.5, about 0.304, so a bar is about 96 pixels high. The bars and the
    // canvas fill the view exactly: 1892 + 2 x 315.3125 = 2522.625. The window's top edge lies
    // inside the upper bar, hence a negative canvas y.
    const auto bars = blackBars(narrow, {1024, 768});
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_NEAR(bars[0].size.y, 315.3125 * narrow.scale, 1e-6);
    EXPECT_NEAR(narrow.toCanvas({0, 0}).y, -315.3125, 1e-6);
}

TEST(ViewTransform, ContainCentresTheCanvasWithBars) {
    const ViewTransform v = ViewTransform::contain({1024, 768});
    // The smaller of the two ratios wins: 1024 / 4096 = 0.25 against 768 / 1892, about 0.41. The
    // canvas is then 473 pixels high, which leaves 147.5 above and below.
    EXPECT_NEAR(v.scale, 0.25, 1e-12);
    EXPECT_NEAR(v.offset.y, (768 - 473) / 2.0, 1e-9);
    EXPECT_EQ(blackBars(v, {1024, 768}).size(), 2u);
}

// Picture files in a folder named by the process id, so that test processes running side by side
// do not share it. The files are written anew for each test and removed after it. Their sizes all
// differ, so a size read back tells which file it came from.
struct ImageFiles : ::testing::Test {
    fs::path root = fs::temp_directory_path() / ("vimble-images-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::create_directories(root / "Sprites");
        write(
            "Sprites/onlysvg.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200"><rect width="300" height="200"/></svg>)");
        write("Sprites/viewbox.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 640 480"></svg>)");
        write("Sprites/both.svg", R"(<svg width="10" height="10"></svg>)");
        // A PNG header of 17 x 9 pixels is enough to know its size.
        std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x11\0\0\0\x09", 24);
        write("Sprites/both.png", png);
    }
    void TearDown() override { fs::remove_all(root); }
    // Binary mode keeps the bytes as given, which the PNG header needs. The stream is a temporary,
    // so the file is closed before the call returns. The folder must already exist.
    void write(const std::string& rel, const std::string& bytes) {
        std::ofstream(root / rel, std::ios::binary) << bytes;
    }
};

TEST_F(ImageFiles, PngPathFallsBackToTheSvgOfTheSameName) {
    ImageLibrary images(root);
    const auto svg = images.find("Sprites/onlysvg.png");
    ASSERT_TRUE(svg);
    EXPECT_TRUE(svg->svg);
    EXPECT_EQ(svg->size, (Vec2{300, 200}));
    // This SVG has no width or height, so the size has to come from its viewBox.
    EXPECT_EQ(images.designSize("Sprites/viewbox.png"), (Vec2{640, 480}));
    // A PNG that exists wins over the SVG.
    const auto png = images.find("Sprites/both.png");
    ASSERT_TRUE(png);
    EXPECT_FALSE(png->svg);
    EXPECT_EQ(png->size, (Vec2{17, 9}));
}

TEST_F(ImageFiles, MissingImageHasNoSizeAndStillDrawsAPlaceholderBox) {
    ImageLibrary images(root);
    EXPECT_FALSE(images.find("Sprites/nothing.png"));
    EXPECT_FALSE(images.find("../outside.png"));

    // The tree stands after the image library so that it is destroyed first: its services hold a
    // plain pointer to the library.
    SceneTree tree;
    tree.services().images = &images;
    auto& sprite = tree.root().addChild<Sprite>("ghost");
    sprite.setTexture("Sprites/nothing.png");
    headless::RecordingRenderer renderer({400, 200});
    paintFrame(buildDrawList(tree.root()), renderer, ViewTransform{}, &images);
    ASSERT_FALSE(renderer.lastFrame().empty());
    EXPECT_EQ(renderer.lastFrame()[0].what, "Sprites/nothing.png");  // the backend draws its placeholder
    // With no size to be read, the sprite's box falls back to 64 x 64 instead of being empty.
    EXPECT_EQ(sprite.rect().size, (Vec2{64, 64}));
}

TEST(DrawList, LayersThenZThenTreeOrderAndHiddenSubtreesLeftOut) {
    SceneTree tree;
    auto& hud = tree.root().addChild<CanvasLayer>("hud");
    hud.setLayer(1);
    hud.setOffset({1000, 0});
    auto& button = hud.addChild<Node2D>("button");
    auto& back = tree.root().addChild<Node2D>("back");
    auto& front = tree.root().addChild<Node2D>("front");
    front.setZIndex(5);
    auto& middle = tree.root().addChild<Node2D>("middle");
    auto& hidden = tree.root().addChild<Node2D>("hidden");
    hidden.addChild<Node2D>("child");
    hidden.hide();
    auto& camera = tree.root().addChild<Camera>("camera");
    camera.setCentered(false);
    camera.setPosition({300, 0});
    camera.setCurrent(true);

    const auto list = buildDrawList(tree.root());
    std::vector<std::string> names;
    for (const auto& e : list) names.push_back(e.node->name());
    // "button" comes last although its layer was added first, because layer 1 follows the whole
    // world. Within the world z-index 5 puts "front" after the nodes added later, and equal z
    // keeps tree order. The child of the hidden node is gone too, though it was never hidden
    // itself.
    EXPECT_EQ(names, (std::vector<std::string>{"back", "middle", "camera", "front", "button"}));
    (void)back;
    (void)middle;
    // The world moves with the camera; the layer keeps its own offset.
    EXPECT_EQ(list.front().canvas.origin, (Vec2{-300, 0}));
    EXPECT_EQ(list.back().canvas.origin, (Vec2{1000, 0}));
    (void)button;
}

TEST(DrawList, ANodePlacedOrScaledByNoNumberIsNotDrawn) {
    SceneTree tree;
    auto& placed = tree.root().addChild<Node2D>("placed");
    auto& lost = tree.root().addChild<Node2D>("lost");
    // The NaN must also take the child out, whose own position is fine but which is placed through
    // its parent.
    lost.setPosition({std::nan(""), 0});
    lost.addChild<Node2D>("child");
    auto& huge = tree.root().addChild<Node2D>("huge");
    huge.setScale({std::numeric_limits<double>::infinity(), 1});
    const auto list = buildDrawList(tree.root());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().node, &placed);
}

// A kept placement follows every change that moves a node: its own, an ancestor's across a plain node,
// a move in the tree, and a layer boundary that stops the chain.
TEST(Node2D, KeptPlacementFollowsEveryChangeThatMovesTheNode) {
    SceneTree tree;
    auto& room = tree.root().addChild<Node2D>("Room");
    auto& holder = room.addChild<Node>("Holder");
    auto& figure = holder.addChild<Node2D>("Figure");
    auto& hand = figure.addChild<Node2D>("Hand");
    auto& layer = tree.root().addChild<CanvasLayer>("Layer");
    layer.setOffset({1000, 1000});
    // Works the placement out from the local transforms alone, as the yardstick for
    // globalTransform(). Plain nodes such as Holder have no transform and are stepped over without
    // ending the chain; a layer boundary ends it, so the layer's offset is not part of the result.
    const auto fresh = [](const Node2D& node) {
        Transform2D t = node.transform();
        for (const Node* n = node.parent(); n; n = n->parent()) {
            if (!n->classInfo().isA(Node2D::staticClassInfo())) continue;
            const auto& p = static_cast<const Node2D&>(*n);
            if (p.isLayerBoundary()) break;
            t = p.transform() * t;
        }
        return t;
    };
    hand.setPosition({5, 0});
    // The steps build on each other: each one starts from the tree the one before it left, so
    // their order matters. From the third on, for example, the room stays turned.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"the hand moves",
         [&] {
             hand.setPosition({7, 3});
         }},
        {"the room moves",
         [&] {
             room.setPosition({100, 50});
         }},
        {"the room turns", [&] { room.setRotationDegrees(90); }},
        {"the figure mirrors",
         [&] {
             figure.setScale({-2, 1});
         }},
        {"the figure goes under the layer", [&] { layer.addChild(holder.removeChild(figure)); }},
        {"the layer moves",
         [&] {
             layer.setOffset({0, 9});
         }},
        {"the figure comes back, looked at on the way",
         [&] {
             // Reading the placement while the figure has no parent makes the hand keep a value
             // for the detached state. Adding the figure to the room must then discard that value
             // as well.
             auto detached = layer.removeChild(figure);
             (void)hand.globalTransform();
             room.addChild(std::move(detached));
         }},
        {"the hand is placed globally",
         [&] {
             hand.setGlobalPosition({40, 60});
         }},
    };
    // Reading the placement before the change is what gives a stale value the chance to show;
    // without it the value might first be computed after the change and would be right anyway.
    for (const auto& [what, change] : steps) {
        (void)hand.globalTransform();  // kept before the change
        change();
        const Transform2D kept = hand.globalTransform(), expected = fresh(hand);
        EXPECT_NEAR(kept.origin.x, expected.origin.x, 1e-9) << what;
        EXPECT_NEAR(kept.origin.y, expected.origin.y, 1e-9) << what;
        EXPECT_NEAR(kept.xAxis.x, expected.xAxis.x, 1e-9) << what;
        EXPECT_NEAR(kept.xAxis.y, expected.xAxis.y, 1e-9) << what;
    }
    // Comparing with the yardstick shows only that both ways agree. This shows that the last step
    // reached its target through a turned room and a mirrored figure.
    EXPECT_NEAR(hand.globalPosition().x, 40, 1e-9);
    EXPECT_NEAR(hand.globalPosition().y, 60, 1e-9);
}

TEST(Camera, LimitsKeepTheViewInsideTheRoom) {
    Camera camera;
    camera.setViewSize({1000, 500});
    camera.setLimitLeft(0);
    camera.setLimitRight(3000);
    camera.setPosition({200, 250});
    // The camera is centred by default, so the view would start at 200 - 500 = -300; the left
    // limit holds it at 0. Near the right end it would start at 2400, but 3000 - 1000 = 2000 is
    // the furthest it may go.
    EXPECT_EQ(camera.viewTopLeft().x, 0.0);
    camera.setPosition({2900, 250});
    EXPECT_EQ(camera.viewTopLeft().x, 2000.0);
    // A larger zoom shows more of the room: at 2 the view is 2000 units wide and starts at 1500 -
    // 1000 = 500, which is within the limits.
    camera.setZoom({2, 2});
    camera.setPosition({1500, 250});
    EXPECT_EQ(camera.viewTopLeft().x, 500.0);
}

// A window draws the camera's view moved by whole pixels; a tap on the spot where a picture is drawn
// must resolve to that picture's own spot, not up to half a pixel beside it.
TEST(Camera, ATapLandsWhereTheWorldIsDrawnInAWindow) {
    // At none of these scales does the camera's x of 100.37 fall on a whole pixel: it comes to
    // 100.37, about 133.83 and about 50.19 pixels.
    for (const double windowPixelsPerUnit : {1.0, 4.0 / 3.0, 0.5}) {
        SceneTree tree;
        // The tree must know the same scale as the view used for painting, or drawing and tapping
        // would round to different pixel grids.
        tree.services().windowPixelsPerUnit = windowPixelsPerUnit;
        Camera& camera = tree.root().addChild<Camera>("camera");
        camera.setCentered(false);
        camera.makeCurrent();
        camera.setPosition({100.37, 20.81});
        Sprite& statue = tree.root().addChild<Sprite>("statue");
        statue.setTexture("statue.png");
        statue.setCentered(false);
        statue.setPosition({700.2, 400.6});
        const ViewTransform view{windowPixelsPerUnit, {0, 0}};
        headless::RecordingRenderer renderer({1920, 1080});
        FramePainter().paint(tree.root(), renderer, view, nullptr);
        ASSERT_FALSE(renderer.lastFrame().empty());
        // The statue is not centred, so its own point (0, 0) is drawn at this origin. Going back
        // through the view and the inverse canvas transform must give (0, 0) again.
        const Vec2 drawnAt = renderer.lastFrame().front().transform.origin;
        const Vec2 tapped = canvasTransformOf(statue).inverse().apply(view.toCanvas(drawnAt));
        EXPECT_NEAR(tapped.x, 0.0, 1e-9) << windowPixelsPerUnit;
        EXPECT_NEAR(tapped.y, 0.0, 1e-9) << windowPixelsPerUnit;
    }
}

}  // namespace

#include "engine/scene/scene_loader.h"

namespace {

TEST(DemoScene, LoadsAndItsPicturesExist) {
    TypeRegistry types;
    // The types have to be registered before the load, since the loader builds nodes from this
    // registry.
    registerEngineTypes(types);
    SceneLoader loader(types, VIMBLE_ASSETS);
    SceneLoadResult scene = loader.load("Scenes/Demo.json");
    ASSERT_TRUE(scene) << scene.error;
    ImageLibrary images(VIMBLE_ASSETS);
    auto* background = scene.root->getNodeAs<Sprite>("Background");
    ASSERT_TRUE(background);
    // The background has to be as large as the design canvas, 4096 x 1892, to fill it.
    EXPECT_EQ(images.designSize(background->texture()), (Vec2{4096, 1892}));
}

}  // namespace

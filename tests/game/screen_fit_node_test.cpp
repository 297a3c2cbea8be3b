// The global service controlViewport in a tree: it measures the window, moves the root and the button
// layer, shows the bars, tells GUI_Center the view size (its origin the view's middle) and fits a resized
// window afresh.
#include "game/shell/screen/screen_fit_node.h"

#include <gtest/gtest.h>

#include "engine/canvas/camera.h"
#include "engine/canvas/canvas_layer.h"
#include "engine/canvas/node2d.h"
#include "engine/core/scene_tree.h"
#include "fake_platform.h"
#include "game/shell/screen/gui_center.h"

using engine::Vec2;

namespace {

// Stands in for the main root. Fullscreen is registered as a field below, so it can be looked up
// by name as well as through the C++ member.
class FitRoot : public engine::Node2D {
    ENGINE_CLASS(FitRoot)
  public:
    FitRoot() : Node2D("ControlViewport") {}
    bool Fullscreen = false;
};

const engine::ClassInfo& FitRoot::staticClassInfo() {
    static const engine::ClassInfo info = engine::ClassInfo::make<FitRoot, engine::Node2D>(
        "FitRoot", [](engine::ClassInfo& c) { c.field("Fullscreen", &FitRoot::Fullscreen); });
    return info;
}

// A tree with just the nodes a fit touches, fitted once by the time the constructor returns. Its
// name for the root differs from the service's only in the case of the first letter.
struct FitWorld {
    engine::SceneTree tree{1};
    gametest::FakePlatform platform;
    FitRoot* root = nullptr;
    engine::CanvasLayer* buttons = nullptr;
    game::GuiCenter* centre = nullptr;
    engine::Node* wideBars = nullptr;
    engine::Node* narrowBars = nullptr;
    engine::Camera* camera = nullptr;
    game::ScreenFitNode* fit = nullptr;

    // The window size and the platform are set before the service joins the tree, so they are
    // there whenever it measures. The root is complete, switch included, before attach sees it.
    explicit FitWorld(Vec2 window, bool fullscreenSwitch = false) {
        platform.window = window;
        tree.services().platform = &platform;
        fit = &tree.root().addChild<game::ScreenFitNode>("controlViewport");
        auto made = std::make_unique<FitRoot>();
        made->Fullscreen = fullscreenSwitch;
        buttons = &made->addChild<engine::CanvasLayer>("GUI_Buttons");
        centre = &made->addChild<game::GuiCenter>("GUI_Center");
        wideBars = &centre->addChild<engine::Node2D>("BlackBarsViewPort1");
        narrowBars = &centre->addChild<engine::Node2D>("BlackBarsViewPort2");
        // Both bars start hidden, so a bar that is visible afterwards was shown by the fit.
        wideBars->hide();
        narrowBars->hide();
        camera = &made->addChild<engine::Node2D>("nav").addChild<engine::Camera>("Camera");
        fit->attach(*made);
        root = &static_cast<FitRoot&>(tree.root().addChild(std::move(made)));
    }
};

}  // namespace

// The height is scaled to 1892, which makes the width 2560 * 1892 / 1080 = 4484.7407. Half of its
// excess over 4096 is 194.3704: the root moves left by that much and the button layer moves right
// by the same amount.
TEST(ScreenFitNode, AWideWindowMovesTheRootAndTheButtonLayerAndShowsTheSideBars) {
    FitWorld w({2560, 1080});
    EXPECT_NEAR(w.root->position().x, -194.3704, 1e-3);
    EXPECT_NEAR(w.buttons->offset().x, 194.3704, 1e-3);
    EXPECT_TRUE(w.wideBars->isVisible());
    EXPECT_FALSE(w.narrowBars->isVisible());
    EXPECT_NEAR(w.centre->sentSize.x, 4484.7407, 1e-3);
    EXPECT_NEAR(w.camera->viewSize().x, 4484.7407, 1e-3) << "cameras see the logical view";
    EXPECT_NEAR(w.fit->get("offsetX").toReal(), -194.3704, 1e-3);
    EXPECT_FALSE(w.fit->get("cropped").toBool());
}

// Here the width becomes 3363.5, so the height is 768 * 3363.5 / 1024 = 2522.625. Half of what
// exceeds 1892 is 315.3125, a sum of powers of two, which is why exact comparison works below.
TEST(ScreenFitNode, ANarrowWindowMovesTheRootDownAndShowsTheBarsAboveAndBelow) {
    FitWorld w({1024, 768});
    EXPECT_NEAR(w.root->position().y, 315.3125, 1e-9);
    EXPECT_EQ(w.root->position().x, 0.0);
    EXPECT_EQ(w.buttons->offset(), (Vec2{0, 315.3125}));
    EXPECT_TRUE(w.narrowBars->isVisible());
    EXPECT_TRUE(w.fit->get("cropped").toBool());
    EXPECT_EQ(w.fit->get("offsetXY").toVec2(), (Vec2{0, 315.3125}));
}

TEST(ScreenFitNode, AResizedWindowIsFittedAsAStartAtItsSizeWouldBe) {
    // 16:9 to the shapes a player drags a window to, and back; each fit is a fresh start's fit.
    FitWorld w({1920, 1080});
    // The order matters: 1024 x 768 is the one narrow shape, and the wide one after it would
    // expose a top offset or bars left over from the narrow fit.
    for (const Vec2 size :
         {Vec2{1600, 739}, Vec2{1900, 700}, Vec2{1024, 768}, Vec2{2560, 1080}, Vec2{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
        w.platform.resize(size);
        const FitWorld fresh(size);
        EXPECT_EQ(w.fit->fit(), fresh.fit->fit());
        EXPECT_EQ(w.root->position(), fresh.root->position());
        EXPECT_EQ(w.buttons->offset(), fresh.buttons->offset());
        EXPECT_EQ(w.wideBars->isVisible(), fresh.wideBars->isVisible());
        EXPECT_EQ(w.narrowBars->isVisible(), fresh.narrowBars->isVisible());
        EXPECT_EQ(w.camera->viewSize(), fresh.camera->viewSize());
        EXPECT_EQ(w.centre->offset(), fresh.centre->offset())
            << "the centre layer stays at the view's middle";
    }
}

// 1600 x 900 and the screen give different offsets, 366.2222 and -194.3704, so the number tells
// which of the two was measured.
TEST(ScreenFitNode, AFullscreenStartMeasuresTheScreen) {
    // The switch makes the window fullscreen; the window has not taken the screen's size yet.
    FitWorld w({1600, 900}, true);
    EXPECT_TRUE(w.platform.fullscreen);
    EXPECT_TRUE(w.platform.maximized);
    EXPECT_NEAR(w.fit->offsetX(), -194.3704, 1e-3) << "fitted to the 2560 x 1080 screen";
    w.platform.fullscreen = false;
    // Setting the flag by hand resizes nothing, so the test asks for the new measurement itself.
    w.fit->checkSize();
    EXPECT_NEAR(w.fit->offsetX(), 366.2222, 1e-3) << "windowed again: the window is measured";
}

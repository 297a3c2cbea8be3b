// The hint button and its panel from their own scene, with real input routing: which taps the locks
// take, and which reach what lies below (the walk controller, which would close the inventory).

#include <gtest/gtest.h>

#include <string>

#include "engine/canvas/base_button.h"
#include "engine/canvas/draw_list.h"
#include "engine/canvas/label.h"
#include "engine/canvas/node2d.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input_router.h"
#include "engine/resources/image_library.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/type_registry.h"
#include "game/interaction/hint_panel.h"
#include "game/register_types.h"
#include "game/shell/root/hint_button.h"

namespace {

using engine::InputEvent;
using engine::Node;
using engine::Vec2;

// What no control consumed: the walk controller's share, which closes an open inventory.
class BelowThePanel : public engine::Node2D {
    ENGINE_CLASS(BelowThePanel)
  public:
    BelowThePanel() : engine::Node2D("below") { setProcessUnhandledInput(true); }
    int releases = 0;

  protected:
    void unhandledInput(InputEvent& e) override {
        if (e.isRelease()) ++releases;
    }
};

const engine::ClassInfo& BelowThePanel::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<BelowThePanel, engine::Node2D>("BelowThePanel", nullptr);
    return info;
}

engine::TypeRegistry gameTypes() {
    engine::TypeRegistry types;
    engine::registerEngineTypes(types);
    game::registerGameTypes(types);
    return types;
}

class HintPanelScene : public ::testing::Test {
  protected:
    void SetUp() override {
        tree.services().images = &images;
        tree.services().assetRoot = VIMBLE_ASSETS;
        below = &tree.root().addChild<BelowThePanel>();
        engine::SceneLoadResult loaded = loader.load("Scenes/HowToPlayButton.json");
        ASSERT_TRUE(loaded) << loaded.error;
        button = static_cast<game::HintButton*>(&tree.root().addChild(std::move(loaded.root)));
        panel = button->getNodeAs<game::HintPanel>("Hintsystem");
        ASSERT_NE(panel, nullptr);
        panel->receiveTexts(game::LanguageTables(0));
        panel->readyFromTranslation();
        run(0.1);
        button->showYourself();
    }

    void run(double seconds) {
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0) tree.advance(1.0 / 60.0);
    }
    Vec2 at(const std::string& path) const {
        return engine::canvasTransformOf(*button->getNodeAs<engine::Node2D>(path)).apply({0, 0});
    }
    void tap(Vec2 p) {
        tree.pushInput(InputEvent::press(p));
        tree.advance(1.0 / 60.0);
        tree.pushInput(InputEvent::release(p));
        run(1.0);
    }
    bool shown(const std::string& path) const { return button->getNode(path)->isVisible(); }

    engine::TypeRegistry types = gameTypes();
    engine::SceneLoader loader{types, VIMBLE_ASSETS};
    engine::ImageLibrary images{VIMBLE_ASSETS};
    engine::SceneTree tree{3};
    engine::InputRouter router{tree};
    BelowThePanel* below = nullptr;
    game::HintButton* button = nullptr;
    game::HintPanel* panel = nullptr;
};

constexpr const char* kSolutionLock = "Hintsystem/Solution/TextNode/Sprite/LockNode";
constexpr const char* kHintLock = "Hintsystem/Hint/TextNode/Sprite/LockNode1";

TEST_F(HintPanelScene, OpensLockedAndTheSolutionOnlyAfterTheHint) {
    const Vec2 solutionPlace = at("Hintsystem/Solution/TouchFrameBig2");
    tap(at("TouchFrame"));
    ASSERT_TRUE(panel->isVisible());
    EXPECT_FALSE(shown("Hintsystem/Solution"));
    EXPECT_TRUE(button->getNodeAs<engine::BaseButton>("Hintsystem/Solution/TouchFrameBig2")->isDisabled());

    // The hidden solution part takes no input: the tap goes through to what lies below.
    tap(solutionPlace);
    EXPECT_TRUE(shown(kSolutionLock));
    EXPECT_EQ(below->releases, 1);

    // The hint lock takes its tap and shows the solution part, still locked.
    tap(at("Hintsystem/Hint/TextNode/Sprite/HintTouch"));
    EXPECT_FALSE(shown(kHintLock));
    EXPECT_TRUE(shown("Hintsystem/Solution"));
    EXPECT_FALSE(button->getNodeAs<engine::BaseButton>("Hintsystem/Solution/TouchFrameBig2")->isDisabled());
    EXPECT_TRUE(shown(kSolutionLock));
    EXPECT_EQ(below->releases, 1) << "a tap on a lock never reaches the room";

    tap(solutionPlace);
    EXPECT_FALSE(shown(kSolutionLock));
    EXPECT_TRUE(shown("Hintsystem/Solution/TextNode/Hint9Rect/SolutionText"));
    EXPECT_EQ(below->releases, 1);

    // A second tap on an open lock plays its opening again and changes nothing else.
    tap(at("Hintsystem/Hint/TextNode/Sprite/HintTouch"));
    EXPECT_FALSE(shown(kHintLock));
    EXPECT_FALSE(shown(kSolutionLock));
}

TEST_F(HintPanelScene, EveryOpeningStartsLockedAndHidingTheButtonHidesThePanel) {
    tap(at("TouchFrame"));
    tap(at("Hintsystem/Hint/TextNode/Sprite/HintTouch"));
    tap(at("Hintsystem/Solution/TouchFrameBig2"));
    tap(at("TouchFrame"));
    EXPECT_FALSE(panel->isVisible());
    tap(at("TouchFrame"));
    ASSERT_TRUE(panel->isVisible());
    EXPECT_TRUE(shown(kHintLock));
    EXPECT_FALSE(shown("Hintsystem/Hint/TextNode/Hint9Rect/HintText"));
    EXPECT_FALSE(shown("Hintsystem/Solution"));

    button->hideYourself();  // the inventory closes
    EXPECT_FALSE(button->isVisible());
    EXPECT_FALSE(panel->isVisible());
    button->showYourself();  // and opens again: the panel waits for the button
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(HintPanelScene, WithoutAGameStateTheLabelsStayAsTheyAre) {
    // No root in this tree: the panel opens all the same and shows no texts of its own.
    tap(at("TouchFrame"));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->objectiveText(), "");
    EXPECT_EQ(button->getNodeAs<engine::Label>(std::string(kHintLock) + "/LockText")->bbcode(),
              "[center]I need a hint[/center]");
}

}  // namespace

// The close-up view in the main tree: what each number opens, the how-to-play pages and their
// debounce, the sarcophagus results, and what outlives a closing.

#include "menu_zoom_fixture.h"

#include "engine/canvas/draw_list.h"
#include "engine/canvas/label.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/texture_button.h"
#include "engine/resources/image_library.h"
#include "game/shell/screen/screen_fit.h"
#include "game/shell/screen/screen_fit_node.h"

namespace {

using menutest::Calls;
using menutest::MenuZoomFixture;

class CloseUpViewTest : public MenuZoomFixture {
  protected:
    void open(int n) {
        zoom->activate(n);
        tree.advance(0.5);  // the opening animation ends
    }
    void pressPage() {
        zoom->getNode("HowToPlayPageButton")->emitSignal("pressed");
        tree.advance(game::CloseUpView::kPageDebounceSeconds + 0.01);
    }
    std::vector<int> pagesShown() const {
        std::vector<int> shown;
        for (int k = 0; k < game::CloseUpView::kPages; ++k)
            if (zoom->pageShown(k)) shown.push_back(k);
        return shown;
    }
    bool shown(const char* child) const { return zoom->getNode(child)->isVisible(); }
};

TEST_F(CloseUpViewTest, EachNumberShowsItsPictureAtItsScaleWithItsButtons) {
    enter("Nav_CastleStudy");
    struct Case {
        int n;
        std::string picture;
        engine::Vec2 scale;
    };
    const Case cases[] = {{2, "Sprites/Paintings/painting_america.png", {3, 3}},
                          {3, "Sprites/Paintings/painting_southamerica.png", {1.5, 1.5}},
                          {4, "Sprites/Paintings/paintingchina.png", {3, 3}},
                          {5, "Sprites/Paintings/paintingpisa.png", {3, 3}},
                          {6, "Sprites/Paintings/paintingriddare.png", {2, 2}},
                          {7, "Sprites/GameRooms/CityPub/poster.png", {4, 4}},
                          {8, "Sprites/Paintings/paintingegypt.png", {3, 3}},
                          {10, "Sprites/GameRooms/CityDocks/loveletter_zoomIn.png", {3, 3}},
                          {12, "Sprites/GameRooms/CityShop/postermuseum.png", {3, 3}}};
    for (const Case& c : cases) {
        open(c.n);
        EXPECT_TRUE(zoom->isVisible()) << c.n;
        EXPECT_TRUE(zoom->_animDone) << c.n;
        EXPECT_TRUE(nav->unlockable) << c.n;
        EXPECT_EQ(zoom->picture()->texture(), c.picture) << c.n;
        EXPECT_EQ(zoom->picture()->scale(), c.scale) << c.n;
        EXPECT_TRUE(shown("CloseButton") && !shown("HowToPlayPageButton") && !shown("PuzzleButton")) << c.n;
        // The view's own button does nothing on a picture.
        zoom->getNode("CloseButton")->emitSignal("pressed");
        EXPECT_TRUE(zoom->isVisible()) << c.n;
        zoom->deactivate();
        nav->unlockable = false;
    }
    // The sarcophagus 5 by 3 and the lockbox at 2, with no picture of their own.
    open(9);
    EXPECT_EQ(zoom->picture()->scale(), (engine::Vec2{5, 3}));
    EXPECT_EQ(zoom->picture()->texture(), "");
    zoom->deactivate();
    open(11);
    EXPECT_EQ(zoom->picture()->scale(), (engine::Vec2{2, 2}));
    EXPECT_TRUE(!shown("CloseButton") && shown("PuzzleButton"));
}

TEST_F(CloseUpViewTest, OpeningNothingNewShowsTheLastPictureAndItsButtonClosesWithoutASave) {
    enter("Nav_CastleHallway");
    open(3);
    zoom->deactivate();
    lock->showStop();
    open(0);
    EXPECT_EQ(zoom->picture()->texture(), "Sprites/Paintings/painting_southamerica.png");
    EXPECT_EQ(zoom->picture()->scale(), (engine::Vec2{1.5, 1.5}));
    EXPECT_TRUE(shown("CloseButton"));
    auto* save = tree.root().getNodeAs<gametest::SaveStandIn>("Save");
    ASSERT_NE(save, nullptr);
    const int savesBefore = save->saveCount();
    zoom->getNode("CloseButton")->emitSignal("pressed");
    EXPECT_FALSE(zoom->isVisible());
    tree.advance(game::InputLock::kDefaultReleaseDelay + 0.01);
    EXPECT_FALSE(lock->isVisible());
    EXPECT_EQ(save->saveCount(), savesBefore);
}

TEST_F(CloseUpViewTest, TheHowToPlayPagesTurnInTheirOrderAndTheLastStepHandsBackToTheRoom) {
    auto& room = enter("Nav_Tutorial");
    open(1);
    EXPECT_TRUE(shown("HowToPlayPageButton") && !shown("CloseButton"));
    EXPECT_FALSE(nav->unlockable);  // the pages never let a tap elsewhere close them
    EXPECT_EQ(zoom->getNodeAs<engine::Label>("LearnToPlay/SubtitleHeadline/LearnToPlayRubrik")->bbcode(),
              "[center]How to play");
    EXPECT_EQ(pagesShown(), (std::vector<int>{0}));
    const std::vector<std::vector<int>> expected = {
        {0, 1}, {0, 1, 5}, {0, 1, 2, 5}, {0, 1, 2, 3, 5}, {0, 1, 2, 3, 4, 5}};
    for (const auto& pages : expected) {
        pressPage();
        EXPECT_EQ(pagesShown(), pages);
    }
    EXPECT_TRUE(room.calls.empty());
    pressPage();
    EXPECT_FALSE(zoom->isVisible());
    EXPECT_EQ(room.calls, (Calls{"startAfterZoom 1"}));
    EXPECT_EQ(zoom->whatZoom, 1);  // closing keeps the number
}

TEST_F(CloseUpViewTest, PressesDuringTheDebounceAreDropped) {
    enter("Nav_Tutorial");
    open(1);
    auto* button = zoom->getNode("HowToPlayPageButton");
    button->emitSignal("pressed");
    button->emitSignal("pressed");
    button->emitSignal("pressed");
    EXPECT_EQ(zoom->learnCounter, 1);
    EXPECT_EQ(pagesShown(), (std::vector<int>{0, 1}));
    tree.advance(game::CloseUpView::kPageDebounceSeconds + 0.01);
    button->emitSignal("pressed");
    EXPECT_EQ(pagesShown(), (std::vector<int>{0, 1, 5}));
}

TEST_F(CloseUpViewTest, ASecondOpeningGoesOnFromThePageThatWasDue) {
    auto& room = enter("Nav_Tutorial");
    open(1);
    pressPage();
    pressPage();
    zoom->deactivate();
    open(1);
    EXPECT_EQ(pagesShown(), (std::vector<int>{0}));
    pressPage();
    EXPECT_EQ(pagesShown(), (std::vector<int>{0, 2}));
    EXPECT_TRUE(room.calls.empty());
}

TEST_F(CloseUpViewTest, PagesReadToTheEndStartAgainAtTheNextOpening) {
    // Back on the pages after reading them all (home, then continue): they turn again and end again,
    // where a counter past the last page would leave the player locked on page 0.
    auto& room = enter("Nav_Tutorial");
    open(1);
    for (int i = 0; i < 6; ++i) pressPage();
    ASSERT_EQ(room.calls, (Calls{"startAfterZoom 1"}));
    open(1);
    pressPage();
    EXPECT_EQ(pagesShown(), (std::vector<int>{0, 1}));
    for (int i = 0; i < 5; ++i) pressPage();
    EXPECT_FALSE(zoom->isVisible());
    EXPECT_EQ(room.calls, (Calls{"startAfterZoom 1", "startAfterZoom 1"}));
}

TEST_F(CloseUpViewTest, TheSarcophagusResultComesAfterTheExitPause) {
    auto& room = enter("Nav_CityMuseum");
    lock->showStop();
    open(9);
    // Its close button counts as a wrong pattern.
    zoom->getNode("CloseButton")->emitSignal("pressed");
    EXPECT_FALSE(zoom->isVisible());
    EXPECT_FALSE(nav->unlockable);
    EXPECT_TRUE(room.calls.empty());
    tree.advance(game::CloseUpView::kExitSeconds + 0.01);
    EXPECT_EQ(room.calls, (Calls{"sarkofagWrong"}));
    EXPECT_TRUE(lock->isVisible());  // the room goes on from there

    // Solved once, every later result in the run is right, until a new game.
    open(9);
    zoom->sarkofagPuzzleDone();
    tree.advance(game::CloseUpView::kExitSeconds + 0.01);
    open(9);
    zoom->sarkofagWrong();
    tree.advance(game::CloseUpView::kExitSeconds + 0.01);
    EXPECT_EQ(room.calls, (Calls{"sarkofagWrong", "sarkofagRight", "sarkofagRight"}));
    zoom->resetGame();
    open(9);
    zoom->sarkofagWrong();
    tree.advance(game::CloseUpView::kExitSeconds + 0.01);
    EXPECT_EQ(room.calls.back(), "sarkofagWrong");
}

TEST_F(CloseUpViewTest, AResultForARoomThatIsGoneReachesNothing) {
    enter("Nav_CityMuseum");
    open(9);
    zoom->sarkofagWrong();
    nav->findChild("Nav_CityMuseum")->queueFree();
    tree.advance(game::CloseUpView::kExitSeconds + 0.01);
    EXPECT_EQ(zoom->roomScript(), nullptr);
}

TEST_F(CloseUpViewTest, NoneForgetsTheLastNumberAndResetClearsTheRun) {
    enter("Nav_Tutorial");
    open(5);
    zoom->deactivate();
    zoom->activate(engine::Variant());
    EXPECT_FALSE(zoom->whatZoom);
    EXPECT_FALSE(zoom->isVisible());
    open(1);
    pressPage();
    zoom->resetGame();
    EXPECT_FALSE(zoom->whatZoom);
    EXPECT_EQ(zoom->learnCounter, 0);
    EXPECT_FALSE(zoom->_animDone);
}

// The close-up's corner button over the window shapes a player starts in: whole inside what the window
// shows (the fitted view, less the bars beyond the design canvas), and clear of the picture or puzzle.
struct WindowShape {
    const char* name;
    engine::Vec2 pixels;
    bool mobile;
};

class CloseUpCornerButton : public MenuZoomFixture, public ::testing::WithParamInterface<WindowShape> {
  protected:
    // The main tree as a start in that window builds it: fitted before any of its nodes is ready.
    void SetUp() override {
        engine::registerEngineTypes(types);
        game::registerGameTypes(types);
        tree.services().images = &images;
        tree.root().addChild<gametest::SaveStandIn>("Save");
        game::addGlobalServices(tree);
        fit = tree.root().getNodeAs<game::ScreenFitNode>("controlViewport");
        root = game::addMainTree(tree, assets, [&](game::GameRoot& r) {
            if (GetParam().mobile) r.set("Mobile", true);
            fit->setFallbackSize(GetParam().pixels);
            fit->attach(r);
        });
        ASSERT_NE(root, nullptr);
        nav = root->getNodeAs<game::WalkController>("nav");
        zoom = root->getNodeAs<game::CloseUpView>("GUI_Center/ZoomBG");
        ASSERT_TRUE(nav && zoom);
    }

    // A box in canvas units (the window shows 0 to the view size).
    static engine::Rect boxOf(const engine::Node2D& node, const engine::Rect& local) {
        const engine::Transform2D t = engine::canvasTransformOf(node);
        const engine::Vec2 a = t.apply(local.position), b = t.apply(local.end());
        const engine::Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)};
        return {lo, engine::Vec2{std::max(a.x, b.x), std::max(a.y, b.y)} - lo};
    }
    // What the close-up draws besides its buttons: every shown picture below it.
    void picturesOf(const engine::Node& node, std::vector<engine::Rect>& boxes) const {
        if (dynamic_cast<const engine::TextureButton*>(&node)) return;
        // A backdrop over all that is shown (the dimming, a puzzle's table) lies under the button.
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
            sprite && sprite->isVisibleInTree() && !sprite->texture().empty())
            if (const engine::Rect box = boxOf(*sprite, sprite->rect()); !inside(shownPart(), box))
                boxes.push_back(box);
        for (std::size_t i = 0; i < node.childCount(); ++i) picturesOf(*node.child(i), boxes);
    }
    // The part of the view the bars leave open: the design canvas about the view's middle.
    engine::Rect shownPart() const {
        const engine::Vec2 view = fit->viewSize();
        const engine::Vec2 canvas{game::kCanvasWidth, game::kCanvasHeight};
        const engine::Vec2 lo{std::max(0.0, (view.x - canvas.x) / 2), std::max(0.0, (view.y - canvas.y) / 2)};
        const engine::Vec2 hi{std::min(view.x, (view.x + canvas.x) / 2),
                              std::min(view.y, (view.y + canvas.y) / 2)};
        return {lo, hi - lo};
    }
    static bool inside(const engine::Rect& inner, const engine::Rect& outer) {
        return inner.position.x >= outer.position.x && inner.position.y >= outer.position.y &&
               inner.end().x <= outer.end().x && inner.end().y <= outer.end().y;
    }
    static std::string spanOf(const engine::Rect& r) {
        return std::to_string(r.position.x) + "," + std::to_string(r.position.y) + " to " +
               std::to_string(r.end().x) + "," + std::to_string(r.end().y);
    }
    static bool overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.position.x < b.end().x && b.position.x < a.end().x && a.position.y < b.end().y &&
               b.position.y < a.end().y;
    }

    engine::ImageLibrary images{VIMBLE_ASSETS};
    game::ScreenFitNode* fit = nullptr;
};

TEST_P(CloseUpCornerButton, StandsWholeOnScreenAndClearOfEveryCloseUp) {
    enter("Nav_CityMuseum");
    const engine::Rect shown = shownPart();
    for (int n = 2; n <= 12; ++n) {
        SCOPED_TRACE("close-up " + std::to_string(n));
        zoom->activate(n);
        tree.advance(0.5);
        const auto* button = zoom->getNodeAs<engine::TextureButton>(
            zoom->getNode("PuzzleButton")->isVisible() ? "PuzzleButton" : "CloseButton");
        ASSERT_TRUE(button && button->isVisible());
        const engine::Rect box = boxOf(*button, {{0, 0}, button->size()});
        EXPECT_TRUE(inside(box, shown)) << "the button at " << spanOf(box);
        std::vector<engine::Rect> pictures;
        picturesOf(*zoom, pictures);
        EXPECT_FALSE(pictures.empty());
        for (const engine::Rect& picture : pictures)
            EXPECT_FALSE(overlap(box, picture)) << "a picture at " << spanOf(picture);
        zoom->deactivate();
        tree.advance(0.1);
    }
}

// A window resized while a close-up is open shows it as a start at the new size would: the picture in
// the middle of the view, its button in the corner.
TEST_P(CloseUpCornerButton, ThePictureStaysCentredWhenTheWindowIsResized) {
    enter("Nav_CityMuseum");
    zoom->activate(8);
    tree.advance(0.5);
    const engine::Sprite* picture = zoom->picture();
    ASSERT_TRUE(picture && picture->isVisibleInTree());
    for (const engine::Vec2 size :
         {engine::Vec2{1600, 739}, engine::Vec2{1900, 700}, engine::Vec2{1024, 768}, GetParam().pixels}) {
        SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
        fit->setFallbackSize(size);
        fit->refitToWindow();
        tree.advance(0.1);
        const engine::Rect box = boxOf(*picture, picture->rect());
        const engine::Vec2 middle = fit->viewSize() / 2.0;
        EXPECT_NEAR(box.position.x + box.size.x / 2, middle.x, 1.0) << "the picture at " << spanOf(box);
        EXPECT_NEAR(box.position.y + box.size.y / 2, middle.y, 1.0) << "the picture at " << spanOf(box);
        const auto* button = zoom->getNodeAs<engine::TextureButton>("CloseButton");
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(inside(boxOf(*button, {{0, 0}, button->size()}), shownPart()));
    }
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, CloseUpCornerButton,
                         ::testing::Values(WindowShape{"wide16to9", {1920, 1080}, false},
                                           WindowShape{"classic4to3", {1600, 1200}, false},
                                           WindowShape{"ultrawide21to9", {2520, 1080}, false},
                                           WindowShape{"mobile16to9", {1920, 1080}, true},
                                           WindowShape{"phone19to9", {2340, 1080}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

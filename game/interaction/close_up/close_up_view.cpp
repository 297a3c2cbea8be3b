/*
 * Shows one close-up at a time over the room and routes its closing. Opening records the number,
 * sets picture, scale and buttons from the table, hosts a puzzle if there is one, and plays an
 * animation whose end marks the view ready. All three buttons share one handler, which chooses by
 * the recorded number. The walk controller's skip permission is shared state: it is granted when
 * the view is ready and withdrawn on the sarcophagus and lockbox closing paths. The sarcophagus
 * result reaches the room only after a pause, through a timer.
 */
#include "game/interaction/close_up/close_up_view.h"

#include <algorithm>

#include "engine/canvas/collision_shape.h"
#include "engine/canvas/draw_list.h"
#include "engine/canvas/label.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/texture_button.h"
#include "engine/canvas/view_transform.h"
#include "engine/core/animation.h"
#include "engine/core/log.h"
#include "engine/core/timer.h"
#include "engine/scene/scene_loader.h"
#include "game/interaction/close_up/close_up_table.h"
#include "game/interaction/close_up/touch_puzzle.h"
#include "game/interaction/sliding_puzzle.h"
#include "game/rooms/kit/room_script.h"
#include "game/shell/hero/walk_controller.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/input_lock.h"
#include "game/shell/root/room_calls.h"
#include "game/shell/root/tree_paths.h"
#include "game/shell/screen/screen_fit_node.h"

namespace game {

using engine::ClassInfo;
using engine::Node;
using engine::Node2D;
using engine::Variant;

namespace {

constexpr const char* kPicture = "BGimg";
constexpr const char* kAnim = "BGimg/anim";
// Two different nodes are called LearnToPlay: this one lies under the picture, the next is a
// direct child of the view and holds the how-to-play pages.
constexpr const char* kPictureLayer = "BGimg/LearnToPlay";
constexpr const char* kLearnToPlay = "LearnToPlay";
constexpr const char* kHeadline = "LearnToPlay/SubtitleHeadline/LearnToPlayRubrik";
constexpr const char* kDesktopPages = "LearnToPlay/HowToPlay_PC";
constexpr const char* kMobilePages = "LearnToPlay/HowToPlay_Mobile";
constexpr const char* kCloseButton = "CloseButton";
constexpr const char* kPageButton = "HowToPlayPageButton";
constexpr const char* kPuzzleButton = "PuzzleButton";
constexpr const char* kPageTimer = "timerLearnToPlay";
constexpr const char* kExitTimer = "BGexitTimer";
constexpr const char* kYearFrame = "YearFrame";
// How far the corner buttons stand in from the visible view's top and right edges.
constexpr double kCornerMargin = 60.0;

// The page that each how-to-play step adds, by the steps taken before it; the sixth step closes.
constexpr std::array<int, 5> kPageOfStep{1, 5, 2, 3, 4};

// Accepts null, so callers can pass the result of a node lookup straight in.
void setShown(Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// The text label of a page node: the first label below it.
engine::Label* pageLabel(const Node& page) {
    // Looks at direct children only; a label nested deeper counts as missing, and ensureChildren
    // would then add another.
    for (std::size_t i = 0; i < page.childCount(); ++i)
        if (auto* label = page.getNodeAs<engine::Label>(page.child(i)->name())) return label;
    return nullptr;
}

}  // namespace

const ClassInfo& CloseUpView::staticClassInfo() {
    // Timers, signals and other nodes reach these methods by their bound names, so a renamed
    // method must keep its string here or the connections made in this file miss it.
    static const ClassInfo info = ClassInfo::make<CloseUpView, Node2D>("CloseUpView", [](ClassInfo& c) {
        c.property(
            "whatZoom", +[](const CloseUpView& v) { return v.whatZoom ? Variant(*v.whatZoom) : Variant(); },
            +[](CloseUpView& v, Variant n) {
                // Null and 0 stay distinct: null means no close-up is recorded, while 0 is a real
                // case with its own closing in onButtonRelease.
                v.whatZoom = n.isNull() ? std::nullopt : std::optional<int>(static_cast<int>(n.toInt()));
            });
        c.field("_animDone", &CloseUpView::_animDone);
        c.field("learnCounter", &CloseUpView::learnCounter);
        c.field("noMoreTouchie", &CloseUpView::noMoreTouchie);
        c.field("sarkofagDone", &CloseUpView::sarkofagDone);
        c.bind("activate", &CloseUpView::activate);
        c.bind("deactivate", &CloseUpView::deactivate);
        c.bind("animDone", &CloseUpView::animDone);
        c.bind("onButtonRelease", &CloseUpView::onButtonRelease);
        c.bind("sarkofagWrong", &CloseUpView::sarkofagWrong);
        c.bind("sarkofagPuzzleDone", &CloseUpView::sarkofagPuzzleDone);
        c.bind("resetGame", &CloseUpView::resetGame);
        c.bind("adjustHowToPlay_TextLabels", &CloseUpView::adjustHowToPlay_TextLabels);
        c.bind("removeHowToPlayPC_Nodes", &CloseUpView::removeHowToPlayPC_Nodes);
        c.bind("removeHowToPlayMobile_Nodes", &CloseUpView::removeHowToPlayMobile_Nodes);
        c.bind("_on_timerLearnToPlay_timeout", &CloseUpView::_on_timerLearnToPlay_timeout);
        c.bind("_on_BGexitTimer_timeout", &CloseUpView::_on_BGexitTimer_timeout);
        c.bind("showYearFrame", &CloseUpView::showYearFrame);
        c.bind("hideYearFrame", &CloseUpView::hideYearFrame);
        c.bind("resetLearnToPlayNodes", &CloseUpView::resetLearnToPlayNodes);
        c.bind("placeCornerButtons", &CloseUpView::placeCornerButtons);
        c.signal("zoom_is_killed");
    });
    return info;
}

CloseUpView::CloseUpView(std::string name) : Node2D(std::move(name)), near_(*this) {}
CloseUpView::~CloseUpView() = default;

// --- set-up ----------------------------------------------------------------------------------------

void CloseUpView::ready() {
    // Comes first, since the placing and hiding below look up nodes that this call may have to
    // create.
    ensureChildren();
    // The connection is made only once, even if the node becomes ready again.
    if (Node* fit = getNode(std::string(kScreenFitPath));
        fit && !fit->isConnected("size_changed", *this, "placeCornerButtons"))
        fit->connect("size_changed", *this, "placeCornerButtons");
    placeCornerButtons();
    hideYearFrame();
    hide();
    setShown(getNode(kPictureLayer), false);
    if (rootState(*this, "HideArea").toBool()) {
        for (std::size_t i = 0; i < childCount(); ++i)
            if (auto* shape = child(i)->getNodeAs<engine::CollisionShape>("shape")) {
                // Only the alpha changes: the shape keeps its colour values and goes on working as
                // a shape.
                engine::Color clear = shape->color();
                clear.a = 0;
                shape->setColor(clear);
            }
    }
}

// Fills in whatever the scene does not supply and leaves existing nodes alone, so the rest of the
// class can rely on these paths. Parents come before children: the picture must exist before its
// animation player and layer are added to it.
void CloseUpView::ensureChildren() {
    if (!getNodeAs<engine::Sprite>(kPicture)) addChild<engine::Sprite>(kPicture);
    Node* picture = getNode(kPicture);
    if (!picture->findChild("anim")) picture->addChild<engine::AnimationPlayer>("anim");
    if (!picture->findChild("LearnToPlay"))
        picture->addChild<Node2D>("LearnToPlay").addChild<Node2D>("backdrop");
    Node* layer = findChild(kLearnToPlay);
    if (!layer) layer = &addChild<Node2D>(kLearnToPlay);
    if (!getNode(kHeadline)) {
        Node* headline = layer->findChild("SubtitleHeadline");
        if (!headline) headline = &layer->addChild<Node2D>("SubtitleHeadline");
        headline->addChild<engine::Label>("LearnToPlayRubrik");
    }
    for (const char* set : {"HowToPlay_PC", "HowToPlay_Mobile"}) {
        Node* pages = layer->findChild(set);
        if (!pages) pages = &layer->addChild<Node2D>(set);
        for (int k = 0; k < kPages; ++k) {
            // Pages are named by their index, \"0\" upwards; the texts and the page steps find
            // them by that name.
            Node* page = pages->findChild(std::to_string(k));
            if (!page) page = &pages->addChild<Node2D>(std::to_string(k));
            if (!pageLabel(*page)) page->addChild<engine::Label>("Label");
        }
    }
    for (const char* name : {kCloseButton, kPageButton, kPuzzleButton}) {
        Node* button = findChild(name);
        if (!button) button = &addChild<engine::TextureButton>(name);
        // The three buttons are never told apart by their signal; onButtonRelease decides from
        // whatZoom alone.
        button->connect("pressed", *this, "onButtonRelease");
    }
    const std::array<std::pair<const char*, double>, 2> timers{
        {{kPageTimer, kPageDebounceSeconds}, {kExitTimer, kExitSeconds}}};
    // The handler's name is built from the timer's name, so renaming a timer also changes which
    // bound method it looks for.
    for (const auto& [name, seconds] : timers)
        engine::oneShotChild(*this, name, seconds, handlerName(name, "timeout"));
    if (!findChild(kYearFrame)) addChild<Node2D>(kYearFrame);
}

// The close and puzzle buttons stand in the top-right corner of what the window shows, as the other
// interface buttons do, so that no window shape puts them past its edge, under the bars or over the
// picture. What is shown is the fitted view, cut to the design canvas around the view's middle (the
// bars cover the rest).
void CloseUpView::placeCornerButtons() {
    const auto* fit = getNodeAs<ScreenFitNode>(std::string(kScreenFitPath));
    const engine::Vec2 view = fit ? fit->viewSize() : engine::kDesignCanvasSize;
    // Turns the view's top-right corner into this node's own coordinates, in which the design
    // canvas reaches half its size to each side of the origin.
    const engine::Vec2 viewTopRight = engine::canvasTransformOf(*this).inverse().apply({view.x, 0.0});
    const double right = std::min(viewTopRight.x, kCanvasWidth / 2.0);
    const double top = std::max(viewTopRight.y, -kCanvasHeight / 2.0);
    // A button is placed by its top-left corner, hence the width taken off. With right at 900, top
    // at -500 and a button 100 wide, it goes to x = 900 - 60 - 100 = 740, y = -500 + 60 = -440.
    for (const char* name : {kCloseButton, kPuzzleButton})
        if (auto* button = getNodeAs<engine::Control>(name))
            button->setPosition({right - kCornerMargin - button->size().x, top + kCornerMargin});
}

engine::Sprite* CloseUpView::picture() const {
    return getNodeAs<engine::Sprite>(kPicture);
}

engine::Timer* CloseUpView::timer(const char* name) const {
    return getNodeAs<engine::Timer>(name);
}

// --- opening ---------------------------------------------------------------------------------------

void CloseUpView::activate(const Variant& n) {
    // The old number and both page layers are cleared before the null check, so activate(null)
    // forgets the last close-up and returns without showing the view.
    whatZoom.reset();
    // The room is remembered at opening, because the last how-to-play step reports to this one and
    // not to whichever is current by then.
    bgImg_ = engine::NodeRef<Node>(currentRoomScript(*this));
    setShown(getNode(kPictureLayer), false);
    setShown(getNode(kLearnToPlay), false);
    if (n.isNull()) return;
    const int number = static_cast<int>(n.toInt());
    whatZoom = number;

    // Number 0 skips all of this: picture, scale and buttons stay as the previous close-up left
    // them.
    if (number != 0) {
        engine::Sprite* sprite = picture();
        // Defaults for a number outside the table, which still opens with the close button and the
        // last texture; a table row overrides them below.
        if (sprite) sprite->setScale({3, 3});
        showButtons(true, false, false);
        if (const std::optional<CloseUp> closeUp = closeUpOf(number)) {
            if (sprite) sprite->setScale(closeUp->scale);
            if (sprite && !closeUp->picture.empty()) sprite->setTexture(std::string(closeUp->picture));
            if (closeUp->buttons == CloseUpButtons::HowToPlayPage) showButtons(false, true, false);
            if (closeUp->buttons == CloseUpButtons::Puzzle) showButtons(false, false, true);
            if (number == kHowToPlayCloseUp) {
                // Every page has been shown this run (the player came back by the home button): the pages
                // start again, since a counter past the last page would turn no page and close nothing.
                if (learnCounter > kPages - 1) learnCounter = 0;
                // Only the page button turns these pages: a skip permission left over from an earlier
                // close-up or line would let a tap elsewhere close them with the lock still shown.
                near_.walker().unlockable = false;
                // The layer was hidden above for every close-up, so it has to be shown again here
                // before its pages can be seen.
                setShown(getNode(kLearnToPlay), true);
                adjustHowToPlay_TextLabels();
            }
            if (!closeUp->puzzleScene.empty()) {
                hostPuzzle(closeUp->puzzleScene, closeUp->puzzleName);
                // Clears the texture of an earlier close-up, which would otherwise show behind the
                // puzzle; this happens even when the puzzle failed to load.
                if (sprite) sprite->setTexture("");
            }
        }
    }
    // Must come before playOpening, which may call animDone at once; resetting the flag afterwards
    // would leave the view never ready.
    _animDone = false;
    // The corner depends on this node's transform as well as on the view's size, so it is worked
    // out again at each opening.
    placeCornerButtons();
    show();
    playOpening(number == kHowToPlayCloseUp ? "InstaReady" : "TuneIn");
}

void CloseUpView::playOpening(const std::string& animation) {
    auto* anim = getNodeAs<engine::AnimationPlayer>(kAnim);
    if (anim && anim->hasAnimation(animation)) {
        anim->play(animation);
        return;
    }
    // Without the animation nothing would ever call back: the view is ready at once.
    animDone();
}

// Loads the puzzle scene and makes it a child of this view, which then owns it. On failure it logs
// a warning and the close-up opens without a puzzle.
void CloseUpView::hostPuzzle(std::string_view scene, std::string_view name) {
    const engine::SceneLoader* scenes = near_.hasRoot() ? near_.root().sceneLoader() : nullptr;
    engine::SceneLoadResult loaded =
        scenes ? scenes->load(std::string(scene)) : engine::SceneLoadResult{nullptr, "no scene loader"};
    if (!loaded) {
        engine::logWarning("close-up: the puzzle cannot be shown: " + loaded.error);
        return;
    }
    // deactivate and onButtonRelease find the puzzle by this name, so it is set before the node
    // joins the tree.
    loaded.root->setName(std::string(name));
    addChild(std::move(loaded.root));
}

void CloseUpView::showButtons(bool close, bool page, bool puzzle) {
    setShown(findChild(kCloseButton), close);
    setShown(findChild(kPageButton), page);
    setShown(findChild(kPuzzleButton), puzzle);
}

// Marks the opening as finished, whether the animation or playOpening's fallback gets here. An
// empty whatZoom also counts as different from the how-to-play number, so it grants the permission
// too.
void CloseUpView::animDone() {
    _animDone = true;
    if (whatZoom != kHowToPlayCloseUp) near_.walker().unlockable = true;  // the next release may close it
}

// --- closing ---------------------------------------------------------------------------------------

void CloseUpView::deactivate() {
    // A puzzle waiting to be deleted can still be found by name, so both puzzles are checked for
    // that, and a second call does not dismiss them twice.
    if (auto* board = dynamic_cast<SlidingPuzzle*>(findChild("SlidingPuzzle"));
        board && !board->isQueuedForDeletion())
        board->deactivate();  // it keeps its bars and leaves
    if (Node* panel = findChild("TouchPuzzle"); panel && !panel->isQueuedForDeletion()) panel->queueFree();
    if (auto* anim = getNodeAs<engine::AnimationPlayer>(kAnim); anim && anim->hasAnimation("MakeInvisible"))
        anim->play("MakeInvisible");
    if (Node* layer = getNode(kPictureLayer)) {
        layer->hide();
        // The children are hidden one by one as well, so showing the layer again does not bring
        // them all back.
        for (std::size_t i = 0; i < layer->childCount(); ++i) layer->child(i)->hide();
    }
    hideYearFrame();
    hide();
    // Sent last, so listeners find the view already hidden. whatZoom keeps its number; only
    // activate and resetGame clear it here.
    emitSignal("zoom_is_killed");
}

void CloseUpView::hideYearFrame() {
    setShown(findChild(kYearFrame), false);
}

void CloseUpView::onButtonRelease() {
    if (!whatZoom) return;
    switch (*whatZoom) {
        // The view closes first, and then the root, if there is one, releases the scene.
        case 0:
            deactivate();
            if (near_.hasRoot()) near_.root().unlockSceneAfterSave();
            break;
        case kHowToPlayCloseUp:
            howToPlayStep();
            break;
        case kSarcophagusCloseUp:
            // A judged panel has its outcome on the way: the button must not turn it into a wrong try.
            if (const auto* panel = dynamic_cast<const TouchPuzzle*>(findChild("TouchPuzzle"));
                panel && panel->locked())
                break;
            // Leaving by the button counts as a wrong try, with the same pause before the room
            // hears of it.
            sarkofagWrong();
            break;
        case kLockboxCloseUp:
            // The lockbox's own close button: shut, as a tap beside it does (never while it opens).
            if (!_animDone || !near_.walker().unlockable) break;
            // Withdrawn before closing, so a further release fails the check above and cannot run
            // the closing twice.
            near_.walker().unlockable = false;
            deactivate();
            near_.lock().hideStop();
            break;
        // Plain pictures do nothing on this button; their closing rests on the permission that
        // animDone gives the walk controller.
        default:
            break;
    }
}

// --- the how-to-play pages -------------------------------------------------------------------------

void CloseUpView::adjustHowToPlay_TextLabels() {
    if (auto* headline = getNodeAs<engine::Label>(kHeadline)) {
        // Cleared first because the text is appended; otherwise each opening would add the
        // headline again.
        headline->clear();
        headline->appendBbcode("[center]" + std::string(tables_.settings().menu[0]));
    }
    const bool mobile = isMobileForm(*this);
    const char* used = mobile ? kMobilePages : kDesktopPages;
    const auto& texts = tables_.howToPlay();
    if (const Node* pages = getNode(used)) {
        // Text k goes to the page named k; a text without a page, or a page without a label, is
        // passed over.
        for (std::size_t k = 0; k < texts.size(); ++k)
            if (const Node* page = pages->findChild(std::to_string(k)))
                if (engine::Label* label = pageLabel(*page)) label->setText(std::string(texts[k]));
    }
    // Despite their names these calls only hide pages, leaving page 0 as the starting point. Then
    // just the set for this form of the game is shown.
    mobile ? removeHowToPlayMobile_Nodes() : removeHowToPlayPC_Nodes();
    setShown(getNode(kMobilePages), mobile);
    setShown(getNode(kDesktopPages), !mobile);
}

void CloseUpView::hidePagesAfterFirst(const char* set) {
    if (const Node* pages = getNode(set))
        for (int k = 1; k < kPages; ++k) setShown(pages->findChild(std::to_string(k)), false);
}

void CloseUpView::removeHowToPlayPC_Nodes() {
    hidePagesAfterFirst(kDesktopPages);
}

void CloseUpView::removeHowToPlayMobile_Nodes() {
    hidePagesAfterFirst(kMobilePages);
}

void CloseUpView::showPage(int k) {
    // The page is shown in both sets, which is harmless because the unused set stays hidden as a
    // whole. Earlier pages are not hidden, so each step adds to what is there.
    for (const char* set : {kDesktopPages, kMobilePages})
        if (const Node* pages = getNode(set)) setShown(pages->findChild(std::to_string(k)), true);
}

// Takes the parents into account: a page switched on inside a hidden set or a closed view counts
// as not shown.
bool CloseUpView::pageShown(int k) const {
    const Node* pages = getNode(isMobileForm(*this) ? kMobilePages : kDesktopPages);
    const Node* page = pages ? pages->findChild(std::to_string(k)) : nullptr;
    return page && page->isVisibleInTree();
}

void CloseUpView::howToPlayStep() {
    if (noMoreTouchie) return;  // a release while the debounce runs is not counted
    if (engine::Timer* t = timer(kPageTimer)) t->start();
    // Set right after the timer starts, so a second release during the pause neither turns a page
    // nor moves the counter.
    noMoreTouchie = true;
    // With learnCounter at 0 the step shows page 1, at 1 it shows page 5, and at 4 page 4. At 5,
    // the size of the table, it starts the room and closes the view; the counter then stands at 6,
    // and higher values show nothing.
    if (learnCounter >= 0 && learnCounter < static_cast<int>(kPageOfStep.size())) {
        showPage(kPageOfStep[static_cast<std::size_t>(learnCounter)]);
    } else if (learnCounter == static_cast<int>(kPageOfStep.size())) {
        if (auto* room = dynamic_cast<RoomScript*>(bgImg_.get())) room->startAfterZoom(1);
        setShown(getNode(kLearnToPlay), false);
        deactivate();
    }
    ++learnCounter;
}

// --- the sarcophagus -------------------------------------------------------------------------------

void CloseUpView::sarkofagWrong() {
    // Also the closing path for a solved puzzle: the outcome is not decided here but read from
    // sarkofagDone when the exit timer ends.
    near_.walker().unlockable = false;
    deactivate();
    if (engine::Timer* t = timer(kExitTimer)) t->start();
}

void CloseUpView::sarkofagPuzzleDone() {
    // The flag must be set before the shared closing starts the timer, since the timeout reads it
    // to choose the result.
    sarkofagDone = true;
    sarkofagWrong();
}

// The result goes to the room that is current when the pause ends; with none it reaches nothing.
void CloseUpView::_on_BGexitTimer_timeout() {
    Node* room = currentRoomScript(*this);
    // After sarkofagPuzzleDone the room gets sarkofagRight; after a plain sarkofagWrong with the
    // flag still clear it gets sarkofagWrong. A room without that method is left alone.
    const char* result = sarkofagDone ? "sarkofagRight" : "sarkofagWrong";
    if (room && room->hasMethod(result)) room->call(result);
}

// Resets the recorded progress only; it neither hides the view nor removes a hosted puzzle. Within
// this file it is the one place that clears sarkofagDone, so a solved sarcophagus stays solved
// until then.
void CloseUpView::resetGame() {
    sarkofagDone = false;
    _animDone = false;
    whatZoom.reset();
    learnCounter = 0;
}

}  // namespace game

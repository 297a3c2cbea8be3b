/*
 * Answers presses on the bag and drives the animations played over it. pressed() closes a visible
 * bar through the input lock or opens a hidden one with openInventory(), and manualOpen() reaches
 * the same opening after a timer. open_ and activeInspect_ keep a press from opening the bar twice
 * or during an inspection; close() clears both. A press during a pick-up is kept in openAsked_ and
 * tried again by openIfAsked(), from close() and from lockReleased().
 */
#include "game/interaction/inventory/inventory_button.h"

#include "engine/canvas/label.h"
#include "engine/canvas/sprite.h"
#include "engine/core/animation.h"
#include "engine/core/timer.h"
#include "game/interaction/exploration_marker.h"
#include "game/interaction/inventory/inventory_bar.h"
#include "game/interaction/inventory_caption.h"
#include "game/shell/hero/hero.h"
#include "game/shell/hero/walk_controller.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/home_button.h"
#include "game/shell/root/input_lock.h"
#include "game/shell/root/tree_paths.h"
#include "game/shell/state/inventory.h"

namespace game {

using engine::Node;
using engine::Variant;

namespace {

constexpr std::string_view kMobileLabelPath = "nav/ExplorationMarkerMobile";
constexpr std::string_view kDesktopLabelPath = "GUI_Center/ExplorationMarker";
constexpr std::string_view kHomeButtonPath = "GUI_Buttons/HomeButton";
constexpr std::string_view kCaptionPath = "GUI_Buttons/InvText";
constexpr double kDesktopScale = 0.8;
constexpr double kDesktopY = 230.0;

std::string itemPicture(int item) {
    return "Sprites/GUI/object/" + std::to_string(item) + ".png";
}

}  // namespace

const engine::ClassInfo& InventoryButton::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<InventoryButton, engine::Node2D>("InventoryButton", [](engine::ClassInfo& c) {
            c.bind("_on_TouchFrame_pressed", &InventoryButton::pressed);
            c.bind("showSelf", &InventoryButton::showSelf);
            c.bind("hideSelf", &InventoryButton::hideSelf);
            c.bind("close", &InventoryButton::close);
            c.bind("showNewObj", &InventoryButton::showNewObj);
            c.bind("inspectNewObj", &InventoryButton::inspectNewObj);
            c.bind("stopInspectAnimation", &InventoryButton::stopInspectAnimation);
            c.bind("resetInvButton", &InventoryButton::resetInvButton);
            c.bind("manualOpen", &InventoryButton::manualOpen);
            c.bind("_on_timerManualOpen_timeout", &InventoryButton::openAfterTimer);
            c.bind("pickupObj", &InventoryButton::pickupObj);
            c.bind("debugInvObjFunction", &InventoryButton::debugInvObjFunction);
            c.field("_open", &InventoryButton::open_);
            c.field("_activeInspect", &InventoryButton::activeInspect_);
        });
    return info;
}

GameRoot* InventoryButton::gameRoot() const {
    return getNodeAs<GameRoot>(kGameRootPath);
}

// Visible from the start only in debug mode; otherwise showSelf() has to bring the button up. The
// label path is settled here once, because mobile and desktop keep the exploration marker in
// different parts of the tree.
void InventoryButton::ready() {
    const GameRoot* root = gameRoot();
    const bool debug = root && root->state().DEBUG_MODE;
    setVisible(debug);
    if (Node* debugLabel = getNode("DebugTextLabel")) debugLabel->setVisible(debug);
    const bool mobile = root && root->state()._is_mobile.value_or(false);
    if (!mobile) {
        setScale({kDesktopScale, kDesktopScale});
        setPosition({position().x, kDesktopY});
    }
    labelPath_ = std::string(mobile ? kMobileLabelPath : kDesktopLabelPath);
    if (Node* frame = getNode("TouchFrame")) frame->connect("pressed", *this, "_on_TouchFrame_pressed");
    if (Node* timer = getNode("timerManualOpen"))
        timer->connect("timeout", *this, "_on_timerManualOpen_timeout");
}

void InventoryButton::playBag(const std::string& animation) {
    if (auto* anim = getNodeAs<engine::AnimationPlayer>("bag/anim")) anim->play(animation);
}

// The new item flying into the bag, which ends in close(); the inspect picture's own animation does not
// hold the end of an inspection back.
bool InventoryButton::newObjectAnimating() const {
    const auto* anim = getNodeAs<engine::AnimationPlayer>("NewObj/anim");
    return anim && anim->isPlaying() && anim->currentAnimation() == "NewObjAnim";
}

void InventoryButton::showHomeButton(bool shown) {
    GameRoot* root = gameRoot();
    auto* home = root ? root->getNodeAs<HomeButton>(kHomeButtonPath) : nullptr;
    if (!home) return;
    if (shown)
        home->showSelf();
    else
        home->hideSelf();
}

// The marker and the zoom layer are dealt with before the checks that may end the call. While an
// item is inspected nothing further happens, so a press can neither open nor close the bar then.
void InventoryButton::pressed() {
    GameRoot* root = gameRoot();
    if (!root) return;
    if (auto* label = root->getNodeAs<ExplorationMarker>(labelPath_))
        label->removeFromSystem("OpenInventory");
    auto* nav = root->getNodeAs<WalkController>(kNavPath);
    if (nav) nav->removeZoomExtraSecurityLayer();
    if (activeInspect_) return;
    auto* lock = root->getNodeAs<InputLock>(kInputLockPath);
    const Node* bar = root->getNode(kInventoryBarPath);
    if (!lock) return;
    if (bar && bar->isVisible()) {
        // open_ is not touched here; it falls in close(), which the bar's killoff_actor() calls.
        lock->hideInv();
        lock->hideStop();
        if (auto* caption = root->getNodeAs<InventoryCaption>(kCaptionPath)) caption->removeTextruta();
        return;
    }
    // A press while a new item flies into the bag is kept: the bar opens once the pick-up is over.
    if (newObjectAnimating()) openAsked_ = true;
    // Under a visible lock the press only releases the walk control. Even without the lock a press
    // during the flight opens nothing at once, because showNewObj() has set open_.
    if (lock->isVisible()) {
        if (nav) nav->normalRelease();
        return;
    }
    if (!open_) openInventory(true);
}

// While the lock shows, openAsked_ stays set and lockReleased() can try again. Once the lock is
// free the request is used up even if the last test refuses the opening, so an old press cannot
// open the bar much later.
void InventoryButton::openIfAsked() {
    if (!openAsked_ || newObjectAnimating()) return;
    GameRoot* root = gameRoot();
    const auto* lock = root ? root->getNodeAs<InputLock>(kInputLockPath) : nullptr;
    if (!lock || lock->isVisible()) return;
    openAsked_ = false;
    const Node* bar = root->getNode(kInventoryBarPath);
    if (!open_ && !activeInspect_ && isVisible() && !(bar && bar->isVisible())) openInventory(true);
}

void InventoryButton::openInventory(bool withTip) {
    GameRoot* root = gameRoot();
    if (!root) return;
    playBag("Open");
    showHomeButton(true);
    if (auto* hero = root->getNodeAs<Hero>(kMainCharPath)) hero->arrived();
    auto* nav = root->getNodeAs<WalkController>(kNavPath);
    if (nav) nav->setProcess(false);
    if (auto* lock = root->getNodeAs<InputLock>(kInputLockPath)) {
        lock->showStop();
        lock->showInv();
    }
    if (nav) nav->unlockable = true;
    open_ = true;
    // The tip goes out as item 0 with mode 0, a mode outside the slot's caption modes 1 to 3. The
    // timed opening passes false and leaves the caption alone.
    if (withTip)
        if (auto* bar = root->getNodeAs<InventoryBar>(kInventoryBarPath)) bar->sendToInvText(0, 0, Variant());
}

void InventoryButton::manualOpen() {
    if (auto* timer = getNodeAs<engine::Timer>("timerManualOpen"))
        timer->start();
    else
        openAfterTimer();
}

void InventoryButton::openAfterTimer() {
    openInventory(false);
}

// Both flags must be down before openIfAsked() runs, as it refuses to open while either is set.
void InventoryButton::close() {
    activeInspect_ = false;
    // Several combinations in one opening can leave several placeholders, so they are removed
    // until none is found; the loop ends only because removeEmptySlot() takes one away each time.
    // They must stay while the bar is up, since slots find their items by position in the list.
    if (GameRoot* root = gameRoot())
        while (root->checkInvForObject(kEmptySlotPlaceholder)) root->removeEmptySlot();
    playBag("Closed");
    open_ = false;
    showHomeButton(false);
    openIfAsked();
}

// Sets open_ although no bar opens: that holds back pressed() until close() runs at the end of the
// animation.
void InventoryButton::showNewObj(int item) {
    open_ = true;
    if (auto* picture = getNodeAs<engine::Sprite>("NewObj")) {
        picture->setTexture(itemPicture(item));
        picture->show();
    }
    if (auto* anim = getNodeAs<engine::AnimationPlayer>("NewObj/anim")) anim->play("NewObjAnim");
}

// A running animation is stopped before the picture changes. Since newObjectAnimating() looks for
// NewObjAnim alone, stopInspectAnimation() is able to end the one started here.
void InventoryButton::inspectNewObj(int item) {
    activeInspect_ = true;
    open_ = true;
    auto* anim = getNodeAs<engine::AnimationPlayer>("NewObj/anim");
    if (anim) anim->stop();
    if (auto* picture = getNodeAs<engine::Sprite>("NewObj")) {
        picture->setTexture(itemPicture(item));
        picture->show();
    }
    if (anim) anim->play("InspectObjAnim");
}

// Stopping the flight of a new item would also cut off the close() at its end and leave open_ set,
// so the call does nothing during NewObjAnim.
void InventoryButton::stopInspectAnimation() {
    if (newObjectAnimating()) return;
    activeInspect_ = false;
    if (auto* anim = getNodeAs<engine::AnimationPlayer>("NewObj/anim")) anim->stop();
    if (Node* picture = getNode("NewObj")) picture->hide();
}

void InventoryButton::resetInvButton() {
    if (newObjectAnimating()) return;
    activeInspect_ = false;
    playBag("Open");
}

void InventoryButton::pickupObj() {
    const GameRoot* root = gameRoot();
    const Node* bar = root ? root->getNode(kInventoryBarPath) : nullptr;
    playBag(bar && bar->isVisible() ? "OpenInspect" : "OpenNewInv");
}

void InventoryButton::debugInvObjFunction(const Variant& item) {
    auto* label = getNodeAs<engine::Label>("DebugTextLabel");
    const GameRoot* root = gameRoot();
    const auto* caption = root ? root->getNodeAs<InventoryCaption>(kCaptionPath) : nullptr;
    if (!label || !caption) return;
    const auto& names = caption->tables().itemNames();
    // Item 54 reads entry 0 and item 60 entry 6. An item below 54 gives a negative index, caught
    // before the cast to an unsigned type; past the end of the table the label keeps its text.
    const long long index = static_cast<long long>(item.toReal(-1)) - 54;
    if (index >= 0 && static_cast<std::size_t>(index) < names.size())
        label->setText(std::string(names[static_cast<std::size_t>(index)]));
}

}  // namespace game

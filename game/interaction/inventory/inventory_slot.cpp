/*
 * Lets one item be dragged within the bar and decides at the release whether it is inspected,
 * combined or sent home. startDrag() turns on process(), which keeps the slot under the pointer,
 * while the area handlers record what it lies over; drop() reads those records. The slot reaches
 * the bar as its parent and uses it for captions and for the shared dragging state. A slot that is
 * used up sets leaving_ and is freed later, so code that looks for slots has to check that flag.
 */
#include "game/interaction/inventory/inventory_slot.h"

#include <algorithm>

#include "engine/canvas/area.h"
#include "engine/canvas/collision_shape.h"
#include "engine/canvas/draw_list.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/touch_area.h"
#include "engine/core/scene_tree.h"
#include "engine/core/tween.h"
#include "engine/media/audio_player.h"
#include "game/interaction/inventory/inventory_bar.h"
#include "game/interaction/inventory/inventory_button.h"
#include "game/shell/hero/hero.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/tree_paths.h"
#include "game/shell/state/item_tables.h"

namespace game {

using engine::Node;
using engine::Variant;

namespace {

constexpr double kSlotHalfSize = 110.0;
constexpr double kOutlineWidth = 6.0;
constexpr double kSlideHomeSeconds = 0.5;
constexpr double kGrowSeconds = 0.2;
constexpr int kDraggedOrder = 15;
constexpr std::string_view kFailureSound = "Sounds/System/combinewrong.ogg";
constexpr std::string_view kDragProxyName = "InvSlotDrag";
constexpr std::string_view kDragOutAreaName = "DragOutArea";
constexpr std::string_view kHotspotAreaName = "area2";

enum class CaptionMode { Use = 1, Inspect = 2, Combine = 3 };

std::string itemPicture(int item) {
    return "Sprites/GUI/object/" + std::to_string(item) + ".png";
}

// Tells only that the item appears in combineArray, which holds the numbers as text; whether it
// fits a given partner is left to findCombination().
bool canStartCombination(int item) {
    const std::string text = std::to_string(item);
    return std::find(combineArray.begin(), combineArray.end(), text) != combineArray.end();
}

}  // namespace

const engine::ClassInfo& InventorySlot::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<InventorySlot, engine::Node2D>("InventorySlot", [](engine::ClassInfo& c) {
            c.bind("killoff", &InventorySlot::killoff);
            c.bind("goback", &InventorySlot::goback);
            c.bind("gobackInstant", &InventorySlot::gobackInstant);
            c.bind("growAfterCombine", &InventorySlot::growAfterCombine);
            c.bind("addGlow", &InventorySlot::addGlow);
            c.bind("playwrong", &InventorySlot::playwrong);
            c.bind("_on_press_button_down", &InventorySlot::startDrag);
            c.bind("_on_press_button_up", &InventorySlot::drop);
            c.bind("_on_area_area_entered", &InventorySlot::otherAreaEntered);
            c.bind("_on_area_area_exited", &InventorySlot::otherAreaLeft);
            c.bind("_on_tween_tween_all_completed", &InventorySlot::homeReached);
            c.field("index", &InventorySlot::index_);
            c.field("areasNR", &InventorySlot::areasNR_);
            c.field("_enteredNumber", &InventorySlot::enteredNumber_);
            c.field("_entered", &InventorySlot::entered_);
            c.field("inspectChecker", &InventorySlot::inspectChecker_);
            c.field("combineChecker", &InventorySlot::combineChecker_);
            c.field("combineValue", &InventorySlot::combineValue_);
        });
    return info;
}

InventorySlot::InventorySlot(std::string name) : engine::Node2D(std::move(name)) {
    picture_ = &addChild<engine::Sprite>("picture");
    area_ = &addChild<engine::Area>("area");
    auto& shape = area_->addChild<engine::CollisionShape>("shape");
    shape.setSize({2 * kSlotHalfSize, 2 * kSlotHalfSize});
    shape.setOutlineVisible(false);
    area_->setInputPickable(false);
    auto& press = addChild<engine::TouchArea>("press");
    press.setShape({engine::Vec2{-kSlotHalfSize, -kSlotHalfSize}, engine::Vec2{kSlotHalfSize, -kSlotHalfSize},
                    engine::Vec2{kSlotHalfSize, kSlotHalfSize}, engine::Vec2{-kSlotHalfSize, kSlotHalfSize}});
    press.connect("button_down", *this, "_on_press_button_down");
    press.connect("button_up", *this, "_on_press_button_up");
    area_->connect("area_entered", *this, "_on_area_area_entered");
    area_->connect("area_exited", *this, "_on_area_area_exited");
    tween_ = &addChild<engine::Tween>("tween");
    tween_->connect("tween_all_completed", *this, "_on_tween_tween_all_completed");
    wrongSound_ = &addChild<engine::AudioPlayer>("streamWrong");
    wrongSound_->setStream(std::string(kFailureSound));
}

InventoryBar* InventorySlot::bar() const {
    return dynamic_cast<InventoryBar*>(parent());
}

GameRoot* InventorySlot::gameRoot() const {
    return getNodeAs<GameRoot>(kGameRootPath);
}

void InventorySlot::ready() {
    addToGroup("InvObj");
    InventoryBar* owner = bar();
    if (owner) {
        home_ = owner->slotHome(index_);
        owner->connect("inventory_is_closed", *this, "killoff");
    }
    setPosition(home_);
    if (const GameRoot* root = gameRoot()) {
        const auto& items = root->inventory().inventoryArray;
        // The list has the last word over setItem(): slot 3 takes items[2]. An index outside the
        // list keeps the item it was given.
        if (index_ >= 1 && static_cast<std::size_t>(index_) <= items.size())
            item_ = items[static_cast<std::size_t>(index_ - 1)];
    }
    picture_->setTexture(itemPicture(item_));
    setZIndex(0);
    setProcess(false);
}

// Compares item numbers, not slots. drop() leaves the number set, so overlaps that end while the
// item slides home are still taken off areasNR_.
bool InventorySlot::isTheDraggedSlot() const {
    const InventoryBar* owner = bar();
    return owner && owner->draggedItem() == std::to_string(item_);
}

void InventorySlot::showUseCaption() {
    if (InventoryBar* owner = bar())
        owner->sendToInvText(item_, static_cast<int>(CaptionMode::Use), Variant());
}

// Marking the inventory open makes the overlap handlers work, and the dragging flag lets the bar's
// dragOutAreaLeft() react. The proxy gets index and item already now, because the bar activates it
// the moment the item leaves the band.
void InventorySlot::startDrag() {
    InventoryBar* owner = bar();
    if (!owner || leaving_) return;
    areasNR_ = 0;
    owner->setInventoryOpen(true);
    entered_ = false;
    owner->setDragging(true);
    owner->setDraggedItem(std::to_string(item_));
    if (const GameRoot* root = gameRoot()) {
        if (Node* proxy = root->getNode(std::string("nav/") + std::string(kDragProxyName))) {
            proxy->set("indexNR", index_);
            proxy->set("textureValue", std::to_string(item_));
        }
    }
    // A slide home that is still running would compete with process() for the position.
    tween_->stopAll();
    setProcess(true);
    setZIndex(kDraggedOrder);
    showUseCaption();
    owner->sendToInvText2(std::to_string(item_));
}

void InventorySlot::process(double) {
    InventoryBar* owner = bar();
    if (!owner || !tree()) return;
    // The pointer is in canvas coordinates and the position is relative to the bar, so the bar's
    // whole transform is undone. With the bar at (1920, 255), scale 0.8 and no transform above it,
    // a pointer at (2080, 335) gives (200, 100).
    setPosition(engine::canvasTransformOf(*owner).inverse().apply(tree()->lastPointerPosition()));
    const double wanted = areasNR_ != 0 ? kOutlineWidth : 0.0;
    // True for one frame only, when the last counted overlap has ended: the combine or inspect
    // caption then gives way to the use caption. The exact comparison works because outline_ is
    // only ever given 0 or kOutlineWidth.
    if (wanted == 0.0 && outline_ == kOutlineWidth) showUseCaption();
    outline_ = wanted;
    picture_->setOutlineWidth(outline_);
}

void InventorySlot::otherAreaEntered(const Variant& otherPath) {
    // Counted before the checks, as in otherAreaLeft(), so entries and exits balance even while
    // the bar is not in use. areasNR_ is narrower: it counts the inspect area and other slots, for
    // the dragged item only, and controls the outline.
    ++enteredNumber_;
    const InventoryBar* owner = bar();
    // A slot used up by a combination still stands until the frame's end: the result that takes its
    // partner's place under it is no new partner, and must not bring a caption back.
    if (!owner || !owner->isInventoryOpen() || !tree() || leaving_) return;
    const Node* other = tree()->root().getNode(otherPath.toString());
    if (!other) return;
    const bool dragged = isTheDraggedSlot();
    if (other->name().find("InspectArea") != std::string::npos) {
        inspectChecker_ = true;
        if (InventoryBar* b = bar())
            b->sendToInvText(item_, static_cast<int>(CaptionMode::Inspect), Variant());
        if (dragged) ++areasNR_;
        return;
    }
    auto* otherSlot = dynamic_cast<InventorySlot*>(other->parent());
    if (!otherSlot || otherSlot->name().find("InvSlot") == std::string::npos) return;
    combineReceiver_ = engine::NodeRef<InventorySlot>(otherSlot);
    combineValue_ = std::to_string(otherSlot->item());
    entered_ = true;
    slotsUnder_.emplace_back(otherSlot);
    if (dragged) {
        if (InventoryBar* b = bar())
            b->sendToInvText(item_, static_cast<int>(CaptionMode::Combine), otherSlot->item());
        ++areasNR_;
    }
}

// Works on the path's text, so it needs no lookup and copes with an area whose node has gone. A
// path ending in "InvBG/InvSlot3/area" gives areaName "area" and ownerName "InvSlot3".
void InventorySlot::otherAreaLeft(const Variant& otherPath) {
    --enteredNumber_;
    const InventoryBar* owner = bar();
    const std::string path = otherPath.toString();
    // Done ahead of the open check, so a slot that was left does not stay listed as a partner;
    // references to freed slots go at the same time.
    std::erase_if(slotsUnder_, [&](const auto& ref) { return !ref || ref->area().path() == path; });
    if (!owner || !owner->isInventoryOpen()) return;
    const auto lastSlash = path.find_last_of('/');
    const std::string areaName = lastSlash == std::string::npos ? path : path.substr(lastSlash + 1);
    const std::string ownerPath = lastSlash == std::string::npos ? std::string() : path.substr(0, lastSlash);
    // If ownerPath has no slash, find_last_of() returns npos, and npos + 1 wraps to 0, so the
    // whole text is kept.
    const std::string ownerName = ownerPath.substr(ownerPath.find_last_of('/') + 1);
    const bool inspectArea = areaName.find("InspectArea") != std::string::npos;
    const bool otherSlot = ownerName.find("InvSlot") != std::string::npos;
    if (isTheDraggedSlot() && (inspectArea || otherSlot)) --areasNR_;
    if (inspectArea) inspectChecker_ = false;
    if (ownerName != kDragProxyName && areaName != kDragOutAreaName && areaName != kHotspotAreaName)
        entered_ = false;
}

// Searches from the newest entry back. Having entered slot 2 and then slot 3, the item combines
// with 3; once it has left 3, with 2.
InventorySlot* InventorySlot::partnerNow() const {
    for (auto it = slotsUnder_.rbegin(); it != slotsUnder_.rend(); ++it)
        if (InventorySlot* slot = it->get(); slot && !slot->isLeaving()) return slot;
    return nullptr;
}

// Inspection comes first, then combination, then the slide home. If the bar was torn down during
// the drag none of this happens, as the proxy then deals with the release.
void InventorySlot::drop() {
    InventoryBar* owner = bar();
    if (!owner || leaving_) return;
    owner->setDragging(false);
    picture_->setOutlineWidth(0);
    outline_ = 0.0;
    if (owner->isKilled()) return;
    setProcess(false);
    combineChecker_ = canStartCombination(item_);
    if (inspectChecker_) {
        if (!combineChecker_ && entered_) playwrong();
        return inspect();
    }
    // enteredNumber_ counts every kind of area, not only slots, so a partner is not certain yet;
    // tryCombination() looks for one and handles its absence.
    if (combineChecker_ && enteredNumber_ > 0) return tryCombination();
    if (combineChecker_) {
        if (areasNR_ != 0) playwrong();
    } else if (entered_ || areasNR_ != 0) {
        playwrong();
    }
    goback();
}

void InventorySlot::tryCombination() {
    // The partner is the slot the item lies over at the release, never one it has since left.
    InventorySlot* partner = partnerNow();
    const auto result = partner ? findCombination(item_, partner->item()) : std::nullopt;
    if (!result) {
        playwrong();
        return goback();
    }
    InventoryBar* owner = bar();
    GameRoot* root = gameRoot();
    if (!owner || !root) return;
    // The list changes first, because the new slot's ready() reads its item from there by index.
    // Dragging slot 2 onto slot 5 puts the result at InvPos5, while InvPos2 loses its backdrop.
    root->removeInvObjCombine(item_);
    root->changeInvObjCombine(partner->item(), *result);
    const int partnerIndex = partner->index();
    const int ownIndex = index_;
    partner->killoff();
    killoff();
    owner->addNewCombineInvObj(*result, partnerIndex);
    owner->removeInvBG_combine(ownIndex);
    owner->removeInvText();
}

// The slot jumps home and stays in the bar, as inspecting does not use the item up.
// inspectNewObj() raises the button's inspecting flag before the hero's dialog starts, so presses
// on the bag are already held off.
void InventorySlot::inspect() {
    GameRoot* root = gameRoot();
    if (root) root->state().firstInspect = false;
    if (InventoryBar* owner = bar())
        owner->sendToInvText(item_, static_cast<int>(CaptionMode::Inspect), Variant());
    gobackInstant();
    if (root) {
        if (auto* button = root->getNodeAs<InventoryButton>(kInventoryButtonPath))
            button->inspectNewObj(item_);
        if (auto* hero = root->getNodeAs<Hero>(kMainCharPath)) hero->startDialogInspect(item_);
    }
}

// A combination can call this and inventory_is_closed can call it again before the node is freed;
// the flag makes the second call do nothing and keeps the slot out of drags, drops and partner
// searches until then.
void InventorySlot::killoff() {
    if (leaving_) return;
    leaving_ = true;
    setProcess(false);
    queueFree();
}

// Slides from where the item was let go. Earlier tweens are removed first so that start() runs
// only the new one, and the raised draw order lasts until homeReached().
void InventorySlot::goback() {
    if (InventoryBar* owner = bar()) owner->setDragging(false);
    tween_->stopAll();
    tween_->removeAll();
    tween_->interpolateProperty(*this, "position", Variant(position()), Variant(home_), kSlideHomeSeconds);
    tween_->start();
}

void InventorySlot::homeReached() {
    setZIndex(0);
}

void InventorySlot::gobackInstant() {
    if (InventoryBar* owner = bar()) owner->setDragging(false);
    tween_->stopAll();
    setPosition(home_);
    setZIndex(0);
}

void InventorySlot::growAfterCombine() {
    picture_->setScale({0, 0});
    tween_->interpolateProperty(*picture_, "scale", Variant(engine::Vec2{0, 0}),
                                Variant(engine::Vec2{1.25, 1.25}), kGrowSeconds);
    tween_->start();
}

// Lasts only on a slot that is not being dragged, since process() sets the outline anew each frame
// and drop() clears it.
void InventorySlot::addGlow() {
    picture_->setOutlineWidth(kOutlineWidth);
}

void InventorySlot::playwrong() {
    if (GameRoot* root = gameRoot()) root->updateSFXvolume();
    wrongSound_->play();
}

}  // namespace game

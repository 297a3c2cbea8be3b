/*
 * Fills the bar from the root's inventory list, takes it down again, and carries messages between
 * the slots and the rest of the interface. A drag begins in a slot, which raises the bar's
 * dragging flag; when the item leaves DragOutArea, dragOutAreaLeft() starts the drag proxy and
 * closes the bar through killoff_actor(). That teardown also resets the counter rearrangeInv()
 * starts from, so fillings and teardowns have to alternate. The nodes InvPos1 to InvPos9 give the
 * slots their homes, and the same one-based index picks the item from the list.
 */
#include "game/interaction/inventory/inventory_bar.h"

#include "engine/canvas/area.h"
#include "engine/canvas/collision_shape.h"
#include "engine/canvas/control.h"
#include "engine/canvas/sprite.h"
#include "engine/core/animation.h"
#include "engine/core/scene_tree.h"
#include "engine/media/audio_player.h"
#include "game/interaction/inspect_frame.h"
#include "game/interaction/inventory/bar_layout.h"
#include "game/interaction/inventory/drag_proxy.h"
#include "game/interaction/inventory/inventory_button.h"
#include "game/interaction/inventory/inventory_slot.h"
#include "game/interaction/inventory_caption.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/tree_paths.h"

namespace game {

using engine::Node;
using engine::Variant;

namespace {

constexpr engine::Vec2 kMobilePlace{2350, 275};
constexpr engine::Vec2 kDesktopPlace{1920, 255};
constexpr double kDesktopScale = 0.8;
constexpr std::string_view kBackdropGroup = "InvObjBG";
constexpr std::string_view kBackdropPicture = "Sprites/GUI/inventory/slot_backdrop.png";
constexpr std::string_view kCaptionPath = "GUI_Buttons/InvText";
constexpr std::string_view kInspectFramePath = "nav/dialogframe_Inspect";
constexpr std::string_view kDragProxyPath = "nav/InvSlotDrag";
constexpr std::string_view kCombineSound = "Sounds/System/combineright.ogg";

// Slot numbers start at 1, so index 3 gives "InvPos3", while the item list and the array in
// layOut() start at 0.
std::string slotPositionName(int index) {
    return "InvPos" + std::to_string(index);
}

void makeShapesInvisible(Node* area) {
    if (!area) return;
    area->forEachChild([](Node& child) {
        if (auto* shape = dynamic_cast<engine::CollisionShape*>(&child)) shape->setOutlineVisible(false);
    });
}

}  // namespace

// The quoted names are what connections are made by: ready() connects
// "_on_DragOutArea_area_exited", and each InventorySlot ties its killoff to "inventory_is_closed".
// A string renamed here has to be renamed there too.
const engine::ClassInfo& InventoryBar::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<InventoryBar, engine::Node2D>("InventoryBar", [](engine::ClassInfo& c) {
            c.bind("rearrangeInv", &InventoryBar::rearrangeInv);
            c.bind("showMe", &InventoryBar::showMe);
            c.bind("killoff_actor", &InventoryBar::killoff_actor);
            c.bind("addNewCombineInvObj", &InventoryBar::addNewCombineInvObj);
            c.bind("removeInvBG_combine", &InventoryBar::removeInvBG_combine);
            c.bind("sendToInvText", &InventoryBar::sendToInvText);
            c.bind("sendToInvText2", &InventoryBar::sendToInvText2);
            c.bind("removeInvText", &InventoryBar::removeInvText);
            c.bind("unTouchInvButton", &InventoryBar::unTouchInvButton);
            c.bind("reTouchInvButton", &InventoryBar::reTouchInvButton);
            c.bind("playCombineSound", &InventoryBar::playCombineSound);
            c.bind("showLetter", &InventoryBar::showLetter);
            c.bind("removeLetter", &InventoryBar::removeLetter);
            // The inspect backdrop does nothing; its callers stay harmless.
            c.bind("showInspectBG", &InventoryBar::ignoreBackdropCall);
            c.bind("changeInvBG", &InventoryBar::ignoreBackdropChange);
            c.bind("removeInspectBGinstant", &InventoryBar::ignoreBackdropCall);
            c.bind("_on_DragOutArea_area_exited", &InventoryBar::dragOutAreaLeft);
            c.field("_invSize", &InventoryBar::invSize_);
            c.field("_slotIndex", &InventoryBar::slotIndex_);
            c.field("_objdragged", &InventoryBar::objDragged_);
            c.field("_objdraggedNR", &InventoryBar::objDraggedNR_);
            c.field("_invkilled", &InventoryBar::invKilled_);
            c.field("_inventoryOpen", &InventoryBar::inventoryOpen_);
            c.signal("inventory_is_closed");
        });
    return info;
}

GameRoot* InventoryBar::gameRoot() const {
    return getNodeAs<GameRoot>(kGameRootPath);
}

InventoryCaption* InventoryBar::caption() const {
    const GameRoot* root = gameRoot();
    return root ? root->getNodeAs<InventoryCaption>(kCaptionPath) : nullptr;
}

Node* InventoryBar::inventoryButton() const {
    const GameRoot* root = gameRoot();
    return root ? root->getNode(kInventoryButtonPath) : nullptr;
}

void InventoryBar::ready() {
    const GameRoot* root = gameRoot();
    // An _is_mobile that has not been set counts as desktop, which moves the bar and also shrinks
    // it to 0.8; the mobile branch leaves the scale alone.
    const bool mobile = root && root->state()._is_mobile.value_or(false);
    if (mobile) {
        setPosition(kMobilePlace);
    } else {
        setPosition(kDesktopPlace);
        setScale({kDesktopScale, kDesktopScale});
    }
    if (root && root->state().HideArea) {
        makeShapesInvisible(getNode("DragOutArea"));
        makeShapesInvisible(getNode("InspectArea"));
    }
    if (Node* dragOut = getNode("DragOutArea"))
        dragOut->connect("area_exited", *this, "_on_DragOutArea_area_exited");
    // Starts hidden to agree with invKilled_, which is true until the first rearrangeInv().
    hide();
}

engine::Vec2 InventoryBar::slotHome(int index) const {
    const auto* place = getNodeAs<engine::Node2D>(slotPositionName(index));
    return place ? place->position() : engine::Vec2{};
}

// After a combination the used-up partner and the result share one index until the partner is
// freed, so slots that are leaving are skipped. With several matches the last child wins.
InventorySlot* InventoryBar::slotAt(int index) const {
    InventorySlot* found = nullptr;
    forEachChild([&](Node& child) {
        auto* slot = dynamic_cast<InventorySlot*>(&child);
        if (slot && slot->index() == index && !slot->isLeaving()) found = slot;
    });
    return found;
}

// Expects slotIndex_ to be 1, as killoff_actor() leaves it. With four items the loop makes slots 1
// to 4 and ends with slotIndex_ at 5; a second call without a teardown would go on from 5 with the
// first item again.
void InventoryBar::rearrangeInv() {
    const GameRoot* root = gameRoot();
    if (!root) return;
    const std::vector<int>& items = root->inventory().inventoryArray;
    invSize_ = static_cast<int>(items.size());
    invKilled_ = false;
    // The bar has nine places: items past the ninth stay in the list but get no slot.
    for (std::size_t i = 0; i < items.size() && slotIndex_ <= kInventorySlots; ++i) {
        const int index = slotIndex_++;
        addSlot(index, items[i], false);
        addBackdrop(index);
    }
    layOut(invSize_);
    showMe();
}

void InventoryBar::addSlot(int index, int item, bool growIn) {
    auto slot = std::make_unique<InventorySlot>("InvSlot" + std::to_string(index));
    // Index and item go in before addChild(), because the slot's ready() derives its home and its
    // list entry from the index.
    slot->setIndex(index);
    slot->setItem(item);
    auto& added = static_cast<InventorySlot&>(addChild(std::move(slot)));
    if (growIn) added.growAfterCombine();
}

// The backdrop hangs below the place node rather than the slot, so it stays put while the slot is
// dragged.
void InventoryBar::addBackdrop(int index) {
    auto* place = getNodeAs<engine::Node2D>(slotPositionName(index));
    if (!place) return;
    auto& backdrop = place->addChild<engine::Sprite>("InvObjBG");
    backdrop.setTexture(std::string(kBackdropPicture));
    backdrop.setZIndex(-1);
    backdrop.addToGroup(std::string(kBackdropGroup));
}

void InventoryBar::layOut(int items) {
    std::array<double, kInventorySlots> slotX{};
    // Slot 1's x lands in slotX[0] and slot 9's in slotX[8]. Only x is needed: the frame, the
    // click catcher and the drag-out area keep their own y values and heights.
    for (int i = 1; i <= kInventorySlots; ++i) slotX[static_cast<std::size_t>(i - 1)] = slotHome(i).x;
    const BarLayout layout = barLayoutFor(items, slotX);
    if (auto* frame = getNodeAs<engine::Node2D>("FrameSprite"))
        frame->setPosition({layout.frameX, frame->position().y});
    if (auto* catcher = getNodeAs<engine::Control>("CatchClick"))
        catcher->setSize({layout.catchWidth, catcher->size().y});
    auto* dragOut = getNodeAs<engine::Node2D>("DragOutArea");
    if (!dragOut) return;
    if (const auto* marker = getNodeAs<engine::Node2D>("InvButton"))
        dragOut->setPosition({marker->position().x, dragOut->position().y});
    // Only the bar's band grows with the items; the area's second shape keeps the way down to the bat
    // inside the bar, so an item lifted below the band is in the room, however many items there are.
    if (auto* shape = dragOut->getNodeAs<engine::CollisionShape>("shape"))
        shape->setSize({2.0 * layout.dragOutHalfWidth, shape->size().y});
}

// Called for any area that leaves, so the two flags filter out exits that are not a drag out of an
// open bar.
void InventoryBar::dragOutAreaLeft(const Variant&) {
    if (invKilled_ || !objDragged_) return;
    const GameRoot* root = gameRoot();
    // The proxy starts before the teardown, because killoff_actor() makes the slots free
    // themselves and the proxy has to carry the item from then on. startDrag() has already given
    // it the item's number.
    if (auto* proxy = root ? root->getNodeAs<InventoryDragProxy>(kDragProxyPath) : nullptr) proxy->activate();
    objDragged_ = false;
    killoff_actor();
    if (auto* button = dynamic_cast<InventoryButton*>(inventoryButton())) button->stopInspectAnimation();
}

void InventoryBar::killoff_actor() {
    if (GameRoot* root = gameRoot()) {
        if (auto* inspect = root->getNodeAs<InspectFrame>(kInspectFramePath); inspect && inspect->isVisible())
            inspect->hideMe();
    }
    invKilled_ = true;
    slotIndex_ = 1;
    // The bar has to be hidden before the button closes: close() may try a remembered opening at
    // once, and openIfAsked() gives that up while the bar is still visible.
    hide();
    if (auto* button = dynamic_cast<InventoryButton*>(inventoryButton())) button->close();
    // Slots react to this signal by freeing themselves; the backdrops are not their children and
    // are collected through the group below.
    emitSignal("inventory_is_closed");
    if (tree())
        for (Node* backdrop : tree()->groupMembers(kBackdropGroup)) backdrop->queueFree();
    inventoryOpen_ = false;
    removeLetter();
}

// The result takes over the partner's place, whose backdrop is still there, so only a slot is
// added. The list must already hold the result at this index, since the slot's ready() reads its
// item from there.
void InventoryBar::addNewCombineInvObj(int item, int index) {
    playCombineSound();
    addSlot(index, item, true);
}

// Takes the first child, which is the backdrop as long as addBackdrop() is what fills the place.
// An empty place is left alone, as there is no child 0 to free.
void InventoryBar::removeInvBG_combine(int index) {
    Node* place = getNode(slotPositionName(index));
    if (place && place->childCount() > 0) place->child(0)->queueFree();
}

void InventoryBar::sendToInvText(const Variant& item, int mode, const Variant& other) {
    if (InventoryCaption* text = caption()) text->displayDialog(item, mode, other);
}

void InventoryBar::sendToInvText2(const Variant& item) {
    if (InventoryCaption* text = caption()) text->grabNR = item.toString();
}

void InventoryBar::removeInvText() {
    if (InventoryCaption* text = caption()) text->removeTextruta();
}

void InventoryBar::unTouchInvButton() {
    if (Node* button = inventoryButton())
        if (Node* frame = button->getNode("TouchFrame")) frame->hide();
}

void InventoryBar::reTouchInvButton() {
    if (Node* button = inventoryButton())
        if (Node* frame = button->getNode("TouchFrame")) frame->show();
}

void InventoryBar::playCombineSound() {
    if (GameRoot* root = gameRoot()) root->updateSFXvolume();
    if (auto* sound = getNodeAs<engine::AudioPlayer>("SFX")) {
        sound->setStream(std::string(kCombineSound));
        sound->play();
    }
}

// A kind other than these two leaves the texture as it was, and the letter is shown all the same.
// It stays up until removeLetter(), which killoff_actor() also calls.
void InventoryBar::showLetter(const std::string& kind) {
    auto* letter = getNodeAs<engine::Sprite>("LetterImage");
    if (!letter) return;
    if (kind == "Perfume")
        letter->setTexture("Sprites/GameRooms/CityDocks/loveletterDrenchInPerfume_zoomIn.png");
    if (kind == "Love") letter->setTexture("Sprites/GameRooms/CityDocks/loveletter_zoomIn.png");
    letter->show();
    if (auto* anim = letter->getNodeAs<engine::AnimationPlayer>("anim")) anim->play("InstaReady");
}

void InventoryBar::removeLetter() {
    if (Node* letter = getNode("LetterImage")) letter->hide();
}

}  // namespace game

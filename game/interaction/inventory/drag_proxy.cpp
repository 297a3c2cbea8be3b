/*
 * Carries an inventory item under the pointer and hands it to a hotspot on release. activate
 * starts the per-frame process, which follows the pointer and sets the outline and caption from
 * areasNR_, the number of counted areas under the item. Meanwhile hotspots report their names
 * through insideAreaSendData and outsideAreaSendData, and dropTarget later chooses among those
 * names. deactivate gives the item to the chosen hotspot, then sends the proxy back to rest.
 * textureValue_ names both the picture and the item number, so it has to be set before activate.
 */
#include "game/interaction/inventory/drag_proxy.h"

#include <charconv>

#include "engine/canvas/collision_shape.h"
#include "engine/canvas/draw_list.h"
#include "engine/canvas/sprite.h"
#include "engine/core/scene_tree.h"
#include "game/interaction/hotspot.h"
#include "game/interaction/inventory/inventory_button.h"
#include "game/interaction/inventory_caption.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/room_calls.h"
#include "game/shell/root/tree_paths.h"

namespace game {

using engine::Node;
using engine::Variant;

namespace {

constexpr engine::Vec2 kRestingPlace{-500, 0};
constexpr double kOutlineWidth = 6.0;
constexpr double kHalfSize = 90.0;
constexpr std::string_view kCaptionPath = "GUI_Buttons/InvText";

// The dragged item as a number: hotspots look items up by number, the slot hands it over as text.
Variant itemNumber(const std::string& text) {
    int item = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), item);
    // The whole text has to parse: 12 gives the number 12, while 12a stops early and, like an
    // empty text, gives null.
    return error == std::errc() && end == text.data() + text.size() ? Variant(item) : Variant();
}

bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

const engine::ClassInfo& InventoryDragProxy::staticClassInfo() {
    static const engine::ClassInfo info = engine::ClassInfo::make<InventoryDragProxy, engine::Area>(
        "InventoryDragProxy", [](engine::ClassInfo& c) {
            c.bind("activate", &InventoryDragProxy::activate);
            c.bind("deactivate", &InventoryDragProxy::deactivate);
            c.bind("insideAreaSendData", &InventoryDragProxy::insideAreaSendData);
            c.bind("insideAreaSendDataUniqueName", &InventoryDragProxy::insideAreaSendDataUniqueName);
            c.bind("outsideAreaSendData", &InventoryDragProxy::outsideAreaSendData);
            c.bind("_on_InvSlotDrag_area_entered", &InventoryDragProxy::areaEnteredProxy);
            c.bind("_on_InvSlotDrag_area_exited", &InventoryDragProxy::areaLeftProxy);
            c.field("textureValue", &InventoryDragProxy::textureValue_);
            c.field("indexNR", &InventoryDragProxy::indexNR_);
            c.field("areasNR", &InventoryDragProxy::areasNR_);
            c.field("currentClicker", &InventoryDragProxy::currentClicker_);
            c.field("insideItemTouch", &InventoryDragProxy::insideItemTouch_);
            c.field("outsideItemTouch", &InventoryDragProxy::outsideItemTouch_);
            c.field("sentUniqueObject", &InventoryDragProxy::sentUniqueObject_);
        });
    return info;
}

InventoryDragProxy::InventoryDragProxy(std::string name) : engine::Area(std::move(name)) {
    sprite_ = &addChild<engine::Sprite>("sprite");
    auto& shape = addChild<engine::CollisionShape>("shape");
    shape.setSize({2 * kHalfSize, 2 * kHalfSize});
    shape.setOutlineVisible(false);
    setInputPickable(false);
    // Both handlers are looked up by name, so these strings have to match the binds in
    // staticClassInfo.
    connect("area_entered", *this, "_on_InvSlotDrag_area_entered");
    connect("area_exited", *this, "_on_InvSlotDrag_area_exited");
}

void InventoryDragProxy::ready() {
    rest();
    const auto* root = getNodeAs<GameRoot>(kGameRootPath);
    // A missing root or an unset _is_mobile counts as not mobile and sets the scale to 1; on
    // mobile the scale stays as it was.
    if (!root || !root->state()._is_mobile.value_or(false)) setScale({1, 1});
}

// Ends the carrying and hides the item off to the side. The area count and the caption names are
// not touched here; process clears the names when it sees a count of zero.
void InventoryDragProxy::rest() {
    exitUnder_.clear();
    taken_ = false;
    setProcess(false);
    setPosition(kRestingPlace);
    hide();
}

Node* InventoryDragProxy::roomScript() const {
    return currentRoomScript(*this);
}

InventoryCaption* InventoryDragProxy::caption() const {
    const auto* root = getNodeAs<GameRoot>(kGameRootPath);
    return root ? root->getNodeAs<InventoryCaption>(kCaptionPath) : nullptr;
}

void InventoryDragProxy::activate() {
    textWith_ = false;
    // Clearing this lets the coming drop hand the item over, as deactivate skips an item marked as
    // taken.
    taken_ = false;
    setProcess(true);
    sprite_->setTexture("Sprites/GUI/object/" + textureValue_ + ".png");
    sprite_->setOutlineWidth(0);
    // The item is placed before it is shown, so it does not appear at its resting place until the
    // first process call. A position is relative to the parent, hence the inverse of the parent's
    // canvas transform.
    if (tree()) {
        const auto* frame = dynamic_cast<const engine::Node2D*>(parent());
        if (frame)
            setPosition(engine::canvasTransformOf(*frame).inverse().apply(tree()->lastPointerPosition()));
    }
    show();
    if (InventoryCaption* text = caption()) text->displayDragOut();
}

void InventoryDragProxy::process(double) {
    if (!tree()) return;
    if (const auto* frame = dynamic_cast<const engine::Node2D*>(parent()))
        setPosition(engine::canvasTransformOf(*frame).inverse().apply(tree()->lastPointerPosition()));
    InventoryCaption* text = caption();
    // One area shows the latest unique name on every frame, two show a name once, and none resets
    // everything. A count of three or more matches no branch, so outline and caption stay as they
    // were.
    if (areasNR_ == 1) {
        sprite_->setOutlineWidth(kOutlineWidth);
        if (text) text->showWith(sentUniqueObject_);
        textWith_ = true;
    } else if (areasNR_ == 2) {
        // textWith_ keeps the caption from being set again on each frame; a new report clears it.
        // The front of the list is the older name, so after lamp and then door the caption shows
        // lamp.
        if (!textWith_ && !textObjectDict_.empty()) {
            if (text) text->showWith(textObjectDict_.front());
            textWith_ = true;
        }
    } else if (areasNR_ <= 0) {
        sprite_->setOutlineWidth(0);
        if (text) text->removeWith();
        textObjectDict_.clear();
        textWith_ = false;
        currentClicker_ = Variant();
    }
}

// Decides whether an area's owner is a possible target. The bar and zoom backgrounds, the hero,
// sound areas and exits are not, and neither is an owner whose VariableNR is 10, the state at
// which a walk-to hotspot can disappear. An owner without a numeric state counts.
bool InventoryDragProxy::counts(const Node& owner) const {
    const std::string& name = owner.name();
    if (name == "InvBG" || name == "ZoomBG" || name == "MainChar") return false;
    if (contains(name, "SFX") || contains(name, "Entre")) return false;
    const Variant state = owner.get("VariableNR");
    return !(state.isNumber() && state.toReal() == 10.0);
}

void InventoryDragProxy::areaCounted(const Variant& otherPath, int change) {
    if (!tree()) return;
    // An area that left the tree is judged by the path it had; its owner is what the path names above it.
    const std::string path = otherPath.toString();
    // The owner is the path without its last part: for /root/Room/Lamp/area2 it is
    // /root/Room/Lamp.
    const auto slash = path.find_last_of('/');
    const Node* owner = slash == std::string::npos ? nullptr : tree()->root().getNode(path.substr(0, slash));
    if (owner && !counts(*owner)) return;
    // With the owner gone its VariableNR cannot be read, so only the name rules of counts are
    // repeated here.
    if (!owner) {
        const std::string ownerPath = slash == std::string::npos ? std::string() : path.substr(0, slash);
        // When there is no slash, npos + 1 wraps to 0 and the whole text is taken as the name.
        const std::string ownerName = ownerPath.substr(ownerPath.find_last_of('/') + 1);
        if (ownerName == "InvBG" || ownerName == "ZoomBG" || ownerName == "MainChar" ||
            contains(ownerName, "SFX") || contains(ownerName, "Entre"))
            return;
    }
    areasNR_ += change;
}

void InventoryDragProxy::insideAreaSendData(const std::string& name, const std::string& uniqueName) {
    // An exit is neither counted nor named in the caption; it takes the drop only when nothing else lies
    // under the item.
    if (contains(name, "Entre")) {
        exitUnder_ = name;
        return;
    }
    // Makes process set the caption again when two areas lie under the item.
    textWith_ = false;
    // The list holds at most two names, newest last, and skips a repeat of the newest. With lamp
    // and door held, a report of key drops lamp and leaves door and key. This happens before the
    // hero is turned away below, so his name can reach the caption though he is no drop target.
    if (textObjectDict_.empty()) {
        textObjectDict_.push_back(uniqueName);
    } else if (textObjectDict_.back() != uniqueName) {
        if (textObjectDict_.size() >= 2) textObjectDict_.erase(textObjectDict_.begin());
        textObjectDict_.push_back(uniqueName);
    }
    // The hero reports himself too; standing over a hotspot he must not take the drop away from it.
    if (name == "MainChar") return;
    insideItemTouch_ = name;
    const Variant item = itemNumber(textureValue_);
    Node* room = roomScript();
    // A name that finds no hotspot in the current room passes no item on, but the button below is
    // still told.
    if (auto* hotspot = dynamic_cast<HotspotBase*>(room ? room->findChild(name) : nullptr))
        hotspot->_pickUpInfoFromDrag(static_cast<int>(item.toInt()));
    const auto* root = getNodeAs<GameRoot>(kGameRootPath);
    if (auto* button = root ? root->getNodeAs<InventoryButton>(kInventoryButtonPath) : nullptr)
        button->debugInvObjFunction(item);
}

void InventoryDragProxy::handItemTo(HotspotBase& hotspot) const {
    const Variant item = itemNumber(textureValue_);
    // A text that is not a number leaves the hotspot's used item unchanged.
    if (item.isNumber()) hotspot._pickUpInfoFromDrag(static_cast<int>(item.toInt()));
}

void InventoryDragProxy::outsideAreaSendData(const std::string& name) {
    outsideItemTouch_ = name;
    // Only the remembered exit is forgotten; leaving a different one keeps it as a target.
    if (name == exitUnder_) exitUnder_.clear();
}

// Picks the name that gets the drop. With no counted area it is the exit, or an empty name when
// there is none. Otherwise a non-empty currentClicker_ that is not an exit goes first, and the
// last reported hotspot is the fallback.
std::string InventoryDragProxy::dropTarget() const {
    if (areasNR_ <= 0) return exitUnder_;
    const bool clickerNamed = currentClicker_.isString() && !currentClicker_.toString().empty() &&
                              !contains(currentClicker_.toString(), "Entre");
    return clickerNamed ? currentClicker_.toString() : insideItemTouch_;
}

void InventoryDragProxy::deactivate() {
    // The item is handed over at most once per drop: only while it is still carried, and not again when a
    // no-walk hotspot calls back in from its item use.
    if (!handingOver_ && !taken_ && isVisible()) {
        handingOver_ = true;
        Node* room = roomScript();
        // The target has to be read before rest, which clears the exit's name.
        const std::string target = dropTarget();
        auto* hotspot =
            room && !target.empty() ? dynamic_cast<HotspotBase*>(room->findChild(target)) : nullptr;
        if (hotspot) {
            // The hotspot gets the item before objectIsUsed runs, so its used item is already set
            // when it acts.
            handItemTo(*hotspot);
            if (auto* walkTo = dynamic_cast<ItemTouch*>(hotspot)) walkTo->objectIsUsed();
            if (auto* inPlace = dynamic_cast<ItemTouchAway*>(hotspot)) inPlace->objectIsUsed();
        }
        handingOver_ = false;
    }
    // This also runs on a nested call or when nothing was handed over, so every release ends with
    // the proxy hidden and the caption told to go.
    rest();
    if (InventoryCaption* text = caption()) text->removeTextruta();
}

}  // namespace game

/*
 * Turns taps, hovers and dragged items on a room's hotspots into a speech row, a walk or a room
 * action. HotspotBase holds the settings, builds the standard child nodes and finds its partners
 * under the game root; ItemTouch walks the hero to the spot unless it is marked away, and
 * ItemTouchAway has him act where he stands. A tap refreshes variableNR from the root, picks
 * passON from the stories, writes it to the speech frame, and leaves the step to the walk
 * controller's arrival. The row must therefore be set before the arrival. activeClicker marks an
 * item over the hotspot and counts only while the drag proxy is shown.
 */
#include "game/interaction/hotspot.h"

#include <cmath>
#include <filesystem>
#include <string_view>

#include "engine/canvas/area.h"
#include "engine/canvas/collision_shape.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/touch_area.h"
#include "engine/core/scene_tree.h"
#include "game/interaction/exploration_marker.h"
#include "game/interaction/inventory/drag_proxy.h"
#include "game/interaction/reveal_marker.h"
#include "game/interaction/stock_remarks.h"
#include "game/interaction/topic_menu/topic_menu.h"
#include "game/rooms/kit/room_script.h"
#include "game/shell/hero/walk_controller.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/input_lock.h"
#include "game/shell/root/room_calls.h"

namespace game {

using engine::ClassInfo;
using engine::InputEvent;
using engine::Node;
using engine::Variant;
using engine::Vec2;

namespace {

// The settings both kinds share, under the names by which they are read and set. Each Story_n has
// its own pair of accessors because a member pointer cannot name one element of an array. Story_1
// is slot 0, the row for state 0.
void bindSettings(ClassInfo& c) {
    c.field("UniqueID", &HotspotBase::uniqueId);
    c.field("LookRight", &HotspotBase::lookRight);
    c.field("VariableNR", &HotspotBase::variableNR);
    c.field("Exploration_offset", &HotspotBase::explorationOffset);
    c.field("idle_anim", &HotspotBase::idleAnim);
    c.property(
        "Story_1", +[](const HotspotBase& h) { return Variant(h.stories[0]); },
        +[](HotspotBase& h, Variant v) { h.stories[0] = v.toInt(); });
    c.property(
        "Story_2", +[](const HotspotBase& h) { return Variant(h.stories[1]); },
        +[](HotspotBase& h, Variant v) { h.stories[1] = v.toInt(); });
    c.property(
        "Story_3", +[](const HotspotBase& h) { return Variant(h.stories[2]); },
        +[](HotspotBase& h, Variant v) { h.stories[2] = v.toInt(); });
    c.property(
        "Story_4", +[](const HotspotBase& h) { return Variant(h.stories[3]); },
        +[](HotspotBase& h, Variant v) { h.stories[3] = v.toInt(); });
    c.property(
        "Story_5", +[](const HotspotBase& h) { return Variant(h.stories[4]); },
        +[](HotspotBase& h, Variant v) { h.stories[4] = v.toInt(); });
    c.field("uniqueName", &HotspotBase::uniqueName);
    c.field("passON", &HotspotBase::passON);
    c.field("_activeClicker", &HotspotBase::activeClicker);
    c.bind("_pickUpInfoFromDrag", &HotspotBase::_pickUpInfoFromDrag);
    // These four have no field behind them: they read and write the child nodes, so setting one
    // creates the child it needs.
    c.property("stand_point", &HotspotBase::standPoint, &HotspotBase::setStandPoint);
    c.property("touch_size", &HotspotBase::touchSize, &HotspotBase::setTouchSize);
    c.property("picture", &HotspotBase::picture, &HotspotBase::setPicture);
    c.property("picture_at", &HotspotBase::pictureAt, &HotspotBase::setPictureAt);
}

bool assetExists(const std::filesystem::path& root, const std::string& png) {
    // A .png path is served by the PNG or else by the SVG of the same name.
    if (std::filesystem::exists(root / png)) return true;
    // For "lamp2.png" the second try is "lamp2.svg". The length test keeps the subtraction from
    // wrapping on a name too short to hold the extension.
    if (png.size() > 4) return std::filesystem::exists(root / (png.substr(0, png.size() - 4) + ".svg"));
    return false;
}

}  // namespace

// --- shared ------------------------------------------------------------------------

const ClassInfo& HotspotBase::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<HotspotBase, engine::Node2D>("HotspotBase", bindSettings);
    return info;
}

// --- the standard children, built from the settings -----------------------------------

Vec2 HotspotBase::standPoint() const {
    // A hotspot without the mark reports a zero vector, which looks the same as a mark placed at
    // the origin; walkTarget looks for the node itself for that reason.
    const auto* stand = getNodeAs<engine::Node2D>("movepos");
    return stand ? stand->position() : Vec2{};
}

void HotspotBase::setStandPoint(Vec2 at) {
    auto* stand = getNodeAs<engine::Node2D>("movepos");
    if (!stand) stand = &addChild<engine::Node2D>("movepos");
    stand->setPosition(at);
}

Vec2 HotspotBase::touchSize() const {
    const auto* shape = getNodeAs<engine::CollisionShape>("area2/shape");
    return shape ? shape->size() : Vec2{};
}

// Builds area2 with its shape, then the button and the marker where needed. Existing nodes are
// reused, so setting the size again resizes them and adds no duplicates.
void HotspotBase::setTouchSize(Vec2 size) {
    auto* area = getNodeAs<engine::Area>("area2");
    if (!area) area = &addChild<engine::Area>("area2");
    auto* shape = area->getNodeAs<engine::CollisionShape>("shape");
    if (!shape) {
        shape = &area->addChild<engine::CollisionShape>("shape");
        shape->setOutlineVisible(false);
    }
    shape->setSize(size);
    if (tappedThroughButton()) {
        auto* button = shape->getNodeAs<engine::TouchArea>("TouchButton");
        if (!button) button = &shape->addChild<engine::TouchArea>("TouchButton");
        // The button is placed by its corner, so it is moved back by half its size to lie centred
        // on the shape: a size of 100 by 60 puts it at (-50, -30).
        button->setPosition({-size.x / 2.0, -size.y / 2.0});
        button->setSize(size);
    }
    // chooseMarkerPicture looks this marker up as area2/Tap.
    if (!area->findChild("Tap")) area->addChild<RevealMarker>("Tap");
}

std::string HotspotBase::picture() const {
    const auto* sprite = getNodeAs<engine::Sprite>("sprite");
    return sprite ? sprite->texture() : std::string();
}

void HotspotBase::setPicture(std::string path) {
    auto* sprite = getNodeAs<engine::Sprite>("sprite");
    // Both picture setters can create the sprite, so picture and picture_at may be set in either
    // order. It is made uncentred, so the position means the picture's top left corner.
    if (!sprite) {
        sprite = &addChild<engine::Sprite>("sprite");
        sprite->setCentered(false);
    }
    sprite->setTexture(std::move(path));
}

Vec2 HotspotBase::pictureAt() const {
    const auto* sprite = getNodeAs<engine::Sprite>("sprite");
    return sprite ? sprite->position() : Vec2{};
}

void HotspotBase::setPictureAt(Vec2 at) {
    auto* sprite = getNodeAs<engine::Sprite>("sprite");
    if (!sprite) {
        sprite = &addChild<engine::Sprite>("sprite");
        sprite->setCentered(false);
    }
    sprite->setPosition(at);
}

Node* HotspotBase::gameRoot() const {
    return findGameRoot(*this);
}

// The speech frame, the input lock and the drag proxy all hang below this node. Each lookup passes
// a null on, so a hotspot outside a full game tree gets null from them and the callers test for
// it.
WalkController* HotspotBase::walkController() const {
    const Node* root = gameRoot();
    return root ? root->getNodeAs<WalkController>("nav") : nullptr;
}

Node* HotspotBase::speechFrame() const {
    const Node* nav = walkController();
    return nav ? nav->findChild("dialogframe") : nullptr;
}

InputLock* HotspotBase::inputLock() const {
    const Node* nav = walkController();
    return nav ? nav->getNodeAs<InputLock>("CutStop") : nullptr;
}

InventoryDragProxy* HotspotBase::dragProxy() const {
    const Node* nav = walkController();
    return nav ? nav->getNodeAs<InventoryDragProxy>("InvSlotDrag") : nullptr;
}

bool HotspotBase::lockShown() const {
    return shown(inputLock());
}

// The hotspot's state is the root property that bears its uniqueName, so fixUniqueName must have
// run before. An empty name, an absent property or a value that is not a number gives nullopt, and
// callers then keep the variableNR they have.
std::optional<long long> HotspotBase::rootState() const {
    const Node* root = gameRoot();
    if (!root || uniqueName.empty() || !root->hasProperty(uniqueName)) return std::nullopt;
    const Variant v = root->get(uniqueName);
    if (!v.isNumber()) return std::nullopt;
    if (v.type() == Variant::Type::Int) return v.toInt();
    const double real = v.toReal();
    // Reals are cut towards zero, so 2.7 counts as state 2. Infinities, NaN and values beyond 1e9
    // are refused first, since converting a real that does not fit the integer type is undefined
    // and callers narrow the result to int.
    if (!std::isfinite(real) || std::fabs(real) > 1e9) return std::nullopt;  // no state number
    return static_cast<long long>(std::trunc(real));
}

std::optional<int> HotspotBase::itemUseValue() const {
    // The item-use table lives on the root.
    Node* root = gameRoot();
    // The lookup depends on variableNR, so the state should be refreshed before an item is tried.
    // No item, no root or an answer that is not a number all give nullopt, which the callers
    // answer with a stock remark.
    if (!usedItem || !root) return std::nullopt;
    const Variant value = root->call("lookupItemUse", {*usedItem, uniqueId, variableNR});
    if (!value.isNumber()) return std::nullopt;
    return static_cast<int>(value.toInt());
}

ExplorationMarker* HotspotBase::label() const {
    return label_.get();
}

// The mobile form keeps its label under the walk controller, the other form under the root's
// centre layer. The choice is made once in ready and held as a node reference; label() may still
// return null, so each use tests it.
void HotspotBase::chooseLabel() {
    const Node* root = gameRoot();
    const bool mobile = isMobileForm(*this);
    const Node* nav = walkController();
    label_ = engine::NodeRef<ExplorationMarker>(
        mobile ? (nav ? nav->getNodeAs<ExplorationMarker>("ExplorationMarkerMobile") : nullptr)
               : (root ? root->getNodeAs<ExplorationMarker>("GUI_Center/ExplorationMarker") : nullptr));
}

// Parent and own name form the key of the saved state: a node "cat" under "BG_CastleStudy" becomes
// "BG_CastleStudy_cat". Renaming either node, or moving the hotspot under another parent, makes
// rootState look for a different property.
void HotspotBase::fixUniqueName() {
    uniqueName = (parent() ? parent()->name() : std::string()) + "_" + name();
}

void HotspotBase::setRow(long long row) {
    if (Node* speech = speechFrame()) speech->set("row", row);
}

namespace {

// Rebuilds a pointer event from the map a signal carries. A missing key yields an empty value, and
// a type other than "press" or "release" becomes motion, which neither kind of hotspot acts on as
// a tap.
InputEvent eventFromMap(const engine::VariantMap& map) {
    const auto get = [&](const char* key) {
        auto it = map.find(key);
        return it == map.end() ? Variant() : it->second;
    };
    const std::string type = get("type").toString();
    const auto kind = type == "press"     ? InputEvent::Kind::PointerPress
                      : type == "release" ? InputEvent::Kind::PointerRelease
                                          : InputEvent::Kind::PointerMotion;
    InputEvent e = InputEvent::pointer(kind, get("position").toVec2());
    e.touch = get("touch").toBool();
    e.pointerId = static_cast<int>(get("pointer").toInt());
    return e;
}

}  // namespace

void HotspotBase::connectArea() {
    Node* area = getNode("area2");
    if (!area) return;
    // Wired once each: a scene may already have connected some of them.
    for (const char* signal :
         {"input_event", "area_entered", "area_exited", "mouse_entered", "mouse_exited"}) {
        const std::string handler = Node::handlerName("area2", signal);
        // Signals for which the class has bound no handler are passed over. ItemTouchAway binds
        // none for the area's mouse signals, because its hovering comes from the touch buttons.
        if (hasMethod(handler) && !area->isConnected(signal, *this, handler))
            area->connect(signal, *this, handler);
    }
}

Vec2 HotspotBase::screenOffsets() const {
    const Node* fit = tree() ? tree()->root().findChild("controlViewport") : nullptr;
    // Without the viewport node the offsets are zero, and walkTarget then uses the stand point
    // unchanged.
    if (!fit) return {};
    return {fit->get("offsetX").toReal(), fit->get("offsetY").toReal()};
}

// --- the walk-to kind ----------------------------------------------------------------

const ClassInfo& ItemTouch::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<ItemTouch, HotspotBase>("ItemTouch", [](ClassInfo& c) {
        c.field("Away", &ItemTouch::away);
        c.field("ImgChange", &ItemTouch::imgChange);
        c.bind("loadState", &ItemTouch::loadState);
        c.bind("recalculateVariableNR", &ItemTouch::recalculateVariableNR);
        c.bind("moveCharacter", &ItemTouch::moveCharacter);
        c.bind("objectIsUsed", &ItemTouch::objectIsUsed);
        // The five _on_area2_ names are the ones connectArea asks for; under another name the
        // signal would be left unconnected without notice.
        c.bind("_on_area2_area_entered", &ItemTouch::areaEntered);
        c.bind("_on_area2_area_exited", &ItemTouch::areaExited);
        c.bind("_on_area2_mouse_entered", &ItemTouch::mouseEntered);
        c.bind("_on_area2_mouse_exited", &ItemTouch::mouseExited);
        c.bind("_on_area2_input_event", &ItemTouch::_on_area2_input_event);
    });
    return info;
}

void ItemTouch::ready() {
    if (Node* mark = getNode("movepos")) {
        if (Node* editingMark = mark->firstChild()) editingMark->hide();
    }
    const Node* root = gameRoot();
    if (root && root->get("HideArea").toBool()) {
        // Only the alpha is set to zero, so the shape is not drawn while its visibility flag stays
        // as it was.
        if (auto* shape = getNodeAs<engine::Node2D>("area2/shape")) shape->setModulate({1, 1, 1, 0});
    }
    if (imgChange >= variableNR) choosePictureByState();
    connectArea();
    chooseLabel();
    // Must come before loadState, which finds the state through this name.
    fixUniqueName();
    loadState();
    if (auto v = rootState()) variableNR = static_cast<int>(*v);
}

void ItemTouch::loadState() {
    const auto v = rootState();
    // The state chooses the item-use entries and whether a dragged item counts this hotspot, so a
    // hotspot the room brings back (or moves on) takes its new state at once, not at the next tap.
    if (v) variableNR = static_cast<int>(*v);
    Node* area = getNode("area2");
    // State 10 takes the hotspot out of the room: it is hidden, and drag areas no longer detect
    // it. In any other state, or with none, both are switched back on below, so calling this again
    // after a state change is enough to bring it back.
    if (v && *v == 10) {
        if (area) area->set("monitorable", false);
        hide();
        return;
    }
    if (area) area->set("monitorable", true);
    chooseMarkerPicture();
    show();
}

void ItemTouch::chooseMarkerPicture() {
    auto* marker = getNodeAs<RevealMarker>("area2/Tap");
    if (!marker) return;
    // The room may mark a door of its own as an exit (or not); otherwise exits are what their names say.
    const bool exit = currentRoomHooks(*this).showsExitMarker(name()).value_or(isExit());
    marker->changeImg(exit ? "Entre" : "NotEntre");
}

void ItemTouch::choosePictureByState() {
    Node* sprite = getNode("sprite");
    if (!sprite || !tree()) return;
    const std::string current = sprite->get("texture").toString();
    // The texture name is expected to end in one digit and ".png", five characters in all, which
    // are cut off to leave the stem.
    if (current.size() < 5) return;
    const std::string stem = current.substr(0, current.size() - 5);
    const auto& assets = tree()->services().assetRoot;
    // Takes the nearest picture at or below the state. With "lamp0.png" and state 3 it tries
    // lamp3, lamp2, lamp1 and lamp0, and stops at the first that exists. If none does, or the
    // state is negative, the current picture stays.
    for (int state = variableNR; state >= 0; --state) {
        const std::string candidate = stem + std::to_string(state) + ".png";
        if (assetExists(assets, candidate)) {
            sprite->set("texture", candidate);
            return;
        }
    }
}

// Besides refreshing the state and the row, this turns the hero and hands over his idle animation,
// so each call affects him too.
void ItemTouch::recalculateVariableNR() {
    if (WalkController* nav = walkController()) {
        nav->sendLeftRight(lookRight);
        nav->next_anim(idleAnim);
    }
    if (auto v = rootState()) variableNR = static_cast<int>(*v);
    // The range matches the five stories. A state outside it, such as 10, leaves passON at its
    // last value.
    if (variableNR >= 0 && variableNR < 5) passON = stories[static_cast<std::size_t>(variableNR)];
    const Node* nav = walkController();
    if (Node* menu = nav ? nav->findChild("dialogInterface") : nullptr)
        menu->set("_localPosition", position());
}

Vec2 ItemTouch::walkTarget() const {
    const auto* stand = getNodeAs<engine::Node2D>("movepos");
    const Vec2 at = stand ? stand->globalPosition() : globalPosition();
    const Vec2 offsets = screenOffsets();
    // Carries the room point over to the shifted screen. The horizontal offset is added as an
    // amount whatever its sign, and the vertical one is subtracted: a mark at (300, 500) with
    // offsets (-40, 12) gives (340, 488).
    return at + Vec2{std::abs(offsets.x), -offsets.y};
}

void ItemTouch::moveCharacter() {
    if (WalkController* nav = walkController()) nav->moveCharacter(walkTarget());
}

void ItemTouch::walkToStep() {
    if (away) {
        actInPlace();
        return;
    }
    WalkController* nav = walkController();
    const Node* hero = nav ? nav->findChild("MainChar") : nullptr;
    const Vec2 target = walkTarget();
    // Exact comparison is enough to tell that he already stands on this goal. In that case no walk
    // is started and the arrival is called directly.
    if (nav && hero && hero->get("position").toVec2() == target) {
        // The arrival runs a step only at its recorded goal; a floor tap may have cleared it.
        nav->sentPosition = target;
        nav->arrived();
    } else if (nav) {
        nav->moveCharacter(target);
    }
}

void ItemTouch::prepareRoomBehind() {
    // The room is made ready on the loading worker while the hero walks to the exit.
    if (!isExit()) return;
    // An empty name from the room's hooks means there is nothing to prepare for this exit.
    auto* root = dynamic_cast<GameRoot*>(gameRoot());
    const std::string room = currentRoomHooks(*this).roomBehindExit(name());
    if (root && !room.empty()) root->prepareRoom(room);
}

void ItemTouch::actInPlace() {
    WalkController* nav = walkController();
    const Node* hero = nav ? nav->findChild("MainChar") : nullptr;
    if (!nav || !hero) return;
    const Vec2 heroAt = hero->get("position").toVec2();
    // The hero's own position is recorded as the goal because the arrival runs the step only
    // there. Processing is stopped before arrived() is called, so a walk still in progress does
    // not carry on.
    nav->sentPosition = heroAt;
    nav->sendLeftRight(position().x > heroAt.x);
    nav->setProcess(false);
    nav->arrived();
}

void ItemTouch::areaPointer(InputEvent& event) {
    // Done for every event, before any of the returns below, so the proxy knows the hotspot under
    // the pointer even while the lock is shown.
    if (Node* drag = dragProxy()) drag->set("currentClicker", overName ? Variant(*overName) : Variant());
    WalkController* nav = walkController();
    if (!nav || !event.isPointer()) return;
    // A thing taken for good (state 10) is untouchable at once, even while its picture is still shown.
    if (const auto state = rootState(); state && *state == 10) return;
    // A press only marks that an item was hit; the action waits for the release.
    if (event.isPress()) {
        nav->itemPressed = true;
        return;
    }
    if (!event.isRelease()) return;
    // While a tap is active on the walk controller, the release just ends it and starts nothing
    // here.
    if (nav->tapActive) {
        nav->stopTap();
        return;
    }
    nav->itemPressed = false;
    if (!lockShown()) {
        // A flag left from a drag that no longer runs must not replay an old row.
        const bool itemReallyOver = activeClicker && shown(dragProxy());
        // With an item over the hotspot, the row is left as it stands and only the walk follows,
        // so the hotspot's own story does not replace the item's line. A plain tap refreshes the
        // state and writes its row before walking.
        if (itemReallyOver) {
            activeClicker = false;
        } else {
            activeClicker = false;
            recalculateVariableNR();
            setRow(passON);
            if (ExplorationMarker* l = label()) l->feedbackClickSystem();
            nav->removeZoomExtraSecurityLayer();
        }
        // Comes before the walk, so that loading can use the time the hero spends on the way.
        prepareRoomBehind();
        walkToStep();
        return;
    }
    // The lock is shown but specialUnlock lets this tap through. At an exit it only takes the lock
    // away, with no row and no walk; elsewhere the row is set and the hero walks unless the
    // hotspot is marked away.
    if (nav->specialUnlock) {
        if (isExit()) {
            if (InputLock* lock = inputLock()) lock->hideStop();
            activeClicker = false;
            return;
        }
        recalculateVariableNR();
        setRow(passON);
        if (!away) nav->moveCharacter(walkTarget());
    }
}

void ItemTouch::_on_area2_input_event(const engine::VariantMap& event) {
    InputEvent e = eventFromMap(event);
    areaPointer(e);
}

void ItemTouch::areaEntered() {
    recalculateVariableNR();
    const Node* root = gameRoot();
    const Node* bar = root ? root->getNode("GUI_Buttons/InvBG") : nullptr;
    // While the inventory bar is open an item passing over is ignored; neither the flag nor the
    // proxy hears of it.
    if (shown(bar)) return;
    if (variableNR != 10) {
        // An exit records its name but not the flag, so a release over it is handled as a plain
        // tap and still leads out.
        if (!isExit()) activeClicker = true;
        overName = name();
    }
    InventoryDragProxy* drag = dragProxy();
    if (isVisible() && shown(drag)) {
        drag->insideAreaSendData(overName.value_or(""), uniqueName);
        drag->insideAreaSendDataUniqueName(uniqueName);
    }
}

void ItemTouch::areaExited() {
    InventoryDragProxy* drag = dragProxy();
    // Cleared only while a drag is shown. A flag that outlives its drag does no harm, because
    // areaPointer checks the proxy as well before believing it.
    if (shown(drag)) activeClicker = false;
    if (isVisible() && shown(drag)) drag->outsideAreaSendData(overName.value_or(""));
}

void ItemTouch::mouseEntered() {
    // No label appears while the input lock is shown. Leaving has no such test, so a label that
    // was already up is still taken down.
    if (lockShown()) return;
    const auto* area = getNodeAs<engine::Node2D>("area2");
    const Vec2 point = position() + (area ? area->position() : Vec2{});
    if (ExplorationMarker* l = label()) l->enterMouse(uniqueName, point, explorationOffset);
}

void ItemTouch::mouseExited() {
    if (ExplorationMarker* l = label()) l->exitMouse();
}

void ItemTouch::objectIsUsed() {
    // Comes first because the item lookup uses variableNR.
    recalculateVariableNR();
    activeClicker = false;
    const auto value = itemUseValue();
    // The item's value decides between two outcomes: up to and including 4000 it is an action
    // number for the room, above that a speech row. So 4000 goes to clickControl, while 4001 is
    // set as the row and the hero walks over to deliver it.
    if (value && *value <= 4000) {
        // A room action at once: no walk, and no arrival to replay whatever row the frame holds.
        if (RoomScript* room = currentRoom(*this)) room->clickControl(*value);
        return;
    }
    setRow(value ? *value : pickStockRemark(*this));
    walkToStep();
}

// --- the no-walk kind ------------------------------------------------------------------

const ClassInfo& ItemTouchAway::staticClassInfo() {
    static const ClassInfo info =
        ClassInfo::make<ItemTouchAway, HotspotBase>("ItemTouchAway", [](ClassInfo& c) {
            c.bind("recalculateVariableNR", &ItemTouchAway::recalculateVariableNR);
            // The same method is bound under three names, so that either button's released signal,
            // or a scene connection made straight to releaseClick, ends in the same place.
            c.bind("releaseClick", &ItemTouchAway::releaseClick);
            c.bind("objectIsUsed", &ItemTouchAway::objectIsUsed);
            c.bind("_on_area2_area_entered", &ItemTouchAway::areaEntered);
            c.bind("_on_area2_area_exited", &ItemTouchAway::areaExited);
            c.bind("_on_TouchButton_mouse_entered", &ItemTouchAway::mouseEntered);
            c.bind("_on_TouchButton_mouse_exited", &ItemTouchAway::mouseExited);
            c.bind("_on_TouchButton_released", &ItemTouchAway::releaseClick);
            c.bind("_on_TouchButtonBig_released", &ItemTouchAway::releaseClick);
            c.bind("_on_area2_input_event", &ItemTouchAway::_on_area2_input_event);
        });
    return info;
}

// The state is not read here: variableNR keeps its setting until the first tap refreshes it. The
// name and the label are settled before any signal is connected, since the handlers use both.
void ItemTouchAway::ready() {
    const Node* root = gameRoot();
    if (root && root->get("HideArea").toBool()) {
        if (auto* shape = getNodeAs<engine::Node2D>("area2/shape")) shape->setModulate({1, 1, 1, 0});
    }
    fixUniqueName();
    chooseLabel();
    connectArea();
    // Each button is wired once: a scene may already connect its events to the handlers.
    const auto wireOnce = [this](Node& button, const char* signal, const std::string& handler) {
        if (button.isConnected(signal, *this, handler)) return;
        // A scene may have connected the release under the short name. Adding the long one would
        // run the whole step twice for a single tap.
        if (std::string_view(signal) == "released" && button.isConnected(signal, *this, "releaseClick"))
            return;
        button.connect(signal, *this, handler);
    };
    for (const char* button : {"TouchButton", "TouchButtonBig"}) {
        if (Node* b = getNode(std::string("area2/shape/") + button)) {
            wireOnce(*b, "mouse_entered", "_on_TouchButton_mouse_entered");
            wireOnce(*b, "mouse_exited", "_on_TouchButton_mouse_exited");
            // The handler name is made from the button's own name, so the big button arrives
            // through _on_TouchButtonBig_released.
            wireOnce(*b, "released", handlerName(button, "released"));
        }
    }
}

void ItemTouchAway::recalculateVariableNR() {
    if (WalkController* nav = walkController()) {
        nav->sendLeftRight(lookRight);
        nav->next_anim(idleAnim);
    }
    if (auto v = rootState()) variableNR = static_cast<int>(*v);
    // This kind uses only the first four stories, states 0 to 3. Any other state keeps the
    // previous passON.
    if (variableNR >= 0 && variableNR < 4) passON = stories[static_cast<std::size_t>(variableNR)];
}

void ItemTouchAway::releaseClick() {
    WalkController* nav = walkController();
    if (!nav) return;
    if (lockShown()) {
        // Under the lock a tap can still close an open topic menu, and does nothing else.
        if (auto* menu = nav->getNodeAs<TopicMenu>("dialogInterface"); shown(menu)) menu->makeHiddenNoTouch();
        return;
    }
    recalculateVariableNR();
    setRow(passON);
    // The row has to be in the speech frame by now, because the arrival happens inside this call.
    // A carried item is tried last, after the plain step.
    arriveWhereTheHeroStands(*nav, true);
    if (ExplorationMarker* l = label()) l->feedbackClickSystem();
    if (itemCarriedOver()) objectIsUsed();
}

// A release on the area sets the row but calls no arrival; beyond that it only serves an item
// being carried. The hero's step for a plain tap belongs to releaseClick.
void ItemTouchAway::areaPointer(InputEvent& event) {
    if (!event.isRelease() || lockShown()) return;
    recalculateVariableNR();
    setRow(passON);
    if (itemCarriedOver()) objectIsUsed();
}

bool ItemTouchAway::itemCarriedOver() const {
    // A flag left from a drag that has ended (or set by the hero's own area) carries no item.
    return activeClicker && shown(dragProxy());
}

void ItemTouchAway::_on_area2_input_event(const engine::VariantMap& event) {
    InputEvent e = eventFromMap(event);
    areaPointer(e);
}

void ItemTouchAway::areaEntered() {
    // Set for whatever area enters, with or without a drag, which is why itemCarriedOver also asks
    // for the proxy.
    activeClicker = true;
    InventoryDragProxy* drag = dragProxy();
    if (isVisible() && shown(drag)) {
        drag->insideAreaSendData(name(), uniqueName);
        drag->insideAreaSendDataUniqueName(uniqueName);
    }
}

void ItemTouchAway::areaExited() {
    activeClicker = false;
}

void ItemTouchAway::mouseEntered() {
    if (lockShown()) return;
    const auto* tap = getNodeAs<engine::Node2D>("area2/Tap");
    // The label points at the marker if there is one, otherwise at the hotspot's own origin.
    const Vec2 point = tap ? tap->globalPosition() : globalPosition();
    if (ExplorationMarker* l = label()) l->enterMouse(uniqueName, point, explorationOffset);
}

void ItemTouchAway::mouseExited() {
    if (ExplorationMarker* l = label()) l->exitMouse();
}

void ItemTouchAway::objectIsUsed() {
    // One drop is one use, whichever comes first, this hotspot's own release or the drag proxy's
    // hand-over: the proxy is told before the room acts, so that it hands the item to no one again.
    activeClicker = false;
    InventoryDragProxy* drag = dragProxy();
    if (drag) drag->itemTaken();
    // Every value found goes to the room as an action; the limit of 4000 used by the walk-to kind
    // does not apply here.
    if (const auto value = itemUseValue()) {
        if (RoomScript* room = currentRoom(*this)) room->clickControl(*value);
    } else {
        sayStockRemark();
    }
    // The proxy is put away last, after the room's action or the remark.
    if (drag) drag->deactivate();
}

void ItemTouchAway::sayStockRemark() {
    // An item this hotspot has no use for is refused where the hero is, as a walk-to hotspot refuses it
    // on his arrival: he "arrives" where he stands, and the line ends the step.
    WalkController* nav = walkController();
    if (!nav) return;
    // The remark's row is set before the arrival that speaks it. He is not turned towards the
    // hotspot for a refusal.
    setRow(pickStockRemark(*this));
    arriveWhereTheHeroStands(*nav, false);
}

void ItemTouchAway::arriveWhereTheHeroStands(WalkController& nav, bool turnToThis) {
    // No walk for this kind: the step's arrival comes at once, where he is.
    const Node* hero = nav.findChild("MainChar");
    const Vec2 heroAt = hero ? hero->get("position").toVec2() : Vec2{};
    nav.sentPosition = heroAt;
    // Only a turn to the right is made here: with the hero at x 200 and the hotspot at 350 he
    // turns right. With the hotspot on his left he keeps the direction he was given before, on a
    // tap the one from lookRight.
    if (turnToThis && position().x > heroAt.x) nav.sendLeftRight(true);
    nav.setProcess(false);
    nav.arrived();
}

}  // namespace game

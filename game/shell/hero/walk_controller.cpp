#include "game/shell/hero/walk_controller.h"

#include <cmath>

#include "engine/canvas/draw_list.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "engine/nav/nav_region.h"
#include "game/interaction/close_up/close_up_view.h"
#include "game/interaction/exploration_marker.h"
#include "game/interaction/inspect_frame.h"
#include "game/interaction/inventory/drag_proxy.h"
#include "game/interaction/inventory/inventory_bar.h"
#include "game/interaction/inventory/inventory_button.h"
#include "game/interaction/reveal_marker.h"
#include "game/interaction/speech_frame.h"
#include "game/interaction/topic_menu/topic_menu.h"
#include "game/rooms/kit/room_script.h"
#include "game/shell/hero/hero.h"
#include "game/shell/root/input_lock.h"
#include "game/shell/root/room_calls.h"
#include "game/shell/root/tree_paths.h"

namespace game {

using engine::ClassInfo;
using engine::InputEvent;
using engine::Node;
using engine::Variant;
using engine::Vec2;

namespace {
constexpr double kLongPressSeconds = 0.5;
constexpr const char* kLongPressTimer = "longPressTimer";
}  // namespace

int walkBand(double a) {
    if (a > 3.0 || a <= -3.0) return 1;
    if (a > 1.5) return 2;
    if (a > 0.1) return 3;
    if (a > -0.1) return 4;
    if (a > -1.5) return 5;
    return 6;
}

const char* walkAnimationOfBand(int band) {
    static const char* const kNames[] = {"",          "WalkLeft",      "WalkUpLeft",  "WalkUpRight",
                                         "WalkRight", "WalkDownRight", "WalkDownLeft"};
    return band >= 1 && band <= 6 ? kNames[band] : "";
}

const ClassInfo& WalkController::staticClassInfo() {
    static const ClassInfo info =
        ClassInfo::make<WalkController, engine::Node2D>("WalkController", [](ClassInfo& c) {
            c.field("character_speed", &WalkController::characterSpeed);
            c.field("begin", &WalkController::begin);
            c.field("end", &WalkController::end);
            c.property(
                "_sent_position",
                +[](const WalkController& w) {
                    return w.sentPosition ? Variant(*w.sentPosition) : Variant();
                },
                +[](WalkController& w, Variant v) {
                    w.sentPosition = v.isNull() ? std::nullopt : std::optional<Vec2>(v.toVec2());
                });
            c.field("storedMousePosition", &WalkController::storedMousePosition);
            c.field("storedAngle", &WalkController::storedAngle);
            c.field("angle", &WalkController::angle);
            c.field("arrivedAtLocation", &WalkController::arrivedAtLocation);
            c.field("unlockable", &WalkController::unlockable);
            c.field("inspectBlocker", &WalkController::inspectBlocker);
            c.field("specialUnlock", &WalkController::specialUnlock);
            c.field("TapReady", &WalkController::tapReady);
            c.field("TapActive", &WalkController::tapActive);
            c.field("_itemPressed", &WalkController::itemPressed);
            c.field("roomMultiplier", &WalkController::roomMultiplier);
            c.bind("checkTAP", &WalkController::checkTAP);
            c.bind("normalRelease", &WalkController::normalRelease);
            c.bind("handletherelease", &WalkController::handletherelease);
            c.bind("newUnlock", &WalkController::newUnlock);
            c.bind("moveCharacter", &WalkController::moveCharacter);
            c.bind("moveCharacterCutscene", &WalkController::moveCharacterCutscene);
            c.bind("arrived", &WalkController::arrived);
            c.bind("sendLeftRight", &WalkController::sendLeftRight);
            c.bind("next_anim", &WalkController::next_anim);
            c.bind("setup_navserver", &WalkController::setup_navserver);
            c.bind("sendStartSignal", &WalkController::sendStartSignal);
            c.bind("stopTap", &WalkController::stopTap);
            c.bind("tutorialExit", &WalkController::tutorialExit);
            c.bind("removeZoomExtraSecurityLayer", &WalkController::removeZoomExtraSecurityLayer);
        });
    return info;
}

Hero* WalkController::hero() const {
    return getNodeAs<Hero>("MainChar");
}
Node* WalkController::gameRoot() const {
    return findGameRoot(*this);
}

Node* WalkController::rootNode(const char* path) const {
    const Node* root = gameRoot();
    return root ? root->getNode(path) : nullptr;
}

InventoryBar* WalkController::inventoryBar() const {
    const Node* root = gameRoot();
    return root ? root->getNodeAs<InventoryBar>(kInventoryBarPath) : nullptr;
}

CloseUpView* WalkController::closeUp() const {
    const Node* root = gameRoot();
    return root ? root->getNodeAs<CloseUpView>(kZoomPath) : nullptr;
}

InventoryDragProxy* WalkController::dragProxy() const {
    return getNodeAs<InventoryDragProxy>("InvSlotDrag");
}

InputLock* WalkController::lock() const {
    return getNodeAs<InputLock>("CutStop");
}

bool WalkController::lockShown() const {
    const Node* l = lock();
    return l && l->isVisible();
}

void WalkController::ready() {
    setProcessUnhandledInput(true);
    auto* timer = getNodeAs<engine::Timer>(kLongPressTimer);
    if (!timer) timer = &addChild<engine::Timer>(kLongPressTimer);
    timer->setOneShot(true);
    timer->setWaitTime(kLongPressSeconds);
    timer->connect("timeout", *this, "sendStartSignal");
    // The label: at the tapped point on mobile, following the mouse on desktop.
    const bool mobile = isMobileForm(*this);
    ExplorationMarker* label = nullptr;
    if (mobile)
        label = getNodeAs<ExplorationMarker>("ExplorationMarkerMobile");
    else if (const Node* root = gameRoot())
        label = root->getNodeAs<ExplorationMarker>("GUI_Center/ExplorationMarker");
    label_ = engine::NodeRef<ExplorationMarker>(label);
}

Vec2 WalkController::truncatedPointer() const {
    // Pointer events arrive in screen canvas units; the camera's view decides the room point.
    const Vec2 local = engine::canvasTransformOf(*this).inverse().apply(pointer_);
    return {std::trunc(local.x), std::trunc(local.y)};
}

void WalkController::unhandledInput(InputEvent& event) {
    if (!event.isPointer()) return;
    // One finger at a time: while the first pointer is down, the others neither walk, nor restart the
    // long press, nor reach a hotspot.
    if ((event.isPress() || event.isRelease()) && heldPointer_ && *heldPointer_ != event.pointerId) {
        event.accept();
        return;
    }
    if (event.isMotion() && heldPointer_ && *heldPointer_ != event.pointerId) return;
    pointer_ = event.position;
    auto* timer = getNodeAs<engine::Timer>(kLongPressTimer);
    if (event.isPress()) {
        heldPointer_ = event.pointerId;
        if (tapReady && timer) timer->start(kLongPressSeconds);
        return;
    }
    if (!event.isRelease()) return;
    heldPointer_.reset();
    if (timer) timer->stop();
    if (!lockShown() && itemPressed) {
        itemPressed = false;  // the hotspot under the pointer takes this release
        if (tapActive) {
            // A long press that began on a hotspot ends its reveal wherever the finger lifts, and
            // that release does nothing else.
            stopTap();
            event.accept();
        }
        return;
    }
    currentEvent_ = &event;
    checkTAP();
    currentEvent_ = nullptr;
}

void WalkController::checkTAP() {
    if (tapActive) {
        stopTap();
        // The release that ends a reveal may also drop a carried item, and the drop still has to happen.
        if (!itemCarried()) return;
    }
    normalRelease();
}

void WalkController::normalRelease() {
    storedMousePosition = truncatedPointer();
    handletherelease();
}

void WalkController::handletherelease() {
    specialUnlock = false;
    if (!lockShown() && itemCarried()) {
        // The release is the item's drop, not a tap on the floor: the item goes to the hotspot under it.
        dropCarriedItem(currentEvent_);
        return;
    }
    if (!lockShown()) {
        Hero* h = hero();
        const RoomScript& room = currentRoomHooks(*this);
        next_anim(room.heroWearsRobe() ? 2 : 0);
        sentPosition.reset();  // a floor walk runs no step
        begin = h ? h->position() : Vec2{};
        end = storedMousePosition;
        if (!room.heroWalksOnFloor()) {
            arrived();  // he takes his idle where he stands
        } else {
            requestPath(storedMousePosition);
            removeZoomExtraSecurityLayer();
        }
        return;
    }
    // The first moments of a description take no tap; an item carried out of the bar is still let go,
    // or the drag would hang over the room with input locked.
    if (!unlockable || (inspectBlocker && !itemCarried())) return;
    unlockable = false;
    dismissWhileLocked(currentEvent_);
}

void WalkController::dismissWhileLocked(InputEvent* event) {
    const RoomScript& room = currentRoomHooks(*this);

    // The hint panel stands over the open inventory: a tap closes the panel alone, so the hint button
    // stays in view; the next tap closes the inventory.
    if (Node* hints = rootNode("GUI_Buttons/HowToPlayButton/Hintsystem"); hints && hints->isVisible()) {
        hints->hide();
        unlockable = true;
        return;
    }

    if (auto* speech = getNodeAs<SpeechFrame>("dialogframe"); speech && speech->isVisible()) speech->hideMe();

    if (auto* menu = getNodeAs<TopicMenu>("dialogInterface"); menu && menu->isVisible()) {
        menu->makeHiddenNoTouch();
        // The room's own meaning of the dismissal comes first, so the save below records it.
        tutorialExit();
        // Closing the menu ends the step like any other unlock: with an autosave and the lock's release.
        if (room.dismissedMenuReleasesLock()) {
            if (Node* root = gameRoot())
                root->call("unlockScene");
            else if (InputLock* l = lock())
                l->hideStop();
        }
    }

    if (CloseUpView* zoom = closeUp(); zoom && zoom->isVisible()) {
        if (zoom->get("_animDone").toBool()) {
            zoom->deactivate();
            const auto kind = zoom->get("whatZoom").toInt();
            if (kind == 1)
                zoom->onButtonRelease();  // the page step, as a release on its page button
            else if (kind == 10) {
                if (RoomScript* room = currentRoom(*this)) room->startAfterZoom(10);
            } else if (InputLock* l = lock()) {
                l->hideStop();
            }
        }
    }

    auto* inspect = getNodeAs<InspectFrame>("dialogframe_Inspect");
    if (!inspect || !inspect->isVisible()) {
        if (Node* bar = rootNode("GUI_Buttons/InvBG"); bar && bar->isVisible()) {
            if (InputLock* l = lock()) l->hideInv();
            if (InventoryDragProxy* drag = dragProxy()) drag->deactivate();
            if (InputLock* l = lock()) {
                if (arrivedAtLocation)
                    l->instantHideStop();
                else
                    l->hideStop();
            }
            newUnlock();
        }
    } else {
        inspect->hideMe();
        const Node* root = gameRoot();
        if (auto* button = root ? root->getNodeAs<InventoryButton>(kInventoryButtonPath) : nullptr) {
            button->stopInspectAnimation();
            button->resetInvButton();
        }
        unlockable = true;  // the next release closes the inventory
    }

    if (itemCarried()) dropCarriedItem(event);
}

bool WalkController::itemCarried() const {
    const InventoryDragProxy* drag = dragProxy();
    return drag && drag->isVisible();
}

void WalkController::dropCarriedItem(InputEvent* event) {
    // The drag proxy alone hands the item over; the hotspot under the release must not take it as a tap too.
    if (event) event->accept();
    // Input is free before the hand-over, so that the walk it asks for is not refused.
    if (InputLock* l = lock(); l && l->isVisible()) l->hideInvAndUnlock();
    if (InventoryDragProxy* drag = dragProxy()) drag->deactivate();
}

void WalkController::tutorialExit() {
    // The room decides what a menu closed without a choice means (the tutorial ends its opening).
    if (RoomScript* room = currentRoom(*this)) room->topicMenuDismissed();
}

void WalkController::newUnlock() {
    specialUnlock = true;
    storedMousePosition = truncatedPointer();
    sentPosition.reset();
    const Hero* h = hero();
    begin = h ? h->position() : Vec2{};
    end = storedMousePosition;
}

void WalkController::moveCharacter(Vec2 target) {
    if (lockShown() && !specialUnlock) return;
    const Hero* h = hero();
    begin = h ? h->position() : Vec2{};
    end = target - position();
    sentPosition = end;
    requestPath(end);
}

void WalkController::moveCharacterCutscene(Vec2 target) {
    if (!lockShown()) return;
    const Hero* h = hero();
    begin = h ? h->position() : Vec2{};
    end = target - position();
    sentPosition = end;
    requestPath(end);
}

void WalkController::requestPath(Vec2 goal) {
    path = map_.findPath(begin, goal).points;
    if (!path.empty()) path.erase(path.begin());  // the start itself
    setProcess(true);
    if (Hero* h = hero()) h->setProcess(true);
}

void WalkController::process(double dt) {
    Hero* h = hero();
    if (!h) {
        setProcess(false);
        return;
    }
    double walk = characterSpeed * dt;
    Vec2 last = h->position();
    while (!path.empty()) {
        const double span = last.distanceTo(path.front());
        if (walk <= span) {
            h->setPosition(span > 0.0 ? lerp(last, path.front(), walk / span) : path.front());
            break;
        }
        walk -= span;
        last = path.front();
        path.erase(path.begin());
    }
    if (path.empty()) {
        h->setPosition(sentPosition ? *sentPosition : last);
        setProcess(false);
        arrived();
    }
    updateDirection(last, h->position());
}

void WalkController::updateDirection(Vec2 from, Vec2 to) {
    const Vec2 step{to.x - from.x, -(to.y - from.y)};
    angle = (step.x == 0.0 && step.y == 0.0) ? 0.0 : std::atan2(step.y, step.x);
    const int band = walkBand(angle);
    if (band != storedAngle) {
        if (Hero* h = hero()) h->animations(walkAnimationOfBand(band));
        storedAngle = band;
    }
    arrivedAtLocation = false;
}

void WalkController::arrived() {
    if (ExplorationMarker* label = label_.get()) label->removeFromSystem("Nav");
    Hero* h = hero();
    if (h) h->arrived();
    storedAngle = 0;
    if (!h || !sentPosition || *sentPosition != h->position()) return;

    arrivedAtLocation = true;
    // Shown or not, the lock is shown afresh: a release still pending (from closing the inventory on the
    // way here) must not free input in the middle of this step.
    if (InputLock* l = lock()) l->showStop();
    const auto* talkpos = h->getNodeAs<engine::Node2D>("talkpos");
    const Vec2 textPoint = talkpos ? talkpos->globalPosition() : h->globalPosition();
    Node* speech = findChild("dialogframe");
    long long row = speech ? speech->get("row").toInt() : 0;
    if (row >= 6000) {
        row -= 6000;
        if (speech) speech->set("row", row);
    }
    if (row != 0 && row < 4000 && speech) {
        speech->call("displayDialog", {*sentPosition, textPoint});
        if (InventoryBar* bar = inventoryBar()) bar->unTouchInvButton();
    }
    if (RoomScript* room = currentRoom(*this)) room->clickControl(row);
}

void WalkController::sendLeftRight(bool lookRight) {
    if (Hero* h = hero()) h->lookRight = lookRight;
}

void WalkController::next_anim(int n) {
    if (Hero* h = hero()) h->next_anim(n);
}

void WalkController::useWalkableArea(engine::nav::NavPolygon polygon) {
    const auto status = map_.setPolygon(std::move(polygon));
    if (!status.ok()) engine::logError("walkable area: " + status.error);
}

namespace {

std::optional<engine::nav::Outline> outlineFrom(const Variant& points) {
    engine::nav::Outline outline;
    for (const Variant& p : points.toList()) {
        const auto& xy = p.toList();
        if (p.type() == Variant::Type::Vector2)
            outline.push_back(p.toVec2());
        else if (xy.size() == 2 && xy[0].isNumber() && xy[1].isNumber())
            outline.push_back({xy[0].toReal(), xy[1].toReal()});
        else
            return std::nullopt;
    }
    return outline;
}

}  // namespace

void WalkController::setup_navserver(const Variant& polygon) {
    engine::nav::NavPolygonResult result;
    if (polygon.isString()) {
        const Node* root = gameRoot();
        const auto* region = root ? root->getNodeAs<engine::nav::NavRegion>(polygon.toString()) : nullptr;
        if (!region) {
            engine::logError("walkable area: no region at '" + polygon.toString() + "'; the hero stays put");
            map_.clear();
            return;
        }
        result = region->polygon();
    } else {
        // One outline of points, or a list of outlines.
        const auto& items = polygon.toList();
        const bool oneOutline =
            !items.empty() && (items.front().type() == Variant::Type::Vector2 ||
                               (items.front().toList().size() == 2 && items.front().toList()[0].isNumber()));
        std::vector<engine::nav::Outline> outlines;
        for (const Variant& outline : oneOutline ? engine::VariantList{polygon} : items) {
            auto points = outlineFrom(outline);
            if (!points) {
                engine::logError("walkable area: a point must be [x, y]; the hero stays put");
                map_.clear();
                return;
            }
            outlines.push_back(std::move(*points));
        }
        result = engine::nav::makeNavPolygon(std::move(outlines));
    }
    if (!result.ok()) {
        // The last room's floor must not stay walkable under this one.
        engine::logError("walkable area: " + result.error + "; the hero stays put");
        map_.clear();
        return;
    }
    useWalkableArea(std::move(*result.polygon));
}

void WalkController::sendStartSignal() {
    revealList_.clear();
    if (!tree()) return;
    // A press whose release another node took (a menu that opened under the finger) is over: no reveal
    // starts after it, or the next release would only end that reveal.
    if (heldPointer_ && !tree()->isPointerDown(*heldPointer_)) {
        heldPointer_.reset();
        return;
    }
    for (Node* n : tree()->groupMembers(RevealMarker::kGroup)) {
        if (auto* marker = dynamic_cast<RevealMarker*>(n)) {
            marker->_start();
            revealList_.emplace_back(marker);
        }
    }
    tapActive = true;
}

void WalkController::stopTap() {
    tapActive = false;
    if (InventoryBar* bar = inventoryBar()) bar->removeInvText();
    for (auto& ref : revealList_)
        if (RevealMarker* marker = ref.get()) marker->_stop();
    if (Node* root = gameRoot(); root && rootState(*this, "firstTap").toBool()) root->set("firstTap", false);
}

void WalkController::removeZoomExtraSecurityLayer() {
    if (CloseUpView* zoom = closeUp(); zoom && zoom->isVisible()) zoom->deactivate();
}

}  // namespace game

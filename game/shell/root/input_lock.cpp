#include "game/shell/root/input_lock.h"

#include <memory>

#include "game/interaction/inventory/inventory_bar.h"
#include "game/interaction/inventory/inventory_button.h"
#include "game/rooms/kit/room_script.h"
#include "game/shell/root/room_calls.h"
#include "game/shell/root/tree_paths.h"

namespace game {

const engine::ClassInfo& InputLock::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<InputLock, engine::Node2D>("CutStop", [](engine::ClassInfo& c) {
            c.property("_restartStuff", &InputLock::restartStuffFlag, &InputLock::setRestartStuffFlag);
            c.bind("showStop", &InputLock::showStop);
            c.bind("hideStop", &InputLock::hideStop);
            c.bind("instantHideStop", &InputLock::instantHideStop);
            c.bind("initialUnlock", &InputLock::initialUnlock);
            c.bind("showInv", &InputLock::showInv);
            c.bind("hideInv", &InputLock::hideInv);
            c.bind("hideInvAndUnlock", &InputLock::hideInvAndUnlock);
            c.bind("_on_timer_timeout", &InputLock::_on_timer_timeout);
        });
    return info;
}

void InputLock::ready() {
    // The scene sets the release delay on a timer child named "timer"; without one the lock makes its own.
    timer_ = engine::NodeRef<engine::Timer>(
        &engine::oneShotChild(*this, "timer", kDefaultReleaseDelay, "_on_timer_timeout"));
}

engine::Node* InputLock::controlViewport() const {
    return findGameRoot(*this);
}

void InputLock::showStop() {
    cancelPendingRelease();
    show();
}

void InputLock::hideStop() {
    if (timer_)
        timer_->start();
    else
        releaseStep();  // not in a tree yet: nothing could fire the timer
}

void InputLock::instantHideStop() {
    cancelPendingRelease();
    releaseStep();
}

void InputLock::initialUnlock() {
    hide();
}

void InputLock::showInv() {
    if (engine::Node* root = controlViewport())
        if (auto* bar = root->getNodeAs<InventoryBar>(kInventoryBarPath)) bar->rearrangeInv();
}

void InputLock::hideInv() {
    if (engine::Node* root = controlViewport())
        if (auto* bar = root->getNodeAs<InventoryBar>(kInventoryBarPath)) bar->killoff_actor();
}

void InputLock::hideInvAndUnlock() {
    hideInv();
    instantHideStop();
}

void InputLock::_on_timer_timeout() {
    releaseStep();
}

void InputLock::cancelPendingRelease() {
    if (timer_) timer_->stop();
}

void InputLock::releaseStep() {
    // The walk controller hid the inventory button's touch frame when the hero arrived.
    if (engine::Node* root = controlViewport())
        if (engine::Node* frame = root->getNode(kInventoryTouchFramePath)) frame->show();
    hide();
    if (restartStuff_)
        if (RoomScript* room = currentRoom(*this)) room->restartStuff();
    // A press on the bag during the step may have asked for the bar.
    if (engine::Node* root = controlViewport())
        if (auto* button = root->getNodeAs<InventoryButton>(kInventoryButtonPath)) button->lockReleased();
}

}  // namespace game

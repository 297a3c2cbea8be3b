#include "game/shell/root/cut_stop.h"

#include <memory>

#include "game/interaction/inventory/inventory_button.h"
#include "game/shell/root/room_calls.h"
#include "game/shell/root/tree_paths.h"

namespace game {

const engine::ClassInfo& CutStop::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<CutStop, engine::Node2D>("CutStop", [](engine::ClassInfo& c) {
            c.property("_restartStuff", &CutStop::restartStuffFlag, &CutStop::setRestartStuffFlag);
            c.bind("showStop", &CutStop::showStop);
            c.bind("hideStop", &CutStop::hideStop);
            c.bind("instantHideStop", &CutStop::instantHideStop);
            c.bind("initialUnlock", &CutStop::initialUnlock);
            c.bind("showInv", &CutStop::showInv);
            c.bind("hideInv", &CutStop::hideInv);
            c.bind("hideInvAndUnlock", &CutStop::hideInvAndUnlock);
            c.bind("_on_timer_timeout", &CutStop::_on_timer_timeout);
        });
    return info;
}

void CutStop::ready() {
    // The scene sets the release delay on a timer child named "timer"; without one the lock makes its own.
    auto* timer = getNodeAs<engine::Timer>("timer");
    if (!timer) {
        auto made = std::make_unique<engine::Timer>("timer");
        made->setWaitTime(kDefaultReleaseDelay);
        timer = static_cast<engine::Timer*>(&addChild(std::move(made)));
    }
    timer->setOneShot(true);
    if (!timer->isConnected("timeout", *this, "_on_timer_timeout"))
        timer->connect("timeout", *this, "_on_timer_timeout");
    timer_ = engine::NodeRef<engine::Timer>(timer);
}

engine::Node* CutStop::controlViewport() const {
    return findControlViewport(*this);
}

void CutStop::showStop() {
    cancelPendingRelease();
    show();
}

void CutStop::hideStop() {
    if (timer_)
        timer_->start();
    else
        releaseStep();  // not in a tree yet: nothing could fire the timer
}

void CutStop::instantHideStop() {
    cancelPendingRelease();
    releaseStep();
}

void CutStop::initialUnlock() {
    hide();
}

void CutStop::showInv() {
    if (engine::Node* root = controlViewport())
        if (engine::Node* bar = root->getNode(kInventoryBarPath)) bar->call("rearrangeInv");
}

void CutStop::hideInv() {
    if (engine::Node* root = controlViewport())
        if (engine::Node* bar = root->getNode(kInventoryBarPath)) bar->call("killoff_actor");
}

void CutStop::hideInvAndUnlock() {
    hideInv();
    instantHideStop();
}

void CutStop::_on_timer_timeout() {
    releaseStep();
}

void CutStop::cancelPendingRelease() {
    if (timer_) timer_->stop();
}

void CutStop::releaseStep() {
    // The walk controller hid the inventory button's touch frame when the hero arrived.
    if (engine::Node* root = controlViewport())
        if (engine::Node* frame = root->getNode(kInventoryTouchFramePath)) frame->show();
    hide();
    if (restartStuff_) callRoomScript(*this, "restartStuff");
    // A press on the bag during the step may have asked for the bar.
    if (engine::Node* root = controlViewport())
        if (auto* button = root->getNodeAs<InventoryButton>(kInventoryButtonPath)) button->lockReleased();
}

}  // namespace game

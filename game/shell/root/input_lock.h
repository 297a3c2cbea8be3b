#pragma once
// The input lock: while this node is shown, taps do not walk the hero and hotspots do not start their
// steps. Its visibility is the lock; nothing else stores it. It draws nothing of its own and takes no
// pointer events, so the walk controller and the hotspots still receive every press and release.

#include "engine/canvas/node2d.h"
#include "engine/core/timer.h"

namespace game {

class InputLock : public engine::Node2D {
    ENGINE_CLASS(InputLock)
  public:
    // The release delay the lock uses when its scene gives it no timer of its own.
    static constexpr double kDefaultReleaseDelay = 1.0;

    explicit InputLock(std::string name = "CutStop") : Node2D(std::move(name)) {}

    bool isLocked() const { return isVisible(); }

    // The lock's steps are virtual so that a test can stand in for the lock and watch them.
    // Shows the lock. A release still pending from an earlier hideStop is cancelled, so the lock shown
    // for a new action is not taken away by the end of the previous one.
    virtual void showStop();
    // Starts (or restarts) the release timer; the lock stays shown until it fires.
    virtual void hideStop();
    // The release step now, without the delay.
    virtual void instantHideStop();
    // At start-up, before the root holds the lock: hides it only (no touch frame, no restartStuff).
    void initialUnlock();

    // Open and close the inventory bar for the inventory button and the walk controller.
    void showInv();
    virtual void hideInv();
    virtual void hideInvAndUnlock();

    // When set, the release step lets the room script put its characters back (restartStuff).
    bool restartStuffFlag() const { return restartStuff_; }
    void setRestartStuffFlag(bool on) { restartStuff_ = on; }

    bool isReleasePending() const { return timer_ && !timer_->isStopped(); }
    engine::Timer* releaseTimer() const { return timer_.get(); }

    void _on_timer_timeout();

  protected:
    void ready() override;

  private:
    void releaseStep();
    void cancelPendingRelease();
    engine::Node* controlViewport() const;

    engine::NodeRef<engine::Timer> timer_;
    bool restartStuff_ = false;
};

}  // namespace game

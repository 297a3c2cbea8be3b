/*
 * Counts down in the tree's Timers phase and emits "timeout" at zero. start() sets the time and
 * arm() registers a ticker, which is live only while the timer both runs and is inside the tree.
 * Leaving the tree drops the ticker but keeps running_ and timeLeft_, so entering again resumes
 * the countdown.
 */
#include "engine/core/timer.h"

#include "engine/core/scene_tree.h"

namespace engine {

const ClassInfo& Timer::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<Timer, Node>("Timer", [](ClassInfo& c) {
        c.property("wait_time", &Timer::waitTime, &Timer::setWaitTime);
        c.property("one_shot", &Timer::oneShot, &Timer::setOneShot);
        c.property("autostart", &Timer::autostart, &Timer::setAutostart);
        c.bind("start", &Timer::start);
        c.bind("stop", &Timer::stop);
        c.bind("is_stopped", &Timer::isStopped);
        c.bind("get_time_left", &Timer::timeLeft);
        c.signal("timeout");
    });
    return info;
}

void Timer::start(double waitSeconds) {
    if (waitSeconds > 0.0) waitTime_ = waitSeconds;
    timeLeft_ = waitTime_;
    running_ = true;
    arm();
}

void Timer::stop() {
    running_ = false;
    if (tree()) tree()->removeTicker(TickPhase::Timers, *this);
}

void Timer::arm() {
    if (tree() && running_)
        tree()->addTicker(
            TickPhase::Timers, *this, [this](double dt) { tick(dt); }, true, [this] { return timeLeft_; });
}

void Timer::enterTree() {
    arm();
}

void Timer::exitTree() {
    tree()->removeTicker(TickPhase::Timers, *this);
}

void Timer::ready() {
    if (autostart_) start();
}

void Timer::tick(double dt) {
    if (!running_) return;
    timeLeft_ -= dt;
    // The tolerance absorbs rounding: ten steps of 0.1 from 1.0 leave about 1e-16, which would
    // otherwise cost one more frame.
    if (timeLeft_ > 1e-9) return;
    // Stop (or rewind) before the event, so that a handler that restarts the timer keeps it running.
    if (oneShot_) {
        stop();
    } else {
        // A long frame fires a repeating timer once and keeps its rhythm.
        timeLeft_ += waitTime_;
        // With a wait of 1.0 and 0.2 left, a step of 0.5 gives -0.3, then 0.7; a step of 3.0 ends
        // at -1.8, so a full wait is set.
        if (timeLeft_ <= 0.0) timeLeft_ = waitTime_;
    }
    emitSignal("timeout");
}

void wireOneShot(Timer& timer, Node& owner, std::string handler) {
    timer.setOneShot(true);
    timer.connect("timeout", owner, std::move(handler));
}

// The seconds apply only to a timer added here; an existing one keeps its own wait. The countdown
// is not started.
Timer& oneShotChild(Node& owner, const std::string& path, double seconds, std::string handler) {
    auto* timer = owner.getNodeAs<Timer>(path);
    if (!timer) {
        timer = &owner.addChild<Timer>(path);
        timer->setWaitTime(seconds);
    }
    wireOneShot(*timer, owner, std::move(handler));
    return *timer;
}

}  // namespace engine

#pragma once
// A countdown that emits "timeout"; one-shot or repeating.

#include "engine/core/node.h"

namespace engine {

class Timer : public Node {
    ENGINE_CLASS(Timer)
  public:
    explicit Timer(std::string name = "Timer") : Node(std::move(name)) {}

    double waitTime() const { return waitTime_; }
    void setWaitTime(double seconds) { waitTime_ = seconds; }
    bool oneShot() const { return oneShot_; }
    void setOneShot(bool v) { oneShot_ = v; }
    bool autostart() const { return autostart_; }
    void setAutostart(bool v) { autostart_ = v; }

    // Starts (or restarts) the countdown; a positive argument replaces the wait time first.
    void start(double waitSeconds = -1.0);
    void stop();
    bool isStopped() const { return !running_; }
    double timeLeft() const { return running_ ? timeLeft_ : 0.0; }

  protected:
    void enterTree() override;
    void exitTree() override;
    void ready() override;

  private:
    void tick(double dt);
    void arm();

    double waitTime_ = 1.0;
    double timeLeft_ = 0.0;
    bool oneShot_ = false;
    bool autostart_ = false;
    bool running_ = false;
};

// Makes `timer` a one-shot countdown whose timeout calls `owner`'s `handler`.
void wireOneShot(Timer& timer, Node& owner, std::string handler);
// The owner's timer at `path` (added there waiting `seconds` when the scene brings none), wired as a
// one-shot countdown calling the owner's `handler`.
Timer& oneShotChild(Node& owner, const std::string& path, double seconds, std::string handler);

}  // namespace engine

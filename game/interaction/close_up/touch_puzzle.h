#pragma once
// The sarcophagus' panel of nine switches, hosted by the close-up view as its child `TouchPuzzle` and
// made afresh at each opening. The player turns switches on and off; the moment four are on the cover
// `LOCKDOWN` drops and the panel is judged: switches 1, 3, 5 and 7 (row by row from the top left) open
// the sarcophagus, any other four are a wrong try.
//
// Children (the scene provides them): the switches T1 to T9 (buttons; each shows its `on` picture while
// on), the cover LOCKDOWN, and the player `anim` with "SUCCESS", whose end calls AfterSuccessAnim.

#include <array>
#include <string>

#include "engine/canvas/node2d.h"

namespace game {

class CloseUpView;

// The switches and their judgement, without any node: the count is always read from the switches.
class SwitchPanel {
  public:
    static constexpr int kSwitches = 9;
    static constexpr int kJudgedAt = 4;
    static constexpr std::array<int, kJudgedAt> kOpeningSet{1, 3, 5, 7};
    enum class Verdict { Open, Right, Wrong };

    // Turns switch n (1 to 9) on or off; once judged, nothing moves any more. A number outside 1 to 9
    // changes nothing.
    Verdict set(int n, bool on);
    Verdict toggle(int n) { return set(n, !isOn(n)); }
    bool isOn(int n) const { return n >= 1 && n <= kSwitches && on_[static_cast<std::size_t>(n - 1)]; }
    int onCount() const;
    Verdict verdict() const { return verdict_; }
    bool judged() const { return verdict_ != Verdict::Open; }

  private:
    Verdict judge() const;

    std::array<bool, kSwitches> on_{};
    Verdict verdict_ = Verdict::Open;
};

class TouchPuzzle : public engine::Node2D {
    ENGINE_CLASS(TouchPuzzle)
  public:
    explicit TouchPuzzle(std::string name = "TouchPuzzle") : Node2D(std::move(name)) {}

    // A switch was toggled to `on` ("T1" to "T9").
    void pressButton(const std::string& switchName, bool on);
    // A tap on a switch: it turns to the other state.
    void switchTapped(const std::string& switchName);
    void lockTouches();
    void success();
    void fail();
    void AfterSuccessAnim();

    const SwitchPanel& panel() const { return panel_; }
    int numberButtonPressed() const { return panel_.onCount(); }
    bool locked() const;

  protected:
    void ready() override;

  private:
    void showSwitch(int n);
    CloseUpView* view() const;

    SwitchPanel panel_;
    bool outcomeSent_ = false;
};

}  // namespace game

#pragma once
// Stand-in for the screen fader `GUI_Buttons/Fade`: it offers the fader's operations by their names and
// writes down each call, so the root's fade dispatch can be followed before the fader itself exists.

#include <string>
#include <vector>

#include "engine/canvas/node2d.h"

namespace game {

class FadeStandIn : public engine::Node2D {
    ENGINE_CLASS(FadeStandIn)
  public:
    explicit FadeStandIn(std::string name = "Fade") : Node2D(std::move(name)) {}

    void quickFade() { calls_.push_back("quickFade"); }
    void quickFadeHomeButton() { calls_.push_back("quickFadeHomeButton"); }
    void instaBlack() { calls_.push_back("instaBlack"); }
    void fadeOUT() { calls_.push_back("fadeOUT"); }
    void quickFadeMedium() { calls_.push_back("quickFadeMedium"); }
    void quickFadeLong() { calls_.push_back("quickFadeLong"); }
    void fadeTutorial() { calls_.push_back("fadeTutorial"); }
    void removeTextLabelTutorial() { calls_.push_back("removeTextLabelTutorial"); }

    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

  private:
    std::vector<std::string> calls_;
};

}  // namespace game

#pragma once
// A fader that takes the screen fader's place at `GUI_Buttons/Fade` in the root's tests: it offers the
// fader's operations by their names and writes down each call, so the root's fade dispatch can be followed.

#include <string>
#include <vector>

#include "engine/canvas/node2d.h"
#include "engine/core/class_info.h"

namespace gametest {

class RecordingFader : public engine::Node2D {
    ENGINE_CLASS(RecordingFader)
  public:
    explicit RecordingFader(std::string name = "Fade") : Node2D(std::move(name)) {}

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

inline const engine::ClassInfo& RecordingFader::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<RecordingFader, engine::Node2D>("RecordingFader", [](engine::ClassInfo& c) {
            c.bind("quickFade", &RecordingFader::quickFade);
            c.bind("quickFadeHomeButton", &RecordingFader::quickFadeHomeButton);
            c.bind("instaBlack", &RecordingFader::instaBlack);
            c.bind("fadeOUT", &RecordingFader::fadeOUT);
            c.bind("quickFadeMedium", &RecordingFader::quickFadeMedium);
            c.bind("quickFadeLong", &RecordingFader::quickFadeLong);
            c.bind("fadeTutorial", &RecordingFader::fadeTutorial);
            c.bind("removeTextLabelTutorial", &RecordingFader::removeTextLabelTutorial);
        });
    return info;
}

}  // namespace gametest

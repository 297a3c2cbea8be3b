#pragma once
// The screen fader Fade under GUI_Buttons: a black layer over the whole picture and one animation
// player `anim`. It blacks the screen out for room changes and for changes inside a room that the
// player must not see, and its animations call back at the moment the screen is fully black.
// While it comes back from black after a room change, its `TapShield` takes every tap, so that a tap
// on a screen not yet seen neither walks the hero nor starts a hotspot's step.

#include <string>

#include "engine/canvas/node2d.h"

namespace game {

class ScreenFader : public engine::Node2D {
    ENGINE_CLASS(ScreenFader)
  public:
    explicit ScreenFader(std::string name = "Fade") : engine::Node2D(std::move(name)) {}

    // The room to load at the black point of the next room change.
    std::string nextroom;

    void fadeIN(const std::string& room);
    void fadeOUT() { play("fadeOut"); }
    void quickFade() { play("quickFade"); }
    void quickFadeMedium() { play("quickFadeMedium"); }
    void quickFadeLong() { play("quickFadeLong"); }
    void quickFadeHomeButton() { play("quickFadeHomeButton"); }
    void instaBlack() { play("InstaBlack"); }
    void fadeTutorial() { play("fadeInTutorial"); }

    // The black points.
    void fadeMiddle();
    void quickFadeChanges();
    void quickFadeMediumChanges();
    void quickFadeLongChanges();
    void quickFadeHomeButtonChanges();
    void fadeTutorialMiddle();
    // The end of the tutorial's interlude: the caption goes and the castle bedroom loads.
    void removeTextLabelTutorial();

    // The animation playing now, or empty.
    std::string playing() const;

  private:
    void play(const std::string& animation);
    void roomQuickFadeChanges();
    engine::Node* interludeLabel() const;
};

}  // namespace game

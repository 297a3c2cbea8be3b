#pragma once
// The long-press reveal's marker `Tap`: a small pulsing picture below a hotspot's area2. While the
// player holds the pointer down for the long press, every marker of a shown hotspot pops up after its
// own short random delay, so the room's hotspots light up one by one; the end of the press hides them.
// An exit's marker shows the exit picture. A hotspot outside the view shows its marker at the view's edge.

#include <string>

#include "engine/canvas/animated_sprite.h"

namespace engine {
class Timer;
}

namespace game {

class RevealMarker : public engine::AnimatedSprite {
    ENGINE_CLASS(RevealMarker)
  public:
    explicit RevealMarker(std::string name = "Tap");

    static constexpr const char* kGroup = "Tap";
    static constexpr double kShortestDelay = 0.01;
    static constexpr double kLongestDelay = 0.3;

    double delayTime = kShortestDelay;  // the wait after the long press before this marker shows

    // "Entre" shows the exit picture; any other kind changes nothing. Virtual so that a test can watch
    // which picture a hotspot asks for.
    virtual void changeImg(const std::string& kind);
    // The long press began: wait out the delay, then show (only for a hotspot that is shown and, for
    // the no-walk kind, whose tap button is enabled).
    void _start();
    // The long press ended: hidden, back on the first frame, a new delay for the next reveal.
    void _stop();
    // The delay ran out: show if the long press still lasts.
    void delayPassed();

    engine::Timer* delayTimer() const;

  protected:
    void ready() override;
    void process(double dt) override;

  private:
    void drawDelay();
    void keepOnScreen();
    // The hotspot that owns the area this marker stands in.
    const engine::Node* hotspot() const;
    bool hotspotShown() const;
    bool tapButtonAllows() const;
    bool longPressLasts() const;

    engine::Vec2 home_;  // where the scene puts it, below its hotspot
};

}  // namespace game

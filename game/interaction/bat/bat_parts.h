#pragma once
// The parts every bat form is built of in its scene: the sprite with its camera, the smoke it appears
// and turns back in, its poses and flights, its two timers and the wing sound. Each bat node owns one
// and asks it for its children, so that a part the scene lacks is reported in one voice.

#include <initializer_list>
#include <string>

namespace engine {
class AnimatedSprite;
class AnimationPlayer;
class AudioPlayer;
class Camera;
class Node;
class Node2D;
class Timer;
}  // namespace engine

namespace game {

class Neighbours;

class BatParts {
  public:
    // who: how log lines name this bat ("the companion bat").
    BatParts(engine::Node2D& bat, std::string who) : bat_(bat), who_(std::move(who)) {}

    static constexpr const char* kSprite = "Sprite";
    static constexpr const char* kCamera = "Sprite/Camera";
    static constexpr const char* kSmoke = "smokeAnimation";
    static constexpr const char* kPoses = "anim";
    static constexpr const char* kFlights = "animFlightPath";
    static constexpr const char* kTimer = "timer";
    static constexpr const char* kTimer2 = "timer2";
    static constexpr const char* kWingSound = "BatPlayer";

    engine::Node2D* sprite() const;
    engine::Camera* camera() const;
    engine::AnimatedSprite* smoke() const;
    engine::AnimationPlayer* poses() const;
    engine::AnimationPlayer* flights() const;
    engine::Timer* timer(const char* name) const;
    engine::AudioPlayer* wingSound() const;

    // Shows the pose, or logs that the scene has none of that name.
    void setPose(const std::string& pose) const;
    // Starts the flight; false (and a log line) when the scene has none of that name.
    bool playFlight(const std::string& flight) const;
    void setSpriteScale(double x, double y) const;
    // The smoke shown and played from `frame`, or stopped and hidden.
    void startSmoke(const char* animation, int frame) const;
    void stopSmoke() const;
    // The tracks' wing-sound call: "start" plays the wings at the game's sound volume (unless they play
    // already), "stop" stops them.
    void wings(const std::string& mode, Neighbours& near) const;
    // What runs now on the pose or flight player (empty: nothing).
    std::string posePlaying() const;
    std::string flightPlaying() const;

    // Both timers made one-shot, calling the bat's _on_timer_timeout and _on_timer2_timeout.
    void wireTimers() const;
    // Logs each of the named children the scene does not bring.
    void reportMissing(std::initializer_list<const char*> parts) const;

  private:
    engine::Node2D& bat_;
    std::string who_;
};

}  // namespace game

#pragma once
// SFXArea: an ambient sound placed in a room. While the hero's "SFX" area is inside it, its loop plays,
// louder the closer he stands to the area's position (a diamond-shaped falloff scaled by `_size`).

#include <string>

#include "engine/canvas/area.h"
#include "engine/core/math.h"

namespace engine {
class AudioPlayer;
class Timer;
}  // namespace engine

namespace game {

// How close `listener` is to `centre`: 1 at the centre, falling to 0 at the diamond's edge, whose reach
// along each axis is the centre's own coordinate times `size`. Always within 0 to 1; a centre on an
// axis (coordinate 0) has no reach along it.
double ambientCloseness(engine::Vec2 listener, engine::Vec2 centre, double size);

// The loop's volume for the sounds volume `sounds` at a closeness: `sounds` at the edge, 2·sounds + 15
// at the centre; a muted sounds volume (−80) stays silent.
double ambientVolume(double sounds, double closeness);

class SFXArea : public engine::Area {
    ENGINE_CLASS(SFXArea)
  public:
    explicit SFXArea(std::string name = "SFXArea");

    int size() const { return size_; }
    void setSize(int s) { size_ = s; }
    bool isActive() const { return active_; }
    void setActive(bool a) { active_ = a; }

    void loadSFX(const std::string& name);
    void startPlaying();
    void stopPlaying();

    engine::AudioPlayer& loop() { return *loop_; }

  protected:
    void ready() override;

  private:
    void heroEntered(const engine::Variant& otherPath);
    void heroLeft(const engine::Variant& otherPath);
    void update();

    int size_ = 1;
    bool active_ = true;
    engine::Vec2 centre_;
    engine::AudioPlayer* loop_ = nullptr;
    engine::Timer* updateTimer_ = nullptr;
};

}  // namespace game

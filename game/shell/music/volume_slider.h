#pragma once
// A volume slider of the settings page, one class for three instances named "Music", "Sounds" and
// "Voices". Its knob Circle moves up to 420 units either side of the slider's place; the knob's
// offset becomes a volume in decibels, applied at once while dragging and recorded on the root.

#include <string>

#include "engine/canvas/node2d.h"

namespace game {

struct GameState;

enum class VolumeChannel { Music, Sounds, Voices };

struct VolumeRange {
    double bottomDb;
    double topDb;
};

// The range of a channel: music −25 to −5 dB, sounds and voices −15 to 15 dB.
VolumeRange volumeRangeOf(VolumeChannel channel);

// The volume a knob offset gives (−420 … 420, clamped): linear over the range, the bottom itself silent.
double volumeForKnob(VolumeChannel channel, double knob);

inline constexpr double kKnobTravel = 420.0;

class VolumeSlider : public engine::Node2D {
    ENGINE_CLASS(VolumeSlider)
  public:
    explicit VolumeSlider(std::string name = "VolumeSlider") : engine::Node2D(std::move(name)) {}

    double knob() const;
    double volumeDb() const { return volumeDb_; }
    bool isFollowing() const { return following_; }

    // The slider's button: a press starts following the pointer, a release stops and records.
    void buttonDown();
    void buttonUp();

  protected:
    void ready() override;
    void process(double dt) override;

  private:
    void setKnob(double offset);
    void follow();
    void compute();
    void record();
    void playExample(bool start);
    GameState* state() const;
    VolumeChannel channel() const;

    double homeX_ = 0.0;
    double volumeDb_ = 0.0;
    bool following_ = false;
};

}  // namespace game

#pragma once
// What the engine asks of a sound output. Backends implement it: SDL_mixer in a window,
// a recorder headless. Volumes are in decibels; -80 dB counts as silence.

#include <cstdint>
#include <string>

namespace engine {

using SoundHandle = std::uint64_t;  // 0 = nothing playing

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    // Starts a sound file (path relative to the asset root). `music` marks the one song stream.
    // A missing or unreadable file logs one line and returns 0: the sound has ended at once.
    virtual SoundHandle play(const std::string& path, double volumeDb, bool loop, double fromSeconds,
                             bool music) = 0;
    virtual void stop(SoundHandle sound) = 0;
    virtual void setVolume(SoundHandle sound, double volumeDb) = 0;
    // False once the sound has ended, been stopped, or never started.
    virtual bool isPlaying(SoundHandle sound) const = 0;
    // Seconds played so far, for sounds that are playing.
    virtual double position(SoundHandle sound) const = 0;
};

// Linear gain for a volume in decibels; -80 dB and below are silence.
double gainFromDecibels(double volumeDb);

}  // namespace engine

#pragma once
// A sound device without sound: it writes down every play for tests and play scripts, and lets
// each sound end after its length read from the file (Ogg headers). A missing or unreadable file
// logs one line and plays nothing, as the SDL device does.

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/media/audio_device.h"

namespace headless {

struct PlayRecord {
    std::string path;
    double volumeDb = 0.0;
    bool loop = false;
    bool music = false;
    double fromSeconds = 0.0;
};

class RecordingAudio final : public engine::AudioDevice {
  public:
    // `now` gives the current time in seconds (the tree's clock).
    RecordingAudio(std::filesystem::path assetRoot, std::function<double()> now);

    engine::SoundHandle play(const std::string& path, double volumeDb, bool loop, double fromSeconds,
                             bool music) override;
    void stop(engine::SoundHandle sound) override;
    void setVolume(engine::SoundHandle sound, double volumeDb) override;
    bool isPlaying(engine::SoundHandle sound) const override;
    double position(engine::SoundHandle sound) const override;

    const std::vector<PlayRecord>& plays() const { return plays_; }
    void clearRecord() { plays_.clear(); }

  private:
    struct Playing {
        PlayRecord record;
        double startedAt = 0.0;
        double length = 0.0;  // seconds still to play from the start offset
    };

    std::filesystem::path root_;
    std::function<double()> now_;
    std::vector<PlayRecord> plays_;
    std::map<engine::SoundHandle, Playing> playing_;
    engine::SoundHandle next_ = 1;
};

}  // namespace headless

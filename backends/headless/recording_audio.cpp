/*
 * Simulates playback by arithmetic on the clock it is given: play stores a start time and a
 * remaining length, and the queries compare them with the current time. No timer runs, and an
 * ended sound stays in the map until it is stopped.
 */
#include "backends/headless/recording_audio.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "backends/headless/ogg_duration.h"
#include "engine/core/log.h"
#include "engine/resources/asset_path.h"

namespace headless {

RecordingAudio::RecordingAudio(std::filesystem::path assetRoot, std::function<double()> now)
    : root_(std::move(assetRoot)), now_(std::move(now)) {}

engine::SoundHandle RecordingAudio::play(const std::string& path, double volumeDb, bool loop,
                                         double fromSeconds, bool music) {
    const PlayRecord record{path, volumeDb, loop, music, fromSeconds};
    // Recorded before the file is looked up, so a play that fails is written down as well.
    plays_.push_back(record);
    const auto file = engine::resolveSoundFile(root_, path);
    if (!file) {
        engine::logWarning("sound '" + path + "' not found; it ends at once");
        return 0;
    }
    // As a real device would: a file whose sound cannot be read plays nothing and reports no end.
    const std::optional<double> whole = oggFileDurationSeconds(*file);
    if (!whole || *whole <= 0.0) {
        engine::logWarning("sound '" + path + "' cannot be decoded; it ends at once");
        return 0;
    }
    // A 10 s file started at 4 s has 6 s left; a start past the end leaves 0.
    const double length = std::max(0.0, *whole - fromSeconds);
    const engine::SoundHandle handle = next_++;
    playing_[handle] = {record, now_(), length};
    return handle;
}

void RecordingAudio::stop(engine::SoundHandle sound) {
    playing_.erase(sound);
}

void RecordingAudio::setVolume(engine::SoundHandle sound, double volumeDb) {
    // Changes only the playing copy; the list of plays keeps the volume first asked for.
    if (auto it = playing_.find(sound); it != playing_.end()) it->second.record.volumeDb = volumeDb;
}

bool RecordingAudio::isPlaying(engine::SoundHandle sound) const {
    auto it = playing_.find(sound);
    if (it == playing_.end()) return false;
    if (it->second.record.loop) return true;
    return now_() - it->second.startedAt < it->second.length;
}

double RecordingAudio::position(engine::SoundHandle sound) const {
    auto it = playing_.find(sound);
    if (it == playing_.end()) return 0.0;
    const double played = now_() - it->second.startedAt;
    const double length = it->second.length;
    // A loop wraps to the start of the file, not to its start offset: 10 s of sound begun at 4 s
    // stands at 11 mod 10 = 1 s after 7 s.
    if (it->second.record.loop && length > 0.0) {
        const double total = it->second.record.fromSeconds + length;
        return std::fmod(it->second.record.fromSeconds + played, total);
    }
    return it->second.record.fromSeconds + std::min(played, length);
}

}  // namespace headless

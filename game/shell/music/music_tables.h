#pragma once
// Which file each song and ambience key names, and the volumes the music rules are built on.

#include <array>
#include <optional>
#include <string_view>

namespace game {

// The music player's file for a song key ("BG1" … "BG7"); nothing for an unknown key.
std::optional<std::string_view> songFileFor(std::string_view key);

// Every song file, each once (BG6 shares the file of BG3).
const std::array<std::string_view, 6>& allSongFiles();

struct AmbienceLoop {
    std::string_view file;
    double belowMusicDb;  // the loop plays this much below the music volume
};
// The ambience loop of a key ("Docks", "Balcony"); nothing for any other key.
std::optional<AmbienceLoop> ambienceFor(std::string_view key);

// What stopClear leaves loaded: a stream whose path holds no song key, so the next request starts afresh.
inline constexpr std::string_view kMusicPlaceholderStream = "Audio/Dialogue/Speech1.ogg";

// The music volume while no slider has recorded one yet: the music slider's centre.
inline constexpr double kUnsetMusicDb = -15.0;
// Silence, the bottom of every volume.
inline constexpr double kSilentDb = -80.0;

}  // namespace game

/*
 * Maps song and ambience keys to files by exact comparison, returning nothing for a key that is
 * not listed. The returned views point at string literals, so callers may keep them.
 */
#include "game/shell/music/music_tables.h"

#include <array>
#include <utility>

namespace game {

namespace {

// The array length is part of the type, so a new song means raising it, and also extending the
// list in allSongFiles.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kSongs{{
    {"BG1", "Sounds/Music/FunnyAwkwardLoop1_BG1.wav"},
    {"BG2", "Sounds/Music/CreepyWaltzLoop1_BG2.wav"},
    {"BG3", "Sounds/Music/CozyDetectiveLoop1_BG3.wav"},
    {"BG4", "Sounds/Music/KidsFunnyEvilSlowLoop_BG4.wav"},
    {"BG5", "Sounds/Music/Whimsical_BG5.wav"},
    {"BG6", "Sounds/Music/CozyDetectiveLoop1_BG3.wav"},
    {"BG7", "Sounds/Music/FreeAs_aBird.wav"},
}};

}  // namespace

std::optional<std::string_view> songFileFor(std::string_view key) {
    for (const auto& [songKey, file] : kSongs)
        if (songKey == key) return file;
    return std::nullopt;
}

const std::array<std::string_view, 6>& allSongFiles() {
    // Picks by position and leaves out index 5, whose file index 2 already gives; reordering
    // kSongs would change what this list holds.
    static constexpr std::array<std::string_view, 6> files{kSongs[0].second, kSongs[1].second,
                                                           kSongs[2].second, kSongs[3].second,
                                                           kSongs[4].second, kSongs[6].second};
    return files;
}

std::optional<AmbienceLoop> ambienceFor(std::string_view key) {
    if (key == "Docks") return AmbienceLoop{"Sounds/Music/SeaGullsLoop.wav", 15.0};
    if (key == "Balcony") return AmbienceLoop{"Sounds/Music/WindMediumBalconyLoop.wav", 0.0};
    return std::nullopt;
}

}  // namespace game

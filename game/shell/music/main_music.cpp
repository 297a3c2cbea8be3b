/*
 * Plays the current song and, on a child player, an ambience loop beside it. A key is looked up in
 * the music tables, the file becomes the stream, and playback starts at a random point so that a
 * room does not always open on the same bars. Volumes are worked out from musicVolume, which reads
 * the root's record at the time of the call. The song BG7 goes its own way: it starts quietly from
 * the beginning, and a one-shot timer followed by a tween raises it.
 */
#include "game/shell/music/main_music.h"

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "engine/core/tween.h"
#include "engine/resources/asset_path.h"
#include "game/shell/music/music_tables.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/tree_paths.h"

namespace game {

namespace {
// The end scene's song starts quietly and swells to full volume: 14 s in, over 3 s.
constexpr double kBirdSongQuietDb = 10.0;
constexpr double kBirdSongRiseAfter = 14.0;
constexpr double kBirdSongRiseLength = 3.0;
constexpr double kLatestSongStart = 20.0;
constexpr double kLatestAmbienceStart = 10.0;
constexpr double kLoweredByDb = 4.0;
}  // namespace

const engine::ClassInfo& MainMusic::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<MainMusic, engine::AudioPlayer>("MainMusic", [](engine::ClassInfo& c) {
            c.bind("playMusic", &MainMusic::playMusic);
            c.bind("lowerVolume", &MainMusic::lowerVolume);
            c.bind("restoreVolume", &MainMusic::restoreVolume);
            c.bind("removeVolumeTemporarily", &MainMusic::removeVolumeTemporarily);
            c.bind("playMusicSFX", &MainMusic::playMusicSFX);
            c.bind("stopMusicSFX", &MainMusic::stopMusicSFX);
            c.bind("stopClear", &MainMusic::stopClear);
            c.bind("preloadBG7", &MainMusic::preloadBG7);
            c.bind("_on_timer_timeout", &MainMusic::riseToFullVolume);
        });
    return info;
}

MainMusic::MainMusic(std::string name) : engine::AudioPlayer(std::move(name)) {
    setMusic(true);
    setLoop(true);
    ambience_ = &addChild<engine::AudioPlayer>("MainBG_SFX");
    ambience_->setLoop(true);
    riseTimer_ = &addChild<engine::Timer>("timer");
    riseTimer_->setOneShot(true);
    riseTimer_->setWaitTime(kBirdSongRiseAfter);
    riseTimer_->connect("timeout", *this, "_on_timer_timeout");
    riseTween_ = &addChild<engine::Tween>("tween");
}

const GameState* MainMusic::state() const {
    const auto* root = getNodeAs<GameRoot>(kGameRootPath);
    return root ? &root->state() : nullptr;
}

double MainMusic::musicVolume() const {
    const GameState* s = state();
    // Before a root can be found the answer is the same -15 dB as with a root that has no recorded
    // volume.
    if (!s) return kUnsetMusicDb;
    if (!s->Music) return kSilentDb;
    return s->generalMusic.value_or(kUnsetMusicDb);
}

void MainMusic::ready() {
    engine::AudioPlayer::ready();
    // Songs stream from disk when they play; at start each is only looked up, so a missing one is
    // reported once here rather than as silence in some room later.
    if (!tree()) return;
    const auto root = tree()->services().assetRoot;
    if (root.empty()) return;
    for (std::string_view file : allSongFiles())
        if (!engine::resolveSoundFile(root, file))
            engine::logWarning("song '" + std::string(file) + "' is missing");
}

void MainMusic::playMusic(const std::string& key) {
    // The test searches the loaded file's path, not a remembered key. The empty key is kept out
    // because find would match it in any path, and the warning below would never be reached.
    if (!key.empty() && stream().find(key) != std::string::npos) return;
    const auto file = songFileFor(key);
    if (!file) {
        engine::logWarning("no song has the key '" + key + "'");
        return;
    }
    setStream(std::string(*file));
    if (key == "BG7") {
        // With the music at -15 dB the song starts at -25, stays there for 14 s, then climbs back
        // to -15 over 3 s.
        setVolumeDb(musicVolume() - kBirdSongQuietDb);
        riseTimer_->start(kBirdSongRiseAfter);
        play(0.0);
        return;
    }
    // Outside a tree there is no random source, so the song starts at 0.
    const double from = tree() ? tree()->random().range(0.0, kLatestSongStart) : 0.0;
    play(from);
}

void MainMusic::riseToFullVolume() {
    // The volume is read again here, so a slider moved during the 14 s wait decides where the rise
    // ends.
    const double full = musicVolume();
    riseTween_->interpolateProperty(*this, "volume_db", full - kBirdSongQuietDb, full, kBirdSongRiseLength);
    riseTween_->start();
}

void MainMusic::lowerVolume() {
    // Counted from musicVolume, not from the player's present volume, so repeated calls do not add
    // up: -15 becomes -19 each time.
    setVolumeDb(musicVolume() - kLoweredByDb);
}

void MainMusic::restoreVolume() {
    setVolumeDb(musicVolume());
}

void MainMusic::removeVolumeTemporarily() {
    setVolumeDb(kSilentDb);
}

void MainMusic::playMusicSFX(const std::string& key) {
    if (const auto loop = ambienceFor(key)) {
        ambience_->setStream(std::string(loop->file));
        // With the music at -15 dB, "Docks" plays at -30 and "Balcony" at -15. The value is set
        // only here; lowerVolume and restoreVolume leave the ambience as it is.
        ambience_->setVolumeDb(musicVolume() - loop->belowMusicDb);
    }
    const double from = tree() ? tree()->random().range(0.0, kLatestAmbienceStart) : 0.0;
    ambience_->play(from);
}

void MainMusic::stopMusicSFX() {
    ambience_->stop();
}

void MainMusic::stopClear() {
    stop();
    setStream(std::string(kMusicPlaceholderStream));
}

}  // namespace game

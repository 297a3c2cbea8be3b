#include "engine/media/audio_player.h"

#include <cmath>

#include "engine/core/scene_tree.h"

namespace engine {

namespace {
constexpr double kFinishWatchSeconds = 0.05;
}  // namespace

double gainFromDecibels(double volumeDb) {
    if (volumeDb <= -80.0) return 0.0;
    return std::pow(10.0, volumeDb / 20.0);
}

const ClassInfo& AudioPlayer::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<AudioPlayer, Node>("AudioPlayer", [](ClassInfo& c) {
        c.property("stream", &AudioPlayer::stream, &AudioPlayer::setStream);
        c.property("volume_db", &AudioPlayer::volumeDb, &AudioPlayer::setVolumeDb);
        c.property("loop", &AudioPlayer::loop, &AudioPlayer::setLoop);
        c.property("autoplay", &AudioPlayer::autoplay, &AudioPlayer::setAutoplay);
        c.property("music", &AudioPlayer::isMusic, &AudioPlayer::setMusic);
        c.bind("play", &AudioPlayer::play);
        c.bind("stop", &AudioPlayer::stop);
        c.bind("is_playing", &AudioPlayer::isPlaying);
        // Read by play scripts: whether the sound is heard now.
        c.property(
            "playing", +[](const AudioPlayer& a) { return Variant(a.isPlaying()); },
            +[](AudioPlayer&, Variant) {});
        c.signal("finished");
    });
    return info;
}

AudioPlayer::~AudioPlayer() {
    // Nodes outlive nothing of the device: a freed player silences its sound.
    if (handle_ && device()) device()->stop(handle_);
}

AudioDevice* AudioPlayer::device() const {
    return tree() ? tree()->services().audio : nullptr;
}

void AudioPlayer::setStream(std::string path) {
    if (path == stream_) return;
    stop();
    stream_ = std::move(path);
}

void AudioPlayer::setVolumeDb(double db) {
    volumeDb_ = db;
    if (handle_ && device()) device()->setVolume(handle_, db);
}

void AudioPlayer::play(double fromSeconds) {
    AudioDevice* out = device();
    if (handle_ && out) out->stop(handle_);
    handle_ = 0;
    if (!out || stream_.empty()) return;
    handle_ = out->play(stream_, volumeDb_, loop_, fromSeconds, music_);
    // The device does not say when a sound will end: a looping one never does, another is looked at
    // often enough that "finished" comes within a few frames of its end.
    const double lookEvery = loop_ ? SceneTree::kNoChange : kFinishWatchSeconds;
    if (handle_)
        tree()->addTicker(
            TickPhase::Timers, *this, [this](double) { watch(); }, true, [lookEvery] { return lookEvery; });
}

void AudioPlayer::stop() {
    if (handle_ && device()) device()->stop(handle_);
    handle_ = 0;
    if (tree()) tree()->removeTicker(TickPhase::Timers, *this);
}

bool AudioPlayer::isPlaying() const {
    AudioDevice* out = device();
    return handle_ && out && out->isPlaying(handle_);
}

double AudioPlayer::playbackPosition() const {
    AudioDevice* out = device();
    return handle_ && out ? out->position(handle_) : 0.0;
}

void AudioPlayer::ready() {
    if (autoplay_) play();
}

void AudioPlayer::exitTree() {
    stop();
}

void AudioPlayer::watch() {
    if (!handle_) return;
    if (isPlaying()) return;
    // Ended by itself: stop() clears the handle first, so a stopped sound never reports "finished".
    handle_ = 0;
    tree()->removeTicker(TickPhase::Timers, *this);
    emitSignal("finished");
}

}  // namespace engine

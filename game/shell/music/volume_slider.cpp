/*
 * Turns a dragged knob into a volume for one of three channels, chosen by the node's name. A
 * press, each processed frame and the release run follow, which places the knob under the pointer
 * and calls compute; compute derives the decibels and lets them be heard at once. Only record
 * writes to the root's state, after the release and once in ready, and it must come after compute
 * because it stores the volume compute left in volumeDb_.
 */
#include "game/shell/music/volume_slider.h"

#include <algorithm>
#include <optional>

#include "engine/canvas/draw_list.h"
#include "engine/core/scene_tree.h"
#include "engine/media/audio_player.h"
#include "game/shell/music/music_tables.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/tree_paths.h"

namespace game {

namespace {

constexpr std::string_view kKnobPath = "Circle";
constexpr std::string_view kButtonPath = "button";
constexpr std::string_view kExampleSoundPath = "ExampleSFX";
constexpr std::string_view kExampleLinePath = "ExampleDialog";
// Live targets of the music slider, below the root.
constexpr std::string_view kMusicPlayerPath = "MainMusic";
constexpr std::string_view kIntroMusicPath = "nav/Nav50/BG50/IntroBG_Music";
constexpr std::string_view kVoicePlayerPath = "nav/dialogframe/dialogplayer";

}  // namespace

VolumeRange volumeRangeOf(VolumeChannel channel) {
    return channel == VolumeChannel::Music ? VolumeRange{-25.0, -5.0} : VolumeRange{-15.0, 15.0};
}

double volumeForKnob(VolumeChannel channel, double knob) {
    const VolumeRange range = volumeRangeOf(channel);
    // Maps -420 to 420 onto a share of 0 to 1. For music, knob 0 gives share 0.5 and -15 dB, and
    // knob 210 gives 0.75 and -10 dB.
    const double share = std::clamp(knob, -kKnobTravel, kKnobTravel) / (2.0 * kKnobTravel) + 0.5;
    const double volume = share * (range.topDb - range.bottomDb) + range.bottomDb;
    // The exact comparison works because knob -420 gives a share of exactly 0. So music at the far
    // left is -80 dB rather than -25.
    return volume == range.bottomDb ? kSilentDb : volume;
}

const engine::ClassInfo& VolumeSlider::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<VolumeSlider, engine::Node2D>("VolumeSlider", [](engine::ClassInfo& c) {
            c.bind("_on_button_button_down", &VolumeSlider::buttonDown);
            c.bind("_on_button_button_up", &VolumeSlider::buttonUp);
        });
    return info;
}

VolumeChannel VolumeSlider::channel() const {
    if (name() == "Sounds") return VolumeChannel::Sounds;
    if (name() == "Voices") return VolumeChannel::Voices;
    // Any other name, the default "VolumeSlider" included, is treated as music.
    return VolumeChannel::Music;
}

GameState* VolumeSlider::state() const {
    auto* root = getNodeAs<GameRoot>(kGameRootPath);
    return root ? &root->state() : nullptr;
}

double VolumeSlider::knob() const {
    const auto* circle = getNodeAs<engine::Node2D>(kKnobPath);
    // The knob node's own position is the only place the offset is kept; a slider without a knob
    // reads as the centre.
    return circle ? circle->position().x : 0.0;
}

void VolumeSlider::setKnob(double offset) {
    if (auto* circle = getNodeAs<engine::Node2D>(kKnobPath))
        circle->setPosition({offset, circle->position().y});
}

void VolumeSlider::ready() {
    // The resting place that follow measures the pointer from.
    homeX_ = position().x;
    if (engine::Node* button = getNode(kButtonPath)) {
        button->connect("button_down", *this, "_on_button_button_down");
        button->connect("button_up", *this, "_on_button_button_up");
    }
    std::optional<double> recorded;
    if (const GameState* s = state()) {
        switch (channel()) {
            case VolumeChannel::Music:
                recorded = s->generalMusicPos;
                break;
            case VolumeChannel::Sounds:
                recorded = s->generalSoundsPos;
                break;
            case VolumeChannel::Voices:
                recorded = s->generalVoicesPos;
                break;
        }
    }
    // With nothing recorded the knob goes to the centre, and a recorded offset outside the travel
    // is pulled back to its end.
    setKnob(std::clamp(recorded.value_or(0.0), -kKnobTravel, kKnobTravel));
    compute();
    // Setting up the page therefore already fills in a volume and position for this channel, even
    // if the player never touches the knob.
    record();
}

void VolumeSlider::buttonDown() {
    following_ = true;
    // Per-frame processing is switched on for the length of a drag and off again in buttonUp.
    setProcess(true);
    follow();  // a tap on the track puts the knob there, a drag then carries it
    playExample(true);
}

void VolumeSlider::buttonUp() {
    // A release without a press seen here must not record anything.
    if (!following_) return;
    // Takes the pointer's last place before recording, since it may have moved after the last
    // processed frame.
    follow();
    following_ = false;
    setProcess(false);
    record();
    playExample(false);
}

void VolumeSlider::process(double) {
    if (following_) follow();
}

void VolumeSlider::follow() {
    // The pointer in the coordinates of the slider's parent, where its own place is measured.
    if (!tree()) return;
    const engine::Vec2 local =
        engine::canvasTransformOf(*this).inverse().apply(tree()->lastPointerPosition());
    const double pointer = transform().apply(local).x;
    // With the slider at x 500, a pointer at 710 gives offset 210, while one at 1000 gives 500 and
    // is held at 420.
    const double offset = pointer - homeX_;
    if (offset >= kKnobTravel)
        setKnob(kKnobTravel);
    else if (offset <= -kKnobTravel)
        setKnob(-kKnobTravel);
    else
        setKnob(pointer - position().x);
    compute();
}

void VolumeSlider::compute() {
    volumeDb_ = volumeForKnob(channel(), knob());
    auto* root = getNodeAs<GameRoot>(kGameRootPath);
    switch (channel()) {
        case VolumeChannel::Music:
            if (!root) break;
            // Music is heard on the live players themselves, so a drag needs no example sound.
            // Either player may be absent.
            for (std::string_view path : {kMusicPlayerPath, kIntroMusicPath})
                if (auto* player = root->getNodeAs<engine::AudioPlayer>(path)) player->setVolumeDb(volumeDb_);
            break;
        case VolumeChannel::Sounds:
            // Sounds and voices change only their example player while dragging; the recorded
            // volume follows in record.
            if (auto* example = getNodeAs<engine::AudioPlayer>(kExampleSoundPath))
                example->setVolumeDb(volumeDb_);
            break;
        case VolumeChannel::Voices:
            if (auto* example = getNodeAs<engine::AudioPlayer>(kExampleLinePath))
                example->setVolumeDb(volumeDb_);
            break;
    }
}

void VolumeSlider::record() {
    GameState* s = state();
    if (!s) return;
    auto* root = getNodeAs<GameRoot>(kGameRootPath);
    switch (channel()) {
        case VolumeChannel::Music:
            s->generalMusicPos = knob();
            s->generalMusic = volumeDb_;
            // With music off the knob's place is still kept, but the stored volume becomes
            // silence, and the main player is set back from what compute gave it.
            if (!s->Music) {
                volumeDb_ = kSilentDb;
                s->generalMusic = kSilentDb;
                if (auto* music = root ? root->getNodeAs<engine::AudioPlayer>(kMusicPlayerPath) : nullptr)
                    music->setVolumeDb(kSilentDb);
            }
            break;
        case VolumeChannel::Sounds:
            s->generalSoundsPos = knob();
            s->generalSounds = volumeDb_;
            // Only the recorded value is silenced; volumeDb_ keeps the knob's volume, unlike in
            // the music case.
            if (!s->SFX) s->generalSounds = kSilentDb;
            break;
        case VolumeChannel::Voices:
            s->generalVoicesPos = knob();
            s->generalVoices = volumeDb_;
            if (auto* example = getNodeAs<engine::AudioPlayer>(kExampleLinePath)) example->stop();
            if (!s->DialogAudio) {
                s->generalVoices = kSilentDb;
                // The live voice player is touched only to silence it; otherwise the new volume is
                // just recorded.
                if (auto* voice = root ? root->getNodeAs<engine::AudioPlayer>(kVoicePlayerPath) : nullptr)
                    voice->setVolumeDb(kSilentDb);
            }
            break;
    }
}

void VolumeSlider::playExample(bool start) {
    const std::string_view path = channel() == VolumeChannel::Sounds   ? kExampleSoundPath
                                  : channel() == VolumeChannel::Voices ? kExampleLinePath
                                                                       : std::string_view{};
    // The music channel has no example to start or stop.
    if (path.empty()) return;
    auto* example = getNodeAs<engine::AudioPlayer>(path);
    if (!example) return;
    if (start)
        example->play();
    else
        example->stop();
}

}  // namespace game

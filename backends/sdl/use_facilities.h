#pragma once
// Hands a backend's facilities to the tree of the game it runs. They must outlive the tree.

#include "engine/canvas/text_measurer.h"
#include "engine/core/platform.h"
#include "engine/core/scene_tree.h"
#include "engine/media/audio_device.h"
#include "engine/media/video_decoder.h"

namespace sdl {

inline void useFacilities(engine::SceneTree& tree, engine::TextMeasurer& text, engine::AudioDevice& audio,
                          engine::VideoSystem& video, engine::Platform& platform) {
    auto& services = tree.services();
    services.text = &text;
    services.audio = &audio;
    services.video = &video;
    services.platform = &platform;
}

}  // namespace sdl

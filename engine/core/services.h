#pragma once
// The outside facilities a running tree uses, handed in by the app from the chosen backend.
// Pointers are non-owning: the app keeps the backend alive longer than the tree.

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

class AudioDevice;
class ImageLibrary;
class TextMeasurer;
class VideoSystem;
class Platform;
class ResourceQueue;

struct EngineServices {
    AudioDevice* audio = nullptr;      // null: every sound ends at once
    ImageLibrary* images = nullptr;    // null: images have no known size and draw as placeholders
    TextMeasurer* text = nullptr;      // null: a fixed advance per character (headless layout)
    VideoSystem* video = nullptr;      // null: every video ends at once
    Platform* platform = nullptr;      // null: no window (fullscreen, URLs and quitting do nothing)
    ResourceQueue* loading = nullptr;  // the loading worker; null: nothing is loaded ahead
    // Rasterises a picture ahead of its first draw, on the loading worker, for a node of the scale
    // given (see Renderer::prepareImage); null: at first draw.
    std::function<void(const std::string&, double)> prepareImage;
    // Rasterises a picture into the picture cache on disk ahead, keeping nothing in memory (see
    // Renderer::warmImage); null: at first draw.
    std::function<void(const std::string&, double)> warmImage;
    std::filesystem::path assetRoot;  // the game's resource folder
    // Window pixels per canvas unit: a window draws the camera's view moved by whole pixels, and taps
    // resolve through the same placement. 0: no window, the view lies where the camera says.
    double windowPixelsPerUnit = 0.0;
};

}  // namespace engine

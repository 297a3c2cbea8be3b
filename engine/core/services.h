#pragma once
// The outside facilities a running tree uses, handed in by the app from the chosen backend.
// Pointers are non-owning: the app keeps the backend alive longer than the tree.

#include <filesystem>

namespace engine {

class AudioDevice;

struct EngineServices {
    AudioDevice* audio = nullptr;        // null: every sound ends at once
    std::filesystem::path assetRoot;     // the game's resource folder
};

}  // namespace engine

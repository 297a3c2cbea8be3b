#pragma once
// What a windowed or offscreen run shares: the tree with its input routing, the engine's types,
// the image library and the loaded start scene.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/scene_tree.h"
#include "engine/input/input_router.h"
#include "engine/resources/image_library.h"
#include "engine/scene/type_registry.h"

namespace app {

class SceneHost {
public:
    SceneHost(std::filesystem::path assetRoot, std::uint64_t seed = 0);

    // Loads the scene file (relative to the asset root) under the root; false with a printed error.
    bool load(const std::string& scenePath);

    engine::SceneTree& tree() { return tree_; }
    engine::ImageLibrary& images() { return images_; }
    const std::filesystem::path& assetRoot() const { return assetRoot_; }

private:
    std::filesystem::path assetRoot_;
    engine::TypeRegistry types_;
    engine::ImageLibrary images_;
    engine::SceneTree tree_;
    engine::InputRouter router_{tree_};
};

}  // namespace app

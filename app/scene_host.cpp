/*
 * Sets up the tree with its types and images, and hangs each loaded scene under the root.
 */
#include "app/scene_host.h"

#include <cstdio>

#include "engine/scene/scene_loader.h"

namespace app {

SceneHost::SceneHost(std::filesystem::path assetRoot, std::uint64_t seed)
    : assetRoot_(std::move(assetRoot)), images_(assetRoot_), tree_(seed) {
    engine::registerEngineTypes(types_);
    // The tree is given only a pointer; images_ is declared before tree_, so it is destroyed after
    // it.
    tree_.services().images = &images_;
}

bool SceneHost::load(const std::string& scenePath) {
    engine::SceneLoader loader(types_, assetRoot_);
    engine::SceneLoadResult result = loader.load(scenePath);
    if (!result) {
        std::fprintf(stderr, "%s\n", result.error.c_str());
        return false;
    }
    tree_.root().addChild(std::move(result.root));
    return true;
}

}  // namespace app

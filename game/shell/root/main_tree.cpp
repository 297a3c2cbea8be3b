#include "game/shell/root/main_tree.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/scene/scene_loader.h"
#include "game/shell/root/control_viewport.h"
#include "game/shell/root/tree_paths.h"

namespace game {

ControlViewport* addMainTree(engine::SceneTree& tree, const engine::SceneLoader& scenes,
                             const std::function<void(ControlViewport&)>& prepare) {
    engine::SceneLoadResult scene = scenes.load(std::string(kMainTreeScene));
    if (!scene) {
        engine::logError(scene.error);
        return nullptr;
    }
    if (!scene.root->classInfo().isA(ControlViewport::staticClassInfo())) {
        engine::logError(std::string(kMainTreeScene) + ": the main tree's root is no ControlViewport");
        return nullptr;
    }
    auto& root = static_cast<ControlViewport&>(*scene.root);
    root.setSceneLoader(&scenes);
    if (prepare) prepare(root);
    tree.root().addChild(std::move(scene.root));
    return &root;
}

}  // namespace game

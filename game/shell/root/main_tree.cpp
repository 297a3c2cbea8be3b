/*
 * Loads the main scene, checks it and only then hands it to the tree. Each failed check logs and
 * returns null before anything is added, so a refused scene leaves the tree as it was. The loader
 * is wired and prepare has run by the time addChild brings the nodes in.
 */
#include "game/shell/root/main_tree.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/scene/scene_loader.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/tree_paths.h"

namespace game {

namespace {

// The places every component finds the others by; without one the game would start and never
// release its input lock. Empty when all stand, else what is missing.
std::string missingFixedPlace(const GameRoot& root) {
    // The part after the last slash, so a path "/root/ControlViewport" asks for the name
    // "ControlViewport".
    const std::string_view rootName = kGameRootPath.substr(kGameRootPath.rfind('/') + 1);
    if (root.name() != rootName)
        return "the main tree's root is named '" + root.name() + "', not '" + std::string(rootName) + "'";
    for (const std::string_view path : {kNavPath, kInputLockPath}) {
        if (!root.getNode(path)) return "the main tree has no node " + std::string(path);
    }
    return {};
}

}  // namespace

GameRoot* addMainTree(engine::SceneTree& tree, const engine::SceneLoader& scenes,
                      const std::function<void(GameRoot&)>& prepare) {
    engine::SceneLoadResult scene = scenes.load(std::string(kMainTreeScene));
    if (!scene) {
        engine::logError(scene.error);
        return nullptr;
    }
    // The static_cast below checks nothing itself, so the class test has to come before it.
    if (!scene.root->classInfo().isA(GameRoot::staticClassInfo())) {
        engine::logError(std::string(kMainTreeScene) + ": the main tree's root is no ControlViewport");
        return nullptr;
    }
    auto& root = static_cast<GameRoot&>(*scene.root);
    if (const std::string missing = missingFixedPlace(root); !missing.empty()) {
        engine::logError(std::string(kMainTreeScene) + ": " + missing);
        return nullptr;
    }
    root.setSceneLoader(&scenes);
    if (prepare) prepare(root);
    // Ownership passes to the tree here; the reference still names the same node, so the caller
    // gets a pointer it must not free.
    tree.root().addChild(std::move(scene.root));
    return &root;
}

}  // namespace game

/*
 * Adds the screen-fitting node under the tree root; a repeated call finds it and changes nothing.
 */
#include "game/shell/root/global_services.h"

#include "game/shell/screen/screen_fit_node.h"

#include "engine/core/scene_tree.h"

namespace game {

void addGlobalServices(engine::SceneTree& tree) {
    engine::Node& root = tree.root();
    if (!root.findChild("controlViewport")) root.addChild<ScreenFitNode>("controlViewport");
}

}  // namespace game

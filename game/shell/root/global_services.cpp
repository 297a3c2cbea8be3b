#include "game/shell/root/global_services.h"

#include "game/shell/screen/screen_fit_node.h"

#include "engine/core/scene_tree.h"

namespace game {

const engine::ClassInfo& SaveStandIn::staticClassInfo() {
    static const engine::ClassInfo info = engine::ClassInfo::make<SaveStandIn, engine::Node>(
        "SaveStandIn", [](engine::ClassInfo& c) { c.bind("save_game", &SaveStandIn::save_game); });
    return info;
}

void addGlobalServices(engine::SceneTree& tree) {
    engine::Node& root = tree.root();
    if (!root.findChild("Save")) root.addChild<SaveStandIn>("Save");
    if (!root.findChild("controlViewport")) root.addChild<ScreenFitNode>("controlViewport");
}

}  // namespace game

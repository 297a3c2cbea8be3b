/*
 * Adds two plain nodes under the tree root and exposes their methods and properties by name, so
 * callers can reach them by path and string without knowing the classes.
 */
#include "game/shell/global_services.h"

#include "engine/core/scene_tree.h"

namespace game {

const engine::ClassInfo& SaveStandIn::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<SaveStandIn, engine::Node>("SaveStandIn", [](engine::ClassInfo& c) {
            c.bind("save_game", &SaveStandIn::save_game);
        });
    return info;
}

const engine::ClassInfo& ScreenFitStandIn::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<ScreenFitStandIn, engine::Node>("ScreenFitStandIn", [](engine::ClassInfo& c) {
            // The three offset properties share one vector: after offsetX is set to 5, offsetXY
            // reads 5 in its x.
            c.property("offsetX", &ScreenFitStandIn::offsetX, &ScreenFitStandIn::setOffsetX);
            c.property("offsetY", &ScreenFitStandIn::offsetY, &ScreenFitStandIn::setOffsetY);
            c.property("offsetXY", &ScreenFitStandIn::offsetXY, &ScreenFitStandIn::setOffsetXY);
            c.property("cropped", &ScreenFitStandIn::cropped, &ScreenFitStandIn::setCropped);
            c.bind("checkSize", &ScreenFitStandIn::checkSize);
        });
    return info;
}

void addGlobalServices(engine::SceneTree& tree) {
    engine::Node& root = tree.root();
    // A node already standing under the name is kept, so a second call adds nothing.
    if (!root.findChild("Save")) root.addChild<SaveStandIn>("Save");
    if (!root.findChild("controlViewport")) root.addChild<ScreenFitStandIn>("controlViewport");
}

}  // namespace game

// Every hotspot's stand point lies on its room's floor: the hero walks there before the step and stays
// there after it (a close-up closed, the inventory opened and shut), so a point off the floor would
// leave him standing in the air or in a wall.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/nav/nav_polygon.h"
#include "engine/nav/nav_region.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/type_registry.h"
#include "game/interaction/hotspot.h"
#include "game/register_types.h"
#include "game/rooms/kit/room_script.h"

namespace {

// Where a node stands in its room's canvas units: the positions from it up to the room node.
engine::Vec2 inRoom(const engine::Node& node) {
    engine::Vec2 at{};
    for (const engine::Node* n = &node; n && n->parent(); n = n->parent())
        if (const auto* placed = dynamic_cast<const engine::Node2D*>(n)) at = at + placed->position();
    return at;
}

TEST(StandPoints, EveryHotspotOfEveryRoomIsReachedOnTheFloor) {
    engine::TypeRegistry types;
    engine::registerEngineTypes(types);
    game::registerGameTypes(types);
    const std::filesystem::path assets = VIMBLE_ASSETS;
    const engine::SceneLoader loader(types, assets);
    int rooms = 0;
    for (const auto& entry : std::filesystem::directory_iterator(assets / "Scenes" / "BGimg")) {
        if (entry.path().extension() != ".json") continue;
        const std::string relative = std::filesystem::relative(entry.path(), assets).generic_string();
        const engine::SceneLoadResult scene = loader.load(relative);
        ASSERT_TRUE(scene) << scene.error;
        const auto* region = dynamic_cast<const engine::nav::NavRegion*>(scene.root.get());
        if (!region) continue;  // the start screen has no floor
        const engine::nav::NavPolygonResult floor = region->polygon();
        ASSERT_TRUE(floor.ok()) << relative << ": " << floor.error;
        const auto* script = scene.root->getNodeAs<game::RoomScript>("BG_" + scene.root->name().substr(4));
        if (script && !script->heroWalksOnFloor()) continue;  // the hero is placed, never walked there
        ++rooms;
        std::function<void(const engine::Node&)> walk = [&](const engine::Node& n) {
            if (const auto* spot = dynamic_cast<const game::ItemTouch*>(&n))
                if (const auto* stand = spot->getNode("movepos")) {
                    const engine::Vec2 at = inRoom(*stand);
                    const engine::Vec2 nearest = floor.polygon->nearestPoint(at);
                    EXPECT_LE(nearest.distanceTo(at), 1.0)
                        << scene.root->name() << ": " << spot->name() << " stands at (" << at.x << ", "
                        << at.y << "), off the floor";
                }
            n.forEachChild(walk);
        };
        walk(*scene.root);
    }
    EXPECT_GE(rooms, 6) << "the tutorial and the castle rooms at least";
}

}  // namespace

// Every scene file of the game builds with the engine's and the game's node classes.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/nav/nav_polygon_json.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/type_registry.h"
#include "game/register_types.h"

namespace {

TEST(GameScenes, EverySceneUnderScenesLoads) {
    engine::TypeRegistry types;
    engine::registerEngineTypes(types);
    game::registerGameTypes(types);
    const std::filesystem::path assets = VIMBLE_ASSETS;
    const engine::SceneLoader loader(types, assets);
    int scenes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / "Scenes")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const std::string relative = std::filesystem::relative(entry.path(), assets).generic_string();
        // The walkable areas rooms swap in are polygon files, not scenes.
        if (relative.starts_with("Scenes/NavPoly/")) {
            const engine::nav::NavPolygonResult polygon = engine::nav::loadNavPolygonFile(entry.path());
            EXPECT_TRUE(polygon.ok()) << polygon.error;
            continue;
        }
        const engine::SceneLoadResult scene = loader.load(relative);
        EXPECT_TRUE(scene) << scene.error;
        ++scenes;
    }
    EXPECT_GE(scenes, 2) << "the main tree and the start screen at least";
}

}  // namespace

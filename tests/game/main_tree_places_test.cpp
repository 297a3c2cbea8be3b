// A main tree that lacks a place the game finds by path (the root's name, nav, the lock) is refused at
// start with a line naming it, instead of starting with input locked for good.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/scene_tree.h"
#include "engine/scene/scene_loader.h"
#include "game/register_types.h"
#include "game/shell/root/main_tree.h"

namespace {

namespace fs = std::filesystem;

TEST(MainTreePlaces, AMissingFixedPlaceIsAStartErrorNamingIt) {
    struct Case {
        const char* scene;
        const char* error;  // empty: the tree stands
    } cases[] = {
        {R"({"name": "Renamed", "type": "ControlViewport"})",
         "the main tree's root is named 'Renamed', not 'ControlViewport'"},
        {R"({"name": "ControlViewport", "type": "ControlViewport"})", "the main tree has no node nav"},
        {R"({"name": "ControlViewport", "type": "ControlViewport",
             "children": [{"name": "nav", "type": "WalkController"}]})",
         "the main tree has no node nav/CutStop"},
        {R"({"name": "ControlViewport", "type": "ControlViewport",
             "children": [{"name": "nav", "type": "WalkController",
                           "children": [{"name": "CutStop", "type": "CutStop"}]}]})",
         ""},
    };
    const fs::path assets = fs::temp_directory_path() / ("vimble-main-tree-" + std::to_string(::getpid()));
    fs::create_directories(assets / "Scenes");
    engine::TypeRegistry types;
    engine::registerEngineTypes(types);
    game::registerGameTypes(types);
    const engine::SceneLoader loader(types, assets);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        std::ofstream(assets / "Scenes/GeneralSave.json") << c.scene;
        engine::SceneTree tree;
        testing::internal::CaptureStderr();
        const auto* root = game::addMainTree(tree, loader);
        const std::string log = testing::internal::GetCapturedStderr();
        if (*c.error == '\0') {
            EXPECT_NE(root, nullptr) << log;
            continue;
        }
        EXPECT_EQ(root, nullptr);
        EXPECT_NE(log.find(c.error), std::string::npos) << log;
    }
    fs::remove_all(assets);
}

}  // namespace

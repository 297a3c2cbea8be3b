// The item-use table finds a hotspot by its UniqueID alone, so an id must name one hotspot in the whole
// game: a room that reused another room's ids would take that room's item reactions.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/scene_loader.h"
#include "engine/scene/type_registry.h"
#include "game/interaction/hotspot.h"
#include "game/register_types.h"
#include "game/rooms/kit/room_stand_in.h"

namespace {

// Every hotspot of every room scene, by id: "scene: hotspot" for each. A room that stands in until it
// is painted has only its way back, under one id for all of them, and no item reaches it.
std::map<int, std::vector<std::string>> hotspotsById() {
    engine::TypeRegistry types;
    engine::registerEngineTypes(types);
    game::registerGameTypes(types);
    const std::filesystem::path assets = VIMBLE_ASSETS;
    const engine::SceneLoader loader(types, assets);
    std::map<int, std::vector<std::string>> byId;
    for (const auto& entry : std::filesystem::directory_iterator(assets / "Scenes" / "BGimg")) {
        if (entry.path().extension() != ".json") continue;
        const std::string relative = std::filesystem::relative(entry.path(), assets).generic_string();
        const engine::SceneLoadResult scene = loader.load(relative);
        if (!scene) {
            ADD_FAILURE() << scene.error;
            continue;
        }
        bool standIn = false;
        std::vector<const game::HotspotBase*> spots;
        std::function<void(engine::Node&)> walk = [&](engine::Node& n) {
            if (dynamic_cast<const game::RoomStandIn*>(&n)) standIn = true;
            if (const auto* spot = dynamic_cast<const game::HotspotBase*>(&n)) spots.push_back(spot);
            n.forEachChild(walk);
        };
        walk(*scene.root);
        if (standIn) continue;
        for (const auto* spot : spots)
            byId[spot->uniqueId].push_back(entry.path().stem().string() + ": " + spot->name());
    }
    return byId;
}

TEST(HotspotIds, EachIdNamesOneHotspotInTheWholeGame) {
    const auto byId = hotspotsById();
    ASSERT_FALSE(byId.empty());
    for (const auto& [id, spots] : byId) {
        std::string all;
        for (const auto& spot : spots) all += " " + spot;
        EXPECT_EQ(spots.size(), 1u) << "id " << id << " is given to" << all;
    }
}

}  // namespace

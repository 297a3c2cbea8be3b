// What one part of the game names, another must hold: the codes the rooms' hotspots and animation
// tracks send are admitted by the room's story, the item-use table's hotspots stand in a room, and every
// scene, picture and sound named in a scene file or in the game's own tables is there.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/animation.h"
#include "engine/resources/asset_path.h"
#include "game/shell/state/item_tables.h"
#include "room_kit.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = VIMBLE_ASSETS;
const fs::path kSource = fs::path(VIMBLE_ASSETS).parent_path();

bool isActionCode(long long code) {
    return code >= 4000 && code <= 5999;
}

class GameRooms : public roomkit::RoomKit {
  protected:
    GameRooms() : RoomKit({1600, 739}, /*testHall*/ false) {}
};

// Every code a room's hotspots (their five story numbers) or its animations' calls of clickControl can
// send is one its story admits, else the tap or the track ends in a step that never ends.
TEST_F(GameRooms, EveryCodeAHotspotOrTrackSendsIsAdmittedByItsRoom) {
    std::vector<std::string> unadmitted;
    int roomsChecked = 0;
    for (const std::string_view name : game::roomArray) {
        const std::string room(name);
        root().set("BGimgNR", "Nav50");
        root().loadRoom(room);
        clock().run(0.1);
        engine::Node* roomNode = root().getNode("nav/" + room);
        auto* script = roomNode && roomNode->firstChild()
                           ? dynamic_cast<game::RoomFrame*>(roomNode->firstChild())
                           : nullptr;
        if (!script) continue;  // a room not built yet stands in
        ++roomsChecked;
        const auto check = [&](long long code, const std::string& where) {
            if (isActionCode(code) && !script->admits(code))
                unadmitted.push_back(room + ": " + where + " sends " + std::to_string(code));
        };
        std::function<void(engine::Node&)> visit = [&](engine::Node& node) {
            if (dynamic_cast<game::HotspotBase*>(&node)) {
                for (int i = 1; i <= 5; ++i) {
                    const engine::Variant story = node.get("Story_" + std::to_string(i));
                    if (story.isNumber()) check(story.toInt(), "hotspot " + node.name());
                }
            }
            if (auto* player = dynamic_cast<engine::AnimationPlayer*>(&node)) {
                for (const std::string& animation : player->animationNames())
                    for (const engine::AnimationTrack& track : player->animation(animation)->tracks)
                        for (const engine::MethodKey& call : track.calls)
                            if (call.method == "clickControl" && !call.args.empty() &&
                                call.args[0].isNumber())
                                check(call.args[0].toInt(), "animation " + node.name() + "/" + animation);
            }
            for (std::size_t i = 0; i < node.childCount(); ++i) visit(*node.child(i));
        };
        visit(*roomNode);
    }
    EXPECT_GT(roomsChecked, 5);
    EXPECT_EQ(unadmitted, std::vector<std::string>{});
}

// The UniqueIDs of the hotspots of every room scene.
std::set<long long> hotspotIdsOfTheRooms() {
    std::set<long long> ids;
    std::function<void(const nlohmann::json&)> visit = [&](const nlohmann::json& node) {
        if (node.is_object()) {
            if (const auto props = node.find("props"); props != node.end() && props->is_object())
                if (const auto id = props->find("UniqueID"); id != props->end() && id->is_number_integer())
                    ids.insert(id->get<long long>());
            for (const auto& [key, value] : node.items()) visit(value);
        } else if (node.is_array()) {
            for (const auto& value : node) visit(value);
        }
    };
    for (const auto& entry : fs::directory_iterator(kAssets / "Scenes" / "BGimg")) {
        std::ifstream in(entry.path());
        visit(nlohmann::json::parse(in, nullptr, /*exceptions*/ false));
    }
    return ids;
}

// Hotspots of the city rooms whose scenes are not built yet; each room takes its own off as it lands.
const std::set<long long> kHotspotsOfRoomsNotBuilt{};

TEST(CrossReference, EveryItemUseRowNamesAHotspotThatStandsInARoom) {
    const std::set<long long> ids = hotspotIdsOfTheRooms();
    ASSERT_FALSE(ids.empty());
    std::set<std::string> missing;
    for (const game::ItemUseEntry& entry : game::itemUseEntries())
        if (!ids.count(entry.hotspotId) && !kHotspotsOfRoomsNotBuilt.count(entry.hotspotId))
            missing.insert("item " + std::to_string(entry.item) + " on hotspot " +
                           std::to_string(entry.hotspotId));
    EXPECT_EQ(missing, std::set<std::string>{});
}

// A path as the game names it: a picture ending in .png may be served by its SVG, a .wav by its .ogg.
bool assetExists(const std::string& path) {
    if (path.ends_with(".wav") || path.ends_with(".ogg"))
        return engine::resolveSoundFile(kAssets, path).has_value();
    const auto file = engine::resolveAssetPath(kAssets, path);
    if (!file) return false;
    if (fs::is_regular_file(*file)) return true;
    return path.ends_with(".png") && fs::is_regular_file(fs::path(*file).replace_extension(".svg"));
}

// Named but not there yet, each with why; take a path off once its file lands.
const std::set<std::string> kKnownMissing{
    "Sounds/Demo/missing.ogg",           // the engine's demo scene shows what a missing sound does
    "Sprites/CityPub/cultist_lids.png",  // the pub is being painted
    "Sprites/GameRooms/CityDocks/loveletterDrenchInPerfume_zoomIn.png",  // the perfumed letter's close-up
};

bool namesAnAsset(const std::string& text) {
    if (kKnownMissing.count(text)) return false;
    static const std::regex asset(
        R"(^(Scenes|Sprites|Sounds|Audio|Video)/[^" ]+\.(json|png|svg|ogg|wav|ogv|webm|mp4)$)");
    return std::regex_match(text, asset);
}

TEST(CrossReference, EveryScenePictureAndSoundNamedInAScenesOrTheGamesTablesExists) {
    std::set<std::string> missing;
    // In the scene files: every text value that is an asset path.
    std::function<void(const nlohmann::json&, const std::string&)> visit = [&](const nlohmann::json& node,
                                                                               const std::string& file) {
        if (node.is_string()) {
            const auto text = node.get<std::string>();
            if (namesAnAsset(text) && !assetExists(text)) missing.insert(text + " (" + file + ")");
        } else if (node.is_structured()) {
            for (const auto& value : node) visit(value, file);
        }
    };
    for (const auto& entry : fs::recursive_directory_iterator(kAssets / "Scenes")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        visit(nlohmann::json::parse(in, nullptr, false), fs::relative(entry.path(), kAssets).string());
    }
    // In the game's code: every quoted asset path.
    const std::regex quoted(R"re("((Scenes|Sprites|Sounds|Audio|Video)/[^"]+)")re");
    for (const auto& entry : fs::recursive_directory_iterator(kSource / "game")) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string code = text.str();
        for (auto it = std::sregex_iterator(code.begin(), code.end(), quoted); it != std::sregex_iterator();
             ++it) {
            const std::string path = (*it)[1];
            if (namesAnAsset(path) && !assetExists(path))
                missing.insert(path + " (" + fs::relative(entry.path(), kSource).string() + ")");
        }
    }
    EXPECT_EQ(missing, std::set<std::string>{});
}

}  // namespace

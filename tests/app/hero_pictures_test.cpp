// The hero's walking pictures are asked of the loading worker when a room takes him in, at the two ends
// of the room's depth range, so that his first steps there draw pictures already made; not where he
// is never shown.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/headless_session.h"
#include "backends/posix/posix_storage.h"
#include "game/shell/hero/hero.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/tree_paths.h"

namespace {

TEST(HeroPictures, ARoomEntryAsksForTheWalkAtBothEndsOfItsDepthRange) {
    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("vimble-hero-pictures-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    posix::PosixStorage storage{posix::PosixStorage::Durability::Cached};
    // The folder goes after the session, whose autosaves may still be on their way.
    struct FolderGone {
        std::filesystem::path folder;
        ~FolderGone() {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    } gone{dataDir};
    app::SessionOptions options;
    options.assets = VIMBLE_ASSETS;
    options.dataDir = dataDir;
    options.storage = &storage;
    app::HeadlessSession session(options);
    std::string error;
    ASSERT_TRUE(session.start(error)) << error;
    std::vector<std::pair<std::string, double>> asked;
    session.tree().services().warmImage = [&asked](const std::string& path, double scale) {
        asked.emplace_back(path, scale);
    };
    const auto askedAt = [&](const std::string& path, double scale) {
        return std::any_of(asked.begin(), asked.end(), [&](const auto& a) {
            return a.first == path && std::abs(a.second - scale) < 1e-9;
        });
    };

    for (const char* room : {"Nav_CastleHallway", "Nav_CastleStudy"}) {
        asked.clear();
        session.root()->loadRoom(room);
        const auto* hero = session.root()->getNodeAs<game::Hero>(std::string(game::kMainCharPath));
        ASSERT_NE(hero, nullptr);
        for (int frame = 1; frame <= 8; ++frame) {
            const std::string legs = "Sprites/Player/legs_side_walk_" + std::to_string(frame) + ".png";
            EXPECT_TRUE(askedAt(legs, hero->minDepth)) << room << ": " << legs;
            EXPECT_TRUE(askedAt(legs, hero->maxDepth)) << room << ": " << legs;
        }
        EXPECT_TRUE(askedAt("Sprites/Player/cape_side.png", hero->minDepth)) << room;
    }
    // The start screen never shows him: a first launch spends neither the worker nor memory on him.
    asked.clear();
    session.root()->loadRoom("Nav50");
    EXPECT_TRUE(std::none_of(asked.begin(), asked.end(),
                             [](const auto& a) { return a.first.starts_with("Sprites/Player/"); }))
        << asked.size() << " pictures asked for, the first " << (asked.empty() ? "" : asked.front().first);
    session.tree().services().warmImage = nullptr;
}

}  // namespace

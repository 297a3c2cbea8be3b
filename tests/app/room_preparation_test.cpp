// The fade to another room has that room's pictures drawn ahead, once each; no room, nothing.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/headless_session.h"
#include "backends/posix/posix_storage.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/screen_fader.h"
#include "game/shell/root/tree_paths.h"

namespace {

TEST(RoomPreparation, TheFadeToARoomDrawsItsPicturesAhead) {
    const auto dataDir =
        std::filesystem::temp_directory_path() / ("vimble-room-preparation-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    posix::PosixStorage storage(posix::PosixStorage::Durability::Cached);
    app::SessionOptions options;
    options.assets = VIMBLE_ASSETS;
    options.dataDir = dataDir;
    options.storage = &storage;
    app::HeadlessSession session(options);
    std::string error;
    ASSERT_TRUE(session.start(error)) << error;
    std::vector<std::string> prepared;
    session.tree().services().prepareImage = [&](const std::string& path) { prepared.push_back(path); };

    auto* fader = session.root()->getNodeAs<game::ScreenFader>(std::string(game::kFadePath));
    ASSERT_NE(fader, nullptr);
    fader->fadeIN("Nav_CastleStudy");
    EXPECT_NE(std::find(prepared.begin(), prepared.end(), "Sprites/CastleStudy/background.png"),
              prepared.end());
    EXPECT_EQ(std::count(prepared.begin(), prepared.end(), "Sprites/CastleStudy/light_pool.png"), 1);

    prepared.clear();
    session.root()->prepareRoom("../../etc/passwd");
    session.root()->prepareRoom("Nav_NoSuchRoom");
    EXPECT_TRUE(prepared.empty());
    std::filesystem::remove_all(dataDir);
}

}  // namespace

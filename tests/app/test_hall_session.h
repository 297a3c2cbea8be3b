#pragma once
// A headless game session in the test hall, for tests that drive the real main tree: the game's own
// assets with the test hall in the first room's place, its own save folder, and a sound recorder.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

#include "app/headless_session.h"
#include "backends/headless/headless_runner.h"
#include "backends/headless/recording_audio.h"
#include "backends/posix/posix_storage.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/input_lock.h"

namespace apptest {

class TestHallSession : public ::testing::Test {
  protected:
    // Set by a test before SetUp runs, for the other window shapes and the mobile form.
    engine::Vec2 windowSize{1600, 739};
    bool mobileForm = false;

    void SetUp() override { startIn("Nav_Tutorial"); }
    void TearDown() override {
        session.reset();
        std::filesystem::remove_all(dataDir);
    }
    void startIn(const std::string& room) {
        session.reset();
        dataDir = std::filesystem::temp_directory_path() /
                  ("vimble-app-test-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir);
        app::SessionOptions options;
        options.assets = VIMBLE_ASSETS;
        options.testAssets = std::filesystem::path(VIMBLE_TEST_DATA) / "test_hall";
        options.dataDir = dataDir;
        options.storage = &storage;
        options.windowSize = windowSize;
        options.mobile = mobileForm;
        session = std::make_unique<app::HeadlessSession>(options);
        std::string error;
        ASSERT_TRUE(session->start(error)) << error;
        session->tree().services().audio = &sounds;
        root().loadRoom(room);
        clock().runUntil([&] { return !lock().isVisible(); }, 5.0);
    }
    game::GameRoot& root() { return *session->root(); }
    headless::HeadlessRunner& clock() { return session->runner(); }
    game::InputLock& lock() { return *root().getNodeAs<game::InputLock>("nav/CutStop"); }
    bool played(const std::string& path) const {
        for (const auto& p : sounds.plays())
            if (p.path == path) return true;
        return false;
    }

    std::filesystem::path dataDir;
    posix::PosixStorage storage;
    headless::RecordingAudio sounds{VIMBLE_ASSETS, [this] { return session ? session->tree().time() : 0.0; }};
    std::unique_ptr<app::HeadlessSession> session;
};

}  // namespace apptest

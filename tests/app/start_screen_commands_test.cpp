// The play-script commands of the start screen fail clearly where a player could not do what they say.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "app/game_session.h"
#include "app/play_script.h"
#include "backends/posix/posix_storage.h"

namespace {

struct Case {
    const char* script;
    const char* failure;  // a part of the failure text
};

class StartScreenCommands : public ::testing::TestWithParam<Case> {
  protected:
    void TearDown() override { std::filesystem::remove_all(dataDir); }

    app::PlayResult play(const std::string& text) {
        dataDir = std::filesystem::temp_directory_path() /
                  ("vimble-start-commands-" + std::to_string(::getpid()) + "-" +
                   std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir);
        app::SessionOptions options;
        options.assets = VIMBLE_ASSETS;
        options.dataDir = dataDir;
        options.storage = &storage;
        return app::runPlayScript(options, app::parsePlayScript(text), "test.play", false);
    }

    std::filesystem::path dataDir;
    posix::PosixStorage storage;
};

TEST_P(StartScreenCommands, FailWithTheirReason) {
    const app::PlayResult result = play(GetParam().script);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.failure.find(GetParam().failure), std::string::npos) << result.failure;
}

INSTANTIATE_TEST_SUITE_P(Cases, StartScreenCommands,
                         ::testing::Values(
                             // the menu is closed until it has faded in
                             Case{"tap-button NewGame\n", "the button 'NewGame' is disabled"},
                             Case{"tap-button NoSuchButton\n", "no button 'NoSuchButton' is shown"},
                             // a first launch keeps the menu closed under the language panel
                             Case{"continue\n", "the main menu never became usable"},
                             // a fresh installation has no room to continue in: Play starts a new game
                             Case{"tap-button BackSubtitlesButton\ncontinue\n", "offers no room to continue"},
                             // the start screen has no exits; the docks lead only back to the market
                             Case{"goto Nav_CityPub\n", "no exit of Nav50 leads to Nav_CityPub"},
                             Case{"jump Nav_CityDocks\nwait-unlocked 10\ngoto Nav_CityPub\n",
                                  "no exit of Nav_CityDocks leads to Nav_CityPub"}));

}  // namespace

// A run that ends while a sound still plays takes its tree down before the sound device.

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "app/game_session.h"
#include "backends/sdl/screenshot_run.h"
#include "engine/media/audio_player.h"

namespace {

TEST(Teardown, AScreenshotRunEndsCleanlyWhileASoundPlays) {
    const auto picture = std::filesystem::temp_directory_path() / "vimble-teardown-test.png";
    sdl::ScreenshotOptions shot;
    shot.output = picture.string();
    shot.width = 64;
    shot.height = 32;
    shot.afterSeconds = 0.1;
    shot.assetDir = VIMBLE_TEST_DATA;  // the half-second sound is still playing at the end
    app::SessionOptions session;
    session.assets = VIMBLE_TEST_DATA;
    bool played = false;
    const auto begin = [&](app::GameSession& s, std::string&) {
        auto bell = std::make_unique<engine::AudioPlayer>("Bell");
        bell->setStream("sounds/half_second.ogg");
        auto& player = static_cast<engine::AudioPlayer&>(s.tree().root().addChild(std::move(bell)));
        player.play();
        played = player.isPlaying();
        return true;
    };
    EXPECT_EQ(sdl::runScreenshot(shot, [&] { return std::make_unique<app::GameSession>(session, begin); }),
              0);
    EXPECT_TRUE(played);
    std::filesystem::remove(picture);
}

}  // namespace

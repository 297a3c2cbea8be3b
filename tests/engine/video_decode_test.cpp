// A real clip through FFmpeg: a one-second, ten-frame test picture made for this test.

#include <gtest/gtest.h>

#include "backends/sdl/ffmpeg_library.h"
#include "backends/sdl/ffmpeg_video.h"

TEST(FfmpegVideo, DecodesARealClipInStepWithTheClockAndEnds) {
    sdl::FfmpegVideoSystem video(VIMBLE_TEST_DATA);
    auto clip = video.open("video/clip.webm");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->duration(), 1.0, 0.15);
    int changes = 0;
    double played = 0.0;
    while (!clip->isFinished() && played < 3.0) {
        if (clip->advance(0.05)) ++changes;
        played += 0.05;
    }
    EXPECT_TRUE(clip->isFinished());
    EXPECT_NEAR(played, 1.0, 0.2) << "the clip ends when its time is up";
    EXPECT_GE(changes, 8) << "ten frames in a second, most of them shown";
    EXPECT_EQ(clip->frame().width, 96);
    EXPECT_EQ(clip->frame().height, 64);
}

TEST(FfmpegVideo, ALibraryThatCannotBeOpenedIsNamedAndNothingIsHalfOpened) {
    std::string error;
    ASSERT_NE(sdl::FfmpegLibrary::open(error), nullptr) << error;  // the versions the game was built with
    const std::vector<std::string> missing = {"libvimble-no-such-codec.so.1"};
    EXPECT_EQ(sdl::FfmpegLibrary::open(missing, error), nullptr);
    EXPECT_NE(error.find("libvimble-no-such-codec.so.1"), std::string::npos) << error;
    // A library that opens but lacks the entry points (the C library itself) is refused too.
    const std::vector<std::string> wrong = {"libc.so.6"};
    EXPECT_EQ(sdl::FfmpegLibrary::open(wrong, error), nullptr);
    EXPECT_NE(error.find("avformat_open_input"), std::string::npos) << error;
}

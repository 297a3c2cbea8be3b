// A real clip through FFmpeg: a one-second, ten-frame test picture made for this test.

#include <gtest/gtest.h>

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

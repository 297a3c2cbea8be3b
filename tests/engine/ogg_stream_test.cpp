// Long sounds streamed piece by piece, without a sound device: what the mixer would be handed.
#ifdef VIMBLE_HAVE_SDL

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "backends/sdl/ogg_stream.h"

namespace {

const std::filesystem::path kHalfSecond = std::filesystem::path(VIMBLE_TEST_DATA) / "sounds/half_second.ogg";
// The device's usual form: stereo 16-bit at 44.1 kHz, 4 bytes a frame (the file is mono at 22.05 kHz).
constexpr sdl::OutputFormat kDevice{44100, AUDIO_S16SYS, 2};
constexpr double kBytesASecond = 44100.0 * 4;
constexpr int kPass = 4096;  // one pass of the mixer

struct Heard {
    int bytes = 0;       // until the stream said it ended
    bool sound = false;  // some sample was not silent
};

// Plays `stream` pass by pass for at most `seconds`.
Heard play(sdl::OggStream& stream, double seconds) {
    Heard heard;
    std::vector<Uint8> pass(kPass);
    while (!stream.ended() && heard.bytes < seconds * kBytesASecond) {
        stream.fill(pass.data(), kPass);
        heard.sound = heard.sound || std::ranges::any_of(pass, [](Uint8 b) { return b != 0; });
        if (!stream.ended()) heard.bytes += kPass;
    }
    return heard;
}

TEST(OggStream, PlaysForItsLengthFromWhereItStarts) {
    struct Case {
        double from;
        double expectedSeconds;
    };
    for (const Case c : {Case{0.0, 0.5}, Case{0.25, 0.25}}) {
        std::string error;
        auto stream = sdl::OggStream::open(kHalfSecond, kDevice, false, c.from, error);
        ASSERT_TRUE(stream) << error;
        const Heard heard = play(*stream, 5.0);
        EXPECT_TRUE(stream->ended()) << "from " << c.from;
        EXPECT_TRUE(heard.sound);
        // Within a pass of the length.
        EXPECT_NEAR(heard.bytes / kBytesASecond, c.expectedSeconds, double(kPass) / kBytesASecond + 0.01)
            << "from " << c.from;
        // After its end only silence follows.
        std::vector<Uint8> pass(kPass, 0x55);
        stream->fill(pass.data(), kPass);
        EXPECT_TRUE(std::ranges::all_of(pass, [](Uint8 b) { return b == 0; }));
    }
}

TEST(OggStream, ALoopGoesOnFromTheStart) {
    std::string error;
    auto stream = sdl::OggStream::open(kHalfSecond, kDevice, true, 0.4, error);
    ASSERT_TRUE(stream) << error;
    const Heard heard = play(*stream, 3.0);
    EXPECT_FALSE(stream->ended());
    EXPECT_GE(heard.bytes, 3.0 * kBytesASecond);
    // The last second still holds sound: the loop went round.
    std::vector<Uint8> second(static_cast<std::size_t>(kBytesASecond));
    stream->fill(second.data(), static_cast<int>(second.size()));
    EXPECT_TRUE(std::ranges::any_of(second, [](Uint8 b) { return b != 0; }));
}

TEST(OggStream, WhatCannotBeStreamedSaysWhyAndAStartPastTheEndIsNoFault) {
    for (const char* notOgg : {"scenes/bad_handler.json", "sounds/none.ogg"}) {
        std::string error;
        EXPECT_FALSE(
            sdl::OggStream::open(std::filesystem::path(VIMBLE_TEST_DATA) / notOgg, kDevice, false, 0, error));
        EXPECT_FALSE(error.empty()) << notOgg;
    }
    std::string error;
    EXPECT_FALSE(sdl::OggStream::open(kHalfSecond, kDevice, true, 0.6, error));
    EXPECT_TRUE(error.empty()) << error;
}

}  // namespace

#endif

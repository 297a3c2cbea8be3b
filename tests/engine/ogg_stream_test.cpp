// Long sounds streamed piece by piece: without a sound device, what the mixer would be handed; on
// SDL's silent device, the handles of streamed sounds.
#ifdef VIMBLE_HAVE_SDL

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "backends/sdl/ogg_stream.h"
#include "backends/sdl/sdl_mixer_audio.h"
#include "backends/sdl/sdl_session.h"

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

// `noise_long.ogg` is 3.5 s of noise in more bytes than a short effect has: it streams.
TEST(StreamedSound, PlaysStopsAndEndsLikeAWholeOne) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    sdl::SdlSession session(0);
    sdl::SdlMixerAudio audio(VIMBLE_TEST_DATA);
    if (!audio.ok()) GTEST_SKIP() << "no silent sound device";
    const engine::SoundHandle loop = audio.play("sounds/noise_long.ogg", -6, true, 0, false);
    ASSERT_NE(loop, 0u);
    EXPECT_TRUE(audio.isPlaying(loop));
    audio.setVolume(loop, -20);

    // Started just before its end without a loop: it ends by itself, and only it.
    const engine::SoundHandle tail = audio.play("sounds/noise_long.ogg", 0, false, 3.4, false);
    ASSERT_NE(tail, 0u);
    EXPECT_TRUE(audio.isPlaying(tail));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (audio.isPlaying(tail) && std::chrono::steady_clock::now() < deadline) {
        audio.afterFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(audio.isPlaying(tail));
    audio.afterFrame();
    audio.stop(tail);  // after its end: touches nothing else
    EXPECT_TRUE(audio.isPlaying(loop));
    EXPECT_GT(audio.position(loop), 0.0);

    audio.stop(loop);
    EXPECT_FALSE(audio.isPlaying(loop));
    EXPECT_EQ(audio.play("sounds/noise_long.ogg", 0, true, 9.0, false), 0u);  // past its end
}

}  // namespace

#endif

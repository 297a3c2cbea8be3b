// Long sounds decoded ahead on the loading worker, without a sound device: a stand-in decoder that
// waits at a gate shows what happens to a play that comes before its sound is ready.
#ifdef VIMBLE_HAVE_SDL

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "backends/sdl/sound_decode_ahead.h"

using namespace std::chrono_literals;
using sdl::SoundDecodeAhead;

namespace {

// Files named "long…" count as long; "bad…" cannot be decoded. Long decodes wait for `open()`.
class StandInDecoder {
  public:
    SoundDecodeAhead::Decoded operator()(const std::filesystem::path& file) {
        std::unique_lock lock(mutex_);
        ++decodes_[file.string()];
        if (isLong(file)) opened_.wait(lock, [&] { return open_; });
        if (file.filename().string().starts_with("bad")) return {nullptr, "not a sound"};
        return {std::make_shared<Mix_Chunk>(), {}};
    }
    static bool isLong(const std::filesystem::path& file) {
        const std::string name = file.filename().string();
        return name.starts_with("long") || name.starts_with("bad");
    }
    void open() {
        {
            const std::lock_guard lock(mutex_);
            open_ = true;
        }
        opened_.notify_all();
    }
    int decodes(const std::string& file) {
        const std::lock_guard lock(mutex_);
        return decodes_[file];
    }

  private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
    std::map<std::string, int> decodes_;
};

struct Started {
    engine::SoundHandle play;
    Mix_Chunk* chunk;
};

class SoundDecodeAheadTest : public testing::Test {
  protected:
    SoundDecodeAheadTest()
        : sounds([this](const std::filesystem::path& f) { return decoder(f); }, StandInDecoder::isLong) {
        sounds.useWorker(&worker);
    }
    ~SoundDecodeAheadTest() override {
        decoder.open();  // a decode still waiting at the gate must not hold the worker's end
        sounds.useWorker(nullptr);
    }
    // Hands on ready plays until `count` have started or two seconds have passed.
    std::vector<Started> startUntil(std::size_t count) {
        std::vector<Started> started;
        const auto deadline = std::chrono::steady_clock::now() + 2s;
        while (started.size() < count && std::chrono::steady_clock::now() < deadline) {
            sounds.startReady([&](engine::SoundHandle h, Mix_Chunk* c) { started.push_back({h, c}); });
            std::this_thread::sleep_for(1ms);
        }
        return started;
    }
    std::size_t startNow() {
        std::size_t n = 0;
        sounds.startReady([&](engine::SoundHandle, Mix_Chunk*) { ++n; });
        return n;
    }

    StandInDecoder decoder;
    engine::ResourceQueue worker{nullptr};
    SoundDecodeAhead sounds;
};

TEST_F(SoundDecodeAheadTest, APlayBeforeItsSoundIsReadyStartsOnceWhenItIs) {
    sounds.prepare("long_wind.ogg");
    sounds.prepare("long_wind.ogg");  // asked twice, queued once
    const SoundDecodeAhead::Lookup early = sounds.find("long_wind.ogg");
    ASSERT_TRUE(early.decoding);
    sounds.wait(7, "long_wind.ogg");
    EXPECT_EQ(startNow(), 0u) << "started before its sound was decoded";
    EXPECT_TRUE(sounds.isWaiting(7));

    decoder.open();
    const std::vector<Started> started = startUntil(1);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].play, 7u);
    EXPECT_NE(started[0].chunk, nullptr);
    EXPECT_FALSE(sounds.isWaiting(7));
    EXPECT_EQ(startNow(), 0u) << "started a second time";

    // Played again later: at hand at once, from the one decode.
    EXPECT_EQ(sounds.find("long_wind.ogg").chunk, started[0].chunk);
    EXPECT_EQ(decoder.decodes("long_wind.ogg"), 1);
}

TEST_F(SoundDecodeAheadTest, TwoPlaysWaitingForOneSoundShareItsOneDecode) {
    // Not asked ahead: the first play sends it to the worker.
    ASSERT_TRUE(sounds.find("long_gulls.ogg").decoding);
    sounds.wait(1, "long_gulls.ogg");
    ASSERT_TRUE(sounds.find("long_gulls.ogg").decoding);
    sounds.wait(2, "long_gulls.ogg");
    sounds.wait(3, "long_gulls.ogg");
    sounds.forget(3);  // stopped while it waited: never heard
    decoder.open();
    const std::vector<Started> started = startUntil(2);
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(startNow(), 0u);
    EXPECT_EQ(started[0].play, 1u);
    EXPECT_EQ(started[1].play, 2u);
    EXPECT_EQ(started[0].chunk, started[1].chunk);
    EXPECT_EQ(decoder.decodes("long_gulls.ogg"), 1);
}

TEST_F(SoundDecodeAheadTest, ASoundThatCannotBeDecodedEndsItsPlayAndIsNotTriedAgain) {
    sounds.prepare("bad_noise.ogg");
    sounds.wait(4, "bad_noise.ogg");
    decoder.open();
    const std::vector<Started> ended = startUntil(1);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].play, 4u);
    EXPECT_EQ(ended[0].chunk, nullptr);
    const SoundDecodeAhead::Lookup again = sounds.find("bad_noise.ogg");
    EXPECT_EQ(again.chunk, nullptr);
    EXPECT_FALSE(again.decoding);
    EXPECT_EQ(decoder.decodes("bad_noise.ogg"), 1);
}

TEST_F(SoundDecodeAheadTest, ShortEffectsAreDecodedWhereTheyPlay) {
    sounds.prepare("knock.ogg");  // short: nothing for the worker
    EXPECT_EQ(decoder.decodes("knock.ogg"), 0);
    const SoundDecodeAhead::Lookup first = sounds.find("knock.ogg");
    EXPECT_FALSE(first.decoding);
    EXPECT_NE(first.chunk, nullptr);
    EXPECT_EQ(sounds.find("knock.ogg").chunk, first.chunk);
    EXPECT_EQ(decoder.decodes("knock.ogg"), 1);
}

TEST_F(SoundDecodeAheadTest, WithoutTheWorkerAWaitingPlayIsDecodedWhereItPlays) {
    sounds.prepare("long_waltz.ogg");
    sounds.wait(9, "long_waltz.ogg");
    sounds.useWorker(nullptr);  // the window closing: its decode is called off
    decoder.open();
    const std::vector<Started> started = startUntil(1);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_NE(started[0].chunk, nullptr);
}

}  // namespace

#endif

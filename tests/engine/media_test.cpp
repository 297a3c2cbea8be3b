#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "backends/headless/ogg_duration.h"
#include "backends/headless/recording_audio.h"
#include "engine/core/scene_tree.h"
#include "engine/media/audio_player.h"
#include "engine/media/video_player.h"
#include "test_nodes.h"

using namespace engine;

namespace {

class FinishCounter : public Node {
    ENGINE_CLASS(FinishCounter)
  public:
    FinishCounter() : Node("counter") {}
    int finished = 0;
    void onFinished() { ++finished; }
};

const ClassInfo& FinishCounter::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<FinishCounter, Node>(
        "FinishCounter", [](ClassInfo& c) { c.bind("onFinished", &FinishCounter::onFinished); });
    return info;
}

struct Media : ::testing::Test {
    SceneTree tree;
    // The clock is the tree's time, so a half-second sound ends after half a second of advanced
    // frames, however fast the test runs.
    headless::RecordingAudio audio{VIMBLE_TEST_DATA, [this] { return tree.time(); }};
    FinishCounter* counter = nullptr;
    void SetUp() override {
        tree.services().audio = &audio;
        counter = &static_cast<FinishCounter&>(tree.root().addChild(std::make_unique<FinishCounter>()));
    }
    void run(double seconds) {
        // Moves in steps of 0.05 s, so a time that is no multiple of it is rounded up.
        for (double t = 0; t < seconds; t += 0.05) tree.advance(0.05);
    }
};

TEST(OggDuration, ReadsTheLengthFromTheLastPage) {
    const auto d =
        headless::oggFileDurationSeconds(std::string(VIMBLE_TEST_DATA) + "/sounds/half_second.ogg");
    ASSERT_TRUE(d);
    EXPECT_NEAR(*d, 0.5, 0.01);
    EXPECT_FALSE(headless::oggDurationSeconds("not an ogg file at all, not even close to one............."));
}

TEST_F(Media, SoundIsRecordedAndEndsAfterItsLength) {
    auto& player = tree.root().addChild<AudioPlayer>("sfx");
    player.setStream("sounds/half_second.ogg");
    player.setVolumeDb(-6);
    player.connect("finished", *counter, "onFinished");
    player.play();
    ASSERT_EQ(audio.plays().size(), 1u);
    EXPECT_EQ(audio.plays()[0].path, "sounds/half_second.ogg");
    EXPECT_EQ(audio.plays()[0].volumeDb, -6);
    EXPECT_FALSE(audio.plays()[0].loop);
    // At about 0.3 s the half-second sound is still playing; the next run takes it to about 0.7 s,
    // past its end.
    run(0.3);
    EXPECT_TRUE(player.isPlaying());
    run(0.4);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(counter->finished, 1);
}

// A sound that cannot be played, as the game may meet one (a voice not installed, a file cut short in
// a download, a file of garbage): one log line, nothing plays, no "finished", and the game goes on.
TEST_F(Media, ASoundThatCannotPlayLogsOnceAndEndsWithoutFinished) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "vimble-media-damaged";
    std::filesystem::create_directories(dir / "sounds");
    {
        std::ifstream whole(std::string(VIMBLE_TEST_DATA) + "/sounds/half_second.ogg", std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
        // The unnamed stream closes at the end of the statement, so the file is complete before a
        // player opens it. It keeps the start of a real sound and loses its end.
        std::ofstream(dir / "sounds/headers_only.ogg", std::ios::binary) << bytes.substr(0, 200);
        std::ofstream(dir / "sounds/garbage.ogg", std::ios::binary) << std::string(5000, '\x5a');
    }
    headless::RecordingAudio damaged{dir, [this] { return tree.time(); }};
    tree.services().audio = &damaged;
    // The first file was never written, which makes it the missing one.
    for (const char* path : {"sounds/none.ogg", "sounds/headers_only.ogg", "sounds/garbage.ogg"}) {
        auto& player = tree.root().addChild<AudioPlayer>("sfx");
        player.setStream(path);
        player.connect("finished", *counter, "onFinished");
        // Only play() is captured, so the log line has to come from that call and not from a later
        // frame.
        testing::internal::CaptureStderr();
        player.play();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << path << ": " << log;
        EXPECT_NE(log.find(path), std::string::npos) << log;
        EXPECT_FALSE(player.isPlaying()) << path;
        // Gives a late "finished" the frames it would need to show up.
        run(0.1);
        EXPECT_EQ(counter->finished, 0) << path;
        // The node goes at a frame's end, so a frame is run before the next player takes the same
        // name.
        player.queueFree();
        run(0.05);
    }
    // A failed attempt is recorded as a play too.
    EXPECT_EQ(damaged.plays().size(), 3u);
    std::filesystem::remove_all(dir);
}

TEST_F(Media, DecibelsBecomeGainInOnePlace) {
    EXPECT_DOUBLE_EQ(gainFromDecibels(0), 1.0);
    EXPECT_NEAR(gainFromDecibels(-6), 0.501, 0.001);
    // Exactly silent, though the plain formula 10^(-80/20) would give 0.0001.
    EXPECT_EQ(gainFromDecibels(-80), 0.0);
}

TEST_F(Media, VideoThatCannotPlayFinishesAtTheEndOfTheFrame) {
    auto& video = tree.root().addChild<VideoPlayer>("intro");
    video.setStream("Video/missing.ogv");
    video.connect("finished", *counter, "onFinished");
    video.play();  // no video system at all
    // The signal must not come from inside play(); the caller hears it once the frame has run.
    EXPECT_EQ(counter->finished, 0);
    tree.advance(0.016);
    EXPECT_EQ(counter->finished, 1);
    EXPECT_FALSE(video.isPlaying());
    EXPECT_FALSE(tree.hasPendingWork());
}

// A video of three frames, a tenth of a second each.
class FakeDecoder : public VideoDecoder {
  public:
    // Returns true only when the picture changes. Steps of 0.05 s give false at 0.05, where it is
    // still frame 0, and true at 0.1, where frame 1 begins.
    bool advance(double s) override {
        t_ += s;
        const auto f = static_cast<std::uint64_t>(t_ / 0.1);
        if (f == frame_.serial) return false;
        frame_.serial = f;
        return true;
    }
    bool isFinished() const override { return t_ >= 0.3; }
    const PixelFrame& frame() const override { return frame_; }
    double duration() const override { return 0.3; }

  private:
    double t_ = 0;
    // Two by two pixels at four bytes each make the 16 bytes.
    PixelFrame frame_{2, 2, 0, std::vector<std::uint8_t>(16, 255)};
};

class FakeVideoSystem : public VideoSystem {
  public:
    std::unique_ptr<VideoDecoder> open(const std::string& path) override {
        // Any other path gets no decoder.
        if (path != "Video/intro.ogv") return nullptr;
        return std::make_unique<FakeDecoder>();
    }
};

TEST_F(Media, VideoPlaysToItsEndThenFinishes) {
    FakeVideoSystem videos;
    tree.services().video = &videos;
    auto& video = tree.root().addChild<VideoPlayer>("intro");
    video.setStream("Video/intro.ogv");
    video.connect("finished", *counter, "onFinished");
    video.play();
    // 0.2 s is short of the video's 0.3 s; the second run takes it past the end, and "finished"
    // must come once.
    run(0.2);
    EXPECT_TRUE(video.isPlaying());
    EXPECT_EQ(counter->finished, 0);
    run(0.2);
    EXPECT_EQ(counter->finished, 1);
    EXPECT_FALSE(video.isPlaying());
}

}  // namespace

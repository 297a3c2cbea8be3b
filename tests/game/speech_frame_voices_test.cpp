// The speech frame with recordings on disk: a line lasts as long as its voice; a voice that is missing,
// cut short or garbage is survived; a room change silences the line under way.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "backends/headless/ogg_duration.h"
#include "backends/headless/recording_audio.h"
#include "speech_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace speechtest;
using Phase = game::SpeechFrame::Phase;

// Yields an empty string when the file can't be opened, so a caller has to check the size before
// relying on the bytes.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The expected length of a line with no usable voice. It is counted in code points, so a character
// of several UTF-8 bytes counts once.
double readingTime(int row) {
    return game::SilentLineTiming{}.secondsFor(
        game::codePointLength(game::kDialogueTextEnglish[static_cast<std::size_t>(row)]));
}

// Runs the clock until the line of the last request has ended; the seconds it took.
double secondsUntilTheLineEnds(World& w) {
    double elapsed = 0.0;
    while (w.frame->phase() == Phase::Speaking || w.frame->phase() == Phase::Waiting) {
        w.runner.run(0.01);
        elapsed += 0.01;
        // A line that never ends returns just over 30 seconds, which fails the caller's comparison
        // instead of hanging the test.
        if (elapsed > 30.0) break;
    }
    return elapsed;
}

TEST(SpeechFrameVoices, ALineLastsExactlyAsLongAsItsVoice) {
    // The device and the world need each other: World takes the device's address, while the
    // device's clock reads the world's tree. The lambda captures this pointer by reference, so it
    // sees the assignment made after World is built; the clock must not be read before that.
    World* world = nullptr;
    headless::RecordingAudio clocked{VIMBLE_ASSETS, [&] { return world->tree.time(); }};
    World w(Options{.device = &clocked});
    world = &w;
    // Franco's line and a hero's refusal, whose voices are longer and shorter than their reading time.
    for (int row : {41, 7}) {
        const auto voice =
            headless::oggFileDurationSeconds(fs::path(VIMBLE_ASSETS) / game::voicePathForRow(row));
        ASSERT_TRUE(voice) << row;
        w.say(row);
        // The clock moves in steps of 0.01, so the tolerance is five steps.
        EXPECT_NEAR(secondsUntilTheLineEnds(w), *voice, 0.05) << row;
    }
    EXPECT_EQ(w.count("root.unlockScene"), 2);
}

TEST(SpeechFrameVoices, AVoiceMissingCutOrOfGarbageLogsOnceAndTheLineGoesOn) {
    const fs::path dir = fs::temp_directory_path() / "vimble-damaged-voices";
    fs::create_directories(dir / "Audio/Dialogue");
    const std::string franco = bytesOf(fs::path(VIMBLE_ASSETS) / "Audio/Dialogue/Speech41.ogg");
    ASSERT_GT(franco.size(), 8000u);
    // The temporary stream closes at the end of the statement, so the half file is fully on disk
    // before its duration is read below.
    std::ofstream(dir / "Audio/Dialogue/Speech41.ogg", std::ios::binary)
        << franco.substr(0, franco.size() / 2);
    // One repeated byte holds no "OggS" page marker, so no page can be found in it.
    std::ofstream(dir / "Audio/Dialogue/Speech13.ogg", std::ios::binary) << std::string(6000, '\x5a');
    const auto cut = headless::oggFileDurationSeconds(dir / "Audio/Dialogue/Speech41.ogg");
    ASSERT_TRUE(cut);

    World* world = nullptr;
    headless::RecordingAudio audio{dir, [&] { return world->tree.time(); }};
    World w(Options{.device = &audio});
    world = &w;
    // Row 43 gets no file in the directory, which makes it the missing voice.
    const struct Case {
        const char* name;
        int row;
        double lasts;
        bool logs;
    } cases[] = {
        {"garbage: the reading time", 13, readingTime(13), true},
        {"not installed: the reading time", 43, readingTime(43), true},
        {"cut short: what it has", 41, *cut, false},
    };
    for (const Case& c : cases) {
        // The capture spans only the request, so the one message must be written by the time say
        // returns.
        testing::internal::CaptureStderr();
        w.say(c.row);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), c.logs ? 1 : 0) << c.name << ": " << log;
        EXPECT_TRUE(w.frame->isVisible()) << c.name << ": the line shows";
        EXPECT_NEAR(secondsUntilTheLineEnds(w), c.lasts, 0.05) << c.name;
    }
    EXPECT_EQ(w.count("room.clickControl 4012"), 1) << "the bowl step goes on after the garbage voice";
    fs::remove_all(dir);
}

TEST(SpeechFrameVoices, LeavingTheRoomSilencesTheLineAndDropsItsRun) {
    for (int row : {40, 41}) {  // the hero's question, then Franco's answer
        World w;
        w.say(row);
        w.runner.run(0.5);
        // Without a voice under way here, the silence checked after leaving would prove nothing.
        ASSERT_EQ(w.audio.playing(), 1u);
        w.frame->leaveRoom();
        EXPECT_EQ(w.audio.playing(), 0u) << row << ": the voice stops at once";
        EXPECT_FALSE(w.frame->isVisible()) << row;
        EXPECT_EQ(w.frame->phase(), Phase::Idle) << row;
        // Row 40 is spoken by the hero, so only there must his talking be stopped.
        EXPECT_EQ(w.logged("hero.stopTalking"), row == 40) << row;
        // Neither a late end of the voice nor five more seconds may revive the dropped run.
        w.audio.finishAll();
        w.runner.run(5.0);
        EXPECT_EQ(w.count("root.unlockScene"), 0) << row << ": the next room's set-up ends the step";
        EXPECT_TRUE(w.audio.played.size() == 1) << row << ": the run does not go on";
    }
}

}  // namespace

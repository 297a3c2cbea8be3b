// Music, the volume sliders and the ambient areas, on the fixed clock over a sound recorder.

#include <gtest/gtest.h>

#include "backends/headless/recording_audio.h"
#include "engine/canvas/draw_list.h"
#include "engine/media/audio_player.h"
#include "game/shell/music/ambient_area.h"
#include "game/shell/music/main_music.h"
#include "game/shell/music/music_tables.h"
#include "game/shell/music/volume_slider.h"
#include "root_test_support.h"

namespace {

using roottest::RootFixture;

// Checks when songs start, restart and change level, and how sliders and ambient areas set
// volumes. Each fixture test swaps the tree's audio service for a recorder, so a song request can
// be judged by the plays written down and by the player's own volume. Time moves only through
// tree.advance, which makes fades and ticks exact. The slider tests build on the same fixture, so
// a slider named Music acts on the very node the song tests use. The two rule tests call the
// volume formulas directly and need no tree.
class MusicTest : public RootFixture {
  protected:
    void SetUp() override {
        RootFixture::SetUp();
        tree.services().audio = &recorder;
        music = root->getNodeAs<game::MainMusic>("MainMusic");
        ASSERT_NE(music, nullptr);
        root->state().Music = true;
        // The expected levels below are built on this value: lowered is -16, the docks loop is -27
        // and a restored song is -12.
        root->state().generalMusic = -12.0;
    }
    // The recorder goes before the tree that plays on it.
    void TearDown() override { tree.services().audio = nullptr; }
    // Each comparison adds 0 or 1, so this counts the plays of exactly this path, whichever player
    // started them.
    std::size_t playsOf(std::string_view path) const {
        std::size_t n = 0;
        for (const auto& p : recorder.plays()) n += p.path == path;
        return n;
    }
    // Needs at least one recorded play, since back() on an empty list is undefined.
    const headless::PlayRecord& lastPlay() const { return recorder.plays().back(); }

    // The clock callback reads the tree's time whenever it is called, so plays are timed by the
    // fixed clock. It captures the fixture and must not outlive it.
    headless::RecordingAudio recorder{VIMBLE_ASSETS, [this] { return tree.time(); }};
    game::MainMusic* music = nullptr;
};

TEST_F(MusicTest, ASongPlaysOnUnlessItsKeyIsNotInTheLoadedFile) {
    const std::string waltz = "Sounds/Music/CreepyWaltzLoop1_BG2.wav";
    const std::string detective = "Sounds/Music/CozyDetectiveLoop1_BG3.wav";
    music->playMusic("BG2");
    music->playMusic("BG2");
    EXPECT_EQ(playsOf(waltz), 1u) << "the same key plays on without a jump";
    EXPECT_TRUE(lastPlay().music);
    // The start place varies between requests, so only its range is checked, 0 to 20 seconds.
    EXPECT_GE(lastPlay().fromSeconds, 0.0);
    EXPECT_LE(lastPlay().fromSeconds, 20.0);

    // BG6 shares BG3's file, whose path does not hold "BG6": every request restarts it somewhere new.
    music->playMusic("BG6");
    // Kept because the next request must start the same file at another place.
    const double firstStart = lastPlay().fromSeconds;
    music->playMusic("BG6");
    EXPECT_EQ(playsOf(detective), 2u);
    EXPECT_NE(lastPlay().fromSeconds, firstStart);
    // This key does occur in the path of the loaded file, CozyDetectiveLoop1_BG3.wav, so the song
    // counts as already playing and the count stays at 2.
    music->playMusic("BG3");
    EXPECT_EQ(playsOf(detective), 2u) << "BG3 does not restart while BG6 plays";

    // After stopClear every key starts afresh.
    music->stopClear();
    EXPECT_FALSE(music->isPlaying());
    // The placeholder takes the place of the song's path, so the request for BG3 below starts a
    // third play instead of being taken for the running song.
    EXPECT_EQ(music->stream(), game::kMusicPlaceholderStream);
    music->playMusic("BG3");
    EXPECT_EQ(playsOf(detective), 3u);

    music->playMusic("NoSuchSong");
    EXPECT_EQ(music->stream(), detective) << "an unknown key changes nothing";
}

TEST_F(MusicTest, TheBirdSongRisesToFullVolumeSeventeenSecondsAfterItsRequest) {
    music->playMusic("BG7");
    EXPECT_DOUBLE_EQ(music->volumeDb(), -22.0);
    EXPECT_DOUBLE_EQ(lastPlay().fromSeconds, 0.0);
    // 140 steps of 0.1 s reach 14 s, where the rise begins. The tolerance of 0.5 dB allows for the
    // rounding of the summed steps.
    for (int i = 0; i < 14 * 10; ++i) tree.advance(0.1);
    EXPECT_NEAR(music->volumeDb(), -22.0, 0.5) << "quiet for 14 s";
    // Now at 15.5 s, half way through the rise from 14 s to 17 s, so the level must lie strictly
    // between both ends.
    for (int i = 0; i < 15; ++i) tree.advance(0.1);
    EXPECT_GT(music->volumeDb(), -22.0);
    EXPECT_LT(music->volumeDb(), -12.0);
    // The total is 17.1 s; the extra step makes sure that rounding cannot leave the rise just
    // short of its end.
    for (int i = 0; i < 16; ++i) tree.advance(0.1);
    EXPECT_DOUBLE_EQ(music->volumeDb(), -12.0);
    music->playMusic("BG7");
    EXPECT_EQ(playsOf("Sounds/Music/FreeAs_aBird.wav"), 2u) << "BG7 restarts on every request";
}

TEST_F(MusicTest, VolumeChangesAndAmbienceFollowTheRecordedMusicVolume) {
    music->playMusic("BG5");
    music->lowerVolume();
    EXPECT_DOUBLE_EQ(music->volumeDb(), -16.0);
    music->removeVolumeTemporarily();
    EXPECT_DOUBLE_EQ(music->volumeDb(), -80.0);
    // Goes back to the recorded -12 and not to the lowered -16 that was in force before the
    // silence.
    music->restoreVolume();
    EXPECT_DOUBLE_EQ(music->volumeDb(), -12.0);

    music->playMusicSFX("Docks");
    EXPECT_EQ(music->ambience().stream(), "Sounds/Music/SeaGullsLoop.wav");
    // The docks loop plays 15 dB below the recorded music volume, -12 - 15 = -27, while the
    // balcony loop further down plays at the recorded volume itself.
    EXPECT_DOUBLE_EQ(music->ambience().volumeDb(), -27.0);
    EXPECT_LE(lastPlay().fromSeconds, 10.0);
    EXPECT_TRUE(lastPlay().loop);
    music->playMusicSFX("Balcony");
    EXPECT_DOUBLE_EQ(music->ambience().volumeDb(), -12.0);
    music->playMusicSFX("Elsewhere");
    EXPECT_EQ(music->ambience().stream(), "Sounds/Music/WindMediumBalconyLoop.wav") << "keeps its loop";
    music->stopMusicSFX();
    EXPECT_FALSE(music->ambience().isPlaying());

    // Music switched off, or no volume recorded yet.
    root->state().Music = false;
    music->restoreVolume();
    EXPECT_DOUBLE_EQ(music->volumeDb(), -80.0);
    // Music has to be on again here, or the silence of -80 would hide the value used when no
    // volume is recorded.
    root->state().Music = true;
    root->state().generalMusic.reset();
    music->restoreVolume();
    EXPECT_DOUBLE_EQ(music->volumeDb(), game::kUnsetMusicDb);
}

TEST(VolumeSliderRule, KnobPositionsGiveTheirVolumes) {
    using game::VolumeChannel;
    struct Case {
        VolumeChannel channel;
        double knob;
        double db;
    };
    // Music follows -15 + knob / 42, so -419 gives -15 - 9.97619 = -24.97619. Sounds and voices
    // follow knob / 28, so 420 gives 15. The left end is a case of its own: -420 means -80, not
    // the -25 or -15 of the formulas. Knobs beyond the track count as its ends, as -900 and 900
    // show.
    const Case cases[] = {
        {VolumeChannel::Music, -420, -80}, {VolumeChannel::Music, -419, -24.97619},
        {VolumeChannel::Music, 0, -15},    {VolumeChannel::Music, 420, -5},
        {VolumeChannel::Sounds, 0, 0},     {VolumeChannel::Sounds, -420, -80},
        {VolumeChannel::Voices, 420, 15},  {VolumeChannel::Sounds, -900, -80},
        {VolumeChannel::Voices, 900, 15},
    };
    for (const Case& c : cases) EXPECT_NEAR(game::volumeForKnob(c.channel, c.knob), c.db, 1e-4) << c.knob;
}

class VolumeSliderTest : public MusicTest {
  protected:
    // The name picks the channel. The recorded place must be in the state before this call,
    // because the tests read the knob and the recorded volume right after it. Place and children
    // are set before the root takes ownership, and the returned reference lives as long as the
    // root keeps the slider.
    game::VolumeSlider& addSlider(const std::string& name) {
        auto slider = std::make_unique<game::VolumeSlider>(name);
        slider->setPosition({1000, 600});
        slider->addChild<engine::Node2D>("Circle");
        slider->addChild<engine::AudioPlayer>("ExampleSFX").setStream("Sounds/GameSFX/UseItem2.ogg");
        return static_cast<game::VolumeSlider&>(root->addChild(std::move(slider)));
    }
    // Drags the knob to `offset` from the slider's place, as a pointer would.
    void dragTo(game::VolumeSlider& slider, double offset) {
        // The slider's position is in its parent's coordinates, so the offset is added there and
        // the sum is then turned into a canvas point. The cast below relies on the parent being a
        // Node2D, as the root is.
        const engine::Vec2 place = slider.position() + engine::Vec2{offset, 0};
        const auto* frame = static_cast<const engine::Node2D*>(slider.parent());
        tree.pushInput(engine::InputEvent::motion(engine::canvasTransformOf(*frame).apply(place)));
        tree.advance(1.0 / 60);
    }
};

TEST_F(VolumeSliderTest, DraggingAppliesAtOnceAndTheReleaseRecords) {
    root->state().SFX = true;
    root->state().generalSoundsPos = 210.0;
    auto& sounds = addSlider("Sounds");
    EXPECT_DOUBLE_EQ(sounds.knob(), 210.0) << "the knob starts at the recorded place";
    // 210 / 28 = 7.5. The test recorded only the place; the slider worked out the volume and
    // recorded it on joining the tree.
    EXPECT_DOUBLE_EQ(*root->state().generalSounds, 7.5);

    sounds.buttonDown();
    EXPECT_TRUE(sounds.getNodeAs<engine::AudioPlayer>("ExampleSFX")->isPlaying());
    dragTo(sounds, -100);
    EXPECT_NEAR(sounds.knob(), -100, 1e-6);
    // The example sound follows the drag at once: -100 / 28 = -3.571428.
    EXPECT_NEAR(sounds.getNodeAs<engine::AudioPlayer>("ExampleSFX")->volumeDb(), -3.571428, 1e-4);
    EXPECT_DOUBLE_EQ(*root->state().generalSounds, 7.5) << "recorded only at the release";
    // Far beyond the track, so the knob stops at its left end.
    dragTo(sounds, -5000);
    EXPECT_DOUBLE_EQ(sounds.knob(), -420);
    sounds.buttonUp();
    EXPECT_DOUBLE_EQ(*root->state().generalSoundsPos, -420);
    EXPECT_DOUBLE_EQ(*root->state().generalSounds, -80);
    EXPECT_FALSE(sounds.getNodeAs<engine::AudioPlayer>("ExampleSFX")->isPlaying());
}

TEST_F(VolumeSliderTest, ATapOnTheTrackPutsTheKnobThere) {
    root->state().SFX = true;
    auto& sounds = addSlider("Sounds");
    dragTo(sounds, 300);  // the pointer comes to rest over the track, then presses and lifts at once
    sounds.buttonDown();
    // No frame passes between press and lift, so the knob has to take the pointer's place within
    // these two calls and cannot wait for a motion event.
    sounds.buttonUp();
    EXPECT_NEAR(sounds.knob(), 300, 1e-6);
    EXPECT_NEAR(*root->state().generalSoundsPos, 300, 1e-6);
}

TEST_F(VolumeSliderTest, TheMusicSliderDrivesTheMusicAndRecordsSilenceWithMusicOff) {
    music->playMusic("BG2");
    auto& slider = addSlider("Music");
    EXPECT_DOUBLE_EQ(slider.knob(), 0.0) << "no recorded place: the centre";
    // The slider's own value for the centre replaces the -12 that the fixture had recorded.
    EXPECT_DOUBLE_EQ(*root->state().generalMusic, -15.0);
    slider.buttonDown();
    dragTo(slider, 420);
    EXPECT_DOUBLE_EQ(music->volumeDb(), -5.0) << "applied while dragging";
    // Switched off in the middle of the drag: the release still records the place 420, but writes
    // -80 where the knob would give -5.
    root->state().Music = false;
    slider.buttonUp();
    EXPECT_DOUBLE_EQ(*root->state().generalMusicPos, 420.0) << "the knob's place is kept";
    EXPECT_DOUBLE_EQ(*root->state().generalMusic, -80.0);
    EXPECT_DOUBLE_EQ(music->volumeDb(), -80.0);
}

TEST(AmbientRule, ClosenessAndVolume) {
    // The reach is the centre's x times the size, here 2048. At a distance of 1024 the closeness
    // is 1 - 1024 / 2048 = 0.5, and the volume gains 15 times the closeness, 7.5 dB. With size 2
    // the reach is 4096, so a distance of 2048 gives 0.5 again.
    const engine::Vec2 centre{2048, 1000};
    EXPECT_DOUBLE_EQ(game::ambientVolume(0, game::ambientCloseness(centre, centre, 1)), 15.0);
    EXPECT_DOUBLE_EQ(game::ambientCloseness({2048 + 1024, 1000}, centre, 1), 0.5);
    EXPECT_DOUBLE_EQ(game::ambientVolume(0, 0.5), 7.5);
    EXPECT_DOUBLE_EQ(game::ambientCloseness({4096, 1000}, centre, 1), 0.0) << "the edge";
    EXPECT_DOUBLE_EQ(game::ambientCloseness({4096, 1000}, centre, 2), 0.5) << "size 2 doubles the reach";
    EXPECT_DOUBLE_EQ(game::ambientCloseness({9000, 1000}, centre, 1), 0.0) << "never below 0";
    EXPECT_DOUBLE_EQ(game::ambientCloseness({5, 5}, {0, 0}, 1), 0.0) << "a centre at the origin: no NaN";
    EXPECT_DOUBLE_EQ(game::ambientCloseness({0, 0}, {0, 0}, 1), 1.0);
    EXPECT_DOUBLE_EQ(game::ambientCloseness(centre, centre, 0), 0.0);
    // Without this exception full closeness would lift a muted sound to -65.
    EXPECT_DOUBLE_EQ(game::ambientVolume(-80, 1.0), -80.0) << "muted sounds stay silent";
    EXPECT_DOUBLE_EQ(game::ambientVolume(-10, 0.0), -10.0);
}

TEST_F(MusicTest, AnAmbientAreaFollowsTheHeroInAndOut) {
    root->state().generalSounds = 0.0;
    auto& heroSound = hero->addChild<engine::Node2D>("SFX");
    auto placed = std::make_unique<game::SFXArea>("SFXArea");
    placed->setPosition({2048, 1000});  // as the room's scene places it, before it becomes ready
    auto& area = static_cast<game::SFXArea&>(root->getNode("nav")->addChild(std::move(placed)));
    area.loadSFX("hallway_skeletonWipe");
    tree.advance(0.0);
    EXPECT_DOUBLE_EQ(area.loop().volumeDb(), -80.0);
    const std::string heroPath = heroSound.path();

    // With the hero's sound area on the centre the closeness is 1, so the recorded volume 0
    // becomes 15 at the next tick.
    heroSound.setGlobalPosition(area.globalPosition());
    area.call("_on_SFXArea_area_entered", {heroPath});
    EXPECT_TRUE(area.loop().isPlaying());
    tree.advance(0.6);
    EXPECT_NEAR(area.loop().volumeDb(), 15.0, 1e-9);

    area.call("_on_SFXArea_area_exited", {heroPath});
    EXPECT_DOUBLE_EQ(area.loop().volumeDb(), -80.0) << "silent at once";
    EXPECT_TRUE(area.loop().isPlaying()) << "the loop runs on silently";

    area.call("_on_SFXArea_area_entered", {heroPath});
    area.setActive(false);
    tree.advance(0.6);
    EXPECT_DOUBLE_EQ(area.loop().volumeDb(), -80.0) << "inactive: silenced at the next tick";
    // Being active again is not enough: leaving the active state also ended the following, which
    // takes a new entry or startPlaying to resume.
    area.setActive(true);
    tree.advance(1.0);
    EXPECT_DOUBLE_EQ(area.loop().volumeDb(), -80.0) << "stays silent until the hero enters again";
    area.call("_on_SFXArea_area_entered", {std::string("/root/Other/Area")});
    tree.advance(0.6);
    EXPECT_DOUBLE_EQ(area.loop().volumeDb(), -80.0) << "only the hero's sound area counts";
    // Takes up the following without an entry; the hero still stands on the centre, hence 15
    // again.
    area.startPlaying();
    tree.advance(0.6);
    EXPECT_NEAR(area.loop().volumeDb(), 15.0, 1e-9);
}

}  // namespace

// The root's sound effects: the choice among its three players, volumes and the intro voice.

#include <gtest/gtest.h>

#include "engine/media/audio_player.h"
#include "root_test_support.h"

namespace {

using roottest::RootFixture;

class RootSoundTest : public RootFixture {
  protected:
    // Takes 1 to 3; the node is dereferenced without a check, so another number would be undefined
    // behaviour.
    engine::AudioPlayer& player(int n) {
        return *root->getNodeAs<engine::AudioPlayer>("SFX" + std::to_string(n));
    }
    // The stream's name differs from the tested sounds, so a replaced stream can be noticed.
    void startOn(int n) {
        player(n).setStream("Sounds/GameSFX/busy" + std::to_string(n) + ".ogg");
        player(n).play();
    }
};

TEST_F(RootSoundTest, TheFirstIdlePlayerTakesTheSound) {
    struct Case {
        std::vector<int> busy;
        int expected;  // 0: dropped
    };
    // The lowest idle number wins: with 1 and 3 busy the sound goes to 2. With all three busy it
    // is dropped.
    const Case cases[] = {{{}, 1}, {{1}, 2}, {{2}, 1}, {{1, 2}, 3}, {{1, 3}, 2}, {{1, 2, 3}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.busy));
        // The players live through all the cases, so what the last case started must be stopped
        // first.
        for (int n = 1; n <= 3; ++n) player(n).stop();
        for (int n : c.busy) startOn(n);
        // Counted after startOn, whose own sounds are recorded too.
        const std::size_t soundsBefore = audio.sounds.size();

        root->playSFX("Sounds/GameSFX/OpenLockbox.ogg");

        if (c.expected == 0) {
            EXPECT_EQ(audio.sounds.size(), soundsBefore) << "nothing is played or queued";
            for (int n = 1; n <= 3; ++n) EXPECT_NE(player(n).stream(), "Sounds/GameSFX/OpenLockbox.ogg");
        } else {
            EXPECT_EQ(player(c.expected).stream(), "Sounds/GameSFX/OpenLockbox.ogg");
            EXPECT_TRUE(player(c.expected).isPlaying());
            EXPECT_EQ(audio.sounds.at(audio.last).path, "Sounds/GameSFX/OpenLockbox.ogg");
        }
    }
}

TEST_F(RootSoundTest, EachCallSetsAllThreePlayersToTheSoundVolume) {
    root->set("generalSounds", -6.0);
    player(2).setVolumeDb(3.0);
    player(3).setVolumeDb(-20.0);
    root->playSFX("Sounds/GameSFX/Drop.ogg");
    for (int n = 1; n <= 3; ++n) EXPECT_DOUBLE_EQ(player(n).volumeDb(), -6.0) << "SFX" << n;
    // The sound itself started at -6, so the volumes are set before it plays and not after.
    EXPECT_DOUBLE_EQ(audio.sounds.at(audio.last).volumeDb, -6.0);

    // Without a recorded volume the players keep theirs.
    root->set("generalSounds", engine::Variant());
    // Differs from the -6 set above, so a volume wrongly applied again would show.
    player(1).setVolumeDb(2.0);
    root->playSFX("Sounds/GameSFX/Drop.ogg");
    EXPECT_DOUBLE_EQ(player(1).volumeDb(), 2.0);
}

TEST_F(RootSoundTest, UpdateSFXvolumeSetsThePlayersOfTheGroup) {
    auto& ambient = root->getNode("GUI_Center")->addChild<engine::AudioPlayer>("Ambient");
    ambient.addToGroup("audioplayer");
    auto& other = root->getNode("GUI_Center")->addChild<engine::AudioPlayer>("NotInGroup");
    other.setVolumeDb(1.0);
    root->set("generalSounds", -12.0);
    root->updateSFXvolume();
    EXPECT_DOUBLE_EQ(ambient.volumeDb(), -12.0);
    EXPECT_DOUBLE_EQ(other.volumeDb(), 1.0);
}

TEST_F(RootSoundTest, TheIntroVoice) {
    root->set("generalVoices", 4.0);
    EXPECT_EQ(root->introSound(), "Audio/IntroPowersGone.ogg") << "the start screen readies it at launch";
    root->preloadSFX("Outro");
    EXPECT_EQ(root->introSound(), "Audio/IntroPowersGone.ogg") << "only \"Intro\" readies a sound";

    root->set("DialogAudio", false);
    root->playSFX_Intro();
    EXPECT_TRUE(audio.sounds.empty()) << "voices are off";

    root->set("DialogAudio", true);
    // SFX1 is made busy on purpose, to show that the voice does not move on to an idle player.
    startOn(1);
    root->playSFX_Intro();
    EXPECT_EQ(player(1).stream(), "Audio/IntroPowersGone.ogg");
    EXPECT_TRUE(player(1).isPlaying());
    EXPECT_DOUBLE_EQ(audio.sounds.at(audio.last).volumeDb, 4.0);
    // The entry before the last is the sound that startOn began.
    EXPECT_FALSE(audio.sounds.at(audio.last - 1).playing) << "what SFX1 played is replaced";
}

}  // namespace

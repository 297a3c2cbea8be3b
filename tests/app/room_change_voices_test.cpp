// A room change silences every voice still speaking: the speech frame's line, an item's description
// and the intro's call; the next room then plays on from its own set-up.

#include <gtest/gtest.h>

#include "engine/media/audio_player.h"
#include "game/interaction/inspect_frame.h"
#include "game/interaction/speech_frame.h"
#include "game/shell/hero/hero.h"
#include "test_hall_session.h"

namespace {

class RoomChangeVoicesTest : public apptest::TestHallSession {
  protected:
    game::SpeechFrame& speech() { return *root().getNodeAs<game::SpeechFrame>("nav/dialogframe"); }
    game::InspectFrame& inspect() { return *root().getNodeAs<game::InspectFrame>("nav/dialogframe_Inspect"); }
    engine::AudioPlayer& intro() { return *root().getNodeAs<engine::AudioPlayer>("SFX1"); }
    bool anyVoice() {
        return speech().voicePlayer()->isPlaying() || inspect().voicePlayer()->isPlaying() ||
               intro().isPlaying();
    }
};

TEST_F(RoomChangeVoicesTest, EveryVoiceStillSpeakingStopsWhenTheRoomGoes) {
    const struct Case {
        const char* name;
        std::function<void()> start;
    } cases[] = {
        {"a line", [&] { root().getNodeAs<game::Hero>("nav/MainChar")->startDialog(41); }},
        {"a description", [&] { root().getNodeAs<game::Hero>("nav/MainChar")->startDialogInspect(54); }},
        {"the intro",
         [&] {
             root().preloadSFX("Intro");
             root().playSFX_Intro();
         }},
    };
    // The bedroom in free play, which starts no line of its own.
    root().set("BG_CastleBedroom_GameStartCutscene", 1);
    root().set("BG_CastleBedroom_start", 1);
    for (const Case& c : cases) {
        root().lockScene();
        c.start();
        clock().run(0.5);
        ASSERT_TRUE(anyVoice()) << c.name;
        root().loadRoom("Nav_CastleBedroom");
        clock().runUntil([&] { return root().get("BGimgNR") == engine::Variant("Nav_CastleBedroom"); }, 5.0);
        EXPECT_FALSE(anyVoice()) << c.name << ": silenced with the room change";
        EXPECT_FALSE(speech().isVisible()) << c.name;
        EXPECT_FALSE(inspect().isVisible()) << c.name;
        clock().runUntil([&] { return !lock().isVisible(); }, 60.0);
        root().loadRoom("Nav_Tutorial");
        clock().runUntil([&] { return !lock().isVisible(); }, 10.0);
    }
}

}  // namespace

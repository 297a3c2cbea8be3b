// The museum and the theatre as the game has them: scenes that forget their track calls still open the
// sarcophagus' panel, break the urn and end Victoria's cut; the mannequin's jokes come in turn with the
// drum's sting; and saves the story cannot write play on from the nearest state.

#include "room_kit.h"

#include "engine/core/animation.h"
#include "game/interaction/close_up/close_up_view.h"
#include "game/rooms/city/city_museum.h"
#include "game/rooms/city/city_theater.h"
#include "game/shell/state/game_state.h"

namespace {

// Fixture for both rooms: a case writes saved-state fields, enters the room, then drives it
// through clickControl or a direct call and runs the clock until the outcome shows. The fields
// must be set before enter, because it is the entry that reads and corrects them.
class CityMuseumAndTheater : public roomkit::RoomKit {
  protected:
    CityMuseumAndTheater() : RoomKit({1600, 739}, false) {}

    // The animation without its method tracks, as a scene that forgot them would have it.
    void dropCalls(const std::string& playerPath, const std::string& name) {
        // A fatal assertion here leaves only this helper, not the test that called it; the test
        // goes on with the animation unchanged and the failure recorded.
        auto* p = root().getNodeAs<engine::AnimationPlayer>(playerPath);
        ASSERT_NE(p, nullptr) << playerPath;
        ASSERT_TRUE(p->hasAnimation(name)) << name;
        // Edited as a copy that keeps its name, length and other tracks, so it still plays to its
        // end and only the callbacks are gone.
        engine::Animation silent = *p->animation(name);
        std::erase_if(silent.tracks, [](const engine::AnimationTrack& t) {
            return t.kind == engine::AnimationTrack::Kind::Method;
        });
        // Goes in under the name it already had, so it takes the place of the full animation the
        // next time the room plays it.
        p->addAnimation(std::move(silent));
    }
    // False for a missing node as well as a hidden one, so a check for false does not prove that
    // the path exists.
    bool shown(const std::string& path) {
        const engine::Node* node = root().getNode(path);
        return node && node->isVisible();
    }
    void pastTheQuarrel() { state().BG_CityMuseum_start = game::CityMuseum::kVisited; }
    // The two fields belong together: the last test shows an entry rewriting the start number when
    // it disagrees with the jewels.
    void jewelsDelivered() {
        state().BG_CityTheater_start = game::CityTheater::kJewelsDelivered;
        state().BG_CityTheater_giveJewels = game::CityTheater::kDelivered;
    }
};

constexpr const char* kMuseum = "nav/Nav_CityMuseum/BG_CityMuseum/";
constexpr const char* kTheater = "nav/Nav_CityTheater/BG_CityTheater/";

TEST_F(CityMuseumAndTheater, TheSarcophagusOpensOnThePanelEvenWhenItsAnimationsForgetTheirCalls) {
    pastTheQuarrel();
    game::RoomFrame& museum = enter("Nav_CityMuseum", "Nav_CityShop");
    ASSERT_TRUE(waitUnlocked());
    // Checked while the tracks are still whole, so the empty list speaks for the scene itself and
    // not for the silenced copies below.
    EXPECT_TRUE(museum.sceneProblems().empty());
    dropCalls(std::string(kMuseum) + "sprites/Sarkofag/anim", "UseAnkh");
    dropCalls(std::string(kMuseum) + "sprites/Sarkofag/Hatch/anim", "SlideOpen");
    root().addInvObj(game::CityMuseum::kAnkh.value);
    root().lockScene();
    museum.clickControl(game::CityMuseum::kPlaceAnkh);
    auto* zoom = root().getNodeAs<game::CloseUpView>("GUI_Center/ZoomBG");
    ASSERT_TRUE(clock().runUntil([&] { return zoom->isVisible(); }, 10.0));
    // Visibility alone would accept any close-up; the number ties it to the sarcophagus' panel.
    EXPECT_EQ(zoom->whatZoom, game::CityMuseum::kPanelCloseUp);
    EXPECT_EQ(state().BG_CityMuseum_sarkofag, game::CityMuseum::kAnkhPlaced);
    EXPECT_FALSE(root().checkInvForObject(game::CityMuseum::kAnkh.value));
}

TEST_F(CityMuseumAndTheater, TheUrnBreaksAndGeorgeSpeaksUpEvenWhenTheHerosBlowNeverReports) {
    pastTheQuarrel();
    state().BG_CityMuseum_vase = game::CityMuseum::kGeorgeInUrn;
    // The values that go with George in the urn: the last test's third case starts both fields at
    // 0 and expects the entry to raise them to 10 and 1.
    state().BG_CityMuseum_intendent = 10;
    state().BG_CityMuseum_old_key = 1;
    game::RoomFrame& museum = enter("Nav_CityMuseum", "Nav_CityShop");
    ASSERT_TRUE(waitUnlocked());
    // The blow is the hero's own animation, so its path starts at MainChar and not at the museum's
    // prefix.
    dropCalls("nav/MainChar/LightNode/MainSprite/anim", "BreakVase");
    root().addInvObj(game::CityMuseum::kSpikedMace.value);
    // No tap comes before clickControl, so the test takes the lock itself; the waitUnlocked at the
    // end then shows that the sequence released it.
    root().lockScene();
    museum.clickControl(game::CityMuseum::kSmashUrn);
    // The clock has not moved since the click, so the mace must leave the bag at once, not when
    // the blow lands.
    EXPECT_FALSE(root().checkInvForObject(game::CityMuseum::kSpikedMace.value));
    ASSERT_TRUE(clock().runUntil([&] { return speech().isVisible(); }, 10.0));
    EXPECT_EQ(speech().row, 349);
    EXPECT_TRUE(shown(std::string(kMuseum) + "sprites/brokenVase"));
    EXPECT_FALSE(shown(std::string(kMuseum) + "vase"));
    EXPECT_EQ(state().BG_CityMuseum_cogwheel, 0);
    finishLine();
    EXPECT_TRUE(waitUnlocked(20.0));
}

TEST_F(CityMuseumAndTheater, VictoriaComesBackFromACutThatForgetsItsCalls) {
    jewelsDelivered();
    game::RoomFrame& theatre = enter("Nav_CityTheater", "Nav_CityPub");
    ASSERT_TRUE(waitUnlocked());
    EXPECT_TRUE(theatre.sceneProblems().empty());
    dropCalls(std::string(kTheater) + "sprites/VictoriaCutanimation/anim", "Cutting");
    auto& backstage = static_cast<game::CityTheater&>(theatre);
    // Calls the timer's handler directly, so the cut starts now and Victoria must be hidden before
    // the clock runs again.
    backstage._on_timerVictoria_timeout();
    EXPECT_FALSE(shown(std::string(kTheater) + "victoria"));
    EXPECT_TRUE(clock().runUntil([&] { return shown(std::string(kTheater) + "victoria"); }, 5.0));
    EXPECT_FALSE(shown(std::string(kTheater) + "sprites/VictoriaCutanimation"));
}

TEST_F(CityMuseumAndTheater, TheMannequinsJokesComeInTurnEachWithTheDrumsSting) {
    jewelsDelivered();
    game::RoomFrame& theatre = enter("Nav_CityTheater", "Nav_CityPub");
    ASSERT_TRUE(waitUnlocked());
    // The third round expects 421 again, which tells jokes that take turns from a list that stops
    // at its last one.
    for (long long joke : {421, 422, 421}) {
        // Without this the first round's sting would still count as heard in the later rounds.
        forgetSounds();
        root().lockScene();
        theatre.clickControl(game::CityTheater::kMannequinJoke);
        ASSERT_TRUE(clock().runUntil([&] { return speech().isVisible(); }, 5.0));
        EXPECT_EQ(speech().row, joke);
        ASSERT_TRUE(waitUnlocked(20.0));
        EXPECT_TRUE(heard("Sounds/GameSFX/badumtss.ogg")) << joke;
    }
}

TEST_F(CityMuseumAndTheater, SavesTheStoryCannotWritePlayOnFromTheNearestState) {
    struct MuseumCase {
        const char* what;
        int start, vase, sarkofag, necklace;
        int wantStart, wantIntendent, wantOldKey, wantSarkofag, wantCogwheel;
    };
    // In the last row the necklace is 10 while the sarcophagus is 0, so the entry must raise the
    // sarcophagus to 2; its vase at 10 also brings the intendent to 10 and the old key to 1.
    for (const MuseumCase& c : {
             MuseumCase{"a start number past the raid", 9, 0, 0, 0, 1, 0, 0, 0, 10},
             MuseumCase{"an urn half broken", 1, 5, 0, 0, 1, 0, 0, 0, 10},
             MuseumCase{"George in the urn but the key still guarded", 1, 1, 0, 0, 1, 10, 1, 0, 10},
             MuseumCase{"the necklace taken from a closed sarcophagus", 1, 10, 0, 10, 1, 10, 1, 2, 10},
         }) {
        state().BG_CityMuseum_start = c.start;
        state().BG_CityMuseum_vase = c.vase;
        state().BG_CityMuseum_sarkofag = c.sarkofag;
        state().BG_CityMuseum_necklace = c.necklace;
        // State carries over between rounds: without these resets the 10 and 1 left by the third
        // case would let the fourth pass with no correction made.
        state().BG_CityMuseum_intendent = 0;
        state().BG_CityMuseum_old_key = 0;
        enter("Nav_CityMuseum", "Nav_CityShop");
        EXPECT_EQ(state().BG_CityMuseum_start, c.wantStart) << c.what;
        EXPECT_EQ(state().BG_CityMuseum_intendent, c.wantIntendent) << c.what;
        EXPECT_EQ(state().BG_CityMuseum_old_key, c.wantOldKey) << c.what;
        EXPECT_EQ(state().BG_CityMuseum_sarkofag, c.wantSarkofag) << c.what;
        // The loop never sets the cogwheel, so this catches a correction that moves it away from
        // 10.
        EXPECT_EQ(state().BG_CityMuseum_cogwheel, c.wantCogwheel) << c.what;
    }
    // Jewels delivered is free play, whatever the visit number says; free play without them is not.
    state().BG_CityTheater_start = 2;
    state().BG_CityTheater_giveJewels = game::CityTheater::kDelivered;
    enter("Nav_CityTheater", "Nav_CityPub");
    EXPECT_EQ(state().BG_CityTheater_start, game::CityTheater::kJewelsDelivered);
    EXPECT_TRUE(waitUnlocked());
    state().BG_CityTheater_start = 0;
    // Neither value survives: 7 falls back to no jewels, and the start number 0 then becomes the
    // sent-away one.
    state().BG_CityTheater_giveJewels = 7;
    enter("Nav_CityTheater", "Nav_CityPub");
    EXPECT_EQ(state().BG_CityTheater_giveJewels, game::CityTheater::kNoJewels);
    EXPECT_EQ(state().BG_CityTheater_start, game::CityTheater::kSentAway);
}

}  // namespace

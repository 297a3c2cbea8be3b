// The castle's last scene as the game has it: the ending bat's differences from the companion bat (its
// own view, its full side in the smoke, a turn back in mid-room that brings out the restored count and
// leaves the hero alone, its own sizes on the tutorial's flights and silent quick flights), the view
// handed back when the room goes with the bat's camera leading, the slurp and the poof kept quiet under a
// line, and the scene whole from every way in.

#include "room_kit.h"

#include "engine/canvas/animated_sprite.h"
#include "engine/canvas/camera.h"
#include "engine/core/animation.h"
#include "engine/media/audio_player.h"
#include "game/interaction/bat/companion_bat.h"
#include "game/interaction/bat/ending_bat.h"
#include "game/rooms/castle/castle_end_scene.h"
#include "game/shell/state/game_state.h"

namespace {

constexpr const char* kRoom = "nav/Nav_CastleEndScene/BG_CastleEndScene/";

class CastleEndSceneRoom : public roomkit::RoomKit {
  protected:
    CastleEndSceneRoom() : RoomKit({1600, 739}, false) {}

    game::CastleEndScene& enterEnding(const std::string& from = "Nav_EndingBossFight") {
        return static_cast<game::CastleEndScene&>(enter("Nav_CastleEndScene", from));
    }
    game::EndingBat& bat() { return *root().getNodeAs<game::EndingBat>(std::string(kRoom) + "Sprites/Bat"); }
    engine::Node2D& batSprite() { return *bat().getNodeAs<engine::Node2D>("Sprite"); }
    engine::AnimatedSprite& smoke() { return *bat().getNodeAs<engine::AnimatedSprite>("smokeAnimation"); }
    engine::Camera& batCamera() { return *bat().getNodeAs<engine::Camera>("Sprite/Camera"); }
    engine::Camera& heroCamera() { return *hero().getNodeAs<engine::Camera>("Camera"); }
    bool shown(const std::string& path) {
        const engine::Node* node = root().getNode(kRoom + path);
        return node && node->isVisible();
    }
    bool wingsHeard() { return bat().getNodeAs<engine::AudioPlayer>("BatPlayer")->isPlaying(); }
};

TEST_F(CastleEndSceneRoom, TheEndingBatTakesTheViewShowsItsSideAndTurnsBackIntoTheCountWhereItLands) {
    enterEnding();
    const engine::Vec2 heroAt = hero().position();
    const std::string heroBody = hero().bodyPlayer()->currentAnimation();
    const int drawOrder = bat().zIndex();
    bat().activate("FlightEnd");
    EXPECT_TRUE(batCamera().isCurrent()) << "the bat's own view from the start";
    EXPECT_EQ(bat().zIndex(), drawOrder) << "the room's draw order stays";
    clock().run(1.15);
    EXPECT_EQ(bat().posePlaying(), "FullSide");
    EXPECT_TRUE(batSprite().isVisible());
    clock().run(0.75);
    EXPECT_EQ(bat().flightPlaying(), "FlightEnd");

    // Mid-flight the turn back: the smoke rises where the sprite is, which keeps its place.
    clock().run(1.0);
    const engine::Vec2 landedAt = batSprite().position();
    ASSERT_NE(landedAt, (engine::Vec2{0.0, 0.0}));
    bat().turnBack();
    EXPECT_EQ(smoke().position(), landedAt);
    EXPECT_EQ(batSprite().position(), landedAt);
    EXPECT_FALSE(shown("Dracula_node"));
    clock().run(0.65);
    EXPECT_TRUE(shown("Dracula_node")) << "the count steps out of the smoke";
    EXPECT_EQ(root()
                  .getNodeAs<engine::AnimationPlayer>(std::string(kRoom) + "Dracula_node/dracula_sprite/anim")
                  ->currentAnimation(),
              "DraculaAfterTurning2Human");
    EXPECT_EQ(hero().position(), heroAt) << "the hero is not touched";
    EXPECT_EQ(hero().bodyPlayer()->currentAnimation(), heroBody);
    EXPECT_TRUE(batCamera().isCurrent()) << "only the flight hands the view back";
}

TEST_F(CastleEndSceneRoom, TheEndingBatFliesTheTutorialsAndTheQuickFlightsInItsOwnWay) {
    enterEnding();
    heroCamera().makeCurrent();
    bat().flyIntro();
    EXPECT_EQ(batSprite().scale(), (engine::Vec2{-2.0, 2.0}));
    EXPECT_TRUE(heroCamera().isCurrent()) << "no change of view";
    EXPECT_EQ(bat().zIndex(), game::CompanionBat::kDrawOrderOverRoom);
    bat().flyIn();
    EXPECT_EQ(batSprite().scale(), (engine::Vec2{1.5, 1.5}));
    EXPECT_TRUE(batCamera().isCurrent());
    EXPECT_TRUE(bat()._turnBack);
    struct Case {
        bool second;
        double facing;
    } cases[] = {{false, 1.0}, {true, -1.0}};
    for (const Case& c : cases) {
        if (c.second)
            bat().startRightAwayCutscene2();
        else
            bat().startRightAwayCutscene();
        EXPECT_EQ(batSprite().scale().x, c.facing * 1.5) << (c.second ? "mirrored" : "not mirrored");
        EXPECT_FALSE(wingsHeard()) << "the villain flies silently";
    }
}

// Freed with the room while its camera leads, the bat hands the view to the hero, never to a camera
// that is gone.
TEST_F(CastleEndSceneRoom, LeavingTheRoomWithTheBatsViewGivesTheViewBackToTheHero) {
    enterEnding();
    bat().activate("FlightEnd");
    ASSERT_TRUE(batCamera().isCurrent());
    root().getNode("nav/Nav_CastleEndScene")->queueFree();
    clock().run(0.1);
    ASSERT_EQ(root().getNode("nav/Nav_CastleEndScene"), nullptr);
    EXPECT_TRUE(heroCamera().isCurrent()) << "before any next room takes the view";
}

TEST_F(CastleEndSceneRoom, TheSlurpAndThePoofKeepQuietWhileALineIsOnScreen) {
    game::CastleEndScene& room = enterEnding();
    struct Case {
        void (game::CastleEndScene::*sound)();
        const char* file;
    } cases[] = {{&game::CastleEndScene::playSFX_slurp, "Sounds/GameSFX/slurpGrail.ogg"},
                 {&game::CastleEndScene::playSFX_POOF, "Sounds/GameSFX/Poof.ogg"}};
    ASSERT_TRUE(
        clock().runUntil([&] { return speech().phase() == game::SpeechFrame::Phase::Speaking; }, 10.0));
    for (const Case& c : cases) {
        forgetSounds();
        (room.*c.sound)();
        EXPECT_FALSE(heard(c.file)) << c.file << " under the arrival's line";
    }
    ASSERT_TRUE(
        clock().runUntil([&] { return speech().phase() != game::SpeechFrame::Phase::Speaking; }, 10.0));
    for (const Case& c : cases) {
        forgetSounds();
        (room.*c.sound)();
        EXPECT_TRUE(heard(c.file)) << c.file << " between lines";
    }
}

// However the hero comes in, and even a second time, the room sets itself up for the finale: the
// lock shown, the fight's bat hidden and the fight over, the ending marked, the count in bed.
TEST_F(CastleEndSceneRoom, EveryWayInSetsTheFinaleUp) {
    for (const char* from : {"Nav_EndingBossFight", "Nav_CastleGraalRoom", "Nav50", "Nav_CastleEndScene"}) {
        SCOPED_TRACE(from);
        state().bossPuzzleStart = 1;
        state().BG_EndingScene_started = 0;
        if (auto* boss = root().getNodeAs<engine::Node2D>("nav/BatBossFight")) boss->show();
        // The fight's bat flies the Grail home with the hero faded out into it, his face hidden.
        auto* look = hero().getNodeAs<engine::Node2D>("LightNode");
        ASSERT_NE(look, nullptr);
        look->setModulate({0.6, 0.4, 0.9, 0.0});
        hero().getNodeAs<engine::Node2D>("LightNode/Face")->hide();
        hero().hideArms();
        game::CastleEndScene& room = enterEnding(from);
        EXPECT_DOUBLE_EQ(look->modulate().a, 1.0) << "the hero arrives unseen";
        EXPECT_TRUE(hero().getNodeAs<engine::Node2D>("LightNode/Face")->isVisible());
        EXPECT_TRUE(hero().getNodeAs<engine::Node2D>("LightNode/Arms")->isVisible());
        EXPECT_TRUE(room.sceneProblems().empty());
        EXPECT_EQ(state().bossPuzzleStart, 0);
        EXPECT_EQ(state().BG_EndingScene_started, 1);
        EXPECT_TRUE(lock().isVisible());
        EXPECT_FALSE(root().getNode("nav/BatBossFight")->isVisible());
        EXPECT_TRUE(shown("dracula3"));
        EXPECT_FALSE(shown("Dracula_node"));
        EXPECT_EQ(room.draculaDialogProgression, game::CastleEndScene::kCalm);
        EXPECT_TRUE(heroCamera().isCurrent());
    }
}

}  // namespace

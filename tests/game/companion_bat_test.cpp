// The companion bat of the main tree on the fixed clock, with the scene's own hero: the smoke and the
// two timers of the appearance and of the turn back, every flight of the bat's scene ending the way
// its story needs (most of them in the turn back that ends the step), the facing sizes, the camera
// limits for the window shapes, the glide of the view back to the hero, and the room callbacks.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/canvas/animated_sprite.h"
#include "engine/canvas/camera.h"
#include "engine/core/animation.h"
#include "game/interaction/bat/bat_camera_limits.h"
#include "game/interaction/bat/companion_bat.h"
#include "game/rooms/kit/room_script.h"
#include "game/shell/hero/hero.h"
#include "game/shell/screen/screen_fit_node.h"
#include "game/shell/state/game_state.h"
#include "root_test_support.h"

namespace {

using engine::Vec2;

// A room that counts what the bat asks of it.
class BatRoom : public game::RoomScript {
    ENGINE_CLASS(BatRoom)
  public:
    explicit BatRoom(std::string name = "BG_Tutorial") : RoomScript(std::move(name)) {}
    void specialRules() override {
        ++placings;
        ++everyRoomsPlacings;
    }
    void animationWaveAway() override { ++waves; }
    void RollCredits() override { ++credits; }
    double companionBatSizeFacingLeft() const override { return leftSize; }
    int placings = 0;
    // Counted across rooms, for the checks that outlive a room change.
    static inline int everyRoomsPlacings = 0;
    int waves = 0;
    int credits = 0;
    double leftSize = 1.5;
};

const engine::ClassInfo& BatRoom::staticClassInfo() {
    static const engine::ClassInfo info = engine::ClassInfo::make<BatRoom, game::RoomScript>("BatRoom", {});
    return info;
}

class CompanionBatTest : public roottest::RootFixture {
  protected:
    void SetUp() override {
        RootFixture::SetUp();
        nav->removeChild(*hero);
        hero = nullptr;
        realHero = &static_cast<game::Hero&>(nav->addChild(std::move(keptHero)));
        bat = root->getNodeAs<game::CompanionBat>("nav/Bat");
        ASSERT_NE(bat, nullptr) << "the main tree has the companion bat";
        room = &putRoom("Nav_Tutorial");
        root->state().BGimgNR = "Nav_Tutorial";
        realHero->setPosition({1500, 1500});
        fitWindow(1600, 739);  // the fit moves the root as it does in the game
        run(0.5);
    }

    // The room node `name` under nav with a counting room script as its first child.
    BatRoom& putRoom(const std::string& name) {
        engine::Node* roomNode = nav->findChild(name);
        if (!roomNode) {
            root->loadRoom(name);
            tree.advance(0.0);
            roomNode = nav->findChild(name);
        }
        if (!roomNode) roomNode = &nav->addChild<engine::Node2D>(name);
        if (roomNode->childCount() > 0) roomNode->removeChild(*roomNode->child(0));
        auto& script = roomNode->addChild<BatRoom>();
        roomNode->moveChild(script, 0);
        return script;
    }

    void run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) tree.advance(1.0 / 60);
    }
    double flightLength(const std::string& flight) const {
        const auto* player = bat->getNodeAs<engine::AnimationPlayer>("animFlightPath");
        const engine::Animation* anim = player ? player->animation(flight) : nullptr;
        return anim ? anim->length : 0.0;
    }
    bool spriteShown() const { return bat->getNode("Sprite")->isVisible(); }
    Vec2 spriteScale() const { return bat->getNodeAs<engine::Node2D>("Sprite")->scale(); }
    const engine::AnimatedSprite& smoke() const {
        return *bat->getNodeAs<engine::AnimatedSprite>("smokeAnimation");
    }
    bool wingsHeard() const {
        return std::any_of(audio.sounds.begin(), audio.sounds.end(), [](const auto& entry) {
            return entry.second.playing && entry.second.path.find("BatWings") != std::string::npos;
        });
    }
    std::string heroBody() const { return realHero->bodyPlayer()->currentAnimation(); }
    double heroAlpha() const { return realHero->getNodeAs<engine::Node2D>("LightNode")->modulate().a; }
    engine::Camera* batCamera() const { return bat->getNodeAs<engine::Camera>("Sprite/Camera"); }
    engine::Camera* heroCamera() const { return realHero->getNodeAs<engine::Camera>("Camera"); }
    void fitWindow(double width, double height) {
        auto* fit = tree.root().getNodeAs<game::ScreenFitNode>("controlViewport");
        ASSERT_NE(fit, nullptr);
        fit->setFallbackSize({width, height});
        fit->checkSize();
    }

    game::Hero* realHero = nullptr;
    game::CompanionBat* bat = nullptr;
    BatRoom* room = nullptr;
};

TEST_F(CompanionBatTest, TheHerosTurnPuffsTheBatUpInSmokeAndItTakesOffAfterTheSmoke) {
    root->lockScene();
    realHero->turnToBat("FlightHead", false);
    EXPECT_TRUE(bat->isVisible());
    EXPECT_FALSE(spriteShown()) << "only smoke where the hero stood";
    EXPECT_TRUE(smoke().isVisible());
    EXPECT_EQ(smoke().frame(), 0);
    EXPECT_EQ(bat->zIndex(), game::CompanionBat::kDrawOrderInRoom);
    EXPECT_EQ(bat->currentBG, "Nav_Tutorial");
    EXPECT_EQ(spriteScale(), (Vec2{-1.5, 1.5})) << "facing right";
    const Vec2 batPoint = realHero->getNodeAs<engine::Node2D>("batpos")->globalPosition();
    EXPECT_NEAR(bat->globalPosition().x, batPoint.x, 1e-6);
    EXPECT_NEAR(bat->globalPosition().y, batPoint.y, 1e-6);

    run(1.05);
    EXPECT_FALSE(spriteShown());
    run(0.1);
    EXPECT_TRUE(spriteShown()) << "the bat shows inside the smoke at 1.1 s";
    EXPECT_EQ(bat->posePlaying(), "SideFront");
    EXPECT_TRUE(wingsHeard());
    EXPECT_EQ(bat->flightPlaying(), "");
    run(0.7);
    EXPECT_FALSE(smoke().isVisible()) << "the smoke clears at 1.8 s";
    EXPECT_EQ(bat->flightPlaying(), "FlightHead");
    EXPECT_TRUE(root->getNode("nav/CutStop")->isVisible()) << "the step goes on while the bat flies";
}

// Every flight of the scene, started the way its room starts it, ends as its story needs: the
// flights that bring the hero back end in the turn back, which places him through the room, plays
// his turn into his own form and ends the step; the others leave the room or end the story.
TEST_F(CompanionBatTest, EveryFlightEndsTheWayItsStoryNeeds) {
    enum class Start { HeroLeft, HeroRight, Intro, RightAway1, RightAway2, RightAwayDungeon, IntroIntro };
    enum class End { TurnBack, Hidden, Credits };
    struct Case {
        const char* flight;
        Start start;
        End end;
    } cases[] = {
        {"FlightIntroIntro", Start::IntroIntro, End::Hidden},
        {"FlightIntro", Start::Intro, End::TurnBack},
        {"FlightArrow", Start::HeroLeft, End::TurnBack},
        {"FlightChandelier1", Start::HeroRight, End::TurnBack},
        {"FlightChandelier2", Start::HeroRight, End::TurnBack},
        {"FlightCageNoCat", Start::HeroLeft, End::TurnBack},
        {"FlightCage", Start::HeroLeft, End::TurnBack},
        {"FlightHead", Start::HeroRight, End::TurnBack},
        {"FlightPub_outDungeon", Start::HeroLeft, End::Hidden},
        {"FlightPub_intoDungeon", Start::RightAwayDungeon, End::TurnBack},
        {"FlightOutPub", Start::HeroRight, End::Hidden},
        {"FlightPub", Start::RightAway1, End::TurnBack},
        {"FlightOutGarlicPub", Start::RightAway2, End::TurnBack},
        {"FlightTar", Start::HeroRight, End::TurnBack},
        {"FlightHook", Start::HeroLeft, End::TurnBack},
        {"FlightEndScene", Start::HeroLeft, End::Credits},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flight);
        ASSERT_GT(flightLength(c.flight), 0.0) << "the scene has the flight";
        const int placings = room->placings, credits = room->credits;
        root->lockScene();
        realHero->talkafterAnim = 0;
        double appear = 0.0;
        switch (c.start) {
            case Start::HeroLeft:
                realHero->turnToBat(c.flight, true);
                appear = 1.8;
                break;
            case Start::HeroRight:
                realHero->turnToBat(c.flight, false);
                appear = 1.8;
                break;
            case Start::Intro:
                bat->flyIn();
                break;
            case Start::IntroIntro:
                bat->flyIntro();
                break;
            case Start::RightAway1:
                bat->startRightAwayCutscene();
                break;
            case Start::RightAway2:
                bat->startRightAwayCutscene2();
                break;
            case Start::RightAwayDungeon:
                bat->startRightAwayCutscene_Dungeon();
                break;
        }
        run(appear + 0.1);
        EXPECT_EQ(bat->flightPlaying(), c.flight);
        EXPECT_TRUE(spriteShown());
        // The flight, and for the intro flight its one-second glide onto the hero.
        run(flightLength(c.flight) + (c.start == Start::Intro ? game::CompanionBat::kAlignSeconds : 0.0));
        EXPECT_EQ(bat->flightPlaying(), "") << "the flight is over";
        EXPECT_FALSE(spriteShown());
        if (c.end == End::TurnBack) {
            EXPECT_TRUE(bat->_turnBack);
            EXPECT_TRUE(smoke().isVisible()) << "the smoke of the turn back";
            run(0.65);
            EXPECT_EQ(room->placings, placings + 1) << "the room may place the hero";
            EXPECT_EQ(heroBody(), "TurnToMan");
            EXPECT_TRUE(realHero->getNode("LightNode/Face")->isVisible()) << "he turns back with his head";
            run(1.0);
            EXPECT_FALSE(smoke().isVisible());
            EXPECT_NEAR(heroAlpha(), 1.0, 1e-6) << "the hero is back in sight";
            EXPECT_FALSE(wingsHeard());
            run(game::InputLock::kDefaultReleaseDelay + 0.1);
            EXPECT_FALSE(root->getNode("nav/CutStop")->isVisible()) << "the turn back ends the step";
        } else {
            run(2.0);
            EXPECT_EQ(room->placings, placings) << "no turn back";
            EXPECT_EQ(room->credits, credits + (c.end == End::Credits ? 1 : 0));
            EXPECT_FALSE(wingsHeard());
        }
        root->unlockScene();
        realHero->activateCamera();
        run(1.0);
    }
}

TEST_F(CompanionBatTest, WhatTheHeroDoesWhenBackFollowsTalkafterAnim) {
    struct Case {
        int talkafterAnim;
        bool lockedAfter;
    } cases[] = {{0, false}, {1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.talkafterAnim);
        root->lockScene();
        realHero->talkafterAnim = c.talkafterAnim;
        realHero->turnToBat("FlightCage", true);
        run(1.8 + flightLength("FlightCage") + 2.0 + game::InputLock::kDefaultReleaseDelay);
        EXPECT_EQ(root->getNode("nav/CutStop")->isVisible(), c.lockedAfter);
        EXPECT_EQ(realHero->talkafterAnim, 0) << "a one-shot instruction";
        root->unlockScene();
        run(1.0);
    }
}

TEST_F(CompanionBatTest, ATurnBackDuringTheAppearanceNeverStartsTheFlight) {
    root->lockScene();
    realHero->turnToBat("FlightHook", true);
    run(1.3);
    bat->turnBack();
    EXPECT_EQ(smoke().frame(), 3) << "the turn back's smoke starts further in";
    run(0.55);
    EXPECT_EQ(room->placings, 0);
    run(0.1);
    EXPECT_EQ(room->placings, 1) << "the hero is back 0.6 s after the turn back";
    EXPECT_EQ(heroBody(), "TurnToMan");
    run(2.0);
    EXPECT_EQ(bat->flightPlaying(), "") << "the appearance's 1.8 s step acted as the turn back's";
    EXPECT_FALSE(spriteShown());
    EXPECT_FALSE(root->getNode("nav/CutStop")->isVisible());
}

TEST_F(CompanionBatTest, AFlightTheSceneLacksTurnsTheHeroBackAtOnce) {
    root->lockScene();
    realHero->turnToBat("FlightNowhere", false);
    run(1.8 + 0.1);
    EXPECT_TRUE(bat->_turnBack);
    run(2.0 + game::InputLock::kDefaultReleaseDelay);
    EXPECT_EQ(room->placings, 1);
    EXPECT_FALSE(root->getNode("nav/CutStop")->isVisible()) << "no hero left a bat for good";
}

TEST_F(CompanionBatTest, FacingLeftTakesTheRoomsSizeFacingRightIsAlwaysMirroredOneAndAHalf) {
    struct Case {
        double roomSize;
        bool left;
        Vec2 scale;
    } cases[] = {
        {1.5, true, {1.5, 1.5}},
        {1.5, false, {-1.5, 1.5}},
        {0.75, true, {0.75, 0.75}},  // a room drawn smaller, as the end scene is
        {0.75, false, {-1.5, 1.5}},
    };
    for (const Case& c : cases) {
        room->leftSize = c.roomSize;
        if (c.left)
            bat->turnLeft();
        else
            bat->turnRight();
        EXPECT_EQ(spriteScale(), c.scale) << c.roomSize << (c.left ? " left" : " right");
    }
}

// The bat's camera limits for the window shapes, and the view they give: the same as the hero's
// camera in an ordinary room, so the view never jumps when it passes between the two.
TEST_F(CompanionBatTest, TheCameraLimitsFollowTheWindowShapeAndMatchTheHerosView) {
    struct Case {
        double width, height;
        int left, right;
    } cases[] = {
        {1600, 739, 0, 4096},      // barely wider than the canvas: o just below 0
        {1024, 768, 0, 4096},      // cropped: bars above and below
        {2560, 1080, -388, 4096},  // much wider: the view starts two bars left of the canvas
        {1920, 1080, -366, 3729},  // 16:9: a slice of the canvas that scrolls
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.width)) + "x" +
                     std::to_string(static_cast<int>(c.height)));
        fitWindow(c.width, c.height);
        bat->activateCamera();
        engine::Camera* camera = batCamera();
        EXPECT_TRUE(camera->isCurrent());
        EXPECT_EQ(camera->limitLeft(), c.left);
        EXPECT_EQ(camera->limitRight(), c.right);
        // The hero's camera with the room frame's limits, at the same place, shows the same view.
        const auto* fit = tree.root().getNodeAs<game::ScreenFitNode>("controlViewport");
        const double x = fit->offsetX();
        engine::Camera* hero = heroCamera();
        hero->setLimitRight(static_cast<int>(x >= 0.0 ? 4096.0 - x : 4096.0));
        hero->setLimitLeft(static_cast<int>(x >= 0.0 ? -x : 2.0 * x));
        bat->setGlobalPosition(hero->globalPosition());
        bat->getNodeAs<engine::Node2D>("Sprite")->setPosition({0, 0});
        EXPECT_NEAR(camera->viewTopLeft().x, hero->viewTopLeft().x, 1.0);
    }
}

TEST(BatCameraLimits, TheFitRules) {
    struct Case {
        bool cropped;
        double offsetX;
        int left, right;
    } cases[] = {{true, 0.0, 0, 4096},
                 {true, 10.0, 10, 4106},
                 {false, -194.37, -388, 4096},
                 {false, 366.22, -366, 3729},
                 {false, 0.0, 0, 4096}};
    for (const Case& c : cases) {
        const game::BatCameraLimits limits = game::batCameraLimits(c.cropped, c.offsetX);
        EXPECT_EQ(limits.left, c.left) << c.offsetX;
        EXPECT_EQ(limits.right, c.right) << c.offsetX;
    }
}

TEST_F(CompanionBatTest, TheIntroFlightGlidesTheViewOntoTheHeroBeforeTheTurnBack) {
    root->lockScene();
    realHero->setPosition({2400, 1500});
    bat->setGlobalPosition({1200, 900});
    bat->flyIn();
    EXPECT_TRUE(batCamera()->isCurrent()) << "the view passes to the bat";
    EXPECT_EQ(spriteScale(), (Vec2{-1.5, 1.5}));
    const double landing = 3.6;  // where its glide starts
    run(landing + 0.5);
    EXPECT_EQ(bat->flightPlaying(), "FlightIntro") << "held while the sprite glides";
    EXPECT_FALSE(smoke().isVisible());
    run(0.45);
    const auto* sprite = bat->getNodeAs<engine::Node2D>("Sprite");
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_NEAR(sprite->globalPosition().x, 2400, 80.0) << "the bat glides onto the hero";
    EXPECT_NEAR(sprite->globalPosition().y, 1500, 40.0);
    EXPECT_TRUE(batCamera()->isCurrent());
    run(0.1);
    EXPECT_TRUE(heroCamera()->isCurrent()) << "the hero has the view back";
    EXPECT_FALSE(sprite->isVisible()) << "and the bat turns back there";
    EXPECT_TRUE(smoke().isVisible());
    run(2.0 + game::InputLock::kDefaultReleaseDelay);
    EXPECT_EQ(room->placings, 1);
    EXPECT_FALSE(root->getNode("nav/CutStop")->isVisible());
}

TEST_F(CompanionBatTest, TheWaveAwayGoesToTheRoomOfTheLastAppearance) {
    realHero->turnToBat("FlightCage", true);
    // Another room has become current meanwhile; the flight still belongs to the first.
    BatRoom& other = putRoom("Nav_CastleStudy");
    root->state().BGimgNR = "Nav_CastleStudy";
    run(1.8 + flightLength("FlightCage") + 2.0);
    EXPECT_EQ(room->waves, 1);
    EXPECT_EQ(other.waves, 0);
}

TEST_F(CompanionBatTest, TheWingSoundStartsOnceAndOnlyFollowsTheVolumeAfterwards) {
    root->state().generalSounds = -4.0;
    bat->batPlayer("start");
    root->state().generalSounds = -9.0;
    bat->batPlayer("start");
    int playing = 0;
    for (const auto& [handle, sound] : audio.sounds)
        if (sound.playing && sound.path.find("BatWings") != std::string::npos) {
            ++playing;
            EXPECT_DOUBLE_EQ(sound.volumeDb, -9.0);
        }
    EXPECT_EQ(playing, 1);
    bat->batPlayer("stop");
    EXPECT_FALSE(wingsHeard());
}

TEST_F(CompanionBatTest, DeactivateStopsTheFlightAndKeepsTheNodeShown) {
    bat->startRightAwayCutscene();
    run(0.5);
    bat->deactivate();
    EXPECT_TRUE(bat->isVisible());
    EXPECT_FALSE(spriteShown());
    EXPECT_EQ(bat->flightPlaying(), "");
    EXPECT_EQ(bat->getNodeAs<engine::Node2D>("Sprite")->position(), (Vec2{0, 0}));
    EXPECT_FALSE(wingsHeard());
    run(5.0);
    EXPECT_EQ(room->placings, 0) << "a stopped flight never lands";
}

TEST_F(CompanionBatTest, LeavingTheRoomMidFlightStopsTheBatAndShowsTheHeroInTheNextRoom) {
    struct Case {
        const char* what;
        double after;  // seconds after the turn into the bat
    } cases[] = {{"during the appearance", 1.3}, {"during the flight", 3.0}, {"during the turn back", 7.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        root->lockScene();
        realHero->turnToBat("FlightHead", false);  // lands 6.8 s after the turn
        run(c.after);
        ASSERT_TRUE(bat->inUse());
        const int placings = BatRoom::everyRoomsPlacings;
        root->loadRoom("Nav_CastleHallway");  // the home button and the exits change rooms this way
        room = nullptr;                       // the room that was left is freed
        tree.advance(0.0);
        EXPECT_FALSE(bat->inUse());
        EXPECT_FALSE(spriteShown());
        EXPECT_FALSE(smoke().isVisible());
        EXPECT_FALSE(wingsHeard());
        EXPECT_NEAR(heroAlpha(), 1.0, 1e-6) << "the hero is seen in the next room";
        run(8.0);
        EXPECT_EQ(BatRoom::everyRoomsPlacings, placings) << "nothing of the flight lands later";
        root->unlockScene();
        room = &putRoom("Nav_Tutorial");
        root->state().BGimgNR = "Nav_Tutorial";
        run(1.0);
    }
}

TEST_F(CompanionBatTest, AnIdleBatLetsARoomChangePassUntouched) {
    bat->activateCamera();  // the start screen's fly-in hands the view to the bat before the tutorial
    root->loadRoom("Nav_CastleHallway");
    tree.advance(0.0);
    EXPECT_TRUE(batCamera()->isCurrent()) << "the view stays with the bat across the change";
}

}  // namespace

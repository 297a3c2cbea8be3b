// The boss-fight bat of the main tree on the fixed clock, with the scene's own hero and a fight room
// that records what the bat asks of it: the intro's two endings, the landings in both forms with and
// without the line before the first swing, the escape, the return home that frees input once however
// often it is asked for, the won fight, the visits to Poppy, the draw orders, the camera on a narrow
// screen, the wall flight, and hiding the bat in every state without a late call.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/canvas/camera.h"
#include "engine/core/animation.h"
#include "game/interaction/bat/boss_fight_bat.h"
#include "game/interaction/speech_frame.h"
#include "game/rooms/kit/room_script.h"
#include "game/shell/hero/hero.h"
#include "game/shell/screen/screen_fit_node.h"
#include "game/shell/state/game_state.h"
#include "root_test_support.h"

namespace {

using engine::Vec2;
using game::BossFightBat;

// A fight room that records the swings it is asked for and the hero's returns.
class FightRoom : public game::RoomScript {
    ENGINE_CLASS(FightRoom)
  public:
    explicit FightRoom(std::string name = "BG_EndingBossFight") : RoomScript(std::move(name)) {}
    void specialRules() override { ++placings; }
    std::string roomAfterBatOutro() const override { return "Nav_CastleEndScene"; }
    void startMonsterAttack(const std::string& garg, const std::string& form) override {
        swings.emplace_back(garg + " " + form);
    }
    int placings = 0;
    std::vector<std::string> swings;
};

const engine::ClassInfo& FightRoom::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<FightRoom, game::RoomScript>("FightRoom", {});
    return info;
}

class BossFightBatTest : public roottest::RootFixture {
  protected:
    void SetUp() override {
        RootFixture::SetUp();
        nav->removeChild(*hero);
        hero = nullptr;
        realHero = &static_cast<game::Hero&>(nav->addChild(std::move(keptHero)));
        bat = root->getNodeAs<BossFightBat>("nav/BatBossFight");
        ASSERT_NE(bat, nullptr) << "the main tree has the boss-fight bat";
        engine::Node& roomNode = nav->addChild<engine::Node2D>("Nav_EndingBossFight");
        room = &roomNode.addChild<FightRoom>();
        root->state().BGimgNR = "Nav_EndingBossFight";
        run(0.1);
    }

    void run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) tree.advance(1.0 / 60);
    }
    double flightLength(const std::string& flight) const {
        const auto* player = bat->getNodeAs<engine::AnimationPlayer>("animFlightPath");
        const engine::Animation* anim = player ? player->animation(flight) : nullptr;
        return anim ? anim->length : 0.0;
    }
    Vec2 spritePosition() const { return bat->getNodeAs<engine::Node2D>("Sprite")->position(); }
    Vec2 marker(const std::string& name) const {
        return bat->getNodeAs<engine::Node2D>("BG/" + name)->position();
    }
    bool locked() const { return root->getNode("nav/CutStop")->isVisible(); }
    long long rowShown() const { return root->getNodeAs<game::SpeechFrame>("nav/dialogframe")->row; }
    game::GameState& state() { return root->state(); }

    // The fight after its intro: running, the opening line behind it, the bat at home, input free.
    void fightRunning() {
        state().bossPuzzleInitDialog = 1;
        bat->flyInBossFight();
        run(flightLength("BossIntro") + 0.1);
        ASSERT_EQ(state().bossPuzzleStart, 1);
        run(1.0);
        ASSERT_FALSE(locked());
    }

    game::Hero* realHero = nullptr;
    BossFightBat* bat = nullptr;
    FightRoom* room = nullptr;
};

TEST_F(BossFightBatTest, TheFirstIntroOfARunSaysTheOpeningLineAndALaterOneFreesInputAtOnce) {
    ASSERT_GT(flightLength("BossIntro"), 0.0);
    root->lockScene();
    bat->flyInBossFight();
    EXPECT_TRUE(bat->isVisible());
    EXPECT_EQ(bat->flightPlaying(), "BossIntro");
    EXPECT_EQ(state().bossPuzzleStart, 0) << "the fight runs only from the intro's end";
    run(flightLength("BossIntro") + 0.05);
    EXPECT_EQ(rowShown(), BossFightBat::kOpeningRun);
    EXPECT_EQ(state().bossPuzzleStart, 1);
    EXPECT_EQ(state().bossPuzzleInitDialog, 1);
    EXPECT_EQ(spritePosition(), marker("HomePos")) << "the intro ends at home";

    bat->hideBat();
    state().bossPuzzleStart = 0;
    root->lockScene();
    run(1.0);
    const long long before = rowShown();
    bat->flyInBossFight();
    run(flightLength("BossIntro") + 0.05);
    EXPECT_EQ(rowShown(), before) << "no second opening line in the same run";
    EXPECT_EQ(state().bossPuzzleStart, 1);
    run(1.0);
    EXPECT_FALSE(locked());
}

// Each landing, in both forms and with or without the line before the first swing, ends in the swing
// for the place and form of that landing, or in the line instead.
TEST_F(BossFightBatTest, ALandingDrawsTheSwingForItsPlaceAndFormOrSaysTheLineBeforeIt) {
    struct Case {
        const char* garg;
        const char* form;
        long long lineBefore;
        double swingAfter;  // seconds after the choice
        bool heroPlaced;
    } cases[] = {
        {"Garg2", "Bat", 0, 1.0, false},
        {"Garg3", "Bat", 444, 1.0, false},
        {"Garg1", "Vimble", 0, 2.0, true},
        {"Garg2", "Vimble", 444, 2.0, true},
    };
    fightRunning();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.garg) + " " + c.form);
        room->swings.clear();
        const int placings = room->placings;
        bat->playDialogBeforeAttack = c.lineBefore;
        root->lockScene();
        bat->flyToGargIdle(c.garg, "Vimble");
        run(1.3);
        bat->flyToGarg(c.garg, c.form);
        run(c.swingAfter - 0.1);
        EXPECT_TRUE(room->swings.empty()) << "not before the bat is in place";
        run(0.15);
        if (c.lineBefore) {
            EXPECT_TRUE(room->swings.empty());
            EXPECT_EQ(rowShown(), c.lineBefore);
            bat->playDialogBeforeAttack = 0;
            bat->startMonsterAttack();
        }
        ASSERT_EQ(room->swings.size(), 1u);
        EXPECT_EQ(room->swings[0], std::string(c.garg) + " " + c.form);
        EXPECT_EQ(room->placings - placings, c.heroPlaced ? 1 : 0);
        EXPECT_TRUE(locked()) << "the swing still holds the step";
        bat->returnToSky();
        run(1.0 + game::InputLock::kDefaultReleaseDelay + 0.1);
        EXPECT_FALSE(locked());
    }
}

TEST_F(BossFightBatTest, TheEscapesTwoReturnsHomeFreeInputOnceAndAWonFightNever) {
    fightRunning();
    for (const bool won : {false, true}) {
        SCOPED_TRACE(won ? "won" : "not won");
        bat->puzzleDone = won;
        bat->landingInformationFlight = "Garg1";
        root->lockScene();
        run(0.5);
        bat->activateBossFight(engine::Variant());
        EXPECT_EQ(bat->zIndex(), -15) << "behind the shield gargoyle";
        run(0.55);
        EXPECT_TRUE(bat->getNode("Sprite")->isVisible()) << "the bat shows at 0.5 s";
        run(0.25);  // the bat's own return has begun at 0.6 s; the room's comes at 0.8 s
        bat->returnToSky();
        run(0.5);
        EXPECT_TRUE(locked()) << "still on the way home";
        run(0.6 + game::InputLock::kDefaultReleaseDelay);
        EXPECT_EQ(spritePosition(), marker("HomePos"));
        EXPECT_EQ(locked(), won);
        if (!won) {
            // Locked again by hand: a second arrival would free it once more.
            root->lockScene();
            run(2.0);
            EXPECT_TRUE(locked()) << "the home flight arrived once";
        }
    }
}

TEST_F(BossFightBatTest, VisitsToPoppyAlternateTheTwoRunsAcrossFights) {
    fightRunning();
    std::vector<long long> rows;
    for (int visit = 0; visit < 3; ++visit) {
        root->lockScene();
        bat->flyToPoppy();
        rows.push_back(rowShown());
        run(1.1);
        EXPECT_EQ(spritePosition(), marker("PoppyPos"));
        EXPECT_TRUE(locked()) << "the bat at Poppy frees no input by itself";
        if (visit == 1) fightRunning();  // a new fight keeps the turn
    }
    EXPECT_EQ(rows, (std::vector<long long>{428, 445, 428}));
}

TEST_F(BossFightBatTest, TheGrailIsCarriedAndTheOutroLeavesForTheEndSceneEndingTheFight) {
    root->setSceneLoader(&assets);  // the real end scene
    fightRunning();
    bat->showGrail();
    EXPECT_TRUE(bat->carriesGrail());
    EXPECT_EQ(bat->posePlaying(), "SideFrontBossfight_dip");
    run(1.5);
    EXPECT_EQ(bat->posePlaying(), "SideFrontBossfight");
    bat->outroAnimation();
    EXPECT_EQ(bat->flightPlaying(), "BossOutro");
    run(flightLength("BossOutro") + 0.05);
    EXPECT_EQ(state().bossPuzzleStart, 0);
    run(3.0);
    EXPECT_EQ(state().BGimgNR.value_or(""), "Nav_CastleEndScene");
}

// Home or a room change may come at any moment of the fight: the bat goes, and nothing it had under
// way calls the room, moves the hero or frees input afterwards.
TEST_F(BossFightBatTest, HidingTheBatInAnyStateLeavesNoLateCall) {
    const std::vector<std::pair<const char*, std::function<void()>>> states = {
        {"intro", [&] { bat->flyInBossFight(); }},
        {"to the idle point", [&] { bat->flyToGargIdle("Garg2", "Vimble"); }},
        {"landing as bat", [&] { bat->flyToGarg("Garg3", "Bat"); }},
        {"landing as hero", [&] { bat->flyToGarg("Garg1", "Vimble"); }},
        {"turning into the hero",
         [&] {
             bat->flyToGarg("Garg1", "Vimble");
             run(1.2);
         }},
        {"escaping", [&] { bat->activateBossFight(engine::Variant()); }},
        {"returning", [&] { bat->returnToSky(); }},
        {"at Poppy", [&] { bat->flyToPoppy(); }},
        {"outro", [&] { bat->outroAnimation(); }},
        {"wall", [&] { bat->flyWallPoppy(); }},
    };
    for (const auto& [what, enter] : states) {
        SCOPED_TRACE(what);
        state().bossPuzzleStart = 1;
        state().bossPuzzleInitDialog = 0;
        bat->landingInformationFlight = "Garg1";
        root->lockScene();
        enter();
        run(0.1);
        bat->hideBat();
        EXPECT_FALSE(bat->isVisible());
        EXPECT_FALSE(bat->busy());
        const auto swings = room->swings.size();
        const int placings = room->placings;
        run(6.0);
        EXPECT_EQ(room->swings.size(), swings);
        EXPECT_EQ(room->placings, placings);
        EXPECT_TRUE(locked()) << "no late unlock";
        EXPECT_EQ(state().bossPuzzleInitDialog, 0) << "no late intro end";
        EXPECT_EQ(state().BGimgNR.value_or(""), "Nav_EndingBossFight") << "no late outro end";
        EXPECT_FALSE(bat->isVisible());
    }
}

TEST_F(BossFightBatTest, TheWallFlightCrossesTheSlideAndTheCameraKeepsToTheFightOnANarrowScreen) {
    ASSERT_GT(flightLength("Wall"), 0.0);
    bat->flyWallPoppy();
    EXPECT_TRUE(bat->isVisible());
    EXPECT_EQ(bat->flightPlaying(), "Wall");

    auto* fit = tree.root().getNodeAs<game::ScreenFitNode>("controlViewport");
    ASSERT_NE(fit, nullptr);
    fit->setFallbackSize({1024, 768});
    fit->checkSize();
    ASSERT_TRUE(fit->cropped());
    bat->activateCamera();
    const auto* camera = bat->getNodeAs<engine::Camera>("Sprite/Camera");
    const double o = fit->offsetXY().x;
    EXPECT_EQ(camera->limitLeft(), static_cast<int>(o));
    EXPECT_EQ(camera->limitRight(), static_cast<int>(3363 - o));
}

}  // namespace

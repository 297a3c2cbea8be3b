// The pub street as the game has it: the rat keeps to its visits, the robe on the hideout door depends
// on the password, the knock keeps quiet under a line, the ladle never comes back once taken, the
// theatre-door scene waits for the bat, scenes that forget their track calls still end, and saves the
// story cannot write play on from the nearest state.

#include "room_kit.h"

#include "app/inventory_hands.h"
#include "engine/canvas/draw_list.h"
#include "engine/core/animation.h"
#include "engine/media/audio_player.h"
#include "game/interaction/bat/companion_bat.h"
#include "game/rooms/city/city_pub.h"
#include "game/shell/hero/walk_controller.h"
#include "game/shell/root/tree_paths.h"
#include "game/shell/state/game_state.h"

namespace {

constexpr const char* kRoom = "nav/Nav_CityPub/BG_CityPub/";

class CityPubRoom : public roomkit::RoomKit {
  protected:
    CityPubRoom() : RoomKit({1600, 739}, false) {}

    game::CityPub& enterPub(const std::string& from = "Nav_CityShop") {
        return static_cast<game::CityPub&>(enter("Nav_CityPub", from));
    }
    bool shown(const std::string& path) {
        const engine::Node* node = root().getNode(kRoom + path);
        return node && node->isVisible();
    }
    // The scene's animation without its method tracks, as a scene that forgot them would have it.
    void dropCalls(const std::string& player, const std::string& name) {
        auto* p = root().getNodeAs<engine::AnimationPlayer>(kRoom + player);
        ASSERT_NE(p, nullptr) << player;
        ASSERT_TRUE(p->hasAnimation(name)) << name;
        engine::Animation silent = *p->animation(name);
        std::erase_if(silent.tracks, [](const engine::AnimationTrack& t) {
            return t.kind == engine::AnimationTrack::Kind::Method;
        });
        p->addAnimation(std::move(silent));
    }
    void visited() { state().BG_CityPub_start = game::CityPub::kVisited; }
};

TEST_F(CityPubRoom, TheSceneHoldsWhatTheScriptReliesOnAndTheCheckNamesWhatIsMissing) {
    visited();
    game::CityPub& street = enterPub();
    const std::vector<std::string> none = street.sceneProblems();
    EXPECT_TRUE(none.empty()) << none.front();
    dropCalls("sprites/barAnim/anim", "BarAnim");
    dropCalls("sprites/DoorCastle/anim", "FlyIn");
    const std::vector<std::string> problems = street.sceneProblems();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("FlyIn never calls useCastleDoor"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("BarAnim"), std::string::npos) << problems[1];
    EXPECT_NE(problems[1].find("startDialog257"), std::string::npos) << problems[1];
    EXPECT_NE(problems[1].find("showLadle"), std::string::npos) << problems[1];
}

TEST_F(CityPubRoom, TheRatRunsOnTheFourthSeventhAndTenthVisitButNotThroughTheTheatreDoorScene) {
    struct Case {
        int visitsBefore, start;
        bool rat;
    };
    for (const Case& c :
         {Case{0, 1, false}, Case{1, 1, false}, Case{2, 1, false}, Case{3, 1, true}, Case{4, 1, false},
          Case{5, 1, false}, Case{6, 1, true}, Case{9, 1, true}, Case{10, 1, false}, Case{6, 2, false}}) {
        state().BG_CityPub_start = c.start;
        state().BG_CityPub_timesVisited = c.visitsBefore;
        enterPub();
        EXPECT_EQ(shown("ExtraAnimations"), c.rat) << "after " << c.visitsBefore << " visits";
        EXPECT_EQ(state().BG_CityPub_timesVisited, c.visitsBefore + 1);
    }
}

TEST_F(CityPubRoom, TheRobeOnTheDoorAsksForThePasswordBeforeItAndIsWornAfterIt) {
    visited();
    state().BG_CityPub_robeInventory = game::CityPub::kRobeCarried;
    root().addInvObj(94);
    game::CityPub& street = enterPub();
    ASSERT_TRUE(waitUnlocked());
    // before the password: the doorkeeper asks for it, the robe stays in the bag
    use(street, 94, "strange_door");
    ASSERT_TRUE(clock().runUntil([&] { return speech().isVisible() && speech().row == 239; }, 20.0));
    EXPECT_TRUE(root().checkInvForObject(94));
    EXPECT_EQ(state().BG_CityPub_robeInventory, game::CityPub::kRobeCarried);
    const engine::Node* menu = root().getNode("nav/dialogInterface");
    ASSERT_TRUE(clock().runUntil(
        [&] {
            finishLine();
            return menu && menu->isVisible();
        },
        30.0));
    clock().tap({40, 40});  // beside the menu: dismissed without an answer
    ASSERT_TRUE(waitUnlocked());
    EXPECT_EQ(state().BG_CityPub_strange_doorVAR, 0);
    // after it: the robe is put on at the door and the hero goes in
    state().BG_CityPub_strange_doorVAR = 1;
    game::CityPub& again = enterPub();
    ASSERT_TRUE(waitUnlocked());
    use(again, 94, "strange_door");
    ASSERT_TRUE(clock().runUntil([&] { return state().BG_CityPub_robeInventory == 2; }, 20.0));
    EXPECT_FALSE(root().checkInvForObject(94));
    EXPECT_EQ(hero().nextIdle, "IdleSideBackRobe");
    ASSERT_TRUE(clock().runUntil([&] { return state().BGimgNR.value_or("") == "Nav_CitySecret"; }, 30.0));
}

TEST_F(CityPubRoom, TheKnockStaysSilentWhileALineShows) {
    visited();
    game::CityPub& street = enterPub();
    ASSERT_TRUE(waitUnlocked());
    forgetSounds();
    street.playSFX_knock();
    EXPECT_TRUE(heard("Sounds/GameSFX/Knock2.ogg"));
    forgetSounds();
    hero().startDialog(260);
    ASSERT_TRUE(clock().runUntil([&] { return speech().isVisible(); }, 5.0));
    street.playSFX_knock();
    EXPECT_FALSE(heard("Sounds/GameSFX/Knock2.ogg"));
}

TEST_F(CityPubRoom, ALadleOnceTakenNeverComesBack) {
    // a bar scene's call after the ladle was taken, whether in the first entry or a later one
    visited();
    state().BG_CityPub_ladle = 10;
    root().addInvObj(85);
    game::CityPub& street = enterPub();
    ASSERT_TRUE(waitUnlocked());
    tap(street, "the_garlic");
    ASSERT_TRUE(skipThrough(40.0));
    EXPECT_EQ(state().BG_CityPub_the_pub, 1);
    EXPECT_EQ(state().BG_CityPub_ladle, 10);
    street.cue("showLadle");
    street.throwLadleOut();
    EXPECT_EQ(state().BG_CityPub_ladle, 10);
    EXPECT_FALSE(shown("ladle"));
}

TEST_F(CityPubRoom, AnItemDroppedAfterAPressLiftedOnTheBagReachesThePubAndFreesInput) {
    visited();
    root().addInvObj(85);
    game::CityPub& street = enterPub();
    ASSERT_TRUE(waitUnlocked());
    // a finger pressed on the street slides onto the bag and lifts there: the bag takes the release,
    // and the press must not go on to a long press of its own
    const auto* bag = root().getNodeAs<engine::Node2D>(std::string(game::kInventoryTouchFramePath));
    ASSERT_NE(bag, nullptr);
    const engine::Vec2 bagAt = engine::canvasTransformOf(*bag).apply({0, 0});
    clock().press({800, 900});
    clock().advanceOneStep();
    clock().motion(bagAt);
    clock().advanceOneStep();
    clock().release(bagAt);
    clock().run(1.0);
    (void)waitUnlocked();
    const auto* walker = root().getNodeAs<game::WalkController>("nav");
    ASSERT_NE(walker, nullptr);
    EXPECT_FALSE(walker->tapActive) << "no hotspot reveal without a finger down";
    // the ladle dropped on the pub door reaches it: the drop is let go, and input comes free again
    const auto* door = street.getNodeAs<engine::Node2D>("the_pub/area2");
    ASSERT_NE(door, nullptr);
    app::InventoryHands hands(clock(), root());
    const auto failed = hands.useAt(85, engine::canvasTransformOf(*door).apply({0, 0}));
    ASSERT_FALSE(failed) << *failed;
    const engine::Node* drag = root().getNode("nav/InvSlotDrag");
    ASSERT_NE(drag, nullptr);
    EXPECT_FALSE(drag->isVisible()) << "the ladle still hangs over the street";
    EXPECT_TRUE(skipThrough(30.0)) << "input stayed locked after the drop";
    EXPECT_TRUE(root().checkInvForObject(85));
}

TEST_F(CityPubRoom, BarAndDoorScenesThatForgetTheirCallsStillEndWithinThirtySeconds) {
    visited();
    game::CityPub& street = enterPub();
    ASSERT_TRUE(waitUnlocked());
    dropCalls("sprites/barAnim/anim", "BarAnim");
    dropCalls("sprites/DoorCastle/anim", "FlyIn");
    tap(street, "the_garlic");
    ASSERT_TRUE(skipThrough(30.0));
    // the scene's end throws the ladle out, as its track would have
    EXPECT_EQ(state().BG_CityPub_ladle, 0);
    EXPECT_TRUE(shown("ladle"));
    EXPECT_TRUE(hero().isVisible());
    tap(street, "EntreDungeon");
    ASSERT_TRUE(clock().runUntil([&] { return state().BGimgNR.value_or("") == "Nav_CastleDungeon"; }, 30.0));
}

TEST_F(CityPubRoom, TheTheatreDoorSceneEndsOnlyOnceTheBatHasLanded) {
    state().BG_CityPub_start = game::CityPub::kTheatreSceneDue;
    enterPub("Nav_CastleDungeon");
    auto* bat = root().getNodeAs<game::CompanionBat>("nav/Bat");
    ASSERT_NE(bat, nullptr);
    // a slow bat: its flight takes four times as long
    auto* flights = bat->getNodeAs<engine::AnimationPlayer>("animFlightPath");
    ASSERT_NE(flights, nullptr);
    engine::Animation slow = *flights->animation("FlightPub");
    slow.length *= 4.0;
    for (engine::AnimationTrack& track : slow.tracks) {
        for (engine::PropertyKey& key : track.keys) key.time *= 4.0;
        for (engine::MethodKey& key : track.calls) key.time *= 4.0;
    }
    flights->addAnimation(std::move(slow));
    flights->play("FlightPub");
    // the lines are skipped at once: the fade and its second are over before the bat lands
    bool unlockedInFlight = false;
    const bool ended = clock().runUntil(
        [&] {
            finishLine();
            if (!lock().isVisible() && bat->inUse()) unlockedInFlight = true;
            return !lock().isVisible() && !bat->inUse();
        },
        30.0);
    ASSERT_TRUE(ended);
    EXPECT_FALSE(unlockedInFlight);
    EXPECT_EQ(state().BG_CityPub_start, game::CityPub::kVisited);
    EXPECT_TRUE(hero().isVisible());
    EXPECT_EQ(state().BG_CityPub_EntreTheater, 0);
    EXPECT_EQ(state().BG_CityPub_the_theaterDoor, 10);
    EXPECT_FALSE(shown("sprites/VictoriaFight"));
}

TEST_F(CityPubRoom, ASaveWithNumbersTheStoryCannotReachPlaysOnFromTheNearestState) {
    struct Case {
        const char* what;
        int start, sign, knife, robe, doorVar, crew, theatreExit;
        int wantStart, wantSign, wantKnife, wantDoorVar, wantCrew, wantTheatreDoor;
    };
    for (const Case& c : {
             Case{"a start number past the theatre scene", 7, 0, 0, 0, 0, 10, 10, 1, 0, 0, 0, 10, 0},
             Case{"a sign half taken", 1, 4, 0, 0, 0, 10, 10, 1, 1, 0, 0, 10, 0},
             Case{"a knife neither there nor taken", 1, 0, 3, 0, 0, 10, 10, 1, 0, 10, 0, 10, 0},
             Case{"the robe worn at a door that never took the password", 1, 0, 0, 2, 0, 10, 10, 1, 0, 0, 1,
                  10, 0},
             Case{"Lucy neither here nor gone", 1, 0, 0, 0, 0, 4, 10, 1, 0, 0, 0, 10, 0},
             Case{"the theatre's exit open with its door still shut", 1, 0, 0, 0, 0, 10, 0, 1, 0, 0, 0, 10,
                  10},
         }) {
        state().BG_CityPub_start = c.start;
        state().BG_CityPub_sign8 = c.sign;
        state().BG_CityPub_knife = c.knife;
        state().BG_CityPub_robeInventory = c.robe;
        state().BG_CityPub_strange_doorVAR = c.doorVar;
        state().BG_CityPub_moving_crew = c.crew;
        state().BG_CityPub_EntreTheater = c.theatreExit;
        state().BG_CityPub_the_theaterDoor = 0;
        enterPub();
        ASSERT_TRUE(waitUnlocked()) << c.what;
        EXPECT_TRUE(hero().isVisible()) << c.what;
        EXPECT_EQ(state().BG_CityPub_start, c.wantStart) << c.what;
        EXPECT_EQ(state().BG_CityPub_sign8, c.wantSign) << c.what;
        EXPECT_EQ(state().BG_CityPub_knife, c.wantKnife) << c.what;
        EXPECT_EQ(state().BG_CityPub_strange_doorVAR, c.wantDoorVar) << c.what;
        EXPECT_EQ(state().BG_CityPub_strange_door, c.wantDoorVar) << c.what;
        EXPECT_EQ(state().BG_CityPub_moving_crew, c.wantCrew) << c.what;
        EXPECT_EQ(state().BG_CityPub_the_theaterDoor, c.wantTheatreDoor) << c.what;
        EXPECT_EQ(shown("moving_crew"), c.wantCrew == 0) << c.what;
        EXPECT_EQ(shown("sprites/Sign8"), c.wantSign == 0) << c.what;
    }
}

}  // namespace

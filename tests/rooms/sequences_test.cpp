// The frame's chains on the mall's bell: a wait ends at the track's call or at the animation's end,
// whichever comes first, and only once; a chain reads top to bottom.
// Also the frame's sound table and its check of what a room needs of its scene.

#include "mall.h"
#include "room_kit.h"

namespace {

using roomkit::Mall;

class Sequences : public roomkit::RoomKit {
  protected:
    Mall& enterMall() {
        auto& mall = static_cast<Mall&>(enter("Nav_Mall", "Nav_CastleHallway"));
        EXPECT_TRUE(waitUnlocked());
        return mall;
    }
};

TEST_F(Sequences, AWaitEndsOnceAtTheCallOrTheEndWhicheverComesFirst) {
    struct Case {
        const char* animation;
        const char* cue;
        double callsAfter;                // when the step may run at the earliest
    } cases[] = {{"Ring", "rang", 0.5},   // the call at 0.5 comes before the end at 1.0
                 {"Swing", "rang", 0.6},  // no call: the end
                 {"Ring", "", 1.0}};      // no cue: the end
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.animation) + " / " + c.cue);
        Mall& mall = enterMall();
        std::vector<int> order;
        mall.sequence()
            .then([&] { order.push_back(1); })
            .play("bell/anim", c.animation, c.cue)
            .then([&] { order.push_back(2); })
            .play("bell/anim", "Swing")
            .then([&] { order.push_back(3); });
        EXPECT_EQ(order, std::vector<int>{1});
        clock().run(c.callsAfter - 0.1);
        EXPECT_EQ(order, std::vector<int>{1}) << "the wait is not over yet";
        clock().run(3.0);
        EXPECT_EQ(order, (std::vector<int>{1, 2, 3})) << "each step runs once";
    }
}

TEST_F(Sequences, TwoChainsWaitOnTheirOwnAnimations) {
    Mall& mall = enterMall();
    int rung = 0, swung = 0;
    mall.sequence().play("bell/anim", "Ring", "rang").then([&] { ++rung; });
    mall.sequence().play("bell/anim", "Swing").then([&] { ++swung; });  // takes the player over
    clock().run(3.0);
    EXPECT_EQ(swung, 1);
    EXPECT_EQ(rung, 0) << "a replaced animation neither calls nor ends for the chain that waited on it";
}

// (The arrival itself is the study's: the cat is picked up once the hero reaches her.)
TEST_F(Sequences, AWalkToAMissingMarkerGoesOnRatherThanHang) {
    Mall& mall = enterMall();
    bool goneOn = false;
    mall.sequence().walk("nowhere").then([&] { goneOn = true; }).unlock();
    EXPECT_TRUE(goneOn);
    EXPECT_TRUE(waitUnlocked());
}

TEST_F(Sequences, AnUnknownSoundIsLoggedOnceAndAKnownOnePlays) {
    Mall& mall = enterMall();
    mall.sounds({{"bell", "Sounds/GameSFX/cat_meow.ogg"}});
    const auto logged = [&] {
        testing::internal::CaptureStderr();
        mall.playSFX("bel");
        mall.playSFX("bel");
        return testing::internal::GetCapturedStderr();
    };
    const std::string log = logged();
    EXPECT_NE(log.find("no sound named bel"), std::string::npos) << log;
    EXPECT_EQ(log.find("no sound named bel"), log.rfind("no sound named bel")) << "once: " << log;
    mall.playSFX("bell");
    EXPECT_TRUE(mall.sceneProblems().empty()) << mall.sceneProblems().front();
}

TEST_F(Sequences, TheSceneCheckNamesWhatIsMissing) {
    Mall& mall = enterMall();
    EXPECT_TRUE(mall.sceneProblems().empty()) << mall.sceneProblems().front();
    mall.extraNeeds.waitsOn("bell/anim", "Hum")
        .waitsOn("bell/anim", "Ring", {"rang", "rang"})
        .plays("bell/anim", "Toll")
        .timer("nowhere/timer")
        .marker("exit")
        .hotspot("door");
    mall.sounds({{"gone", "Sounds/none.ogg"}});
    EXPECT_EQ(mall.sceneProblems(), (std::vector<std::string>{
                                        "bell/anim Hum loops, so it never ends",
                                        "bell/anim Ring does not call rang, rang in this order",
                                        "the scene lacks bell/anim Toll",
                                        "the scene lacks the timer nowhere/timer",
                                        "the scene lacks the marker positions/exit",
                                        "the scene lacks the hotspot door",
                                        "the sound Sounds/none.ogg is missing",
                                    }));
}

// Every room's real scene holds what its script says it needs.
class EveryRoomsScene : public roomkit::RoomKit, public ::testing::WithParamInterface<std::string_view> {
  protected:
    EveryRoomsScene() : RoomKit({1600, 739}, false) {}
};

TEST_P(EveryRoomsScene, HoldsWhatItsRoomNeeds) {
    game::RoomFrame& room = enter(std::string(GetParam()), "Nav_CastleHallway");
    const std::vector<std::string> problems = room.sceneProblems();
    EXPECT_TRUE(problems.empty()) << problems.size() << " problem(s), first: " << problems.front();
}

INSTANTIATE_TEST_SUITE_P(Rooms, EveryRoomsScene, ::testing::ValuesIn(game::roomArray),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace

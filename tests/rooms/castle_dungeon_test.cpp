// The castle dungeon as the game has it: saves the story cannot write still load into a playable room,
// the knock-out ends even where the scene's tracks forget their calls, and the return from the pub is
// released by the bat's turn back whatever an earlier gesture left behind.

#include "room_kit.h"

#include "engine/core/animation.h"
#include "engine/core/timer.h"
#include "game/rooms/castle/castle_dungeon.h"
#include "game/shell/state/game_state.h"

namespace {

class CastleDungeonRoom : public roomkit::RoomKit {
  protected:
    CastleDungeonRoom() : RoomKit({1600, 739}, false) {}

    // Looks the node up from the root on every call, so no pointer is kept from one entry of the
    // room to the next.
    engine::Node* inRoom(const std::string& path) {
        return root().getNode("nav/Nav_CastleDungeon/BG_CastleDungeon/" + path);
    }
    // A missing node counts as hidden, so a false result alone does not prove that the path
    // exists.
    bool shown(const std::string& path) {
        const engine::Node* node = inRoom(path);
        return node && node->isVisible();
    }
    // The scene's animation without its method tracks, as a scene that forgot them would have it.
    void dropCalls(const std::string& player, const std::string& name) {
        auto* p =
            root().getNodeAs<engine::AnimationPlayer>("nav/Nav_CastleDungeon/BG_CastleDungeon/" + player);
        // A failed ASSERT in a helper leaves only the helper; the calling test goes on.
        ASSERT_NE(p, nullptr) << player;
        ASSERT_TRUE(p->hasAnimation(name)) << name;
        // Works on a copy and puts that back through addAnimation(). Only the method tracks go;
        // the others stay, so the animation still plays, just without calling the script.
        engine::Animation silent = *p->animation(name);
        std::erase_if(silent.tracks, [](const engine::AnimationTrack& t) {
            return t.kind == engine::AnimationTrack::Kind::Method;
        });
        p->addAnimation(std::move(silent));
    }
};

TEST_F(CastleDungeonRoom, TheSceneHoldsWhatTheScriptReliesOnAndALintNamesWhatIsMissing) {
    state().BG_CastleDungeon_start = 1;
    auto& dungeon = static_cast<game::CastleDungeon&>(enter("Nav_CastleDungeon", "Nav_CastleHallway"));
    // gtest evaluates the message only when the check fails, so front() is never reached on an
    // empty list.
    EXPECT_TRUE(dungeon.sceneProblems().empty()) << dungeon.sceneProblems().front();
    // Two separate breaks, a lost call and a wait of zero, have to give exactly two problems, in
    // this order.
    dropCalls("sprites/CultistRight/anim", "Club");
    dungeon.getNodeAs<engine::Timer>("timerCutscene")->setWaitTime(0.0);
    const std::vector<std::string> problems = dungeon.sceneProblems();
    // An ASSERT, because the lines below index into the list.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0], "sprites/CultistRight/anim Club never calls darkness");
    EXPECT_NE(problems[1].find("timerCutscene needs a positive wait"), std::string::npos) << problems[1];
}

// Each row sets all five numbers, enters the room again and checks both the corrected state and
// what is shown. For example, an iron maiden of 7 comes back as 2, a lever of -3 as 0 and a lever
// of 5 as 1.
TEST_F(CastleDungeonRoom, ASaveWithNumbersTheStoryCannotReachPlaysOnFromTheNearestState) {
    struct Case {
        const char* what;
        int start, ironLady, lever, passage, gate;
        int wantIronLady, wantLever, wantPassage;
        bool passageShown, gateShown, stickShown;
    };
    for (const Case& c : {
             // Here each number is possible alone but the pair is not: the pulled lever wins, so
             // the passage goes from 10 to 0 and is shown, while the gate is gone.
             Case{"the lever pulled, the passage left shut", 1, 0, 10, 10, 0, 0, 10, 0, true, false, false},
             Case{"an iron maiden past her last state", 1, 7, 0, 10, 0, 2, 0, 10, false, true, false},
             Case{"a lever hole below empty", 1, 0, -3, 10, 0, 0, 0, 10, false, true, false},
             Case{"a lever between the stick and pulled", 1, 0, 5, 10, 0, 0, 1, 10, false, true, true},
             Case{"a passage neither open nor shut", 1, 0, 0, 3, 0, 0, 0, 0, true, true, false},
             Case{"a start number past the knock-out", 4, 1, 1, 10, 0, 1, 1, 10, false, true, true},
         }) {
        // The state has to be written before enter(), since the correction is made as the room
        // loads.
        state().BG_CastleDungeon_start = c.start;
        state().BG_CastleDungeon_ironLady = c.ironLady;
        state().BG_CastleDungeon_lever = c.lever;
        state().BG_CastleDungeon_Entre2 = c.passage;
        state().BG_CastleDungeon_gate = c.gate;
        enter("Nav_CastleDungeon", "Nav_CastleHallway");
        ASSERT_TRUE(waitUnlocked()) << c.what;
        EXPECT_TRUE(hero().isVisible()) << c.what;
        EXPECT_EQ(state().BG_CastleDungeon_start, 1) << c.what;
        EXPECT_EQ(state().BG_CastleDungeon_ironLady, c.wantIronLady) << c.what;
        EXPECT_EQ(state().BG_CastleDungeon_lever, c.wantLever) << c.what;
        EXPECT_EQ(state().BG_CastleDungeon_Entre2, c.wantPassage) << c.what;
        EXPECT_EQ(shown("Entre2"), c.passageShown) << c.what;
        EXPECT_EQ(shown("gate"), c.gateShown) << c.what;
        EXPECT_EQ(shown("lever/stick"), c.stickShown) << c.what;
        // Visible at exactly one value of the iron maiden, which only the last row has.
        EXPECT_EQ(shown("sprites/pianorulle"), c.wantIronLady == 1) << c.what;
        EXPECT_FALSE(shown("sprites/CultistLeft")) << c.what;
    }
}

TEST_F(CastleDungeonRoom, TheKnockOutEndsWhenTheClubAndTheWakeUpReachTheirEndsWithoutTheirCalls) {
    // No start value is set, so the fresh state plays the first visit.
    enter("Nav_CastleDungeon", "Nav_CastleHallway");
    EXPECT_TRUE(lock().isLocked()) << "the first visit plays under the lock";
    // The animation players belong to the entered room, so their calls can be dropped only after
    // enter().
    dropCalls("sprites/CultistRight/anim", "Club");
    dropCalls("sprites/CatVimble/anim", "PickupCat");
    // With both calls gone, only the animations reaching their ends can carry the story on to the
    // unlock.
    ASSERT_TRUE(waitUnlocked(60.0)) << "the knock-out never ended";
    EXPECT_EQ(state().BG_CastleDungeon_start, 1);
    EXPECT_TRUE(hero().isVisible());
    EXPECT_FALSE(shown("sprites/CatVimble"));
}

TEST_F(CastleDungeonRoom, TheReturnFromThePubEndsWithTheBatsTurnBackEvenAfterAGestureThatKeptTheStep) {
    // With the knock-out already behind him, the hero's arrival from the pub is what plays.
    state().BG_CastleDungeon_start = 1;
    state().DEBUG_MODE = false;
    // An earlier gesture asked to keep its step; the arrival must not inherit that.
    hero().talkafterAnim = 1;
    enter("Nav_CastleDungeon", "Nav_CityPub");
    // Checked first, because waitUnlocked() would prove nothing if the lock had never been shown.
    EXPECT_TRUE(lock().isLocked());
    EXPECT_FALSE(hero().isVisible()) << "no hero until the bat has turned back";
    ASSERT_TRUE(waitUnlocked(30.0)) << "the arrival kept the lock";
    EXPECT_TRUE(hero().isVisible());
    EXPECT_EQ(hero().position(), (engine::Vec2{3050, 1340})) << "the hero stands where the bat landed";
}

}  // namespace

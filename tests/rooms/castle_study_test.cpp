// The castle study as the game has it: the scene holds every chain of callbacks its sequences wait on,
// the octopus's greeting keeps the knock under the lock, an ignored code still ends its step, the
// cat is picked up when the hero reaches her however far he walked, a fetch hides what it fetched
// whatever was picked up meanwhile, and a save that says the study never started still plays.

#include "game/rooms/castle/castle_study.h"
#include "engine/core/animation.h"
#include "room_kit.h"

namespace {

using game::CastleStudy;

class StudyRoom : public roomkit::RoomKit {
  protected:
    explicit StudyRoom(engine::Vec2 window = {1600, 739}) : RoomKit(window, false) {}

    CastleStudy& enterStudy(const std::string& from = "Nav_CastleHallway") {
        auto& room = static_cast<CastleStudy&>(enter("Nav_CastleStudy", from));
        EXPECT_TRUE(waitUnlocked());
        return room;
    }
    int stateOf(const std::string& field) { return static_cast<int>(state().get(field).toInt()); }
    bool shown(CastleStudy& room, const std::string& path) {
        const auto* node = room.getNodeAs<engine::Node2D>(path);
        return node && node->isVisible();
    }
};

TEST_F(StudyRoom, TheSceneHoldsEveryChainInOrder) {
    CastleStudy& room = enterStudy();
    EXPECT_EQ(room.sceneProblems(), std::vector<std::string>{});
    // A chain whose callbacks come out of order is reported, not left to hang.
    auto* knock = room.getNodeAs<engine::AnimationPlayer>("aquaKnock/anim");
    ASSERT_NE(knock, nullptr);
    engine::Animation swapped = *knock->animation("knockGlass");
    for (engine::AnimationTrack& track : swapped.tracks)
        for (engine::MethodKey& call : track.calls)
            if (call.method == "playInkAnimation") call.time = 0.0;
    knock->addAnimation(swapped);
    const std::vector<std::string> problems = room.sceneProblems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems.front().find("knockGlass"), std::string::npos) << problems.front();
}

// The greeting reaches the gate on arrival as row 79, which the study admits; the lock must hold through
// the line and the knock that its end starts.
TEST_F(StudyRoom, TheGreetingNeitherEndsTheStepNorKnocksBeforeItsLineEnds) {
    CastleStudy& room = enterStudy();
    EXPECT_TRUE(room.admits(CastleStudy::kGreetOctopus));
    tap(room, "inky");
    ASSERT_TRUE(clock().runUntil([&] { return speech().isVisible() && speech().row == 79; }, 20));
    clock().run(1.0);
    EXPECT_TRUE(lock().isVisible()) << "the greeting's arrival must not release the lock";
    EXPECT_FALSE(shown(room, "aquaKnock")) << "the knock waits for the line";
    ASSERT_TRUE(clock().runUntil([&] { return shown(room, "aquaKnock"); }, 20));
    EXPECT_TRUE(lock().isVisible());
    ASSERT_TRUE(waitUnlocked(30));
    EXPECT_EQ(stateOf("BG_CastleStudy_aquarium"), 0);
    EXPECT_EQ(stateOf("BG_CastleStudy_inky"), 10);
}

// Codes the study admits but ignores: the row that hands one over ends its step through the frame's
// guard; a row admitted on arrival changes nothing and releases nothing.
TEST_F(StudyRoom, AdmittedCodesWithoutABeatEndActionStepsOnly) {
    CastleStudy& room = enterStudy();
    for (long long code : {4004LL, 4006LL, 4012LL, 4013LL}) {
        SCOPED_TRACE(code);
        lock().showStop();
        room.clickControl(code);
        EXPECT_TRUE(waitUnlocked(5)) << "an ignored action code still ends its step";
        EXPECT_EQ(room.passON, code);
    }
    for (long long row : {79LL, 1020LL, 1021LL}) {
        SCOPED_TRACE(row);
        lock().showStop();
        room.clickControl(row);
        clock().run(2.0);
        EXPECT_TRUE(lock().isVisible()) << "a row's own run ends its step, not the gate";
        EXPECT_FALSE(shown(room, "aquaKnock"));
        root().unlockScene();
        ASSERT_TRUE(waitUnlocked(5));
    }
}

// The cat's pick-up waits for the hero to reach her, from wherever he stood when the roll went in.
TEST_F(StudyRoom, TheCatIsPickedUpOnArrivalHoweverLongTheWalk) {
    for (const char* from : {"Nav_CastleHallway", "Nav_CastleBalcony"}) {
        SCOPED_TRACE(from);
        state().set("BG_CastleStudy_organ", 1);
        state().set("BG_CastleStudy_cat", 0);
        CastleStudy& room = enterStudy(from);
        lock().showStop();
        root().addInvObj(CastleStudy::kPiercedRoll.value);
        room.clickControl(CastleStudy::kPiercedRollIntoOrgan);
        EXPECT_TRUE(root().checkInvForObject(CastleStudy::kSkeletonKey.value)) << "the key is held at once";
        ASSERT_TRUE(clock().runUntil([&] { return shown(room, "CatJumpDown"); }, 20));
        ASSERT_TRUE(clock().runUntil([&] { return shown(room, "Sprites/CatVimble"); }, 30));
        // The pick-up began where the walk ended, at the cat's spot.
        const auto* spot = room.getNodeAs<engine::Node2D>("positions/catPos");
        ASSERT_NE(spot, nullptr);
        EXPECT_LT(hero().position().distanceTo(spot->position()), 1.0);
        EXPECT_EQ(stateOf("BG_CastleStudy_cat"), 10);
        ASSERT_TRUE(waitUnlocked(40));
        EXPECT_TRUE(hero().isVisible());
        EXPECT_EQ(stateOf("BG_CastleBedroom_dracula2"), 0);
        EXPECT_EQ(stateOf("BG_CastleBedroom_dialogueKey"), 1);
    }
}

// A pickup while the bat's fetch is still under way must not make the fetch hide the picked-up thing
// instead of what the bat brought.
TEST_F(StudyRoom, AFetchHidesWhatItFetchedWhateverWasPickedUpMeanwhile) {
    CastleStudy& room = enterStudy();
    lock().showStop();
    room.clickControl(CastleStudy::kFetchBoarHead);
    clock().run(0.5);
    room.clickControl(CastleStudy::kTakeBellows);
    EXPECT_EQ(room.nodeName, "bellows");
    EXPECT_FALSE(shown(room, "bellows")) << "the bellows go at once";
    EXPECT_TRUE(shown(room, "head")) << "the head stays on the wall while the bat flies";
    clock().run(5.0);
    EXPECT_FALSE(shown(room, "head")) << "the fetch hides the head it began with";
    EXPECT_TRUE(root().checkInvForObject(CastleStudy::kBoarHead.value));
    EXPECT_TRUE(root().checkInvForObject(CastleStudy::kBellows.value));
    EXPECT_TRUE(waitUnlocked(40));
}

// No play writes start 0, but a save file can: the hero is still placed, shown and free to play.
TEST_F(StudyRoom, ASaveThatSaysTheStudyNeverStartedStillPlaces) {
    state().set("BG_CastleStudy_start", 0);
    CastleStudy& room = enterStudy("Nav_CastleBalcony");
    EXPECT_TRUE(hero().isVisible());
    EXPECT_FALSE(lock().isVisible());
    const auto* marker = room.getNodeAs<engine::Node2D>("positions/startposition1");
    ASSERT_NE(marker, nullptr);
    EXPECT_LT(hero().position().distanceTo(marker->position()), 1.0);
}

// A save with the pierced roll spent but the cat still on her perch cannot come from play: it is read as
// the key sequence done, so the key is not lost with the roll.
TEST_F(StudyRoom, ASpentRollWithTheCatStillThereIsReadAsTheKeyTaken) {
    state().set("BG_CastleStudy_organ", 2);
    state().set("BG_CastleStudy_cat", 1);
    CastleStudy& room = enterStudy();
    EXPECT_EQ(stateOf("BG_CastleStudy_cat"), 10);
    EXPECT_FALSE(shown(room, "cat"));
    EXPECT_TRUE(root().checkInvForObject(CastleStudy::kSkeletonKey.value));
    EXPECT_EQ(stateOf("BG_CastleBedroom_dialogueKey"), 1);
}

}  // namespace

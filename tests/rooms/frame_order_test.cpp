// The frames of a real cut-scene, watched for a step back: the dungeon's ambush plays in order, tapped
// through or not, and the faults seen in a window (a state restored mid-scene, the room left shown
// again) are what the watch reports.

#include "room_kit.h"

#include "engine/canvas/frame_order.h"
#include "game/shell/state/game_state.h"

namespace {

class FrameOrderInRoom : public roomkit::RoomKit {
  protected:
    FrameOrderInRoom() : RoomKit({1920, 1080}, false) {}

    // Every step from now on is a frame seen, as the window's check sees it.
    void watch() {
        clock().setStepObserver([this] {
            if (clock().pressesSent() != presses_) {
                presses_ = clock().pressesSent();
                order_.playerTapped();
            }
            if (std::string f = order_.see(session().tree().time(), session().frameMarks()); fault_.empty())
                fault_ = f;
        });
    }
    void TearDown() override { clock().setStepObserver({}); }

    engine::FrameOrder order_;
    std::string fault_;
    int presses_ = 0;
};

TEST_F(FrameOrderInRoom, TheAmbushPlaysInOrderWithOrWithoutTaps) {
    for (const bool tapping : {false, true}) {
        state().BG_CastleDungeon_start = 0;
        order_ = {};
        fault_.clear();
        watch();
        enter("Nav_CastleDungeon", "Nav_CastleHallway");
        const bool unlocked = clock().runUntil(
            [&] {
                if (tapping) clock().tap({2048, 1400});
                return !lock().isVisible() && state().BG_CastleDungeon_start == 1;
            },
            60.0);
        EXPECT_TRUE(unlocked) << (tapping ? "tapped through" : "left alone");
        EXPECT_EQ(fault_, "") << (tapping ? "tapped through" : "left alone");
        EXPECT_GT(order_.framesSeen(), 100);
    }
}

TEST_F(FrameOrderInRoom, AStateRestoredMidSceneIsAFrameOutOfOrder) {
    watch();
    enter("Nav_CastleHallway", "Nav_CastleStudy");
    ASSERT_TRUE(waitUnlocked());
    clock().tap({2048, 1400});  // the player's last step before the ambush
    state().BG_CastleDungeon_start = 0;
    enter("Nav_CastleDungeon", "Nav_CastleHallway");
    const game::SaveRecord atStart = state().saveRecord();
    ASSERT_TRUE(clock().runUntil([&] { return state().BG_CastleDungeon_start == 1; }, 60.0));
    ASSERT_EQ(fault_, "");
    // The record as the ambush began, back while its scene goes on.
    for (const auto& [name, value] : atStart) state().set(name, value);
    clock().run(0.1);
    EXPECT_NE(fault_.find("story went back to what it showed before"), std::string::npos) << fault_;
}

TEST_F(FrameOrderInRoom, ARoomEnteredAgainIsANewEntryOfIt) {
    const auto shownRoom = [&] { return session().frameMarks().front().value; };
    enter("Nav_CastleHallway", "Nav_CastleStudy");
    const std::string first = shownRoom();
    EXPECT_EQ(first.rfind("Nav_CastleHallway #", 0), 0u) << first;
    EXPECT_EQ(shownRoom(), first);
    enter("Nav_CastleStudy", "Nav_CastleHallway");
    enter("Nav_CastleHallway", "Nav_CastleStudy");
    EXPECT_NE(shownRoom(), first);
}

}  // namespace

// The frame's step patterns, each one call: every one of them ends its step, by its own way.

#include "room_kit.h"

namespace {

using engine::Vec2;

// A tutorial-named room built in the test, whose codes start the patterns.
class PatternRoom : public game::RoomFrame {
  public:
    PatternRoom() : RoomFrame("BG_Tutorial") {}
    // The codes story() binds below; step() hands one to clickControl, which starts the matching
    // pattern.
    enum Code : long long { kTake = 4001, kTakeThenSay = 4002, kUse = 4003, kTimed = 4004, kFetch = 4005 };
    static constexpr game::ItemId kBone{84};
    std::vector<int> usedItems;
    // Reaches 1 in the first timed callback and 2 in the nested one, so a test can tell how far
    // kTimed has come.
    int timedSteps = 0;

    void afterUseObject(int item) override { usedItems.push_back(item); }

  protected:
    void story() override {
        on(kTake, [this] { pickUp(kBone, "bag"); });
        on(kTakeThenSay, [this] { pickUp(kBone, "bag", game::Gesture::Up, 2); });
        on(kUse, [this] { useItem(kBone); });
        // The second wait is asked for inside the first one's callback, so the stages run at about
        // 0.5 s and 1.0 s, and unlockGame() belongs to the last because it ends the step.
        on(kTimed, [this] {
            after(0.5, [this] {
                ++timedSteps;
                after(0.5, [this] {
                    ++timedSteps;
                    unlockGame();
                });
            });
        });
        on(kFetch, [this] { fetchWithBat("FlightCage", true, kBone, "bag", 4.0); });
    }
};

class StepPatterns : public roomkit::RoomKit {
  protected:
    PatternRoom& build() {
        root().set("BGimgNR", "Nav50");
        auto& roomNode = root().getNode("nav")->addChild<engine::Node2D>("Nav_Tutorial");
        auto script = std::make_unique<PatternRoom>();
        auto& bag = script->addChild<game::ItemTouch>("bag");
        bag.setTouchSize({100, 100});
        bag.setStandPoint({0, 100});
        script->addChild<engine::Node2D>("positions")
            .addChild<engine::Node2D>("startposition")
            .setPosition({1500, 1500});
        // The hotspot and start position are in place before the move into the tree; script is
        // empty afterwards, so tests go on with this reference, which the tree owns.
        auto& room = static_cast<PatternRoom&>(roomNode.addChild(std::move(script)));
        EXPECT_TRUE(waitUnlocked());
        return room;
    }
    // A step as a hotspot's arrival starts it: the lock shown, then the code.
    void step(PatternRoom& room, long long code) {
        // With the lock up beforehand, the waitUnlocked() of a test has a release to wait for.
        lock().showStop();
        room.clickControl(code);
    }
};

TEST_F(StepPatterns, APickUpGivesTheItemTakesTheHotspotForGoodAndEndsWithTheGesture) {
    PatternRoom& room = build();
    step(room, PatternRoom::kTake);
    // No clock time has passed since the code, so item and flag must be set within the call
    // itself.
    EXPECT_TRUE(root().checkInvForObject(84));
    EXPECT_EQ(state().BG_Tutorial_bag, 10) << "gone for good at once";
    EXPECT_TRUE(lock().isVisible());
    ASSERT_TRUE(waitUnlocked());
    EXPECT_FALSE(room.findChild("bag")->isVisible());
}

TEST_F(StepPatterns, APickUpWithAFollowingRowEndsWithThatRowsRun) {
    PatternRoom& room = build();
    step(room, PatternRoom::kTakeThenSay);
    ASSERT_TRUE(clock().runUntil([&] { return speech().isVisible(); }, 5.0));
    // The 2 is the last argument kTakeThenSay gives to pickUp.
    EXPECT_EQ(speech().row, 2);
    EXPECT_TRUE(lock().isVisible()) << "the line's run ends the step";
    finishLine();
    EXPECT_TRUE(waitUnlocked());
}

TEST_F(StepPatterns, AnItemUseTakesTheItemTellsTheRoomAndEnds) {
    PatternRoom& room = build();
    // Put in the inventory first, or the check for its absence after the step would prove nothing.
    root().addInvObj(84);
    step(room, PatternRoom::kUse);
    EXPECT_FALSE(root().checkInvForObject(84));
    ASSERT_TRUE(waitUnlocked());
    EXPECT_EQ(room.usedItems, std::vector<int>{84});
}

TEST_F(StepPatterns, TimedStepsRunInTurnAndTheLastEndsTheStep) {
    PatternRoom& room = build();
    step(room, PatternRoom::kTimed);
    // 0.6 s falls between the two stages at 0.5 s and 1.0 s: one has counted, and the lock still
    // holds.
    clock().run(0.6);
    EXPECT_EQ(room.timedSteps, 1);
    EXPECT_TRUE(lock().isVisible());
    ASSERT_TRUE(waitUnlocked());
    EXPECT_EQ(room.timedSteps, 2);
}

TEST_F(StepPatterns, ABatFetchBringsTheItemAndTheHotspotLeavesAfterTheFlight) {
    PatternRoom& room = build();
    step(room, PatternRoom::kFetch);
    EXPECT_TRUE(root().checkInvForObject(84)) << "given at once";
    EXPECT_EQ(state().BG_Tutorial_bag, 10);
    // Less than the 4.0 that kFetch passes to fetchWithBat, so the hotspot must still be shown.
    clock().run(3.0);
    EXPECT_TRUE(room.findChild("bag")->isVisible()) << "the bat is still on its way";
    ASSERT_TRUE(waitUnlocked());
    // The step is over but the flag is already 10: this tap must not bring the lock back, though
    // the picture may take a moment more to go.
    tap(room, "bag");
    clock().run(0.2);
    EXPECT_FALSE(lock().isVisible()) << "a thing taken for good is untouchable at once";
    clock().run(1.5);
    EXPECT_FALSE(room.findChild("bag")->isVisible());
    EXPECT_TRUE(waitUnlocked());
}

}  // namespace

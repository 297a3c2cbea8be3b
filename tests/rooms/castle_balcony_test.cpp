// The castle balcony as the game has it: every filling of every bowl and its taking back, the six
// ways of filling all three, the two ends of a bowl's step in either order, and the feeding whose
// eating and remark may end in either order.

#include <algorithm>
#include <array>

#include "engine/core/animation.h"
#include "game/rooms/castle/castle_balcony.h"
#include "room_kit.h"

namespace {

using game::CastleBalcony;
namespace balcony = game::balcony;

std::size_t occurrences(const std::string& text, const std::string& word) {
    std::size_t count = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size()))
        ++count;
    return count;
}

class BalconyRoom : public roomkit::RoomKit {
  protected:
    BalconyRoom() : RoomKit({1600, 739}, false) {}

    CastleBalcony& enterBalcony() {
        auto& room = static_cast<CastleBalcony&>(enter("Nav_CastleBalcony", "Nav_CastleStudy"));
        EXPECT_TRUE(waitUnlocked());
        return room;
    }
    int bowl(int n) { return state().get("BG_CastleBalcony_knight" + std::to_string(n)).toInt(); }
    bool shown(CastleBalcony& room, const std::string& path) {
        const auto* node = room.getNodeAs<engine::Node2D>(path);
        return node && node->isVisible();
    }
    bool held(int item) { return root().checkInvForObject(item); }
    // A bowl's item as the player drops it: the hero walks there and the step runs.
    void fill(CastleBalcony& room, int item, int n) {
        root().addInvObj(item);
        use(room, item, "knight" + std::to_string(n));
    }
    engine::AnimationPlayer& player(CastleBalcony& room, const std::string& path) {
        return *room.getNodeAs<engine::AnimationPlayer>(path);
    }
};

TEST_F(BalconyRoom, TheSceneHasEveryTrackAndPictureTheStoryWaitsOn) {
    CastleBalcony& room = enterBalcony();
    EXPECT_EQ(room.sceneProblems(), std::vector<std::string>{});
}

TEST_F(BalconyRoom, EachFillingShowsItsItemAndTakingItBackReturnsExactlyThatItem) {
    CastleBalcony& room = enterBalcony();
    for (const balcony::BowlFilling& filling : balcony::kFillings) {
        SCOPED_TRACE("item " + std::to_string(filling.item) + " in bowl " + std::to_string(filling.bowl));
        const std::string knight = "Sprites/knight" + std::to_string(filling.bowl) + "/";
        fill(room, filling.item, filling.bowl);
        ASSERT_TRUE(waitUnlocked(30));
        EXPECT_EQ(bowl(filling.bowl), filling.state);
        EXPECT_FALSE(held(filling.item));
        for (std::string_view picture : balcony::bowlPictures(filling.bowl))
            EXPECT_EQ(shown(room, knight + std::string(picture)),
                      picture == balcony::bowlPicture(filling.bowl, filling.state))
                << picture;
        tap(room, "knight" + std::to_string(filling.bowl));
        ASSERT_TRUE(waitUnlocked(30));
        EXPECT_EQ(bowl(filling.bowl), balcony::kEmpty);
        EXPECT_TRUE(held(filling.item));
        root().removeInvObj(filling.item);
        for (std::string_view picture : balcony::bowlPictures(filling.bowl))
            EXPECT_FALSE(shown(room, knight + std::string(picture))) << picture;
    }
}

TEST_F(BalconyRoom, OfTheSixWaysToFillAllThreeBowlsOnlyTheRightOneSolves) {
    std::array<int, 3> order{balcony::kBoarHead, balcony::kCrown, balcony::kTree};
    int solved = 0;
    do {
        for (int n = 1; n <= 3; ++n) state().set("BG_CastleBalcony_knight" + std::to_string(n), 0);
        state().set("BG_CastleBalcony_merlin", 0);
        state().set("BG_CastleBalcony_fallenstaff", 10);
        CastleBalcony& room = enterBalcony();
        for (int n = 1; n <= 3; ++n) {
            fill(room, order[static_cast<std::size_t>(n - 1)], n);
            ASSERT_TRUE(waitUnlocked(40));
        }
        const bool right = order == std::array<int, 3>{balcony::kCrown, balcony::kBoarHead, balcony::kTree};
        const std::string trace =
            std::to_string(order[0]) + " " + std::to_string(order[1]) + " " + std::to_string(order[2]);
        EXPECT_EQ(state().get("BG_CastleBalcony_merlin").toInt(), right ? 10 : 0) << trace;
        EXPECT_EQ(state().get("BG_CastleBalcony_fallenstaff").toInt(), right ? 0 : 10) << trace;
        EXPECT_EQ(bowl(1) == balcony::kSolved, right) << trace;
        if (right) ++solved;
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(solved, 1);
}

// The knight's lift and the hero's gesture end the step together: whichever comes first, the verdict
// waits for the other, so the step never ends while the hero still moves, ends once, and the hero's
// remark is heard whole.
TEST_F(BalconyRoom, ABowlStepEndsOnceWhicheverOfItsTwoEndsComesFirst) {
    for (const bool knightFirst : {true, false}) {
        for (const bool allFilled : {false, true}) {
            SCOPED_TRACE(std::string(knightFirst ? "the knight first" : "the gesture first") +
                         (allFilled ? ", all filled" : ", one filled"));
            state().set("BG_CastleBalcony_knight1", allFilled ? 3 : 0);
            state().set("BG_CastleBalcony_knight2", allFilled ? 2 : 0);
            state().set("BG_CastleBalcony_knight3", 0);
            CastleBalcony& room = enterBalcony();
            engine::AnimationPlayer& knight = player(room, "Sprites/knight3/anim");
            testing::internal::CaptureStderr();  // every end of a step saves the game once
            fill(room, balcony::kTree, 3);
            ASSERT_TRUE(clock().runUntil([&] { return knight.isPlaying(); }, 20));
            if (knightFirst)
                room.cue("checkForMerlin");  // as a dip shorter than the gesture would
            else
                knight.setSpeedScale(0.25);  // a slow dip: the gesture ends long before it
            // The hero is still in his gesture: the step goes on.
            clock().run(0.5);
            EXPECT_TRUE(lock().isVisible());
            if (allFilled) {
                ASSERT_TRUE(clock().runUntil([&] { return speech().isVisible(); }, 30));
                EXPECT_EQ(speech().row, CastleBalcony::kNothingHappenedLine);
                ASSERT_TRUE(clock().runUntil([&] { return !speech().isVisible(); }, 30));
            }
            const bool unlocked = waitUnlocked(30);
            clock().run(3.0);
            const std::string logged = testing::internal::GetCapturedStderr();
            ASSERT_TRUE(unlocked);
            EXPECT_EQ(occurrences(logged, "SAVE_GAME"), 1);
            EXPECT_FALSE(lock().isVisible());
            EXPECT_EQ(hero().talkafterAnim, 0);
            knight.setSpeedScale(1.0);
            tap(room, "knight3");
            ASSERT_TRUE(waitUnlocked(30));
            root().removeInvObj(balcony::kTree);
        }
    }
}

// Zara's feast: the step ends when both the eating and the hero's remark are over, in either order,
// and the bowl is shown at the end only while it still stands there.
TEST_F(BalconyRoom, TheFeedingEndsWhenBothTheEatingAndTheRemarkAreOver) {
    for (const bool slowEating : {false, true}) {
        SCOPED_TRACE(slowEating ? "the remark ends first" : "the eating ends first");
        state().set("BG_CastleBalcony_fireflies", 0);
        state().set("BG_CastleBalcony_fishbowl", 10);
        CastleBalcony& room = enterBalcony();
        engine::AnimationPlayer& fish = player(room, "FishNode/Fish/anim");
        fish.setSpeedScale(slowEating ? 0.15 : 1.0);
        root().addInvObj(CastleBalcony::kZara.value);
        use(room, CastleBalcony::kZara.value, "fireflies");
        ASSERT_TRUE(clock().runUntil([&] { return speech().isVisible() && speech().row == 95; }, 40));
        ASSERT_TRUE(clock().runUntil([&] { return !speech().isVisible(); }, 30));
        if (slowEating) {
            EXPECT_LT(room.flyEaten, 4);
            EXPECT_TRUE(lock().isVisible()) << "the step waits for the fish";
        }
        ASSERT_TRUE(waitUnlocked(60));
        EXPECT_EQ(room.flyEaten, 4);
        EXPECT_TRUE(shown(room, "fishbowl"));
        EXPECT_FALSE(shown(room, "fireflies"));
        clock().run(3.0);
        EXPECT_FALSE(lock().isVisible());
    }
}

TEST_F(BalconyRoom, AFishBowlTakenBeforeTheEatingEndsStaysTaken) {
    CastleBalcony& room = enterBalcony();
    player(room, "FishNode/Fish/anim").setSpeedScale(0.15);
    root().addInvObj(CastleBalcony::kZara.value);
    use(room, CastleBalcony::kZara.value, "fireflies");
    ASSERT_TRUE(clock().runUntil([&] { return room.flyEaten == 1; }, 40));
    // However the bowl came to be taken meanwhile (a save of another session, say), the eating's end
    // shows it only by its state.
    state().set("BG_CastleBalcony_fishbowl", 10);
    room.getNodeAs<game::ItemTouch>("fishbowl")->loadState();
    ASSERT_TRUE(waitUnlocked(90));
    EXPECT_EQ(room.flyEaten, 4);
    EXPECT_FALSE(shown(room, "fishbowl"));
}

TEST_F(BalconyRoom, SomeoneElseTalkingNeedsNoHeadToAnimate) {
    CastleBalcony& room = enterBalcony();
    ASSERT_EQ(room.getNode("franco/Head/anim"), nullptr);
    room.characterTalking(1);
    EXPECT_EQ(room.whoIsTalking, 1);
}

TEST_F(BalconyRoom, EntriesAfterTheSolutionAndTheFeastShowThemAsTheyWereLeft) {
    for (int n = 1; n <= 3; ++n) state().set("BG_CastleBalcony_knight" + std::to_string(n), 4);
    state().set("BG_CastleBalcony_merlin", 10);
    state().set("BG_CastleBalcony_fallenstaff", 10);
    state().set("BG_CastleBalcony_fireflies", 10);
    state().set("BG_CastleBalcony_fishbowl", 0);
    state().set("BG_CastleBalcony_zombie", 10);
    CastleBalcony& room = enterBalcony();
    EXPECT_TRUE(shown(room, "Sprites/knight1/sun1"));
    EXPECT_TRUE(shown(room, "Sprites/knight2/head2"));
    EXPECT_TRUE(shown(room, "Sprites/knight3/tree3"));
    // the knights still bow, their bowls lowered
    clock().run(0.5);
    for (const char* knight : {"Sprites/knight1", "Sprites/knight2", "Sprites/knight3"}) {
        const auto* arms = room.getNodeAs<engine::Node2D>(std::string(knight) + "/arms");
        ASSERT_NE(arms, nullptr) << knight;
        EXPECT_GT(arms->position().y, -400) << knight;
    }
    EXPECT_FALSE(shown(room, "merlin"));
    EXPECT_FALSE(shown(room, "Sprites/staff"));
    EXPECT_TRUE(shown(room, "Sprites/merlin/rubble"));
    EXPECT_FALSE(shown(room, "fireflies"));
    EXPECT_TRUE(shown(room, "FishNode"));
    EXPECT_EQ(room.getNodeAs<engine::Node2D>("FishNode/glow")->modulate().a, 1.0) << "fed, Zara glows";
    EXPECT_TRUE(shown(room, "fishbowl"));
    EXPECT_FALSE(shown(room, "zombie"));
    EXPECT_EQ(hero().lookRight, std::optional<bool>(false));
}

}  // namespace

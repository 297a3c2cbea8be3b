// The grail door on the real scene: the scene holds every track and timer the story waits on, the keys
// turn the lever the same way in every order, the first visit brings the gate down before its line
// whatever the scene's tracks do, and a save the room cannot write loads into a playable room.

#include <algorithm>
#include <array>

#include "engine/canvas/base_button.h"
#include "game/rooms/castle/castle_graal_door.h"
#include "room_kit.h"

namespace {

using game::CastleGraalDoor;

constexpr const char* kLever = "Security_Gate/Door/CogContainer/lever";

class GraalDoorRoom : public roomkit::RoomKit {
  protected:
    CastleGraalDoor& enterWithGateDown() {
        state().BG_CastleGraalDoor_start = 1;
        state().BG_CastleGraalDoor_Security_Gate = 0;
        auto& room = static_cast<CastleGraalDoor&>(enter("Nav_CastleGraalDoor", "Nav_CastleHallway"));
        EXPECT_TRUE(waitUnlocked());
        return room;
    }
    double leverAngle(CastleGraalDoor& room) {
        return room.getNodeAs<engine::Node2D>(kLever)->rotationDegrees();
    }
    bool shown(CastleGraalDoor& room, const std::string& path) {
        const auto* node = room.getNodeAs<engine::Node2D>(path);
        return node && node->isVisible();
    }
    // The panel as a player sees it: the panel, each gem, and whether each button takes a press.
    std::vector<bool> panelLook(CastleGraalDoor& room) {
        std::vector<bool> look{shown(room, "Door/HexContain")};
        for (int n = 1; n <= CastleGraalDoor::kButtons; ++n) {
            look.push_back(shown(room, "Door/HexContain/Hex" + std::to_string(n)));
            const auto* button =
                room.getNodeAs<engine::BaseButton>("Door/HexContain/HexButton" + std::to_string(n));
            look.push_back(button && !button->isDisabled());
        }
        return look;
    }
    bool keyShown(CastleGraalDoor& room, int keyhole) {
        return shown(room, "Security_Gate/Door/LockContainer/Lock" + std::to_string(keyhole));
    }
};

TEST_F(GraalDoorRoom, TheSceneHoldsEverythingTheStoryWaitsOn) {
    CastleGraalDoor& room = enterWithGateDown();
    const std::vector<std::string> problems = room.sceneProblems();
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(GraalDoorRoom, TheLintNamesWhatAScenesLacks) {
    CastleGraalDoor& room = enterWithGateDown();
    room.getNode("Timer1")->queueFree();
    room.getNode("Entre1")->set("Story_3", 4007);
    auto* lever = room.getNodeAs<engine::AnimationPlayer>(std::string(kLever) + "/anim");
    engine::Animation silent = *lever->animation("Move_2");
    silent.tracks.erase(
        std::remove_if(silent.tracks.begin(), silent.tracks.end(),
                       [](const auto& t) { return t.kind == engine::AnimationTrack::Kind::Method; }),
        silent.tracks.end());
    lever->addAnimation(silent);
    clock().run(0.05);
    const std::vector<std::string> problems = room.sceneProblems();
    const auto names = [&](const std::string& words) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& p) { return p.find(words) != std::string::npos; });
    };
    EXPECT_TRUE(names("Timer1"));
    EXPECT_TRUE(names("Move_2 never calls failedUnlock1"));
    EXPECT_TRUE(names("Entre1 does not leave in its step Story_3"));
}

// Whatever the order, the lever turns Start, then one step, then two, then all the way, and the keyholes
// show exactly the keys used.
TEST_F(GraalDoorRoom, EveryOrderOfTheThreeKeysTurnsTheLeverStepByStep) {
    std::array<int, 3> order{73, 74, 75};
    do {
        SCOPED_TRACE(std::to_string(order[0]) + " " + std::to_string(order[1]) + " " +
                     std::to_string(order[2]));
        state().BG_CastleGraalDoor_Key1 = state().BG_CastleGraalDoor_Key2 = state().BG_CastleGraalDoor_Key3 =
            10;
        state().BG_CastleGraalDoor_Keyprogression = 0;
        CastleGraalDoor& room = enterWithGateDown();
        EXPECT_DOUBLE_EQ(leverAngle(room), -55.0);
        const double restingAngle[] = {-20.0, 20.0, 55.0};
        std::array<bool, 3> used{};
        for (int turn = 0; turn < 3; ++turn) {
            const int key = order[static_cast<std::size_t>(turn)];
            root().addInvObj(key);
            use(room, key, "Security_Gate");
            if (turn == 2) {
                ASSERT_TRUE(clock().runUntil([&] { return speech().isVisible(); }, 20.0));
                EXPECT_EQ(speech().row, CastleGraalDoor::kButtonsNowLine);
                finishLine();
            }
            ASSERT_TRUE(waitUnlocked(20.0));
            used[static_cast<std::size_t>(key - 73)] = true;
            EXPECT_DOUBLE_EQ(leverAngle(room), restingAngle[turn]);
            EXPECT_EQ(state().BG_CastleGraalDoor_Keyprogression, std::min(turn + 1, 2));
            EXPECT_FALSE(root().checkInvForObject(key));
            for (int hole = 1; hole <= 3; ++hole) EXPECT_EQ(keyShown(room, hole), used[hole - 1]) << hole;
        }
        EXPECT_EQ(state().BG_CastleGraalDoor_Security_Gate, 1);
        EXPECT_TRUE(shown(room, "Door/HexContain"));
    } while (std::next_permutation(order.begin(), order.end()));
}

// The gate's line says the gate is shut: it comes down, in state and on screen, before that line, even
// when the scene's track that should bring it down never calls.
TEST_F(GraalDoorRoom, TheFirstVisitsGateIsDownBeforeItsLineWhateverTheTrack) {
    auto& room = static_cast<CastleGraalDoor&>(enter("Nav_CastleGraalDoor", "Nav_CastleBedroom"));
    auto* door = room.getNodeAs<engine::AnimationPlayer>("Door/anim");
    engine::Animation silent = *door->animation("PressButtons");
    silent.tracks.clear();
    door->addAnimation(silent);
    ASSERT_TRUE(clock().runUntil([&] { return speech().isVisible() && speech().row == 181; }, 20.0));
    finishLine();
    ASSERT_TRUE(clock().runUntil([&] { return speech().isVisible() && speech().row == 182; }, 20.0));
    EXPECT_EQ(state().BG_CastleGraalDoor_start, 1);
    EXPECT_EQ(state().BG_CastleGraalDoor_Security_Gate, 0);
    EXPECT_EQ(room.getNodeAs<engine::AnimationPlayer>("Security_Gate/anim")->currentAnimation(), "GateClose");
}

// The gems look as the story stands, not as the visit began: dark behind the gate the first visit brought
// down, as on every later visit, and lit again once the third key raises it, as on the next visit.
TEST_F(GraalDoorRoom, ThePanelLooksTheSameOnTheVisitThatChangedTheGateAsOnTheNext) {
    auto& first = static_cast<CastleGraalDoor&>(enter("Nav_CastleGraalDoor", "Nav_CastleBedroom"));
    EXPECT_TRUE(shown(first, "Door/HexContain/Hex1")) << "lit before the gate comes down";
    ASSERT_TRUE(clock().runUntil([&] { return speech().isVisible() && speech().row == 182; }, 30.0));
    const std::vector<bool> gateJustDown = panelLook(first);
    EXPECT_FALSE(gateJustDown[0]) << "dark behind the shut gate";
    EXPECT_EQ(panelLook(enterWithGateDown()), gateJustDown);

    state().BG_CastleGraalDoor_Key1 = state().BG_CastleGraalDoor_Key2 = 1;
    CastleGraalDoor& room = enterWithGateDown();
    root().addInvObj(75);
    use(room, 75, "Security_Gate");
    ASSERT_TRUE(clock().runUntil([&] { return speech().isVisible(); }, 20.0));
    finishLine();
    ASSERT_TRUE(waitUnlocked(20.0));
    const std::vector<bool> gateJustUp = panelLook(room);
    EXPECT_TRUE(gateJustUp[0]);
    EXPECT_EQ(panelLook(static_cast<CastleGraalDoor&>(enter("Nav_CastleGraalDoor", "Nav_CastleHallway"))),
              gateJustUp);
}

// Each of the five buttons counts when it is let go, not when it goes down; and while a line holds the
// lock, a tap on the panel ends the line as a tap beside it would, and counts for nothing.
TEST_F(GraalDoorRoom, AButtonCountsWhenReleasedAndATapDuringALineOnlyEndsIt) {
    state().BG_CastleGraalDoor_Key1 = state().BG_CastleGraalDoor_Key2 = state().BG_CastleGraalDoor_Key3 = 1;
    CastleGraalDoor& room = enterWithGateDown();
    ASSERT_EQ(state().BG_CastleGraalDoor_Security_Gate, 1);
    for (int n = 1; n <= CastleGraalDoor::kButtons; ++n) {
        SCOPED_TRACE(n);
        const auto* button = room.getNodeAs<engine::Control>("Door/HexContain/HexButton" + std::to_string(n));
        const engine::Vec2 middle = engine::canvasTransformOf(*button).apply(button->size() * 0.5);
        const std::string hex = "Door/HexContain/Hex" + std::to_string(n);
        clock().press(middle);
        clock().run(0.05);
        EXPECT_TRUE(shown(room, hex)) << "nothing yet while it is held down";
        clock().release(middle);
        clock().run(0.05);
        EXPECT_FALSE(shown(room, hex));
    }
    ASSERT_TRUE(clock().runUntil([&] { return speech().isVisible() && speech().row == 194; }, 10.0));
    ASSERT_TRUE(clock().runUntil([&] { return shown(room, "Door/HexContain/Hex1"); }, 10.0))
        << "the panel is back";
    clock().run(1.5);  // the line may be skipped by now
    ASSERT_TRUE(speech().isVisible());
    const auto* first = room.getNodeAs<engine::Control>("Door/HexContain/HexButton1");
    clock().tap(engine::canvasTransformOf(*first).apply(first->size() * 0.5));
    clock().run(0.2);
    EXPECT_FALSE(speech().isVisible()) << "the tap ended the line";
    ASSERT_TRUE(waitUnlocked());
    EXPECT_TRUE(shown(room, "Door/HexContain/Hex1")) << "the tap counted for nothing";
    EXPECT_FALSE(room.solvePage.has_value());
}

// Values no play can write are read as the nearest state play reaches.
TEST_F(GraalDoorRoom, ASaveThatPlayCannotWriteLoadsIntoAPlayableRoom) {
    struct Case {
        const char* what;
        int start, gate, key1, key2, key3, progression, piece;
        int wantStart, wantGate, wantProgression;
        bool panelLive;
    };
    const Case cases[] = {
        {"pieces other than 0 hide no button", 1, 1, 1, 1, 1, 2, 7, 1, 1, 2, true},
        {"three keys in a shut gate: the gate is up", 1, 0, 1, 1, 1, 2, 0, 1, 1, 2, true},
        {"the gate up with one key turned: down again", 1, 1, 1, 10, 10, 0, 0, 1, 0, 1, false},
        {"keys in before the first visit: it has been", 0, 0, 10, 5, 10, 2, 0, 1, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::GameState& s = state();
        s.BG_CastleGraalDoor_start = c.start;
        s.BG_CastleGraalDoor_Security_Gate = c.gate;
        s.BG_CastleGraalDoor_Key1 = c.key1;
        s.BG_CastleGraalDoor_Key2 = c.key2;
        s.BG_CastleGraalDoor_Key3 = c.key3;
        s.BG_CastleGraalDoor_Keyprogression = c.progression;
        s.BG_CastleGraalDoor_Piece3 = c.piece;
        auto& room = static_cast<CastleGraalDoor&>(enter("Nav_CastleGraalDoor", "Nav_CastleHallway"));
        ASSERT_TRUE(waitUnlocked()) << "free play";
        EXPECT_TRUE(hero().isVisible());
        EXPECT_EQ(s.BG_CastleGraalDoor_start, c.wantStart);
        EXPECT_EQ(s.BG_CastleGraalDoor_Security_Gate, c.wantGate);
        EXPECT_EQ(s.BG_CastleGraalDoor_Keyprogression, c.wantProgression);
        EXPECT_EQ(s.BG_CastleGraalDoor_Piece3, 0);
        EXPECT_EQ(shown(room, "Door/HexContain"), c.panelLive);
        for (int n = 1; n <= CastleGraalDoor::kButtons; ++n) {
            const std::string hex = "Door/HexContain/Hex" + std::to_string(n);
            EXPECT_EQ(shown(room, hex), c.panelLive) << hex;
            const auto* button =
                room.getNodeAs<engine::BaseButton>("Door/HexContain/HexButton" + std::to_string(n));
            EXPECT_EQ(!button->isDisabled(), c.panelLive) << n;
        }
    }
}

}  // namespace

// The castle hallway as the game has it: what every entry sets back for the study and the balcony, the
// grail door drawn as its room left it, a bat fetch that a quick pickup follows, and saves that play
// cannot write.

#include "room_kit.h"

#include "game/rooms/castle/castle_hallway.h"
#include "game/shell/state/game_state.h"

namespace {

constexpr int kGone = 10;

class CastleHallwayRoom : public roomkit::RoomKit {
  protected:
    CastleHallwayRoom() : RoomKit({1600, 739}, false) {}

    game::RoomFrame& enterHallway(const std::string& from = "Nav_CastleBedroom") {
        game::RoomFrame& hall = enter("Nav_CastleHallway", from);
        EXPECT_TRUE(waitUnlocked());
        return hall;
    }
    engine::Node2D* inRoom(const std::string& path) {
        return root().getNodeAs<engine::Node2D>("nav/Nav_CastleHallway/BG_CastleHallway/" + path);
    }
    bool shown(const std::string& path) {
        const engine::Node2D* node = inRoom(path);
        EXPECT_NE(node, nullptr) << path;
        return node && node->isVisible();
    }
    int get(const char* field) { return static_cast<int>(state().get(field).toInt()); }
};

// The balcony's zombie can be sent down to the study again and again: every entry, also once the dust
// has been collected, sets him back on the balcony and the study's dust back to be made, except while
// he is on his way (1).
TEST_F(CastleHallwayRoom, EveryEntryButOneWhileTheZombieIsOnHisWaySetsTheDustBack) {
    for (int zombie : {0, 1, 2, 10}) {
        SCOPED_TRACE("balcony zombie " + std::to_string(zombie));
        // The dust made and sucked up into the bellows.
        state().set("BG_CastleBalcony_zombie", zombie);
        state().set("BG_CastleStudy_zombie1", 0);
        state().set("BG_CastleStudy_cupboard", kGone);
        state().set("BG_CastleStudy_dustcloud", kGone);
        enterHallway();
        if (zombie == 1) {
            EXPECT_EQ(get("BG_CastleBalcony_zombie"), 1);
            EXPECT_EQ(get("BG_CastleStudy_zombie1"), 0);
            EXPECT_EQ(get("BG_CastleStudy_cupboard"), kGone);
        } else {
            EXPECT_EQ(get("BG_CastleBalcony_zombie"), 0);
            EXPECT_EQ(get("BG_CastleStudy_zombie1"), kGone);
            EXPECT_EQ(get("BG_CastleStudy_cupboard"), 0);
            EXPECT_EQ(get("BG_CastleStudy_dustcloud"), kGone);
        }
    }
}

// The key pictures are numbered one off from the keys (the first shows the second key, the second the
// third, the third the first); each is drawn in the keyhole of the key it shows.
TEST_F(CastleHallwayRoom, EachKeyPictureShowsItsKeyInThatKeysKeyhole) {
    struct Picture {
        const char* sprite;
        const char* followsKey;
        const char* keyhole;
    };
    constexpr Picture kPictures[] = {{"SpriteKeys/Key1", "BG_CastleGraalDoor_Key2", "SpriteKeys/keyhole2"},
                                     {"SpriteKeys/Key2", "BG_CastleGraalDoor_Key3", "SpriteKeys/keyhole3"},
                                     {"SpriteKeys/Key3", "BG_CastleGraalDoor_Key1", "SpriteKeys/keyhole1"}};
    for (int keysIn = 0; keysIn < 8; ++keysIn) {
        SCOPED_TRACE("keys turned: " + std::to_string(keysIn));
        state().set("BG_CastleGraalDoor_Security_Gate", 0);
        for (int key = 0; key < 3; ++key)
            state().set("BG_CastleGraalDoor_Key" + std::to_string(key + 1), (keysIn >> key) & 1 ? 1 : kGone);
        enterHallway();
        for (const Picture& p : kPictures) {
            EXPECT_EQ(shown(p.sprite), get(p.followsKey) != kGone) << p.sprite;
            ASSERT_NE(inRoom(p.keyhole), nullptr);
            EXPECT_EQ(inRoom(p.sprite)->position(), inRoom(p.keyhole)->position()) << p.sprite;
        }
    }
}

TEST_F(CastleHallwayRoom, TheSecurityGateAndItsKeysShowOnlyWhileTheGateIsDown) {
    struct Case {
        int gate, puzzle;
        bool gateShown, stoneDoorShown;
    };
    for (const Case& c : {Case{0, 0, true, true}, Case{1, 0, false, true}, Case{1, 1, false, false}}) {
        SCOPED_TRACE("gate " + std::to_string(c.gate) + ", puzzle " + std::to_string(c.puzzle));
        state().set("BG_CastleGraalDoor_Security_Gate", c.gate);
        state().set("BG_CastleGraalDoor_DoorPuzzle", c.puzzle);
        state().set("BG_CastleGraalDoor_Key1", 1);
        enterHallway();
        EXPECT_EQ(shown("EntreGraalDoor/securitydoor"), c.gateShown);
        EXPECT_EQ(shown("SpriteKeys"), c.gateShown);
        EXPECT_EQ(shown("EntreGraalDoor/puzzledoor"), c.stoneDoorShown);
    }
}

// The crown's feedback comes 4 s after the flight starts; a pickup that comes between must not take
// over what that timer hides.
TEST_F(CastleHallwayRoom, TheCrownFetchHidesTheCrownWhateverIsPickedUpMeanwhile) {
    state().set("BG_CastleHallway_crown", 1);
    state().set("BG_CastleHallway_zombielady1", kGone);
    state().set("BG_CastleHallway_zombielady2", 0);
    state().set("BG_CastleHallway_shelf", kGone);
    game::RoomFrame& hall = enterHallway();
    hall.clickControl(game::CastleHallway::kCrownFlightMaidGone);
    EXPECT_TRUE(root().checkInvForObject(64)) << "the crown is held from the start of the flight";
    hall.clickControl(game::CastleHallway::kTakeTree);
    EXPECT_EQ(hall.nodeName, "tree");
    clock().run(5.0);
    EXPECT_FALSE(shown("crown"));
    EXPECT_FALSE(shown("tree"));
    EXPECT_EQ(get("BG_CastleHallway_crown"), kGone);
    EXPECT_EQ(get("BG_CastleHallway_tree"), kGone);
    EXPECT_TRUE(root().checkInvForObject(65));
}

// Saves that play cannot write load as the nearest state the room plays on from.
TEST_F(CastleHallwayRoom, ASaveThatPlayCannotWriteLoadsAsTheNearestPlayableState) {
    struct Case {
        const char* what;
        int statue, passage, crown, maid1;
        int wantPassage, wantCrown, wantMaid1, wantMaid2, wantArmour;
    };
    for (const Case& c : {
             Case{"the statue open, the passage hidden", kGone, kGone, 0, 0, 0, 0, 0, kGone, 0},
             Case{"the dust blown, the maid still at her place", 0, kGone, 1, 0, kGone, 1, kGone, 0, kGone},
             Case{"the maid gone, the crown still guarded", 0, kGone, 0, kGone, kGone, 1, kGone, 10, 0},
         }) {
        SCOPED_TRACE(c.what);
        state().set("BG_CastleHallway_stonestatue", c.statue);
        state().set("BG_CastleHallway_Entre1", c.passage);
        state().set("BG_CastleHallway_crown", c.crown);
        state().set("BG_CastleHallway_zombielady1", c.maid1);
        state().set("BG_CastleHallway_zombielady2", kGone);
        state().set("BG_CastleHallway_shelf", 0);
        enterHallway();
        EXPECT_EQ(get("BG_CastleHallway_Entre1"), c.wantPassage);
        EXPECT_EQ(get("BG_CastleHallway_crown"), c.wantCrown);
        EXPECT_EQ(get("BG_CastleHallway_zombielady1"), c.wantMaid1);
        EXPECT_EQ(get("BG_CastleHallway_zombielady2"), c.wantMaid2);
        EXPECT_EQ(get("BG_CastleHallway_shelf"), c.wantArmour);
        EXPECT_EQ(shown("Entre1"), c.wantPassage == 0);
        EXPECT_TRUE(hero().isVisible());
    }
}

// The escape walk that the scene may start: the hero hurries to his marker, says his line and plays on.
TEST_F(CastleHallwayRoom, TheEscapeWalkEndsWithItsLineAndUnlocks) {
    game::RoomFrame& hall = enterHallway();
    hall.call("moveCharacter");
    EXPECT_TRUE(lock().isVisible()) << "the walk is locked";
    ASSERT_TRUE(clock().runUntil([&] { return speech().isVisible(); }, 15.0)) << "its line is shown";
    EXPECT_EQ(speech().row, game::CastleHallway::kEscapeLine);
    ASSERT_TRUE(waitUnlocked(20.0));
    EXPECT_EQ(hero().position(), inRoom("positions/escapeposition")->position());
}

}  // namespace

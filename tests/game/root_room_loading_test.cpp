// Replacing the room under nav: the fade rule, one room after the frame, the new room set up inside the
// call, and names or scenes that cannot be loaded.

#include <gtest/gtest.h>

#include "game/rooms/kit/room_script.h"
#include "root_test_support.h"

namespace {

using engine::Variant;
using roottest::RootFixture;
using roottest::TestRoomScript;

class RootRoomLoadingTest : public RootFixture {};

TEST_F(RootRoomLoadingTest, OnlyTheTutorialIsEnteredWithoutTheFadeOut) {
    struct Case {
        const char* room;
        bool fadesOut;
    };
    const Case cases[] = {
        {"Nav_Tutorial", false}, {"Nav_CastleHallway", true}, {"Nav50", true}, {"Nav_EndingBossFight", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        fader->clearCalls();
        root->loadRoom(c.room);
        EXPECT_EQ(fader->calls(),
                  c.fadesOut ? std::vector<std::string>{"fadeOUT"} : std::vector<std::string>{});
        endFrame();
        EXPECT_EQ(roomsUnderNav(), std::vector<std::string>{c.room});
    }
}

TEST_F(RootRoomLoadingTest, TheNewRoomIsSetUpInsideTheCallAndTheOldOneLeavesAtTheEndOfTheFrame) {
    enterRoom("Nav_Tutorial");
    root->loadRoom("Nav_CastleHallway");

    // Inside the frame both stand under nav, and the new room has already recorded itself.
    EXPECT_EQ(roomsUnderNav(), (std::vector<std::string>{"Nav_Tutorial", "Nav_CastleHallway"}));
    EXPECT_EQ(root->get("BGimgNR"), Variant("Nav_CastleHallway"));
    EXPECT_EQ(root->get("BGimgNRprevious"), Variant("Nav_Tutorial"));
    EXPECT_EQ(game::currentRoomScript(*root)->name(), "BG_CastleHallway");

    endFrame();
    EXPECT_EQ(roomsUnderNav(), std::vector<std::string>{"Nav_CastleHallway"});
    // The room handed its walkable area at the end of its first frame, through the root, unchanged.
    EXPECT_DOUBLE_EQ(nav->navigationMap().polygon().bounds().size.x,
                     100.0 * std::string("Nav_CastleHallway").size());
}

TEST_F(RootRoomLoadingTest, TwoChangesInOneFrameLeaveOneRoom) {
    enterRoom("Nav_Tutorial");
    root->loadRoom("Nav_CastleHallway");
    root->loadRoom("Nav_EndingBossFight");
    endFrame();
    EXPECT_EQ(roomsUnderNav(), std::vector<std::string>{"Nav_EndingBossFight"});
    EXPECT_EQ(root->get("BGimgNR"), Variant("Nav_EndingBossFight"));
}

TEST_F(RootRoomLoadingTest, ReloadingTheCurrentRoomKeepsItsName) {
    enterRoom("Nav_Tutorial");
    root->loadRoom("Nav_Tutorial");
    auto* fresh = dynamic_cast<TestRoomScript*>(game::currentRoomScript(*root));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->readyCalls, 1);
    endFrame();
    EXPECT_EQ(roomsUnderNav(), std::vector<std::string>{"Nav_Tutorial"});
    EXPECT_EQ(game::currentRoomScript(*root), fresh);
}

TEST_F(RootRoomLoadingTest, ARoomThatCannotBeLoadedKeepsTheCurrentRoomAndReleasesTheLock) {
    struct Case {
        const char* name;
        const char* why;
    };
    const Case cases[] = {
        {"Nav_Atlantis", "not a room name"},
        {"../GeneralSave", "a path, not a room name"},
        {"Nav_Tutorial/../../GeneralSave", "a path that starts like a room"},
        {"", "empty"},
        {"Nav_CityTheater", "a room without a scene file"},
        {"Nav_CityShop", "a scene that does not build"},
        {"Nav_CityPub", "a scene whose root bears another name"},
    };
    enterRoom("Nav_CastleHallway");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.why);
        root->lockScene();
        fader->clearCalls();
        root->loadRoom(c.name);
        // The fader had gone to black for the change: it comes back.
        EXPECT_EQ(fader->calls(), std::vector<std::string>{"fadeOUT"});
        endFrame();
        EXPECT_EQ(roomsUnderNav(), std::vector<std::string>{"Nav_CastleHallway"});
        EXPECT_EQ(root->get("BGimgNR"), Variant("Nav_CastleHallway"));
        EXPECT_TRUE(lock->isLocked());
        waitForRelease();
        EXPECT_FALSE(lock->isLocked());
    }
}

TEST_F(RootRoomLoadingTest, WithNoRoomUnderNavTheNewRoomIsDropped) {
    nav->findChild("Nav50")->queueFree();
    endFrame();
    root->loadRoom("Nav_Tutorial");
    endFrame();
    EXPECT_TRUE(roomsUnderNav().empty());
}

TEST_F(RootRoomLoadingTest, RoomOperationsReachTheCurrentRoomScriptOnly) {
    // The start screen is a room script with the gate, but without the operations of single rooms.
    root->set("BGimgNR", "Nav50");
    EXPECT_NE(game::currentRoomScript(*root), nullptr);
    EXPECT_TRUE(game::roomScriptOffers(*root, "clickControl"));
    EXPECT_FALSE(game::roomScriptOffers(*root, "quickFadeChanges"));

    enterRoom("Nav_Tutorial");
    EXPECT_TRUE(game::roomScriptOffers(*lock, "clickControl"));
    EXPECT_FALSE(game::roomScriptOffers(*lock, "quickFadeChanges"));
    EXPECT_EQ(game::currentRoom(*lock), game::currentRoomScript(*lock)) << "reached typed as well";

    // No current room, or one that does not stand under nav: no room script.
    root->set("BGimgNR", Variant());
    EXPECT_EQ(game::currentRoomScript(*root), nullptr);
    root->set("BGimgNR", "Nav_CityDocks");
    EXPECT_EQ(game::currentRoomScript(*root), nullptr);
    EXPECT_EQ(game::currentRoom(*root), nullptr);
}

}  // namespace

// The needed-items check: an item is fine while held, still obtainable or used; otherwise it is lost.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/rooms/kit/needed_items.h"

namespace {

TEST(NeededItems, AnItemIsLostOnlyWhenNeitherHeldNorObtainableNorUsed) {
    // The fish bowl: given by the kitchen shelf while the shelf still has it, used up at the pond.
    const std::vector<game::NeededItem> table{
        {58, "the kitchen shelf", "the pond",
         [](const game::GameState& s) { return s.BG_Tutorial_bag != 10; },
         [](const game::GameState& s, const game::Inventory&) { return s.BG_Tutorial_aquarium == 2; }}};
    struct Case {
        int shelf, pond;
        bool held;
        bool lost;
    } cases[] = {
        {0, 0, false, false},   // still on the shelf
        {10, 0, true, false},   // taken and held
        {10, 2, false, false},  // used at the pond
        {10, 0, false, true},   // taken, not held, not used: lost
    };
    for (const Case& c : cases) {
        game::GameState state;
        game::Inventory inventory;
        state.BG_Tutorial_bag = c.shelf;
        state.BG_Tutorial_aquarium = c.pond;
        if (c.held) inventory.addInvObj(58);
        const auto lost = game::lostItems(table, state, inventory);
        EXPECT_EQ(!lost.empty(), c.lost) << c.shelf << " " << c.pond << " " << c.held;
        if (c.lost) {
            EXPECT_EQ(lost.front(), "item 58 (the kitchen shelf; the pond) is lost");
        }
    }
}

TEST(NeededItems, TheGamesTableHoldsOnlyItemNumbers) {
    for (const auto& needed : game::neededItems()) {
        EXPECT_GE(needed.item, 54);
        EXPECT_TRUE(needed.stillObtainable && needed.usedUp) << needed.item;
    }
}

// Items that one room hands over and another uses up: once used there, none is reported lost, and
// while the hero still needs one, losing it is reported.
TEST(NeededItems, ItemsCarriedBetweenCastleRoomsCountAsUsedWhereTheyAreUsed) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, int>> state;
        int item;
        bool lost;
    } cases[] = {
        {"the dust blown on the hallway's armour",
         {{"BG_CastleStudy_bellows", 10}, {"BG_CastleStudy_pickupDust", 1}, {"BG_CastleHallway_crown", 1}},
         60,
         false},
        {"the dust gone before the armour",
         {{"BG_CastleStudy_bellows", 10}, {"BG_CastleStudy_pickupDust", 1}, {"BG_CastleHallway_crown", 0}},
         60,
         true},
        {"the mended staff taken at the dungeon's knock-out",
         {{"BG_CastleHallway_stonestatue", 10}, {"BG_CastleDungeon_start", 1}},
         68,
         false},
        {"the mended staff gone after the statue opened, before the dungeon",
         {{"BG_CastleHallway_stonestatue", 10}, {"BG_CastleDungeon_start", 0}},
         68,
         true},
        {"the skeleton key turned in the grail door's gate",
         {{"BG_CastleStudy_cat", 10}, {"BG_CastleGraalDoor_Key1", 1}},
         73,
         false},
        {"the skeleton key gone before the gate",
         {{"BG_CastleStudy_cat", 10}, {"BG_CastleGraalDoor_Key1", 10}},
         73,
         true},
    };
    for (const Case& c : cases) {
        game::GameState state;
        state.BGimgNR = "Nav_CastleHallway";
        for (const auto& [name, value] : c.state) state.set(name, value);
        const game::Inventory inventory;
        bool itemLost = false;
        for (const std::string& line : game::lostItems(game::neededItems(), state, inventory))
            itemLost = itemLost || line.rfind("item " + std::to_string(c.item) + " ", 0) == 0;
        EXPECT_EQ(itemLost, c.lost) << c.what;
    }
}

// Zara is caught only in the tutorial, which only the bedroom's opening leads into: once that opening has
// run, she is still to be had only while the hero is in the tutorial (or Continue leads back there).
TEST(NeededItems, ZaraIsLostOnceTheOpeningHasLedAnywhereButIntoTheTutorial) {
    struct Case {
        const char* what;
        int openingShown;
        const char* room;
        const char* lastRoom;
        bool lost;
    } cases[] = {
        {"before the opening", 0, "Nav50", nullptr, false},
        {"in the tutorial", 1, "Nav_Tutorial", nullptr, false},
        {"on the start screen, a tutorial game to continue", 1, "Nav50", "Nav_Tutorial", false},
        {"the opening left for the hallway", 1, "Nav_CastleHallway", nullptr, true},
        {"the opening broken off in the bedroom", 1, "Nav_CastleBedroom", nullptr, true},
        {"on the start screen, a castle game to continue", 1, "Nav50", "Nav_CastleHallway", true},
    };
    for (const Case& c : cases) {
        game::GameState state;
        state.BG_CastleBedroom_GameStartCutscene = c.openingShown;
        state.BGimgNR = c.room;
        if (c.lastRoom) state.lastGameRoom = c.lastRoom;
        const game::Inventory inventory;
        bool zaraLost = false;
        for (const std::string& line : game::lostItems(game::neededItems(), state, inventory))
            zaraLost = zaraLost || line.rfind("item 70 ", 0) == 0;
        EXPECT_EQ(zaraLost, c.lost) << c.what;
    }
}

// The last scene ends the story: an empty bag there, or on the start screen after its credits, loses
// nothing; the same bag anywhere before it does.
TEST(NeededItems, NothingIsNeededOnceTheStoryReachesItsLastScene) {
    struct Case {
        const char* room;
        const char* lastRoom;
        bool anyLost;
    } cases[] = {
        {"Nav_CastleEndScene", nullptr, false},
        {"Nav50", "Nav_CastleEndScene", false},
        {"Nav_EndingBossFight", nullptr, true},
    };
    for (const Case& c : cases) {
        game::GameState state;
        state.BG_CastleBedroom_GameStartCutscene = 1;
        state.BG_CastleBedroom_cheeseplate = 10;  // the rat caught long ago, and no longer held
        state.BGimgNR = c.room;
        if (c.lastRoom) state.lastGameRoom = c.lastRoom;
        const game::Inventory inventory;
        EXPECT_EQ(!game::lostItems(game::neededItems(), state, inventory).empty(), c.anyLost) << c.room;
    }
}

}  // namespace

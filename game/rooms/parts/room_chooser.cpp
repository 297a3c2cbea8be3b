/*
 * Holds the two lists the chooser steps through and sets up the game for the picked row. Picking a
 * row runs the Choice function; entering runs the Entry function, which repeats that preparation
 * and adds its own flags, so an entry doesn't depend on an earlier pick. Rows are known by
 * position alone, and the functions below test those positions as plain numbers.
 */
#include "game/rooms/parts/room_chooser.h"

#include "game/shell/root/game_root.h"

namespace game {

// Moving a row changes its roomVar: the tests for 8 (End Scene) and 9 (Tutorial) below have to
// move with it.
const std::array<RoomChoice, 12>& castleChoices() {
    static const std::array<RoomChoice, 12> choices{{
        {"Fly in", "Nav_Tutorial", false, {}},
        // The bedroom after the tutorial: Zara has come home with the hero.
        {"Bedroom", "Nav_CastleBedroom", true, {78, 73, 63, 70}},
        {"Hallway", "Nav_CastleHallway", true, {67, 68, 69, 59, 60, 72, 73, 74, 75}},
        {"Study", "Nav_CastleStudy", false, {}},
        {"Balcony", "Nav_CastleBalcony", true, {62, 65, 64, 70, 78}},
        {"Dungeon", "Nav_CastleDungeon", true, {79, 84, 80, 90}},
        {"Graal Door", "Nav_CastleGraalDoor", true, {73, 74, 75}},
        {"Graal Room", "Nav_CastleGraalRoom", true, {72}},
        {"End Scene", "Nav_CastleEndScene", true, {}},
        {"Tutorial", "Nav_Tutorial", true, {57, 58, 54, 55, 56}},
        {"Ending Basement", "Nav_EndingBasement", true, {}},
        {"Ending BossFight", "Nav_EndingBossFight", true, {}},
    }};
    return choices;
}

const std::array<RoomChoice, 6>& cityChoices() {
    static const std::array<RoomChoice, 6> choices{{
        {"Pub", "Nav_CityPub", true, {94, 86, 100, 98}},
        {"Shop", "Nav_CityShop", true, {86, 91, 92, 93, 87, 63}},
        {"Society", "Nav_CitySecret", true, {71, 96, 77, 95, 81, 66, 99}},
        {"Museum", "Nav_CityMuseum", true, {98, 61}},
        {"Docks", "Nav_CityDocks", true, {66, 89, 103, 104, 101, 83}},
        {"Theater", "Nav_CityTheater", true, {95, 76, 66}},
    }};
    return choices;
}

int nextChoice(int index, int count) {
    // Of 12 choices, 4 leads to 5 and 11 back to 0. A negative index also gives 0, so -1 can stand
    // for nothing picked yet.
    return index + 1 >= count || index < 0 ? 0 : index + 1;
}

namespace {

void giveItems(GameRoot& root, const RoomChoice& choice) {
    // "Fly in" and "Study" leave the inventory as it was, whereas "End Scene" has the flag set
    // with no items and so hands over an empty list.
    if (!choice.setsInventory) return;
    engine::VariantList items;
    for (const int item : choice.items) items.emplace_back(item);
    root.setInventoryList(items);
}

}  // namespace

void prepareCastleChoice(GameRoot& root, int roomVar) {
    const auto& choices = castleChoices();
    if (roomVar < 0 || roomVar >= int(choices.size())) return;
    // Rows 0 and 9 load the same room; this flag and the item list are what set the second apart.
    if (roomVar == 9) root.state().BG_Tutorial_start = 1;
    giveItems(root, choices[std::size_t(roomVar)]);
}

void prepareCityChoice(GameRoot& root, int streetVar) {
    const auto& choices = cityChoices();
    if (streetVar < 0 || streetVar >= int(choices.size())) return;
    if (streetVar == 2) root.set("BG_CityPub_robeInventory", 2);
    if (streetVar == 5) {
        root.set("BG_CityTheater_start", 0);
        root.set("BG_CityTheater_giveJewels", 2);
    }
    giveItems(root, choices[std::size_t(streetVar)]);
}

void prepareCastleEntry(GameRoot& root, int roomVar) {
    prepareCastleChoice(root, roomVar);
    if (roomVar == 8) root.state().BG_EndingScene_started = 1;
}

void prepareCityEntry(GameRoot& root, int streetVar) {
    prepareCityChoice(root, streetVar);
    if (streetVar == 0) root.set("BG_CitySecret_start", 0);
}

void enterRoomAtStart(GameRoot& root, const std::string& room) {
    // Cleared before the load, so that code run by the load already finds the flag down.
    root.state().firstTimeInstall = false;
    root.loadRoom(room);
}

}  // namespace game

#pragma once
// The start screen's room chooser, a development aid shown only with the root's switch QuickNav: two
// buttons step through the castle and ending rooms and through the city rooms, and each choice prepares
// the inventory and the state numbers that room expects when it is entered from nowhere.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class GameRoot;

struct RoomChoice {
    std::string_view label;
    std::string_view room;
    // Whether the choice replaces the inventory list (with `items`, possibly none).
    bool setsInventory = false;
    std::vector<int> items;
};

// The castle and ending rooms, by `roomVar` (0 to 11).
const std::array<RoomChoice, 12>& castleChoices();
// The city rooms, by `streetVar` (0 to 5).
const std::array<RoomChoice, 6>& cityChoices();

// The next choice after `index` among `count`, wrapping from the last to the first.
int nextChoice(int index, int count);

// What a choice prepares at once when it is picked: the inventory and its state numbers.
void prepareCastleChoice(GameRoot& root, int roomVar);
void prepareCityChoice(GameRoot& root, int streetVar);
// What entering adds to the preparation (the end scene marks the ending as started, the pub's secret
// society starts afresh).
void prepareCastleEntry(GameRoot& root, int roomVar);
void prepareCityEntry(GameRoot& root, int streetVar);

// A development start straight into `room` (the development switches' room, a monkey run's) enters it as
// the chooser does: the first launch's pages count as passed, so coming home shows the menu, not the
// language page again.
void enterRoomAtStart(GameRoot& root, const std::string& room);

}  // namespace game

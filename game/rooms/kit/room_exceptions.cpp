#include "game/rooms/kit/room_exceptions.h"

#include "game/dialogue/dialogue_row_properties.h"
#include "game/shell/root/room_calls.h"

namespace game {

namespace {
bool notDone(const engine::Node& room, const char* field) {
    return rootState(room, field).toInt() != 10;
}
}  // namespace

std::string bedroomGrandfatherMarker(const engine::Node& room) {
    std::string marker = "positions/poschar2";
    if (notDone(room, "BG_CastleBedroom_dracula1")) marker = "positions/poschar4";
    if (notDone(room, "BG_CastleBedroom_dracula2")) marker = "positions/poscharSitting";
    if (notDone(room, "BG_CastleBedroom_dracula3")) marker = "positions/poscharInBed";
    return marker;
}

std::string endSceneGrandfatherMarker(const engine::Node& room) {
    const engine::Node* inBed = room.findChild("dracula3");
    const bool ending = rootState(room, "BG_EndingScene_started").toInt() == 1;
    return ending && inBed && inBed->isVisible() ? "positions/poscharInBed" : "positions/poschar2";
}

int docksMailRow(const engine::Node& room, int row) {
    if (row == kLetterRowBeforeMuseum && rootState(room, "BG_CityMuseum_start").toInt() == 0)
        return kLetterRowStandIn;
    return row;
}

void tutorialOpeningEndsOnDismissedMenu(engine::Node& room) {
    engine::Node* root = findGameRoot(room);
    if (!root || rootState(room, "BG_Tutorial_start").toInt() == 1) return;
    root->set("BG_Tutorial_start", 1);
    root->call("unlockScene");
}

std::optional<bool> strangeDoorShowsExit(const engine::Node& room, const std::string& hotspotName) {
    if (hotspotName.find("strange_door") == std::string::npos) return std::nullopt;
    return rootState(room, "BG_CityPub_robeInventory").toInt() == 2;
}

bool entersWithRestartFlagCleared(const std::string& room) {
    return room == "Nav_CastleHallway" || room == "Nav_CastleBedroom" || room == "Nav_CastleStudy" ||
           room == "Nav_CastleDungeon";
}

}  // namespace game

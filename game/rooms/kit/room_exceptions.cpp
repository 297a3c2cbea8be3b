/*
 * Each rule reads the root's state afresh when asked and changes nothing.
 */
#include "game/rooms/kit/room_exceptions.h"

#include "game/dialogue/dialogue_row_properties.h"
#include "game/shell/root/room_calls.h"

namespace game {

std::string endSceneGrandfatherMarker(const engine::Node& room) {
    const engine::Node* inBed = room.findChild("dracula3");
    const bool ending = rootState(room, "BG_EndingScene_started").toInt() == 1;
    // The null test comes before isVisible, so a room without the picture falls back to poschar2.
    return ending && inBed && inBed->isVisible() ? "positions/poscharInBed" : "positions/poschar2";
}

int docksMailRow(const engine::Node& room, int row) {
    if (row == kLetterRowBeforeMuseum && rootState(room, "BG_CityMuseum_start").toInt() == 0)
        return kLetterRowStandIn;
    return row;
}

std::optional<bool> strangeDoorShowsExit(const engine::Node& room, const std::string& hotspotName) {
    if (hotspotName.find("strange_door") == std::string::npos) return std::nullopt;
    // Any value but 2 gives a definite false, unlike the nullopt above, which means the rule does
    // not apply.
    return rootState(room, "BG_CityPub_robeInventory").toInt() == 2;
}

}  // namespace game

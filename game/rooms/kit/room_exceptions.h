#pragma once
// What single rooms do differently from the ordinary room, as rules their hooks use. The shared
// components only ask the current room's hooks (game/rooms/kit/room_script.h); each rule here is
// called by the room it belongs to, from the hook named beside it.

#include <optional>
#include <string>

#include "engine/core/node.h"

namespace game {

// The end scene's speakerMarker for the grandfather: in bed while the ending runs and his bed picture
// `dracula3` is shown, else his usual marker.
std::string endSceneGrandfatherMarker(const engine::Node& room);

// The docks' spokenRow: before the museum's first visit the mail holds only undelivered letters, so
// George's letter (row 305) says row 322's words; its run goes on as row 305's.
int docksMailRow(const engine::Node& room, int row);

// The pub's showsExitMarker: its hideout door ("strange_door") shows the exit picture only once the
// robe is worn (the shop's warehouse door bears the same name part and follows the same rule).
std::optional<bool> strangeDoorShowsExit(const engine::Node& room, const std::string& hotspotName);

}  // namespace game

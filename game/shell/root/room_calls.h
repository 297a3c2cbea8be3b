#pragma once
// The one way the shell and the interface reach the current room script: the first child of the room
// node that the root's BGimgNR names under nav (typed: `currentRoom` in room_script.h).
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/variant.h"

namespace game {

// The root of the main tree, found by its fixed path from any node in the tree; null outside it.
engine::Node* findGameRoot(const engine::Node& anyNode);

// A field of the game state record on the root, read by name; null outside the main tree.
engine::Variant rootState(const engine::Node& anyNode, std::string_view field);

// Is this the mobile form? One answer for every component: the root's _is_mobile, which the save
// service sets once at start from the operating system and the switch Mobile.
bool isMobileForm(const engine::Node& anyNode);

// The current room node under nav, or null when BGimgNR names no room or that room is not there.
// A room that is leaving (freed at the end of this frame) is passed over for one of the same name.
engine::Node* currentRoomNode(const engine::Node& anyNode);

// The room script node (`BG_<Room>`), or null.
engine::Node* currentRoomScript(const engine::Node& anyNode);

// Whether the current room script offers the operation (the speech frame asks before some calls).
bool roomScriptOffers(const engine::Node& anyNode, std::string_view method);

}  // namespace game

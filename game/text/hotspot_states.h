#pragma once
// The hotspot states that the name rules read, from the root's state record of the tree a node is in.

#include "engine/core/node.h"
#include "game/text/hotspot_display_names.h"

namespace game {

// Reads the root at every call, so a name follows a state the moment the room changes it. The lookup
// must not outlive `anyNode`.
HotspotStateOf hotspotStatesOf(const engine::Node& anyNode);

}  // namespace game

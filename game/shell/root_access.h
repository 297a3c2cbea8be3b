#pragma once
// Reading and writing the game state record on the root by field name, and finding the
// current room script, for components that only hold a node reference to the root.

#include <string_view>

#include "engine/core/node.h"

namespace game {

// The root `ControlViewport` seen from any node in the main tree (null outside it).
engine::Node* findGameRoot(const engine::Node& from);

engine::Variant readState(const engine::Node* root, std::string_view field);
void writeState(engine::Node* root, std::string_view field, const engine::Variant& value);

// The first child of the room node named by BGimgNR under nav; null when there is none.
engine::Node* currentRoomScript(const engine::Node* root);

}  // namespace game

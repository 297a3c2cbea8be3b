/*
 * Works from a root the caller already holds, or finds it by climbing the parents by name. Null
 * roots pass through: reads give an empty Variant and writes do nothing.
 */
#include "game/shell/root_access.h"

namespace game {

engine::Node* findGameRoot(const engine::Node& from) {
    // The climb begins at the node itself, so the root finds itself, and the nearest ancestor of
    // that name wins.
    for (const engine::Node* n = &from; n; n = n->parent())
        if (n->name() == "ControlViewport") return const_cast<engine::Node*>(n);
    return nullptr;
}

engine::Variant readState(const engine::Node* root, std::string_view field) {
    return root ? root->get(field) : engine::Variant();
}

void writeState(engine::Node* root, std::string_view field, const engine::Variant& value) {
    if (root) root->set(field, value);
}

engine::Node* currentRoomScript(const engine::Node* root) {
    if (!root) return nullptr;
    const engine::Node* nav = root->findChild("nav");
    const engine::Variant room = readState(root, "BGimgNR");
    if (!nav || !room.isString()) return nullptr;
    const engine::Node* roomNode = nav->findChild(room.toString());
    return roomNode ? roomNode->firstChild() : nullptr;
}

}  // namespace game

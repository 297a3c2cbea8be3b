/*
 * These lookups walk from any node to the main tree's root, then through nav to the current room
 * and its script. Each call starts again from the fixed root path and keeps no pointer between
 * calls. A missing step ends the chain: the node lookups answer null, and rootState answers an
 * empty Variant.
 */
#include "game/shell/root/room_calls.h"

#include <string>

#include "game/shell/root/tree_paths.h"
#include "game/shell/state/room_names.h"

namespace game {

engine::Node* findGameRoot(const engine::Node& anyNode) {
    return anyNode.isInsideTree() ? anyNode.getNode(kGameRootPath) : nullptr;
}

engine::Variant rootState(const engine::Node& anyNode, std::string_view field) {
    const engine::Node* root = findGameRoot(anyNode);
    return root ? root->get(field) : engine::Variant();
}

bool isMobileForm(const engine::Node& anyNode) {
    return rootState(anyNode, "_is_mobile").toBool();
}

engine::Node* currentRoomNode(const engine::Node& anyNode) {
    const engine::Node* root = findGameRoot(anyNode);
    if (!root) return nullptr;
    // Kept as a local because roomName points into it and is still read in the loop below.
    const engine::Variant current = root->get("BGimgNR");
    const std::string* roomName = current.stringIf();
    // Only one of the eighteen room names is ever looked up as a child.
    if (!roomName || !isRoomName(*roomName)) return nullptr;
    const engine::Node* nav = root->getNode(kNavPath);
    if (!nav) return nullptr;
    // The first match stays unless it is queued for deletion; then the next match replaces it. If
    // every match is leaving, the last one is still returned.
    engine::Node* found = nullptr;
    nav->forEachChild([&](engine::Node& child) {
        if (child.name() == *roomName && (!found || found->isQueuedForDeletion())) found = &child;
    });
    return found;
}

engine::Node* currentRoomScript(const engine::Node& anyNode) {
    const engine::Node* room = currentRoomNode(anyNode);
    return room ? room->firstChild() : nullptr;
}

bool roomScriptOffers(const engine::Node& anyNode, std::string_view method) {
    const engine::Node* script = currentRoomScript(anyNode);
    return script && script->hasMethod(method);
}

}  // namespace game

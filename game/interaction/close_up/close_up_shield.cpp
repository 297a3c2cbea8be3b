/*
 * Handles each event as an ordinary control first, then hands pointer events unchanged to the walk
 * controller below the game root; without a root or controller they go no further.
 */
#include "game/interaction/close_up/close_up_shield.h"

#include "game/shell/hero/walk_controller.h"
#include "game/shell/root/room_calls.h"
#include "game/shell/root/tree_paths.h"

namespace game {

const engine::ClassInfo& CloseUpShield::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<CloseUpShield, engine::Control>("CloseUpShield", {});
    return info;
}

void CloseUpShield::guiInput(engine::InputEvent& event, engine::Vec2 local) {
    Control::guiInput(event, local);
    if (!event.isPointer()) return;
    const engine::Node* root = findGameRoot(*this);
    if (auto* nav = root ? root->getNodeAs<WalkController>(kNavPath) : nullptr) nav->pointerInput(event);
}

}  // namespace game

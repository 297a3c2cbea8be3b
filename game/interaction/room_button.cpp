/*
 * Routes each input event by the state of the input lock, looked up afresh under the game root, to
 * the walk controller or to the ordinary button code.
 */
#include "game/interaction/room_button.h"

#include "game/shell/hero/walk_controller.h"
#include "game/shell/root/input_lock.h"
#include "game/shell/root/room_calls.h"
#include "game/shell/root/tree_paths.h"

namespace game {

const engine::ClassInfo& RoomButton::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<RoomButton, engine::Button>("RoomButton", {});
    return info;
}

void RoomButton::guiInput(engine::InputEvent& event, engine::Vec2 local) {
    const engine::Node* root = findGameRoot(*this);
    const auto* lock = root ? root->getNodeAs<InputLock>(kInputLockPath) : nullptr;
    // Events that are not the pointer's, and a button outside a game root, keep the ordinary
    // behaviour.
    if (lock && lock->isLocked() && event.isPointer()) {
        if (auto* nav = root->getNodeAs<WalkController>(kNavPath)) nav->pointerInput(event);
        return;
    }
    Button::guiInput(event, local);
}

}  // namespace game

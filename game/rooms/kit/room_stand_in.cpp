#include "game/rooms/kit/room_stand_in.h"

#include "engine/core/log.h"
#include "game/shell/root/game_root.h"

namespace game {

const engine::ClassInfo& RoomStandIn::staticClassInfo() {
    static const engine::ClassInfo info = engine::ClassInfo::make<RoomStandIn, RoomFrame>("RoomStandIn", {});
    return info;
}

// The only way on from a room not built yet is back to the start screen.
void RoomStandIn::story() {
    exitTo("Entre_Back", "Nav50");
    on(kBackToStartScreen, [this] { leaveFor("Nav50"); });
}

void RoomStandIn::setUpScene() {
    engine::logInfo((parent() ? parent()->name() : name()) +
                    " is not built yet: its stand-in scene is shown");
    RoomFrame::setUpScene();
}

}  // namespace game

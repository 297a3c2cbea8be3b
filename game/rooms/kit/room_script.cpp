#include "game/rooms/kit/room_script.h"

#include "game/shell/root/room_calls.h"

namespace game {

const engine::ClassInfo& RoomScript::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<RoomScript, engine::Node2D>("RoomScript", {});
    return info;
}

RoomScript* currentRoom(const engine::Node& anyNode) {
    engine::Node* script = currentRoomScript(anyNode);
    return script && script->classInfo().isA(RoomScript::staticClassInfo()) ? static_cast<RoomScript*>(script)
                                                                            : nullptr;
}

const RoomScript& currentRoomHooks(const engine::Node& anyNode) {
    // An ordinary room's answers stand in while no room script is current; it is never in a tree.
    static const RoomScript ordinaryRoom("OrdinaryRoom");
    const RoomScript* room = currentRoom(anyNode);
    return room ? *room : ordinaryRoom;
}

}  // namespace game

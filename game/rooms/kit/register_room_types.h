#pragma once
// The one place where the room folder (the frame and the rooms)'s node classes become scene types.

namespace engine {
class TypeRegistry;
}

namespace game {

void registerRoomTypes(engine::TypeRegistry& registry);

}  // namespace game

#pragma once
// The game's node classes, by the names scene files give them in "type".

namespace engine {
class TypeRegistry;
}

namespace game {

void registerGameTypes(engine::TypeRegistry& registry);

}  // namespace game

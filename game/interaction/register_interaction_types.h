#pragma once
// The one place where the interaction folder's node classes become scene types.

namespace engine {
class TypeRegistry;
}

namespace game {

void registerInteractionTypes(engine::TypeRegistry& registry);

}  // namespace game

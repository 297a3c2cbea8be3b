#pragma once
// The one place where the shell folder (state, saves, screen fitting, the hero and walking, music, the root
// and lock)'s node classes become scene types.

namespace engine {
class TypeRegistry;
}

namespace game {

void registerShellTypes(engine::TypeRegistry& registry);

}  // namespace game

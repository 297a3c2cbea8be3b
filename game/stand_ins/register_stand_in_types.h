#pragma once
// The one place where the stand-in folder (components not built yet; each leaves when its component lands)'s
// node classes become scene types.

namespace engine {
class TypeRegistry;
}

namespace game {

void registerStandInTypes(engine::TypeRegistry& registry);

}  // namespace game

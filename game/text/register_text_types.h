#pragma once
// The one place where the text folder's node classes become scene types.

namespace engine {
class TypeRegistry;
}

namespace game {

void registerTextTypes(engine::TypeRegistry& registry);

}  // namespace game

/*
 * Adds Translations to the type registry, which makes it available as a scene type.
 */
#include "game/text/register_text_types.h"

#include "engine/scene/type_registry.h"
#include "game/text/translations.h"

namespace game {

void registerTextTypes(engine::TypeRegistry& registry) {
    registry.add<Translations>();
}

}  // namespace game

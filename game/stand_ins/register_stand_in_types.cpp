/*
 * Adds HomeButtonStandIn to the caller's registry as a scene type; FadeStandIn is not added.
 */
#include "game/stand_ins/register_stand_in_types.h"

#include "engine/scene/type_registry.h"
#include "game/stand_ins/home_button_stand_in.h"

namespace game {

void registerStandInTypes(engine::TypeRegistry& registry) {
    registry.add<HomeButtonStandIn>();
}

}  // namespace game

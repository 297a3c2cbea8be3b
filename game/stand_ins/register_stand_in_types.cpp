#include "game/stand_ins/register_stand_in_types.h"

#include "engine/scene/type_registry.h"
#include "game/stand_ins/fade_stand_in.h"

namespace game {

void registerStandInTypes(engine::TypeRegistry& registry) {
    registry.add<FadeStandIn>();
}

}  // namespace game

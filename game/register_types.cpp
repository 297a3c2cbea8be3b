#include "game/register_types.h"

#include "engine/scene/type_registry.h"
#include "game/shell/control_viewport.h"
#include "game/shell/cut_stop.h"
#include "game/shell/fade_stand_in.h"
#include "game/shell/global_services.h"
#include "game/shell/nav.h"

namespace game {

void registerGameTypes(engine::TypeRegistry& registry) {
    registry.add<ControlViewport>();
    registry.add<CutStop>();
    registry.add<Nav>();
    registry.add<FadeStandIn>();
    registry.add<SaveStandIn>();
    registry.add<ScreenFitStandIn>();
}

}  // namespace game

#include "game/register_types.h"

#include "game/interaction/register_interaction_types.h"
#include "game/rooms/kit/register_room_types.h"
#include "game/shell/register_shell_types.h"
#include "game/text/register_text_types.h"

namespace game {

// Each folder registers its own node classes in one place.
void registerGameTypes(engine::TypeRegistry& registry) {
    registerShellTypes(registry);
    registerInteractionTypes(registry);
    registerTextTypes(registry);
    registerRoomTypes(registry);
}

}  // namespace game

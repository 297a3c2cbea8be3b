#include "game/interaction/register_interaction_types.h"

#include "game/interaction/inspect_frame.h"
#include "game/interaction/inventory_caption.h"
#include "game/interaction/speech_frame.h"

namespace game {

void registerSpeechTypes(engine::TypeRegistry& registry) {
    registry.add<SpeechFrame>();
    registry.add<InspectFrame>();
    registry.add<InventoryCaption>();
}

}  // namespace game

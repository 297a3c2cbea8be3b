/*
 * Adds the interaction code's node classes to the type registry passed in, one call for each
 * class. It keeps no state of its own and makes no nodes; the registry is only used during the
 * call.
 */
#include "game/interaction/register_interaction_types.h"

#include "engine/scene/type_registry.h"
#include "game/interaction/bat/boss_fight_bat.h"
#include "game/interaction/bat/companion_bat.h"
#include "game/interaction/bat/ending_bat.h"
#include "game/interaction/close_up/close_up_shield.h"
#include "game/interaction/close_up/close_up_view.h"
#include "game/interaction/close_up/touch_puzzle.h"
#include "game/interaction/exploration_marker.h"
#include "game/interaction/hint_panel.h"
#include "game/interaction/hotspot.h"
#include "game/interaction/inspect_frame.h"
#include "game/interaction/inventory/drag_proxy.h"
#include "game/interaction/inventory/inventory_bar.h"
#include "game/interaction/inventory/inventory_button.h"
#include "game/interaction/inventory/inventory_slot.h"
#include "game/interaction/inventory_caption.h"
#include "game/interaction/reveal_marker.h"
#include "game/interaction/room_button.h"
#include "game/interaction/sliding_puzzle.h"
#include "game/interaction/speech_frame.h"
#include "game/interaction/topic_menu/topic_menu.h"

namespace game {

// The list is kept by hand, and the compiler does not notice a class left out of it, so a new node
// class needs both its include above and its line here. There are fewer headers than classes,
// because some headers declare several: PuzzleTile and PuzzleTilePress, for example, have no
// include under their own names.
void registerInteractionTypes(engine::TypeRegistry& registry) {
    registry.add<ItemTouch>();
    registry.add<ItemTouchAway>();
    registry.add<SpeechFrame>();
    registry.add<ExplorationMarker>();
    registry.add<ExplorationMarkerMobile>();
    registry.add<RevealMarker>();
    registry.add<InspectFrame>();
    registry.add<HintPanel>();
    registry.add<InventoryBar>();
    registry.add<InventorySlot>();
    registry.add<InventoryDragProxy>();
    registry.add<InventoryButton>();
    registry.add<InventoryCaption>();
    registry.add<TopicMenu>();
    registry.add<CloseUpView>();
    registry.add<CloseUpShield>();
    registry.add<TouchPuzzle>();
    registry.add<CompanionBat>();
    registry.add<EndingBat>();
    registry.add<BossFightBat>();
    registry.add<RoomButton>();
    registry.add<SlidingPuzzle>();
    registry.add<PuzzleTile>();
    registry.add<PuzzleTilePress>();
}

}  // namespace game

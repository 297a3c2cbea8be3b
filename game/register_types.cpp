#include "game/register_types.h"

#include "engine/scene/type_registry.h"
#include "game/interaction/hotspot.h"
#include "game/interaction/register_interaction_types.h"
#include "game/rooms/room_frame.h"
#include "game/rooms/test_hall.h"
#include "game/shell/hero/hero.h"
#include "game/shell/hero/walk_controller.h"
#include "game/shell/music/ambient_area.h"
#include "game/shell/music/main_music.h"
#include "game/shell/music/volume_slider.h"
#include "game/shell/root/control_viewport.h"
#include "game/shell/root/cut_stop.h"
#include "game/shell/root/fade_stand_in.h"
#include "game/shell/root/global_services.h"
#include "game/shell/root/unlock_checker.h"
#include "game/shell/save/save_node.h"
#include "game/shell/screen/gui_center.h"
#include "game/shell/screen/screen_fit_node.h"
#include "game/text/translations.h"

namespace game {

void registerGameTypes(engine::TypeRegistry& registry) {
    registry.add<ControlViewport>();
    registry.add<CutStop>();
    registry.add<WalkController>();
    registry.add<Hero>();
    registry.add<ItemTouch>();
    registry.add<ItemTouchAway>();
    registry.add<RoomFrame>();
    registry.add<TestHall>();
    registry.add<SaveNode>();
    registerSpeechTypes(registry);
    registry.add<FadeStandIn>();
    registry.add<SaveStandIn>();
    registry.add<ScreenFitNode>();
    registry.add<GuiCenter>();
    registry.add<UnlockChecker>();
    registry.add<MainMusic>();
    registry.add<VolumeSlider>();
    registry.add<SFXArea>();
    registry.add<Translations>();
}

}  // namespace game

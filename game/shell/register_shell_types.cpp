/*
 * Hands the shell's node classes to the type registry, one add call per class. The function keeps
 * no state of its own and only writes to the registry it is given.
 */
#include "game/shell/register_shell_types.h"

#include "engine/scene/type_registry.h"
#include "game/shell/hero/hero.h"
#include "game/shell/hero/walk_controller.h"
#include "game/shell/music/ambient_area.h"
#include "game/shell/music/main_music.h"
#include "game/shell/music/volume_slider.h"
#include "game/shell/root/demo_ending_screen.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/hint_button.h"
#include "game/shell/root/home_button.h"
#include "game/shell/root/input_lock.h"
#include "game/shell/root/screen_fader.h"
#include "game/shell/root/unlock_checker.h"
#include "game/shell/save/save_node.h"
#include "game/shell/screen/gui_center.h"
#include "game/shell/screen/screen_fit_node.h"
#include "game/shell/video/intro_video.h"
#include "game/shell/video/video_node.h"

namespace game {

// A new node class needs both its header included above and its own add line here. Including the
// header alone registers nothing, and this function does not report a class that was left out.
void registerShellTypes(engine::TypeRegistry& registry) {
    registry.add<GameRoot>();
    registry.add<InputLock>();
    registry.add<HintButton>();
    registry.add<HomeButton>();
    registry.add<DemoEndingScreen>();
    registry.add<IntroVideo>();
    registry.add<VideoNode>();
    registry.add<ScreenFader>();
    registry.add<UnlockChecker>();
    registry.add<WalkController>();
    registry.add<Hero>();
    registry.add<SaveNode>();
    registry.add<ScreenFitNode>();
    registry.add<GuiCenter>();
    registry.add<MainMusic>();
    registry.add<VolumeSlider>();
    registry.add<SFXArea>();
}

}  // namespace game

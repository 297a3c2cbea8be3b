#include "game/shell/root/build_switches.h"

namespace game {

void applyReleaseSwitches(GameState& state) {
    state.saveSwitch = true;
    state._localSave = false;
    state.DEBUG_MODE = false;
    state.QuickNav = false;
    state.Music = true;
    state.SFX = true;
    state.DialogAudio = true;
    state.Translations = true;  // the language page applies the chosen language
}

void applyBuildSwitches([[maybe_unused]] GameState& state) {
#ifdef VIMBLE_RELEASE_BUILD
    applyReleaseSwitches(state);
#endif
#ifdef VIMBLE_DEMO_BUILD
    state.DemoBuild = true;  // the castle act, then the demo's last screen
#endif
}

}  // namespace game

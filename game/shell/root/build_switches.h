#pragma once
// The values a build gives the root's configuration switches. The record itself keeps the defaults it
// declares (what development builds and the tests run with); a release build sets its own on top.

#include "game/shell/state/game_state.h"

namespace game {

// Saving into the per-user data folder, no debug aids or room chooser, music, sounds and voices on.
void applyReleaseSwitches(GameState& state);

// The switches of this build: the release values when the game is compiled with VIMBLE_RELEASE_BUILD,
// otherwise the record's defaults stay.
void applyBuildSwitches(GameState& state);

}  // namespace game

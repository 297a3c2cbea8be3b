#pragma once
// SDL events to the engine's pointer stream and named actions. Mouse and touch become one stream
// in canvas units; a touch never also counts as a mouse event.

#include <map>
#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/canvas/view_transform.h"
#include "engine/input/input_actions.h"
#include "engine/input/input_event.h"

namespace sdl {

class SdlInput {
  public:
    explicit SdlInput(engine::InputActions actions) : actions_(std::move(actions)) {}

    // The engine events for one SDL event, given the view transform and the window's sizes
    // (logical window points and renderer pixels, which differ on high-density screens).
    std::vector<engine::InputEvent> translate(const SDL_Event& event, const engine::ViewTransform& view,
                                              engine::Vec2 windowPoints, engine::Vec2 outputPixels);

  private:
    int pointerIdFor(SDL_FingerID finger, bool release);

    engine::InputActions actions_;
    std::map<SDL_FingerID, int> fingers_;
};

// "Alt+Return", "F11", "Ctrl+Shift+A" for a key press.
std::string chordName(const SDL_Keysym& key);

}  // namespace sdl

#pragma once
// The game in a window: the frame loop that redraws only the rectangles where something visible
// changed, and otherwise sleeps until the next event or the next frame that has work.

#include <functional>
#include <string>

#include "app/game_session.h"

namespace app {

struct WindowOptions {
    int width = 1600;
    int height = 739;
    bool mobile = false;
    bool fullscreen = false;
    std::string fontPath;           // empty: DejaVu Sans
    double quitAfterSeconds = 0.0;  // 0: run until closed (measurements use a limit)
};

// What to run once the backend's services are in place: the game, or one scene.
using SessionBegin = std::function<bool(GameSession&, std::string& error)>;

int runWindowed(const WindowOptions& options, const SessionOptions& session, const SessionBegin& begin);

}  // namespace app

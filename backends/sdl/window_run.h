#pragma once
// The game in a window: the frame loop that redraws only the rectangles where something visible
// changed, and otherwise sleeps until the next event or the next frame that has work.

#include <functional>
#include <string>

#include "engine/canvas/hosted_game.h"

namespace sdl {

struct WindowOptions {
    int width = 1600;
    int height = 739;
    bool mobile = false;
    bool fullscreen = false;
    std::string assetDir;           // the game's resource folder, for sounds and videos
    std::string fontPath;           // empty: DejaVu Sans
    double quitAfterSeconds = 0.0;  // 0: run until closed (measurements use a limit)
    std::string checkFrames;        // not empty: every partial frame is checked against a whole one,
                                    // differing pairs written here; the exit code tells if any differed
    std::string frameLog;           // not empty: each frame's time, each tap and each new place go here
};

// Opens the window, makes the game once the window's facilities are in place, begins it and runs the
// frame loop until the window is closed. The exit code: 0, or 1 with the reason printed.
int runWindowed(const WindowOptions& options, const engine::HostedGameMaker& makeGame);

}  // namespace sdl

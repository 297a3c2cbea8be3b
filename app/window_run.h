#pragma once
// The game in a window: the frame loop that draws only when something visible changed and
// otherwise sleeps until the next event or the next frame that has work.

#include <string>

namespace app {

struct WindowOptions {
    std::string assetDir = "assets";
    std::string scene = "Scenes/Demo.json";
    int width = 1600;
    int height = 739;
    bool mobile = false;
    bool fullscreen = false;
    std::string fontPath;  // empty: DejaVu Sans
    double quitAfterSeconds = 0.0;  // 0: run until closed (measurements use a limit)
};

int runWindowed(const WindowOptions& options);

}  // namespace app

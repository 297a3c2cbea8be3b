#pragma once
// Renders the scene offscreen with the software renderer and writes a PNG: no display needed.

#include <functional>
#include <string>

#include "app/game_session.h"

namespace app {

struct ScreenshotOptions {
    std::string output;
    int width = 1920;
    int height = 1080;
    double afterSeconds = 0.0;  // of game time, stepped at 60 frames a second
    bool mobile = false;
    std::string fontPath;
};

// What to run once the backend's services are in place: the game, or one scene.
using SessionBegin = std::function<bool(GameSession&, std::string& error)>;

// Paints the session's tree as it stands into a PNG of width x height pixels. Needs SDL's image and
// font libraries set up (an sdl::SdlSession).
bool savePicture(GameSession& host, const std::string& fontPath, const std::string& file, int width,
                 int height, std::string& error);

int runScreenshot(const ScreenshotOptions& options, const SessionOptions& session, const SessionBegin& begin);

}  // namespace app

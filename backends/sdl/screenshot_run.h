#pragma once
// Renders the scene offscreen with the software renderer and writes a PNG: no display needed.

#include <functional>
#include <string>

#include "engine/canvas/hosted_game.h"

namespace sdl {

struct ScreenshotOptions {
    std::string output;
    int width = 1920;
    int height = 1080;
    double afterSeconds = 0.0;  // of game time, stepped at 60 frames a second
    bool mobile = false;
    std::string assetDir;  // the game's resource folder, for sounds and videos
    std::string fontPath;
};

// Paints the game's tree as it stands into a PNG of width x height pixels. Needs SDL's image and
// font libraries set up (an sdl::SdlSession).
bool savePicture(engine::HostedGame& game, const std::string& fontPath, const std::string& file, int width,
                 int height, std::string& error);

// Makes the game once the offscreen facilities are in place, begins it, runs it for the time asked on
// the fixed clock and writes the picture. The exit code: 0, 1 or 2 (a bad size), the reason printed.
int runScreenshot(const ScreenshotOptions& options, const engine::HostedGameMaker& makeGame);

}  // namespace sdl

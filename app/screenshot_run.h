#pragma once
// Renders the scene offscreen with the software renderer and writes a PNG: no display needed.

#include <string>

namespace app {

struct ScreenshotOptions {
    std::string assetDir = "assets";
    std::string scene = "Scenes/Demo.json";
    std::string output;
    int width = 1920;
    int height = 1080;
    double afterSeconds = 0.0;  // of game time, stepped at 60 frames a second
    bool mobile = false;
    std::string fontPath;
};

int runScreenshot(const ScreenshotOptions& options);

}  // namespace app

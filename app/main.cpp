#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/screenshot_run.h"
#include "app/window_run.h"

// A stand-in command line until the game's own parser arrives: window or screenshot.
int main(int argc, char** argv) {
    app::WindowOptions window;
    app::ScreenshotOptions shot;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--screenshot" && hasValue) shot.output = argv[++i];
        else if (arg == "--size" && hasValue) std::sscanf(argv[++i], "%dx%d", &shot.width, &shot.height);
        else if (arg == "--after" && hasValue) shot.afterSeconds = std::atof(argv[++i]);
        else if (arg == "--assets" && hasValue) window.assetDir = shot.assetDir = argv[++i];
        else if (arg == "--scene" && hasValue) window.scene = shot.scene = argv[++i];
        else if (arg == "--quit-after" && hasValue) window.quitAfterSeconds = std::atof(argv[++i]);
        else if (arg == "--mobile") window.mobile = shot.mobile = true;
        else {
            std::fprintf(stderr, "unknown option '%s'\n", argv[i]);
            return 2;
        }
    }
    if (!shot.output.empty()) return app::runScreenshot(shot);
    return app::runWindowed(window);
}

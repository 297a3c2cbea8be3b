// vimble: starts the game in a window, or headless for tests and play scripts.

#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/headless_run.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::ParseResult parsed = app::parseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "vimble: %s\n", parsed.error.c_str());
        return 2;
    }
    const app::Options& options = parsed.options;
    if (options.help) {
        std::fputs(app::helpText().c_str(), stdout);
        return 0;
    }
    if (options.scene.empty()) {
        std::fprintf(stderr, "vimble: the game's rooms are not built yet; run a scene with --scene FILE\n");
        return 2;
    }
    return app::runHeadlessScene(options);
}

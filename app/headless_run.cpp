/*
 * Plays one scene file on the headless clock without building the game around it, then lists the
 * nodes drawn at the end with their texture and text. A scene that cannot be loaded gives exit
 * code 1.
 */
#include "app/headless_run.h"

#include <cstdio>

#include "backends/headless/headless_runner.h"
#include "engine/scene/scene_loader.h"
#include "game/register_types.h"

namespace app {

int runHeadlessScene(const Options& options) {
    engine::TypeRegistry types;
    engine::registerEngineTypes(types);
    game::registerGameTypes(types);
    engine::SceneLoader loader(types, options.assetsDir);
    engine::SceneLoadResult scene = loader.load(options.scene);
    if (!scene) {
        std::fprintf(stderr, "vimble: %s\n", scene.error.c_str());
        return 1;
    }
    engine::SceneTree tree(options.seed.value_or(0));
    tree.root().addChild(std::move(scene.root));
    engine::HeadlessRunner runner(tree);
    // 0 is the value when --seconds was not given, so the scene then runs for 3 s.
    runner.run(options.seconds > 0.0 ? options.seconds : 3.0);
    std::printf("after %.2f s the screen shows:\n", tree.time());
    for (const auto& d : runner.drawn()) {
        // The quoted text is a temporary that lives until printf returns, so its c_str() is valid
        // for the call.
        std::printf("  %s  %s%s\n", d.nodePath.c_str(), d.texture.empty() ? "" : d.texture.c_str(),
                    d.text.empty() ? "" : ("\"" + d.text + "\"").c_str());
    }
    return 0;
}

}  // namespace app

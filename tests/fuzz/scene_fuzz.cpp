// Scene files: any bytes read as a scene build a node tree or give an error naming the file, with every
// engine and game type registered as the game has them.

#include <cstdlib>

#include "engine/scene/scene_loader.h"
#include "engine/scene/type_registry.h"
#include "fuzz_input.h"
#include "game/register_types.h"

namespace {

const engine::TypeRegistry& types() {
    static const engine::TypeRegistry registry = [] {
        engine::TypeRegistry r;
        engine::registerEngineTypes(r);
        game::registerGameTypes(r);
        return r;
    }();
    return registry;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Instances name other scene files; there are none under this root, so each such reference fails.
    static const engine::SceneLoader loader(types(), "/nonexistent-fuzz-assets");
    const engine::SceneLoadResult result = loader.loadFromString(fuzz::text(data, size), "fuzz.json");
    if (!result && result.error.find("fuzz.json") == std::string::npos) std::abort();
    return 0;
}

#pragma once
// The two global services, `Save` and `controlViewport`, stand as nodes under the tree root beside the
// main tree and are reached by their fixed paths. The app puts the real save service in place first.

#include "engine/core/math.h"
#include "engine/core/node.h"

namespace engine {
class SceneTree;
}

namespace game {

// Adds `controlViewport` under the tree root unless a node of that name stands there (the save service
// `Save` is put in place before it, by the app or a test).
void addGlobalServices(engine::SceneTree& tree);

}  // namespace game

#pragma once
// The two global services, `Save` and `controlViewport`, stand as nodes under the tree root beside the
// main tree and are reached by their fixed paths. The app puts the real save service in place first;
// tests that need no save files get the stand-in, which writes nothing.

#include "engine/core/math.h"
#include "engine/core/node.h"

namespace engine {
class SceneTree;
}

namespace game {

// Stand-in for `Save`: counts the saves asked of it and writes nothing.
class SaveStandIn : public engine::Node {
    ENGINE_CLASS(SaveStandIn)
  public:
    explicit SaveStandIn(std::string name = "Save") : Node(std::move(name)) {}

    void save_game() { ++saveCount_; }
    int saveCount() const { return saveCount_; }

  private:
    int saveCount_ = 0;
};

// Adds `Save` and then `controlViewport` under the tree root unless nodes of those names stand there.
void addGlobalServices(engine::SceneTree& tree);

}  // namespace game

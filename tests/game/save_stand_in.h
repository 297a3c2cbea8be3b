#pragma once
// Stand-in for the save service `Save` in tests that need no save files: counts the saves asked of it
// and writes nothing.

#include "engine/core/node.h"

namespace gametest {

class SaveStandIn : public engine::Node {
    ENGINE_CLASS(SaveStandIn)
  public:
    explicit SaveStandIn(std::string name = "Save") : Node(std::move(name)) {}

    void save_game() { ++saveCount_; }
    int saveCount() const { return saveCount_; }

  private:
    int saveCount_ = 0;
};

inline const engine::ClassInfo& SaveStandIn::staticClassInfo() {
    static const engine::ClassInfo info = engine::ClassInfo::make<SaveStandIn, engine::Node>(
        "SaveStandIn", [](engine::ClassInfo& c) { c.bind("save_game", &SaveStandIn::save_game); });
    return info;
}

}  // namespace gametest

#pragma once
// Stand-in for the save service `Save` in tests that need no save files: counts the saves asked of it
// and writes nothing.

#include "game/shell/save/save_node.h"

namespace gametest {

class SaveStandIn : public game::SaveNode {
    ENGINE_CLASS(SaveStandIn)
  public:
    explicit SaveStandIn(std::string name = "Save") : SaveNode(std::move(name)) {}

    void save_game() override { ++saveCount_; }
    int saveCount() const { return saveCount_; }

  private:
    int saveCount_ = 0;
};

inline const engine::ClassInfo& SaveStandIn::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<SaveStandIn, game::SaveNode>("SaveStandIn", {});
    return info;
}

}  // namespace gametest

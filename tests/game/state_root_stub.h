#pragma once
// A root named ControlViewport whose state record is a free-form map, for tests of components
// that read and write the record by name without needing the real root.

#include <optional>
#include <string>

#include "engine/core/node.h"

namespace gametest {

class StateRootStub : public engine::Node {
    ENGINE_CLASS(StateRootStub)
  public:
    StateRootStub() : Node("ControlViewport") {}
    engine::VariantMap state;

  protected:
    bool setExtra(std::string_view name, const engine::Variant& v) override {
        state[std::string(name)] = v;
        return true;
    }
    std::optional<engine::Variant> getExtra(std::string_view name) const override {
        auto it = state.find(name);
        if (it == state.end()) return std::nullopt;
        return it->second;
    }
};

inline const engine::ClassInfo& StateRootStub::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<StateRootStub, engine::Node>("StateRootStub", {});
    return info;
}

}  // namespace gametest

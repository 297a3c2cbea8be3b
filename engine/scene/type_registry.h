#pragma once
// The node classes a scene file may name in "type", by name.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/class_info.h"

namespace engine {

class TypeRegistry {
  public:
    template <typename T>
    void add() {
        add(T::staticClassInfo());
    }
    void add(const ClassInfo& info) { types_[info.name()] = &info; }
    const ClassInfo* find(std::string_view name) const {
        auto it = types_.find(name);
        return it == types_.end() ? nullptr : it->second;
    }

  private:
    std::map<std::string, const ClassInfo*, std::less<>> types_;
};

// The engine's own node classes.
void registerEngineTypes(TypeRegistry& registry);

}  // namespace engine

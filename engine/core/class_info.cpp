/*
 * Resolves names against a class's own table and then each parent's in turn, so an entry in a
 * derived class hides a parent's entry of the same name.
 */
#include "engine/core/class_info.h"

#include <algorithm>

#include "engine/core/node.h"

namespace engine {

std::unique_ptr<Node> ClassInfo::create() const {
    // Null when there is no factory, as for an abstract class.
    return factory_ ? factory_() : nullptr;
}

bool ClassInfo::isA(const ClassInfo& other) const {
    // A class counts as itself. Identity is by address, so each class needs a single ClassInfo
    // object.
    for (const ClassInfo* c = this; c; c = c->parent_)
        if (c == &other) return true;
    return false;
}

const MethodBinding* ClassInfo::findMethod(std::string_view name) const {
    for (const ClassInfo* c = this; c; c = c->parent_) {
        if (auto it = c->methods_.find(name); it != c->methods_.end()) return &it->second;
    }
    return nullptr;
}

const PropertyBinding* ClassInfo::findProperty(std::string_view name) const {
    for (const ClassInfo* c = this; c; c = c->parent_) {
        if (auto it = c->properties_.find(name); it != c->properties_.end()) return &it->second;
    }
    return nullptr;
}

bool ClassInfo::hasSignal(std::string_view name) const {
    for (const ClassInfo* c = this; c; c = c->parent_) {
        if (std::find(c->signals_.begin(), c->signals_.end(), name) != c->signals_.end()) return true;
    }
    return false;
}

}  // namespace engine

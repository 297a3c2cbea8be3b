#pragma once
// The interaction node classes that scene files may name in "type".

#include "engine/scene/type_registry.h"

namespace game {

void registerSpeechTypes(engine::TypeRegistry& registry);

}  // namespace game

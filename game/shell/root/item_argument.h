#pragma once
// Item numbers as room scripts and scene data hand them by name: a number, or whole-number text ("84").

#include <optional>
#include <string_view>

#include "engine/core/variant.h"

namespace game {

// The item number the argument stands for; anything else (other text, a fraction, no value) is refused
// with a log line naming the operation, so that it never becomes item 0.
std::optional<int> itemArgument(const engine::Variant& item, std::string_view operation);

}  // namespace game

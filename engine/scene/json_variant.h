#pragma once
// Between JSON values and Variants, generic or shaped by the type a property expects.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/variant.h"

namespace engine {

Variant variantFromJson(const nlohmann::json& value);
nlohmann::json jsonFromVariant(const Variant& value);

// Converts to the expected type (Null: any); nothing when the JSON value does not fit.
// Vectors are [x, y]; colours are [r, g, b(, a)] in 0..1 or "#rrggbb(aa)".
std::optional<Variant> variantFromJsonAs(const nlohmann::json& value, Variant::Type expected);

}  // namespace engine

/*
 * Turns a loosely typed script argument into an int by its type: integers are range-checked, reals
 * must also be whole, and text must parse to its last character. Anything else gives one warning
 * and an empty result.
 */
#include "game/shell/root/item_argument.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/log.h"

namespace game {

namespace {

bool fitsAnInt(double value) {
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

std::optional<int> wholeNumberIn(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first unusable character, so the end check is what refuses "84a"; a
    // leading space or plus sign fails as well.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> itemArgument(const engine::Variant& item, std::string_view operation) {
    using Type = engine::Variant::Type;
    std::optional<int> number;
    if (item.type() == Type::Int && fitsAnInt(static_cast<double>(item.toInt()))) {
        number = static_cast<int>(item.toInt());
    } else if (item.type() == Type::Real) {
        const double real = item.toReal();
        // Tested before the cast, because casting an out-of-range real to int is undefined; 84.0
        // gives 84, 84.5 is refused.
        if (std::isfinite(real) && real == std::floor(real) && fitsAnInt(real))
            number = static_cast<int>(real);
    } else if (item.isString()) {
        number = wholeNumberIn(item.toString());
    }
    if (!number) {
        engine::logWarning(std::string(operation) + ": \"" + item.toString() +
                           "\" is no item number; nothing changes");
    }
    return number;
}

}  // namespace game

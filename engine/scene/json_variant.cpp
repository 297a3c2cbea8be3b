/*
 * Converts by a switch on a type, recursing into lists and maps. variantFromJson lets the JSON
 * value decide the result, while variantFromJsonAs follows the type its caller expects and hands
 * over to variantFromJson where the generic result has the right shape. jsonFromVariant goes the
 * other way, but writes vectors and colours as plain arrays, so only variantFromJsonAs with the
 * matching type brings them back as such. A value that does not fit gives an empty optional, not
 * an exception.
 */
#include "engine/scene/json_variant.h"

#include <cmath>

namespace engine {

using nlohmann::json;

Variant variantFromJson(const json& value) {
    switch (value.type()) {
        case json::value_t::null:
            return {};
        case json::value_t::boolean:
            return value.get<bool>();
        case json::value_t::number_integer:
            return static_cast<long long>(value.get<std::int64_t>());
        // The parser stores non-negative whole numbers as unsigned, so a plain 5 arrives here and
        // a -5 in the case above. Beyond INT64_MAX the value becomes a real, which keeps its size
        // but may lose low digits: 9223372036854775808 turns into about 9.22e18.
        case json::value_t::number_unsigned: {
            const auto u = value.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(INT64_MAX)) return static_cast<double>(u);
            return static_cast<long long>(u);
        }
        case json::value_t::number_float:
            return value.get<double>();
        case json::value_t::string:
            return value.get<std::string>();
        case json::value_t::array: {
            VariantList list;
            list.reserve(value.size());
            for (const auto& item : value) list.push_back(variantFromJson(item));
            return list;
        }
        case json::value_t::object: {
            VariantMap map;
            for (const auto& [key, item] : value.items()) map.emplace(key, variantFromJson(item));
            return map;
        }
        // Binary and discarded values have no counterpart and become null.
        default:
            return {};
    }
}

json jsonFromVariant(const Variant& value) {
    using T = Variant::Type;
    switch (value.type()) {
        case T::Null:
            return nullptr;
        case T::Bool:
            return value.toBool();
        case T::Int:
            return value.toInt();
        case T::Real:
            return value.toReal();
        case T::String:
            return value.toString();
        case T::Vector2:
            return json::array({value.toVec2().x, value.toVec2().y});
        case T::Colour: {
            const Color c = value.toColor();
            return json::array({c.r, c.g, c.b, c.a});
        }
        case T::List: {
            json out = json::array();
            for (const auto& item : value.toList()) out.push_back(jsonFromVariant(item));
            return out;
        }
        case T::Map: {
            json out = json::object();
            for (const auto& [key, item] : value.toMap()) out[key] = jsonFromVariant(item);
            return out;
        }
    }
    return nullptr;
}

namespace {

// Wants # and six or eight hex digits. The length is tested first, since hexByte reads characters
// at fixed places. For example #ff8000 gives 255, 128 and 0, hence 1.0, about 0.502 and 0.0, with
// alpha 1.0.
std::optional<Color> colorFromHex(const std::string& text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    auto hexByte = [&](std::size_t at) -> int {
        int v = 0;
        for (std::size_t i = at; i < at + 2; ++i) {
            const char ch = text[i];
            v *= 16;
            if (ch >= '0' && ch <= '9')
                v += ch - '0';
            else if (ch >= 'a' && ch <= 'f')
                v += ch - 'a' + 10;
            else if (ch >= 'A' && ch <= 'F')
                v += ch - 'A' + 10;
            else
                return -1;
        }
        return v;
    };
    Color c;
    const int r = hexByte(1), g = hexByte(3), b = hexByte(5), a = text.size() == 9 ? hexByte(7) : 255;
    // -1 marks a bad digit; a valid byte is 0 to 255, so the two cannot be confused.
    if (r < 0 || g < 0 || b < 0 || a < 0) return std::nullopt;
    c.r = r / 255.0;
    c.g = g / 255.0;
    c.b = b / 255.0;
    c.a = a / 255.0;
    return c;
}

// True for an empty array, so the callers test the size first.
bool allNumbers(const json& array) {
    for (const auto& v : array)
        if (!v.is_number()) return false;
    return true;
}

}  // namespace

std::optional<Variant> variantFromJsonAs(const json& value, Variant::Type expected) {
    using T = Variant::Type;
    switch (expected) {
        case T::Null:
            return variantFromJson(value);
        case T::Bool:
            if (value.is_boolean()) return Variant(value.get<bool>());
            return std::nullopt;
        case T::Int:
            if (value.is_number_integer()) return variantFromJson(value);
            if (value.is_number_float()) {
                const double d = value.get<double>();
                // Whole reals pass as integers: 3.0 gives 3, while 3.5 is refused. The bound lies
                // just under 2^53 (about 9.007e15), up to which a double holds whole numbers
                // exactly, and it keeps the cast within long long.
                if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9e15)
                    return Variant(static_cast<long long>(d));
            }
            return std::nullopt;
        case T::Real:
            // Whole numbers fit a real too: 2 gives 2.0.
            if (value.is_number()) return Variant(value.get<double>());
            return std::nullopt;
        case T::String:
            if (value.is_string()) return Variant(value.get<std::string>());
            return std::nullopt;
        case T::Vector2:
            if (value.is_array() && value.size() == 2 && allNumbers(value))
                return Variant(Vec2{value[0].get<double>(), value[1].get<double>()});
            return std::nullopt;
        case T::Colour:
            if (value.is_array() && (value.size() == 3 || value.size() == 4) && allNumbers(value)) {
                Color c{value[0].get<double>(), value[1].get<double>(), value[2].get<double>(), 1.0};
                if (value.size() == 4) c.a = value[3].get<double>();
                return Variant(c);
            }
            if (value.is_string()) {
                // A string that is no hex colour falls through to the empty result.
                if (auto c = colorFromHex(value.get<std::string>())) return Variant(*c);
            }
            return std::nullopt;
        case T::List:
            if (value.is_array()) return variantFromJson(value);
            return std::nullopt;
        case T::Map:
            if (value.is_object()) return variantFromJson(value);
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace engine

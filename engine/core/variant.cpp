/*
 * Implements the conversions, printing, editing access and comparison of a tagged value. Nearly
 * everything switches on type(), which is the index of the stored alternative, so the Type enum
 * and the alternatives of value_ must stay in the same order. Reading a mismatched type yields a
 * fallback or an empty default, whereas list() and map() change the stored value to the requested
 * type.
 */
#include "engine/core/variant.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
// toList() and toMap() return references, so they need objects that outlive the call when the
// value holds something else.
const VariantList kEmptyList;
const VariantMap kEmptyMap;
}  // namespace

// Null, vectors, colours, lists and maps are false even when they have content. Any non-empty
// string is true, including "false".
bool Variant::toBool() const {
    switch (type()) {
        case Type::Bool:
            return std::get<bool>(value_);
        case Type::Int:
            return std::get<std::int64_t>(value_) != 0;
        case Type::Real:
            return std::get<double>(value_) != 0.0;
        case Type::String:
            return !std::get<std::string>(value_).empty();
        default:
            return false;
    }
}

// Strings are not parsed: "12" gives the fallback, as null does.
std::int64_t Variant::toInt(std::int64_t fallback) const {
    switch (type()) {
        case Type::Bool:
            return std::get<bool>(value_) ? 1 : 0;
        case Type::Int:
            return std::get<std::int64_t>(value_);
        case Type::Real: {
            const double d = std::get<double>(value_);
            // Out-of-range reals (a hostile 1e308 in a save) must not become undefined behaviour.
            if (!std::isfinite(d) || d >= 9.2e18 || d <= -9.2e18) return fallback;
            // The cast drops the fraction towards zero, so 2.7 gives 2 and -2.7 gives -2.
            return static_cast<std::int64_t>(d);
        }
        default:
            return fallback;
    }
}

double Variant::toReal(double fallback) const {
    switch (type()) {
        case Type::Bool:
            return std::get<bool>(value_) ? 1.0 : 0.0;
        case Type::Int:
            // Integers beyond 2^53 in magnitude may be rounded here, since a double cannot hold
            // them all.
            return static_cast<double>(std::get<std::int64_t>(value_));
        case Type::Real:
            return std::get<double>(value_);
        default:
            return fallback;
    }
}

std::string formatNumber(double value) {
    // Below 1e15 each whole double fits a long long exactly, so 3.0 prints as "3". Infinities and
    // NaN must be kept away from the cast.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
    }
    char buffer[64];
    // Seventeen significant digits are enough to restore a double. This text is the result for
    // NaN, which never equals itself and so fails each comparison in the loop.
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    // Prefer the shortest text that reads back as the same value.
    for (int precision = 1; precision <= 17; ++precision) {
        char shorter[64];
        std::snprintf(shorter, sizeof shorter, "%.*g", precision, value);
        // 0.1 already returns at precision 1, while 0.25 needs precision 2 because "0.2" reads
        // back as another value.
        if (std::strtod(shorter, nullptr) == value) return shorter;
    }
    return buffer;
}

// Meant for display and keys rather than parsing: strings inside lists and maps are printed
// without quotes or escapes. Map entries come out in key order.
std::string Variant::toString() const {
    switch (type()) {
        case Type::Null:
            return "";
        case Type::Bool:
            return std::get<bool>(value_) ? "true" : "false";
        case Type::Int:
            return std::to_string(std::get<std::int64_t>(value_));
        case Type::Real:
            return formatNumber(std::get<double>(value_));
        case Type::String:
            return std::get<std::string>(value_);
        case Type::Vector2: {
            const Vec2 v = std::get<Vec2>(value_);
            return "(" + formatNumber(v.x) + ", " + formatNumber(v.y) + ")";
        }
        case Type::Colour: {
            const Color c = std::get<Color>(value_);
            return "(" + formatNumber(c.r) + ", " + formatNumber(c.g) + ", " + formatNumber(c.b) + ", " +
                   formatNumber(c.a) + ")";
        }
        case Type::List: {
            std::string out = "[";
            const auto& items = toList();
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (i) out += ", ";
                out += items[i].toString();
            }
            return out + "]";
        }
        case Type::Map: {
            std::string out = "{";
            bool first = true;
            for (const auto& [key, value] : toMap()) {
                if (!first) out += ", ";
                first = false;
                out += key + ": " + value.toString();
            }
            return out + "}";
        }
    }
    return "";
}

// Also accepts a list of exactly two numbers, so [3, 4] becomes (3, 4). Other content gives a
// default Vec2.
Vec2 Variant::toVec2() const {
    if (const auto* v = std::get_if<Vec2>(&value_)) return *v;
    if (type() == Type::List) {
        const auto& items = toList();
        if (items.size() == 2 && items[0].isNumber() && items[1].isNumber())
            return {items[0].toReal(), items[1].toReal()};
    }
    return {};
}

Color Variant::toColor() const {
    if (const auto* c = std::get_if<Color>(&value_)) return *c;
    if (type() == Type::List) {
        const auto& items = toList();
        if (items.size() == 3 || items.size() == 4) {
            // Elements are not required to be numbers, unlike in toVec2(); one that toReal()
            // cannot convert becomes 0. Three elements give an alpha of 1.
            Color c{items[0].toReal(), items[1].toReal(), items[2].toReal(), 1.0};
            if (items.size() == 4) c.a = items[3].toReal();
            return c;
        }
    }
    return {};
}

const VariantList& Variant::toList() const {
    if (const auto* b = std::get_if<Boxed<VariantList>>(&value_)) return *b->ptr;
    return kEmptyList;
}

const VariantMap& Variant::toMap() const {
    if (const auto* b = std::get_if<Boxed<VariantMap>>(&value_)) return *b->ptr;
    return kEmptyMap;
}

// Whatever was stored is discarded if it is not a list. The reference points into this value, so
// assigning another value to it ends its validity.
VariantList& Variant::list() {
    if (type() != Type::List) value_ = Boxed<VariantList>();
    return *std::get<Boxed<VariantList>>(value_).ptr;
}

VariantMap& Variant::map() {
    if (type() != Type::Map) value_ = Boxed<VariantMap>();
    return *std::get<Boxed<VariantMap>>(value_).ptr;
}

bool Variant::operator==(const Variant& other) const {
    if (isNumber() && other.isNumber()) {
        // Two integers are compared as integers, because going through double could make large
        // neighbours look equal. An integer and a real meet as doubles, so 1 equals 1.0.
        if (type() == Type::Int && other.type() == Type::Int) return toInt() == other.toInt();
        return toReal() == other.toReal();
    }
    // Bool is not a number here, so true does not equal 1.
    if (type() != other.type()) return false;
    switch (type()) {
        case Type::Null:
            return true;
        case Type::Bool:
            return std::get<bool>(value_) == std::get<bool>(other.value_);
        case Type::String:
            return std::get<std::string>(value_) == std::get<std::string>(other.value_);
        case Type::Vector2:
            return std::get<Vec2>(value_) == std::get<Vec2>(other.value_);
        case Type::Colour:
            return std::get<Color>(value_) == std::get<Color>(other.value_);
        case Type::List:
            // Elements are compared with this same operator, so [1] equals [1.0].
            return toList() == other.toList();
        case Type::Map:
            return toMap() == other.toMap();
        default:
            return false;
    }
}

const char* Variant::typeName(Type t) {
    switch (t) {
        case Type::Null:
            return "null";
        case Type::Bool:
            return "bool";
        case Type::Int:
            return "int";
        case Type::Real:
            return "real";
        case Type::String:
            return "string";
        case Type::Vector2:
            return "vector2";
        case Type::Colour:
            return "colour";
        case Type::List:
            return "list";
        case Type::Map:
            return "map";
    }
    return "?";
}

}  // namespace engine

#pragma once
// A dynamically typed value: what scene files, calls by name, animation keys and saved fields carry.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Variant;
using VariantList = std::vector<Variant>;
using VariantMap = std::map<std::string, Variant, std::less<>>;

class Variant {
  public:
    enum class Type { Null, Bool, Int, Real, String, Vector2, Colour, List, Map };

    Variant() = default;
    Variant(std::nullptr_t) {}
    Variant(bool b) : value_(b) {}
    Variant(int i) : value_(static_cast<std::int64_t>(i)) {}
    Variant(long i) : value_(static_cast<std::int64_t>(i)) {}
    Variant(long long i) : value_(static_cast<std::int64_t>(i)) {}
    Variant(unsigned i) : value_(static_cast<std::int64_t>(i)) {}
    Variant(double d) : value_(d) {}
    Variant(float f) : value_(static_cast<double>(f)) {}
    Variant(const char* s) : value_(std::string(s)) {}
    Variant(char* s) : value_(std::string(s)) {}
    // A pointer would otherwise turn silently into `true`; a node or other object is never a value.
    template <typename T>
    Variant(T*) = delete;
    Variant(std::string s) : value_(std::move(s)) {}
    Variant(std::string_view s) : value_(std::string(s)) {}
    Variant(Vec2 v) : value_(v) {}
    Variant(Color c) : value_(c) {}
    Variant(VariantList list) : value_(Boxed<VariantList>(std::move(list))) {}
    Variant(VariantMap map) : value_(Boxed<VariantMap>(std::move(map))) {}

    Type type() const { return static_cast<Type>(value_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isNumber() const { return type() == Type::Int || type() == Type::Real; }
    bool isString() const { return type() == Type::String; }

    // Conversions never throw: a value of another type gives the fallback.
    bool toBool() const;
    std::int64_t toInt(std::int64_t fallback = 0) const;
    double toReal(double fallback = 0.0) const;
    std::string toString() const;  // numbers print without a trailing ".0" when whole
    Vec2 toVec2() const;
    Color toColor() const;
    const VariantList& toList() const;
    const VariantMap& toMap() const;
    VariantList& list();  // turns the value into an empty list first if it is not one
    VariantMap& map();    // likewise for a map

    const std::string* stringIf() const { return std::get_if<std::string>(&value_); }

    // Numbers compare by value whatever their storage (saved states come back as reals).
    bool operator==(const Variant& other) const;

    static const char* typeName(Type t);

  private:
    // Heap box with value semantics, so that Variant can hold lists and maps of itself.
    template <typename T>
    struct Boxed {
        std::unique_ptr<T> ptr;
        Boxed() : ptr(std::make_unique<T>()) {}
        explicit Boxed(T v) : ptr(std::make_unique<T>(std::move(v))) {}
        Boxed(const Boxed& o) : ptr(std::make_unique<T>(*o.ptr)) {}
        Boxed(Boxed&&) noexcept = default;
        Boxed& operator=(const Boxed& o) {
            if (this != &o) ptr = std::make_unique<T>(*o.ptr);
            return *this;
        }
        Boxed& operator=(Boxed&&) noexcept = default;
    };

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Vec2, Color, Boxed<VariantList>,
                 Boxed<VariantMap>>
        value_;
};

// Formats a number the way the game's files and keys want it: whole values without a decimal part.
std::string formatNumber(double value);

}  // namespace engine

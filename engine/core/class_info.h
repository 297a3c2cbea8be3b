/*
 * Wraps member functions, accessors and data members of C++ classes in std::function objects that
 * take a plain Node and Variants. A fill function passed to make() or makeRoot() registers them
 * under names; a table holds its own class's entries and points to its parent's for the rest. At a
 * call the wrapper casts the Node to the class it was registered for, converts the Variants with
 * fromVariant and, for methods, turns the result back into a Variant. The casts are static, so a
 * binding may only be used on a node whose class has that table in its parent chain.
 */
#pragma once
// Per-class tables of callable methods, animatable properties and events, so that scene data,
// animation tracks, timers and connections can reach a node by name.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/variant.h"

namespace engine {

// The declaration is enough here: Node is handled by reference or unique_ptr, and the casts to C
// wait until a template is instantiated.
class Node;

// Conversion of a Variant argument to a parameter type of a bound method.
template <typename T>
std::remove_cvref_t<T> fromVariant(const Variant& v) {
    using U = std::remove_cvref_t<T>;
    // bool has to be tested before the integral types, because std::is_integral_v is true for it
    // as well. References and const are stripped first, so a const std::string& parameter gets a
    // std::string by value.
    if constexpr (std::is_same_v<U, Variant>)
        return v;
    else if constexpr (std::is_same_v<U, bool>)
        return v.toBool();
    else if constexpr (std::is_integral_v<U>)
        return static_cast<U>(v.toInt());
    else if constexpr (std::is_floating_point_v<U>)
        return static_cast<U>(v.toReal());
    else if constexpr (std::is_same_v<U, std::string>)
        return v.toString();
    else if constexpr (std::is_same_v<U, Vec2>)
        return v.toVec2();
    else if constexpr (std::is_same_v<U, Color>)
        return v.toColor();
    else if constexpr (std::is_same_v<U, VariantList>)
        return v.toList();
    else if constexpr (std::is_same_v<U, VariantMap>)
        return v.toMap();
    else
        static_assert(sizeof(U) == 0, "unsupported parameter type for a bound method");
}

// The Variant type a parameter or property of type T is stored as.
template <typename T>
constexpr Variant::Type variantTypeOf() {
    using U = std::remove_cvref_t<T>;
    // Same order of tests as in fromVariant, again with bool ahead of the integers.
    if constexpr (std::is_same_v<U, bool>)
        return Variant::Type::Bool;
    else if constexpr (std::is_integral_v<U>)
        return Variant::Type::Int;
    else if constexpr (std::is_floating_point_v<U>)
        return Variant::Type::Real;
    else if constexpr (std::is_same_v<U, std::string>)
        return Variant::Type::String;
    else if constexpr (std::is_same_v<U, Vec2>)
        return Variant::Type::Vector2;
    else if constexpr (std::is_same_v<U, Color>)
        return Variant::Type::Colour;
    else if constexpr (std::is_same_v<U, VariantList>)
        return Variant::Type::List;
    else if constexpr (std::is_same_v<U, VariantMap>)
        return Variant::Type::Map;
    else
        return Variant::Type::Null;  // any type accepted (Variant)
}

// argumentCount is the number of declared parameters and is information only: invoke takes a list
// of any length.
struct MethodBinding {
    std::function<Variant(Node&, const VariantList&)> invoke;
    int argumentCount = 0;
};

// set converts the value itself, so callers may pass a Variant of another type than `type`.
struct PropertyBinding {
    std::function<Variant(const Node&)> get;
    std::function<void(Node&, const Variant&)> set;
    Variant::Type type = Variant::Type::Null;  // Null: any value
};

// Derived tables keep a raw pointer to this object, so it must stay at one address for as long as
// they are used; a function-local static does that.
class ClassInfo {
  public:
    using Factory = std::function<std::unique_ptr<Node>()>;

    ClassInfo(std::string name, const ClassInfo* parent, Factory factory)
        : name_(std::move(name)), parent_(parent), factory_(std::move(factory)) {}

    // Builds the table of class C (derived from Parent) once; `fill` adds its own entries.
    template <typename C, typename Parent>
    static ClassInfo make(std::string name, const std::function<void(ClassInfo&)>& fill);
    template <typename C>
    static ClassInfo makeRoot(std::string name, const std::function<void(ClassInfo&)>& fill);

    const std::string& name() const { return name_; }
    const ClassInfo* parent() const { return parent_; }
    bool canCreate() const { return static_cast<bool>(factory_); }
    std::unique_ptr<Node> create() const;
    bool isA(const ClassInfo& other) const;

    const MethodBinding* findMethod(std::string_view name) const;
    const PropertyBinding* findProperty(std::string_view name) const;
    bool hasSignal(std::string_view name) const;

    // Binds a member function: arguments arrive as Variants and are converted to the parameter types.
    // Missing arguments arrive as null Variants; extra ones are dropped.
    template <typename C, typename R, typename... A>
    ClassInfo& bind(std::string name, R (C::*fn)(A...));
    template <typename C, typename R, typename... A>
    ClassInfo& bind(std::string name, R (C::*fn)(A...) const);

    // Binds a name to a function of the node without arguments (many names may lead to one handler).
    ClassInfo& bindAction(std::string name, std::function<void(Node&)> action) {
        MethodBinding binding;
        binding.invoke = [action = std::move(action)](Node& node, const VariantList&) {
            action(node);
            return Variant();
        };
        // Assigning through the map means that a second registration of a name in the same class
        // replaces the first.
        methods_[std::move(name)] = std::move(binding);
        return *this;
    }

    template <typename C, typename T, typename S>
    ClassInfo& property(std::string name, T (C::*getter)() const, void (C::*setter)(S));

    // A property of any value type, read and written through two small functions.
    template <typename C>
    ClassInfo& property(std::string name, Variant (*getter)(const C&), void (*setter)(C&, Variant)) {
        // The type stays Null here, since the two functions accept a Variant as it is.
        PropertyBinding binding;
        binding.get = [getter](const Node& node) { return getter(static_cast<const C&>(node)); };
        binding.set = [setter](Node& node, const Variant& value) { setter(static_cast<C&>(node), value); };
        properties_[std::move(name)] = std::move(binding);
        return *this;
    }

    // Binds a plain data member as a property (logic fields that scripts read and write by name).
    template <typename C, typename T>
    ClassInfo& field(std::string name, T C::*member);

    ClassInfo& signal(std::string name) {
        // Only lists the name for hasSignal(); Node::connect and Node::emitSignal work without
        // looking here.
        signals_.push_back(std::move(name));
        return *this;
    }

  private:
    template <typename R, typename... A, typename F, std::size_t... I>
    static Variant callWith(F&& f, const VariantList& args, std::index_sequence<I...>);

    std::string name_;
    const ClassInfo* parent_ = nullptr;
    Factory factory_;
    // std::less<> lets find() take a string_view without building a std::string for each lookup.
    std::map<std::string, MethodBinding, std::less<>> methods_;
    std::map<std::string, PropertyBinding, std::less<>> properties_;
    std::vector<std::string> signals_;
};

// Declares the class table of a node class. Define `staticClassInfo()` in the .cpp with ClassInfo::make.
#define ENGINE_CLASS(Class)                                 \
  public:                                                   \
    static const ::engine::ClassInfo& staticClassInfo();    \
    const ::engine::ClassInfo& classInfo() const override { \
        return staticClassInfo();                           \
    }                                                       \
                                                            \
  private:

// --- template definitions ------------------------------------------------------

template <typename C>
ClassInfo::Factory defaultFactory() {
    // The test must be `if constexpr`: for an abstract class make_unique<C> would not compile. The
    // empty factory returned instead is what makes canCreate() false.
    if constexpr (std::is_default_constructible_v<C> && !std::is_abstract_v<C>) {
        return [] { return std::unique_ptr<Node>(std::make_unique<C>()); };
    } else {
        return {};
    }
}

template <typename C, typename Parent>
ClassInfo ClassInfo::make(std::string name, const std::function<void(ClassInfo&)>& fill) {
    // Asking the parent for its table builds that one first if needed, so parent_ points to a
    // finished table.
    ClassInfo info(std::move(name), &Parent::staticClassInfo(), defaultFactory<C>());
    if (fill) fill(info);
    return info;
}

template <typename C>
ClassInfo ClassInfo::makeRoot(std::string name, const std::function<void(ClassInfo&)>& fill) {
    // The null parent is what ends the walks up the chain in findMethod, findProperty, hasSignal
    // and isA.
    ClassInfo info(std::move(name), nullptr, defaultFactory<C>());
    if (fill) fill(info);
    return info;
}

template <typename R, typename... A, typename F, std::size_t... I>
Variant ClassInfo::callWith(F&& f, const VariantList& args, std::index_sequence<I...>) {
    // Stands in for each missing argument. With parameters (int, std::string) and one argument 5,
    // index 0 is below the size 1 and converts 5, while index 1 is not and converts kNull to a
    // string.
    static const Variant kNull;
    // A void call has no value to wrap, so it needs its own branch; callers then get a null
    // Variant.
    if constexpr (std::is_void_v<R>) {
        f(fromVariant<A>(I < args.size() ? args[I] : kNull)...);
        return {};
    } else {
        return Variant(f(fromVariant<A>(I < args.size() ? args[I] : kNull)...));
    }
}

template <typename C, typename R, typename... A>
ClassInfo& ClassInfo::bind(std::string name, R (C::*fn)(A...)) {
    MethodBinding binding;
    binding.argumentCount = sizeof...(A);
    // The lambda keeps only the member pointer; the object comes in with each call, so one binding
    // serves all nodes of the class.
    binding.invoke = [fn](Node& node, const VariantList& args) {
        auto& self = static_cast<C&>(node);
        // The converted arguments are temporaries and are forwarded as rvalues. Parameters taken
        // by value or const reference work; a non-const lvalue reference does not compile.
        return callWith<R, A...>([&](auto&&... a) { return (self.*fn)(std::forward<decltype(a)>(a)...); },
                                 args, std::index_sequence_for<A...>{});
    };
    methods_[std::move(name)] = std::move(binding);
    return *this;
}

// A const member function has a different pointer type, so it needs an overload of its own.
template <typename C, typename R, typename... A>
ClassInfo& ClassInfo::bind(std::string name, R (C::*fn)(A...) const) {
    MethodBinding binding;
    binding.argumentCount = sizeof...(A);
    binding.invoke = [fn](Node& node, const VariantList& args) {
        const auto& self = static_cast<const C&>(node);
        return callWith<R, A...>([&](auto&&... a) { return (self.*fn)(std::forward<decltype(a)>(a)...); },
                                 args, std::index_sequence_for<A...>{});
    };
    methods_[std::move(name)] = std::move(binding);
    return *this;
}

template <typename C, typename T, typename S>
ClassInfo& ClassInfo::property(std::string name, T (C::*getter)() const, void (C::*setter)(S)) {
    PropertyBinding binding;
    // The stored type follows the getter's T, while a written value is converted to the setter's
    // S. The two may differ in const and reference, as with a getter returning const std::string&
    // and a setter taking std::string.
    binding.type = variantTypeOf<T>();
    binding.get = [getter](const Node& node) { return Variant((static_cast<const C&>(node).*getter)()); };
    binding.set = [setter](Node& node, const Variant& value) {
        (static_cast<C&>(node).*setter)(fromVariant<S>(value));
    };
    properties_[std::move(name)] = std::move(binding);
    return *this;
}

template <typename C, typename T>
ClassInfo& ClassInfo::field(std::string name, T C::*member) {
    PropertyBinding binding;
    binding.type = variantTypeOf<T>();
    binding.get = [member](const Node& node) { return Variant(static_cast<const C&>(node).*member); };
    // Writes straight into the member, so nothing else reacts to the change. A value that must
    // cause a redraw or a signal belongs in property() with a setter.
    binding.set = [member](Node& node, const Variant& value) {
        static_cast<C&>(node).*member = fromVariant<T>(value);
    };
    properties_[std::move(name)] = std::move(binding);
    return *this;
}

}  // namespace engine

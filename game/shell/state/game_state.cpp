/*
 * Gives the game state access by text name, a save record and a reset, all built from the one
 * macro field list. Two tables expanded from that list, field descriptions and member pointers,
 * share an index, and a sorted name table turns a text name into that index. get and set then
 * visit the member pointer, and the field's C++ type picks the conversion. Saving and resetting
 * walk the same index in list order.
 */
#include "game/shell/state/game_state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <compare>
#include <limits>
#include <variant>

#include "game/shell/state/room_names.h"

namespace game {

namespace {

using engine::Variant;

// The entry for saveSwitch becomes {"_Save", FieldType::Bool, FieldKind::Switch, OnReset::Keep},
// so lookup knows it as "_Save" and not as "saveSwitch".
constexpr FieldInfo kFieldInfos[] = {
#define VIMBLE_INFO_NAMED(kind, onReset, type, member, name, value) \
    {name, FieldType::type, FieldKind::kind, OnReset::onReset},
#define VIMBLE_INFO(kind, onReset, type, member, value) \
    VIMBLE_INFO_NAMED(kind, onReset, type, member, #member, value)
    VIMBLE_GAME_STATE_FIELDS(VIMBLE_INFO, VIMBLE_INFO_NAMED)
#undef VIMBLE_INFO
#undef VIMBLE_INFO_NAMED
};
constexpr std::size_t kFieldCount = std::size(kFieldInfos);

// Where each field lives, in the same order as kFieldInfos.
template <typename T>
using Member = T GameState::*;
using MemberRef =
    std::variant<Member<field_types::Bool>, Member<field_types::Int>, Member<field_types::MaybeBool>,
                 Member<field_types::MaybeReal>, Member<field_types::MaybeRoom>>;

constexpr MemberRef kMembers[] = {
#define VIMBLE_MEMBER_NAMED(kind, onReset, type, member, name, value) MemberRef{&GameState::member},
#define VIMBLE_MEMBER(kind, onReset, type, member, value) \
    VIMBLE_MEMBER_NAMED(kind, onReset, type, member, #member, value)
    VIMBLE_GAME_STATE_FIELDS(VIMBLE_MEMBER, VIMBLE_MEMBER_NAMED)
#undef VIMBLE_MEMBER
#undef VIMBLE_MEMBER_NAMED
};
// An index found in one table is used in the other, so they must stay equally long.
static_assert(std::size(kMembers) == kFieldCount);

constexpr std::size_t kSavedCount = static_cast<std::size_t>(
    std::ranges::count_if(kFieldInfos, [](const FieldInfo& f) { return f.saved(); }));

constexpr auto kSavedInfos = [] {
    std::array<FieldInfo, kSavedCount> saved{};
    std::size_t next = 0;
    // The array is sized by counting with the same saved() test, so next cannot run past its end.
    for (const FieldInfo& field : kFieldInfos)
        if (field.saved()) saved[next++] = field;
    return saved;
}();

// name comes first because the defaulted comparison goes by member order, which makes the sort run
// by name.
struct NameIndex {
    std::string_view name;
    std::size_t index = 0;
    constexpr auto operator<=>(const NameIndex&) const = default;
};

// Field names sorted for lookup by name.
constexpr auto kByName = [] {
    std::array<NameIndex, kFieldCount> sorted{};
    for (std::size_t i = 0; i < kFieldCount; ++i) sorted[i] = {kFieldInfos[i].name, i};
    std::ranges::sort(sorted);
    return sorted;
}();

// Duplicates are neighbours after sorting, so comparing each name with the one before finds them
// at compile time.
constexpr bool namesAreUnique() {
    for (std::size_t i = 1; i < kByName.size(); ++i)
        if (kByName[i - 1].name == kByName[i].name) return false;
    return true;
}
static_assert(namesAreUnique(), "two fields of the game state share a name");

std::optional<std::size_t> indexOf(std::string_view name) {
    // lower_bound gives the first name not below the one asked for, so "Musi" lands on "Music";
    // the equality test turns that into no match.
    const auto it = std::ranges::lower_bound(kByName, name, {}, &NameIndex::name);
    if (it == kByName.end() || it->name != name) return std::nullopt;
    return it->index;
}

// --- conversions from what scripts and save files hand in --------------------------------------------

std::optional<bool> toBool(const Variant& value) {
    if (value.type() == Variant::Type::Bool || value.isNumber()) return value.toBool();
    return std::nullopt;
}

// Reals are taken as the integer they hold, as a state number read back from a save must be.
std::optional<int> toInt(const Variant& value) {
    if (value.type() != Variant::Type::Bool && !value.isNumber()) return std::nullopt;
    const double real = value.toReal();
    // NaN would slip through both range comparisons, hence the isfinite test. 2147483648.0 is one
    // past the largest int: 2147483647 is taken and 2147483648 is refused.
    if (!std::isfinite(real) || real < std::numeric_limits<int>::min() || real >= 2147483648.0)
        return std::nullopt;
    return static_cast<int>(value.toInt());
}

Variant toVariant(bool value) {
    return value;
}
Variant toVariant(int value) {
    return value;
}
template <typename T>
Variant toVariant(const std::optional<T>& value) {
    return value ? Variant(*value) : Variant();
}

// The assign overloads share one rule: a refused value returns false and leaves the field as it
// was.
bool assign(bool& field, const Variant& value) {
    const auto converted = toBool(value);
    if (converted) field = *converted;
    return converted.has_value();
}

bool assign(int& field, const Variant& value) {
    const auto converted = toInt(value);
    if (converted) field = *converted;
    return converted.has_value();
}

// Null clears the Maybe fields: a save records "not yet set" as null.
bool assign(std::optional<bool>& field, const Variant& value) {
    if (value.isNull()) {
        field.reset();
        return true;
    }
    const auto converted = toBool(value);
    if (converted) field = *converted;
    return converted.has_value();
}

bool assign(std::optional<double>& field, const Variant& value) {
    if (value.isNull()) {
        field.reset();
        return true;
    }
    if (!value.isNumber() || !std::isfinite(value.toReal())) return false;
    field = value.toReal();
    return true;
}

// Only a known room name is taken: the name later becomes part of a scene path.
bool assign(std::optional<std::string>& field, const Variant& value) {
    if (value.isNull()) {
        field.reset();
        return true;
    }
    const std::string* text = value.stringIf();
    if (!text || !isRoomName(*text)) return false;
    field = *text;
    return true;
}

Variant valueAt(const GameState& state, std::size_t index) {
    // The visitor must return one type for all alternatives, which the toVariant overloads
    // provide.
    return std::visit([&state](auto member) { return toVariant(state.*member); }, kMembers[index]);
}

}  // namespace

Variant GameState::get(std::string_view name) const {
    const auto index = indexOf(name);
    return index ? valueAt(*this, *index) : Variant();
}

bool GameState::set(std::string_view name, const Variant& value) {
    const auto index = indexOf(name);
    if (!index) return false;
    return std::visit([this, &value](auto member) { return assign(this->*member, value); }, kMembers[*index]);
}

SaveRecord GameState::saveRecord() const {
    SaveRecord record;
    record.reserve(kSavedCount);
    for (std::size_t i = 0; i < kFieldCount; ++i)
        if (kFieldInfos[i].saved()) record.emplace_back(std::string(kFieldInfos[i].name), valueAt(*this, i));
    return record;
}

Variant GameState::save() const {
    // Either switch alone is enough to save; saveRecord itself does not look at them.
    if (!saveSwitch && !_localSave) return Variant();
    engine::VariantMap map;
    // The record is a temporary owned by this loop, so names and values can be moved out.
    for (auto& [name, value] : saveRecord()) map.emplace(std::move(name), std::move(value));
    return map;
}

void GameState::resetGame() {
    // A default-built state carries the defaults of the field list, so BG_CastleStudy_start
    // returns to 1 and BGimgNR to no value, while a Keep field such as languageSelected is skipped
    // below.
    const GameState fresh;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (kFieldInfos[i].onReset != OnReset::Restore) continue;
        std::visit([this, &fresh](auto member) { this->*member = fresh.*member; }, kMembers[i]);
    }
}

std::span<const FieldInfo> GameState::allFields() {
    return kFieldInfos;
}

std::span<const FieldInfo> GameState::savedFields() {
    return kSavedInfos;
}

const FieldInfo* GameState::findField(std::string_view name) {
    const auto index = indexOf(name);
    // The pointer is into a constant table and stays valid for the whole run.
    return index ? &kFieldInfos[*index] : nullptr;
}

}  // namespace game

#pragma once
// The root's game state record: build switches, run-time fields, the player's settings, one state number
// per story variable and the inventory backup. Components read and write the members directly; hotspots
// and the save service reach fields by their text name.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/variant.h"
#include "game/shell/state/game_state_fields.h"

namespace game {

// The C++ types of the record's fields. The Maybe types hold no value until something records one
// (a fresh game has no room, no volumes and no knob positions yet).
namespace field_types {
using Bool = bool;
using Int = int;
using MaybeBool = std::optional<bool>;
using MaybeReal = std::optional<double>;
using MaybeRoom = std::optional<std::string>;  // always one of roomArray when set by name
}  // namespace field_types

enum class FieldType { Bool, Int, MaybeBool, MaybeReal, MaybeRoom };
enum class FieldKind { Switch, RunTime, Saved };
enum class OnReset { Restore, Keep };

struct FieldInfo {
    std::string_view name;
    FieldType type = FieldType::Int;
    FieldKind kind = FieldKind::Saved;
    OnReset onReset = OnReset::Restore;

    constexpr bool saved() const { return kind == FieldKind::Saved; }
};

// The save record in the order the fields are listed; values are bools, ints, reals, a room name or null.
using SaveRecord = std::vector<std::pair<std::string, engine::Variant>>;

struct GameState {
#define VIMBLE_DECLARE_NAMED(kind, onReset, type, member, name, value) field_types::type member = value;
#define VIMBLE_DECLARE(kind, onReset, type, member, value) \
    VIMBLE_DECLARE_NAMED(kind, onReset, type, member, #member, value)
    VIMBLE_GAME_STATE_FIELDS(VIMBLE_DECLARE, VIMBLE_DECLARE_NAMED)
#undef VIMBLE_DECLARE
#undef VIMBLE_DECLARE_NAMED

    // The value of the field of that name; null for an unset field and for a name that is no field.
    engine::Variant get(std::string_view name) const;

    // Sets the field of that name, converted to the field's own type (a real read back from a save
    // becomes the int it holds). Returns false, changing nothing, for a name that is no field and for a
    // value the field cannot take: text for a number, null for a field that always has a value, a number
    // beyond an int, or a room field given anything but a room name.
    bool set(std::string_view name, const engine::Variant& value);

    // Every saved field with its value, exactly the saved fields and in their listed order.
    SaveRecord saveRecord() const;

    // What the root hands to the save service: the save record as a map, or null when both save
    // switches are off.
    engine::Variant save() const;

    // A new game: the story, first-time flags, counters, boss fields and backup slots go back to their
    // defaults and the room names are cleared; build switches, the platform, is_saving and the player's
    // settings (language, subtitles, first install, volumes, knob positions) stay. The inventory list is
    // not part of the record: see resetGame(GameState&, Inventory&).
    void resetGame();

    static std::span<const FieldInfo> allFields();
    static std::span<const FieldInfo> savedFields();
    static const FieldInfo* findField(std::string_view name);  // null for a name that is no field
};

}  // namespace game

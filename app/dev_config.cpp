/*
 * Reads the development switches from JSON and checks each key against the game's own saved-state
 * fields. The first bad key ends the reading with a one-line error, and the switches accepted
 * before it stay in the result, so `error` has to be checked first.
 */
#include "app/dev_config.h"

#include <nlohmann/json.hpp>

#include "engine/resources/asset_path.h"
#include "game/shell/state/game_state.h"
#include "game/shell/state/room_names.h"

namespace app {

namespace {

// A key as the one-line error shows it: control characters (a line break in the key, say) and non-ASCII
// bytes escaped as in JSON, and a long key cut short.
std::string shownKey(const std::string& key) {
    constexpr std::size_t kMaxShown = 60;
    // The replace handler puts a substitute for invalid UTF-8, where dump would otherwise throw.
    // The output is plain ASCII, so the cut at 60 cannot split a multi-byte character, though it
    // can fall inside an escape.
    std::string shown = nlohmann::json(key).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
    shown = shown.substr(1, shown.size() - 2);  // without the JSON quotes
    if (shown.size() > kMaxShown) shown = shown.substr(0, kMaxShown) + "...";
    return "'" + shown + "'";
}

}  // namespace

DevConfigResult parseDevConfig(const std::string& text, const std::string& label) {
    DevConfigResult r;
    // With exceptions turned off, malformed text gives a discarded value, which the next test
    // catches together with valid JSON that is no object, such as a list.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        r.error = label + ": not a JSON object";
        return r;
    }
    for (const auto& [key, value] : doc.items()) {
        // Handled before the field lookup, because "room" takes a name and not a boolean.
        if (key == "room") {
            if (!value.is_string() || !game::isRoomName(value.get<std::string>())) {
                r.error = label + ": \"room\" must be one of the eighteen room names";
                return r;
            }
            r.config.room = value.get<std::string>();
            continue;
        }
        const game::FieldInfo* field = game::GameState::findField(key);
        if (!field || field->kind != game::FieldKind::Switch) {
            r.error = label + ": " + shownKey(key) +
                      " is not a switch (the switches: _Save, _localSave, _Load, DEBUG_MODE, "
                      "QuickNav, Music, SFX, DialogAudio, HideArea, Translations, Fullscreen, "
                      "Mobile, DemoBuild; and \"room\")";
            return r;
        }
        if (!value.is_boolean()) {
            r.error = label + ": " + shownKey(key) + " wants true or false";
            return r;
        }
        r.config.switches[key] = value.get<bool>();
    }
    return r;
}

DevConfigResult readDevConfig(const std::string& path) {
    const auto text = engine::readTextFile(path);
    if (!text) return {{}, path + ": cannot be read"};
    return parseDevConfig(*text, path);
}

}  // namespace app

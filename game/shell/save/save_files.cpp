#include "game/shell/save/save_files.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/json_variant.h"

namespace game {

namespace {

using engine::Variant;
using nlohmann::json;
using nlohmann::ordered_json;

// The save files nest two levels deep; deeper structures are dropped while parsing, so a hostile file of
// a million brackets builds nothing.
constexpr int kMaxNesting = 8;

// What an overflowing number stands as once the line is parsed: a text no field takes.
constexpr std::string_view kOverflowMark = "\x01out of range";

// The JSON parser refuses a number no double can hold (1e400) and with it the whole line. Such a number
// is one field's out-of-range value: it is written as the mark, so that the rest of the record stands.
std::string markOverflowingNumbers(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    bool inString = false;
    for (std::size_t i = 0; i < line.size();) {
        const char c = line[i];
        if (inString) {
            out += c;
            if (c == '\\' && i + 1 < line.size()) {
                out += line[++i];  // an escaped character, a quote among them
            } else if (c == '"') {
                inString = false;
            }
            ++i;
            continue;
        }
        if (c == '"') inString = true;
        const bool startsNumber = c == '-' || std::isdigit(static_cast<unsigned char>(c));
        if (!startsNumber) {
            out += c;
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < line.size() &&
               (std::isdigit(static_cast<unsigned char>(line[end])) || line[end] == '.' || line[end] == 'e' ||
                line[end] == 'E' || line[end] == '+' || line[end] == '-'))
            ++end;
        const std::string token(line.substr(i, end - i));
        const double value = std::strtod(token.c_str(), nullptr);
        if (std::isinf(value))
            out += R"("\u0001out of range")";
        else
            out += token;
        i = end;
    }
    return out;
}

template <typename Json>
std::optional<Json> parseFirstLine(std::string_view text, std::string& problem) {
    const std::string marked = markOverflowingNumbers(text.substr(0, text.find('\n')));
    const std::string_view line = marked;
    const auto shallowOnly = [](int depth, typename Json::parse_event_t event, Json&) {
        const bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        return !opens || depth < kMaxNesting;
    };
    Json parsed = Json::parse(line.begin(), line.end(), shallowOnly, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
        problem = line.empty() ? "the file is empty" : "the first line is no complete JSON text";
        return std::nullopt;
    }
    if (!parsed.is_object()) {
        problem = "the file holds no JSON object";
        return std::nullopt;
    }
    return parsed;
}

template <typename Json>
Json jsonFromSavedValue(const Variant& value) {
    switch (value.type()) {
        case Variant::Type::Bool:
            return value.toBool();
        case Variant::Type::Int:
            return value.toInt();
        case Variant::Type::Real: {
            const double real = value.toReal();
            if (!std::isfinite(real)) return nullptr;  // JSON has no infinity; unset is the honest reading
            // Whole values are written as integers: 10, never 10.0.
            if (real == std::floor(real) && std::fabs(real) < 9e15) return static_cast<std::int64_t>(real);
            return real;
        }
        case Variant::Type::String:
            return value.toString();
        default:
            return nullptr;
    }
}

std::string dumpLine(const ordered_json& object) {
    return object.dump(-1, ' ', false, ordered_json::error_handler_t::replace) + "\n";
}

// --- the rules a saved value must follow besides its type ------------------------------------------------

struct Range {
    double low;
    double high;
};

// Ranges into which a saved value is clamped: the language index, the slider knobs and the volumes the
// sliders can record.
std::optional<Range> clampRangeOf(std::string_view field) {
    if (field == "languageSelected") return Range{0, 6};
    if (field == "generalMusicPos" || field == "generalSoundsPos" || field == "generalVoicesPos")
        return Range{-420, 420};
    if (field == "generalMusic" || field == "generalSounds" || field == "generalVoices")
        return Range{-80, 15};
    return std::nullopt;
}

bool isBackupSlot(std::string_view field) {
    return field.size() == 8 && field.starts_with("invSlot") && field[7] >= '0' && field[7] <= '8';
}

bool jsonTypeFits(const json& value, FieldType type) {
    switch (type) {
        case FieldType::Int:
            return value.is_number();
        case FieldType::Bool:
            return value.is_boolean() || value.is_number();  // a flag may be written 0/1
        case FieldType::MaybeBool:
            return value.is_null() || value.is_boolean() || value.is_number();
        case FieldType::MaybeReal:
            return value.is_null() || value.is_number();
        case FieldType::MaybeRoom:
            return value.is_null() || value.is_string();
    }
    return false;
}

// True when the value was taken as it stands (a clamped value counts as refused).
bool applySavedValue(const FieldInfo& field, const json& jsonValue, GameState& state, StateFileLoad& load) {
    if (jsonValue.is_string() && jsonValue.get_ref<const std::string&>() == kOverflowMark) {
        load.outOfRange.add(field.name);
        return false;
    }
    if (!jsonTypeFits(jsonValue, field.type)) {
        load.wrongTypes.add(field.name);
        return false;
    }
    Variant value = engine::variantFromJson(jsonValue);
    if (value.isNumber() && !std::isfinite(value.toReal())) {
        load.wrongTypes.add(field.name);
        return false;
    }
    if (value.isNumber()) {
        if (const auto range = clampRangeOf(field.name)) {
            const double real = value.toReal();
            if (real < range->low || real > range->high) {
                load.outOfRange.add(field.name);
                if (!state.set(field.name, std::clamp(real, range->low, range->high)))
                    load.wrongTypes.add(field.name);
                return false;
            }
        } else if (isBackupSlot(field.name)) {
            // A slot holds an item or 0; anything else would come back as a false item.
            const double real = value.toReal();
            if (real != 0 && !(real >= kFirstItemNumber && real <= kLastItemNumber)) {
                load.outOfRange.add(field.name);
                return false;
            }
        }
    }
    if (state.set(field.name, value)) return true;
    load.wrongTypes.add(field.name);
    return false;
}

std::string printable(std::string_view name) {
    constexpr std::size_t kMaxShown = 40;
    std::string shown;
    for (const char c : name.substr(0, kMaxShown)) {
        const auto byte = static_cast<unsigned char>(c);
        shown += byte < 0x20 || byte >= 0x7f ? '?' : c;  // a log line stays plain printable text
    }
    if (name.size() > kMaxShown) shown += "...";
    return shown;
}

}  // namespace

// --- writing ---------------------------------------------------------------------------------------------

std::string stateFileText(const GameState& state) {
    ordered_json record = ordered_json::object();
    for (const auto& [name, value] : state.saveRecord())
        record[name] = jsonFromSavedValue<ordered_json>(value);
    ordered_json file = ordered_json::object();
    file[std::string(kRootNodePath)] = std::move(record);
    return dumpLine(file);
}

std::string inventoryFileText(const Inventory& inventory) {
    ordered_json file = ordered_json::object();
    for (std::size_t position = 0; position < inventory.inventoryArray.size(); ++position)
        file[std::to_string(position)] = inventory.inventoryArray[position];
    return dumpLine(file);
}

// --- reading ---------------------------------------------------------------------------------------------

void SkippedEntries::add(std::string_view name) {
    constexpr std::size_t kExamples = 3;
    ++count_;
    if (examples_.size() < kExamples) examples_.push_back(printable(name));
}

std::string SkippedEntries::summary() const {
    std::string text = std::to_string(count_) + " (";
    for (std::size_t i = 0; i < examples_.size(); ++i) text += (i ? ", " : "") + examples_[i];
    if (count_ > examples_.size()) text += ", ...";
    return text + ")";
}

StateFileLoad applyStateFile(std::string_view text, GameState& state) {
    StateFileLoad load;
    const std::optional<json> file = parseFirstLine<json>(text, load.problem);
    if (!file) return load;
    const auto root = file->find(kRootNodePath);
    if (root == file->end() || !root->is_object()) {
        load.problem = "the file holds no record for " + std::string(kRootNodePath);
        return load;
    }
    load.usable = true;
    // Members for other node paths name no node of ours; they are passed over.
    for (const auto& [member, ignored] : file->items())
        if (member != kRootNodePath) load.unknownKeys.add(member);
    for (const auto& [key, value] : root->items()) {
        const FieldInfo* field = GameState::findField(key);
        if (!field || !field->saved()) {
            load.unknownKeys.add(key);
            continue;
        }
        if (applySavedValue(*field, value, state, load) && isBackupSlot(key)) ++load.backupSlotsRead;
    }
    return load;
}

InventoryFileLoad appendInventoryFile(std::string_view text, Inventory& inventory) {
    InventoryFileLoad load;
    // The items are taken in the order they stand in the file; the position names are not looked at.
    const std::optional<ordered_json> file = parseFirstLine<ordered_json>(text, load.problem);
    if (!file) return load;
    load.usable = true;
    for (const auto& [position, value] : file->items()) {
        const bool whole = value.is_number() && value.get<double>() == std::floor(value.get<double>());
        const double number = whole ? value.get<double>() : 0;
        const bool item = whole && number >= kFirstItemNumber && number <= kLastItemNumber;
        if (!item || inventory.checkInvForObject(static_cast<int>(number))) {
            load.refusedEntries.add(position + "=" +
                                    value.dump(-1, ' ', false, ordered_json::error_handler_t::replace));
            continue;
        }
        inventory.inventoryArray.push_back(static_cast<int>(number));
    }
    return load;
}

}  // namespace game

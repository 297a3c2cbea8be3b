/*
 * Maps key chords to action names. Both binding and lookup pass the chord through
 * normalizeChord(), so spellings that differ in modifier order or in "Enter" and "Return" meet at
 * the same key.
 */
#include "engine/input/input_actions.h"

namespace engine {

InputActions InputActions::defaults() {
    InputActions a;
    a.bind("windowedMode", "F11");
    a.bind("windowedMode", "Alt+Return");
    return a;
}

// Matching is case-sensitive, and the last part that is not a modifier becomes the key.
// "Shift+Ctrl+Enter" gives "Ctrl+Shift+Return".
std::string InputActions::normalizeChord(std::string_view chord) {
    bool ctrl = false, alt = false, shift = false;
    std::string key;
    std::size_t start = 0;
    while (start <= chord.size()) {
        auto plus = chord.find('+', start);
        // A trailing "+" is the plus key itself.
        if (plus == start && plus + 1 == chord.size()) plus = std::string_view::npos;
        const std::string_view part =
            chord.substr(start, plus == std::string_view::npos ? chord.npos : plus - start);
        if (part == "Ctrl" || part == "Control")
            ctrl = true;
        else if (part == "Alt")
            alt = true;
        else if (part == "Shift")
            shift = true;
        else
            key = part == "Enter" ? "Return" : std::string(part);
        if (plus == std::string_view::npos) break;
        start = plus + 1;
    }
    std::string out;
    if (ctrl) out += "Ctrl+";
    if (alt) out += "Alt+";
    if (shift) out += "Shift+";
    return out + key;
}

void InputActions::bind(std::string action, std::string chord) {
    // One chord may carry several actions; binding the same pair twice stores it twice.
    byChord_.emplace(normalizeChord(chord), std::move(action));
}

std::vector<std::string> InputActions::actionsFor(std::string_view chord) const {
    std::vector<std::string> out;
    const std::string key = normalizeChord(chord);
    auto [lo, hi] = byChord_.equal_range(key);
    // Actions sharing a chord come out in the order they were bound.
    for (auto it = lo; it != hi; ++it) out.push_back(it->second);
    return out;
}

}  // namespace engine

/*
 * Measures a spoken line from its text length, its speaker's scale or its row, keeping no state
 * between calls.
 */
#include "game/interaction/speech_line_rules.h"

#include <algorithm>

#include "game/dialogue/dialogue_row_properties.h"

namespace game {

double heroLineRise(double scale) {
    constexpr double kHeroPictureHeight = 805.0, kClearance = 25.0;
    // The second rule takes over above a scale of about 0.81: at 0.5 the rises are 475 and 427.5,
    // at 1.0 they are 800 and 830.
    return std::max(150.0 + 650.0 * scale, kHeroPictureHeight * scale + kClearance);
}

std::size_t codePointLength(std::string_view utf8) {
    // Every byte but the continuation bytes (10xxxxxx) starts a code point.
    return static_cast<std::size_t>(
        std::ranges::count_if(utf8, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

double speechLabelWidth(std::size_t length, bool mobile) {
    const double unit = mobile ? 400.0 : 300.0;
    if (length <= 6) return unit;
    if (length <= 15) return 2 * unit;
    if (length <= 25) return 3 * unit;
    return 4 * unit;
}

double keepSpanInside(double left, double width, double low, double high) {
    if (left + width > high) left = high - width;
    // Applied last so that the low edge wins: width 1200 in 0 to 1000 gives −200, then 0.
    return std::max(left, low);
}

std::string voicePathForRow(int row) {
    const DialogueVoice voice = voiceForDialogueRow(row);
    if (voice.kind == DialogueVoiceKind::Inspect)
        return "Audio/Inspect/Inspect" + std::to_string(voice.number) + ".ogg";
    return "Audio/Dialogue/Speech" + std::to_string(voice.number) + ".ogg";
}

double SilentLineTiming::secondsFor(std::size_t length) const {
    // With the defaults the minimum holds up to 18 characters (1.48 s by the sum); 50 characters
    // last 3.4 s.
    return std::max(minimumSeconds, baseSeconds + secondsPerCharacter * static_cast<double>(length));
}

}  // namespace game

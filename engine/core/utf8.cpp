/*
 * Converts between UTF-8 bytes and code points. Decoding and counting both rely on
 * sequenceLength(), so they agree on where each sequence ends and treat a malformed byte as a unit
 * of its own.
 */
#include "engine/core/utf8.h"

namespace engine {

// `at` must lie inside the text, as the lead byte is read unchecked. Leads 0xC0 and 0xC1 could
// only start overlong forms, so they count as stray bytes.
std::size_t sequenceLength(std::string_view s, std::size_t at) {
    const auto lead = static_cast<unsigned char>(s[at]);
    std::size_t len = 1;
    if (lead >= 0xF0 && lead < 0xF8)
        len = 4;
    else if (lead >= 0xE0)
        len = lead < 0xF0 ? 3 : 1;
    else if (lead >= 0xC2)
        len = 2;
    if (at + len > s.size()) return 1;
    for (std::size_t i = 1; i < len; ++i)
        if ((static_cast<unsigned char>(s[at + i]) & 0xC0) != 0x80) return 1;
    return len;
}

char32_t decodeAt(std::string_view s, std::size_t at) {
    const std::size_t len = sequenceLength(s, at);
    const auto lead = static_cast<unsigned char>(s[at]);
    if (len == 1) return lead < 0x80 ? lead : 0xFFFD;
    // The shift leaves just the lead's payload bits. For E2 82 AC, len is 3 and the mask 0x0F,
    // giving 0x2, then 0x82, then 0x20AC.
    char32_t cp = lead & (0x7F >> len);
    for (std::size_t i = 1; i < len; ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[at + i]) & 0x3F);
    return cp;
}

std::size_t codePointCount(std::string_view s) {
    std::size_t n = 0;
    // The step is at least 1, so malformed text cannot stall the loop.
    for (std::size_t i = 0; i < s.size(); i += sequenceLength(s, i)) ++n;
    return n;
}

std::string encodeUtf8(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

}  // namespace engine

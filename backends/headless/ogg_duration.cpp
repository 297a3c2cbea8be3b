/*
 * Works out a sound's length from the sample rate in the first Ogg page and the end position in
 * the last one. Data that is too short or of another codec gives no value.
 */
#include "backends/headless/ogg_duration.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace headless {

namespace {

// Reads a little-endian number, highest byte first; the caller must have checked that the bytes
// exist.
std::uint64_t le(std::string_view b, std::size_t at, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

}  // namespace

std::optional<double> oggDurationSeconds(std::string_view b) {
    if (b.size() < 64 || b.substr(0, 4) != "OggS") return std::nullopt;
    // The first page carries the identification header right after its segment table.
    const std::size_t segments = static_cast<unsigned char>(b[26]);
    const std::size_t packet = 27 + segments;
    // Covers the furthest header field read below, the Vorbis rate at bytes 12 to 15.
    if (packet + 16 > b.size()) return std::nullopt;
    double rate = 0.0;
    std::uint64_t preSkip = 0;
    if (b.substr(packet, 7) == "\x01vorbis") {
        rate = static_cast<double>(le(b, packet + 12, 4));
    } else if (b.substr(packet, 8) == "OpusHead") {
        rate = 48000.0;  // Opus granules always count at 48 kHz
        preSkip = le(b, packet + 10, 2);
    }
    if (rate <= 0.0) return std::nullopt;
    const auto last = b.rfind("OggS");
    if (last == std::string_view::npos || last + 14 > b.size()) return std::nullopt;
    const std::uint64_t granule = le(b, last + 6, 8);
    // All ones means that no packet ends on this page. Otherwise an Opus granule of 480312 with a
    // pre-skip of 312 gives 480000 / 48000 = 10 s.
    if (granule == ~0ULL || granule < preSkip) return std::nullopt;
    return static_cast<double>(granule - preSkip) / rate;
}

std::optional<double> oggFileDurationSeconds(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return oggDurationSeconds(bytes);
}

}  // namespace headless

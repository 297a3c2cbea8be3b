/*
 * Works out once per axis which source index each destination pixel takes, then copies whole
 * pixels through those two tables. Mirroring only reverses a table, so the copying loop is the
 * same either way.
 */
#include "backends/sdl/pixel_stretch.h"

#include <cstring>
#include <vector>

namespace sdl {

namespace {

// The source index under the centre of each of `count` destination pixels.
std::vector<int> sourceIndices(int sourceCount, int count, bool mirrored) {
    std::vector<int> at(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // This is (i + 0.5) * sourceCount / count rounded down, in whole numbers: 2 pixels onto 4
        // give 0, 0, 1, 1, and 4 onto 2 give 1, 3. The result stays below sourceCount.
        const std::int64_t centre = (2 * std::int64_t(i) + 1) * sourceCount / (2 * std::int64_t(count));
        const int index = static_cast<int>(centre);
        at[static_cast<std::size_t>(mirrored ? count - 1 - i : i)] = index;
    }
    return at;
}

}  // namespace

void stretchPixels(const PixelRows& from, const PixelRows& to, bool mirrorX, bool mirrorY) {
    if (from.width <= 0 || from.height <= 0 || to.width <= 0 || to.height <= 0) return;
    const std::vector<int> columns = sourceIndices(from.width, to.width, mirrorX);
    const std::vector<int> rows = sourceIndices(from.height, to.height, mirrorY);
    const std::uint8_t* lastSource = nullptr;
    const std::uint8_t* lastMade = nullptr;
    for (int y = 0; y < to.height; ++y) {
        const std::uint8_t* source = from.pixels + std::ptrdiff_t(rows[std::size_t(y)]) * from.pitch;
        std::uint8_t* row = to.pixels + std::ptrdiff_t(y) * to.pitch;
        // A picture grown taller repeats source rows: the row made from it last time is copied.
        if (source == lastSource) {
            std::memcpy(row, lastMade, std::size_t(to.width) * 4);
            lastMade = row;
            continue;
        }
        for (int x = 0; x < to.width; ++x)
            std::memcpy(row + std::size_t(x) * 4, source + std::size_t(columns[std::size_t(x)]) * 4, 4);
        // Remembering one row is enough, since the row indices only rise or only fall and repeats
        // are neighbours.
        lastSource = source;
        lastMade = row;
    }
}

}  // namespace sdl

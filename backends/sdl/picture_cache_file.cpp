/*
 * Stores a picture as a 12-byte header followed, row by row, by pairs of 16-bit counts: how many
 * zero pixels to clear, then how many pixels follow verbatim. The reader checks each pair against
 * the row and the file's size before it writes any pixels, so a damaged file ends in a `problem`
 * text. The writer builds the whole file in memory and renames it into place. Both sides must
 * change together if the layout does, and kMagic with them, or files already in the cache would be
 * misread.
 */
#include "backends/sdl/picture_cache_file.h"

#include <cstring>
#include <fstream>

#include <unistd.h>

namespace sdl {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[8] = {'V', 'I', 'M', 'B', 'L', 'E', 'P', '1'};
constexpr std::size_t kHeader = sizeof kMagic + 4;  // the magic, then width and height (16 bits each)
// Fits the 16-bit fields, and since no run is longer than its row, the run counts fit as well.
constexpr int kLargestSide = 8192;

// Low byte first on any machine: 1920 (0x0780) is written as 0x80, 0x07.
void put16(std::string& out, Uint32 v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

// The casts to unsigned char matter: where char is signed, 0x80 would otherwise turn negative and
// spoil the upper bits.
Uint32 get16(const std::string& in, std::size_t at) {
    return static_cast<unsigned char>(in[at]) | static_cast<Uint32>(static_cast<unsigned char>(in[at + 1]))
                                                    << 8;
}

// Steps by pitch, as a surface's rows may be padded beyond w * 4 bytes.
const Uint32* rowOf(const SDL_Surface& s, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
}

}  // namespace

SurfacePtr readCachedPicture(const fs::path& file, std::string& problem) {
    // Read straight into the picture: a start reads dozens of these, and the largest is a whole window.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        problem = "cannot be read";
        return nullptr;
    }
    // The file was opened at its end, so the position is its size.
    const auto size = static_cast<std::size_t>(in.tellg());
    in.seekg(0);
    std::string header(kHeader, '\0');
    if (size < kHeader || !in.read(header.data(), kHeader) ||
        std::memcmp(header.data(), kMagic, sizeof kMagic) != 0) {
        problem = "is not a cached picture";
        return nullptr;
    }
    const int w = static_cast<int>(get16(header, 8)), h = static_cast<int>(get16(header, 10));
    if (w <= 0 || h <= 0 || w > kLargestSide || h > kLargestSide) {
        problem = "claims a size no picture has";
        return nullptr;
    }
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!s) {
        problem = std::string("has no room: ") + SDL_GetError();
        return nullptr;
    }
    std::size_t at = kHeader;
    std::string run(4, '\0');
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w;) {
            if (at + 4 > size || !in.read(run.data(), 4)) {
                problem = "is cut short";
                return nullptr;
            }
            const int clear = static_cast<int>(get16(run, 0)), shown = static_cast<int>(get16(run, 2));
            at += 4;
            const std::size_t shownBytes = static_cast<std::size_t>(shown) * 4;
            // A pair of zeros would never move x on and the loop would not end; a sum beyond `w`
            // would write outside the row.
            if (clear + shown == 0 || x + clear + shown > w || at + shownBytes > size) {
                problem = "is cut short or garbled";
                return nullptr;
            }
            std::memset(row + x, 0, static_cast<std::size_t>(clear) * 4);
            if (!in.read(reinterpret_cast<char*>(row + x + clear),
                         static_cast<std::streamsize>(shownBytes))) {
                problem = "is cut short";
                return nullptr;
            }
            at += shownBytes;
            x += clear + shown;
        }
    }
    // Every row is complete by now, so leftover bytes mean the file does not match its header.
    if (at != size) {
        problem = "has more than its pixels";
        return nullptr;
    }
    return s;
}

bool writeCachedPicture(const fs::path& file, const SDL_Surface& pixels) {
    if (pixels.format->format != SDL_PIXELFORMAT_ARGB8888 || pixels.w <= 0 || pixels.h <= 0 ||
        pixels.w > kLargestSide || pixels.h > kLargestSide)
        return false;
    std::string out(kMagic, sizeof kMagic);
    put16(out, static_cast<Uint32>(pixels.w));
    put16(out, static_cast<Uint32>(pixels.h));
    for (int y = 0; y < pixels.h; ++y) {
        const Uint32* row = rowOf(pixels, y);
        for (int x = 0; x < pixels.w;) {
            // A row of 0 0 A B 0 becomes (2, 2) A B, then (1, 0). Each pixel is either zero or
            // not, so a pair always covers at least one and x moves on. Only a pixel that is zero
            // in all 32 bits counts as clear: one with colour but no alpha is kept, and the
            // picture comes back bit for bit.
            int clear = 0, shown = 0;
            while (x + clear < pixels.w && row[x + clear] == 0) ++clear;
            while (x + clear + shown < pixels.w && row[x + clear + shown] != 0) ++shown;
            put16(out, static_cast<Uint32>(clear));
            put16(out, static_cast<Uint32>(shown));
            out.append(reinterpret_cast<const char*>(row + x + clear), static_cast<std::size_t>(shown) * 4);
            x += clear + shown;
        }
    }
    // The cache is shared by every copy of the game that runs (and by screenshot runs): the temporary
    // name is this process's and thread's alone, since thread numbers repeat from process to process.
    const fs::path partial =
        file.string() + ".part" + std::to_string(::getpid()) + "-" + std::to_string(SDL_ThreadID());
    std::error_code ec;
    {
        std::ofstream o(partial, std::ios::binary | std::ios::trunc);
        o.write(out.data(), static_cast<std::streamsize>(out.size()));
        if (!o) {
            o.close();
            fs::remove(partial, ec);
            return false;
        }
    }
    // The temporary file lies in the same folder, so the rename stays within one file system and
    // replaces an older picture in one step.
    fs::rename(partial, file, ec);
    if (!ec) return true;
    fs::remove(partial, ec);
    return false;
}

}  // namespace sdl

#include "backends/sdl/picture_cache_file.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include <unistd.h>

namespace sdl {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[8] = {'V', 'I', 'M', 'B', 'L', 'E', 'P', '2'};
constexpr std::size_t kHeader = sizeof kMagic + 4;  // the magic, then width and height (16 bits each)
constexpr int kLargestSide = 8192;
// Each run starts with 16 bits: its kind in the top two, its length in pixels below.
constexpr Uint32 kClear = 0, kRepeat = 1, kLiteral = 2;
constexpr int kLongestRun = 0x3FFF;
// Shorter stretches of one colour are cheaper as they are.
constexpr int kShortestRepeat = 4;

void put16(std::string& out, Uint32 v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

Uint32 get16(const std::string& in, std::size_t at) {
    return static_cast<unsigned char>(in[at]) | static_cast<Uint32>(static_cast<unsigned char>(in[at + 1]))
                                                    << 8;
}

void putPixels(std::string& out, const Uint32* pixels, int count) {
    out.append(reinterpret_cast<const char*>(pixels), static_cast<std::size_t>(count) * 4);
}

// How many pixels from `x` on have the colour of the one at `x` (at most a run's length).
int sameFrom(const Uint32* row, int x, int width) {
    int n = 1;
    while (x + n < width && n < kLongestRun && row[x + n] == row[x]) ++n;
    return n;
}

}  // namespace

SurfacePtr readCachedPicture(const fs::path& file, std::string& problem) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problem = "cannot be read";
        return nullptr;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < kHeader || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
        problem = "is not a cached picture";
        return nullptr;
    }
    const int w = static_cast<int>(get16(bytes, 8)), h = static_cast<int>(get16(bytes, 10));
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
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w;) {
            if (at + 2 > bytes.size()) {
                problem = "is cut short";
                return nullptr;
            }
            const Uint32 head = get16(bytes, at);
            const Uint32 kind = head >> 14;
            const int count = static_cast<int>(head & kLongestRun);
            const std::size_t pixelBytes = kind == kRepeat    ? 4
                                           : kind == kLiteral ? std::size_t(count) * 4
                                                              : 0;
            at += 2;
            if (count == 0 || kind > kLiteral || x + count > w || at + pixelBytes > bytes.size()) {
                problem = "is cut short or garbled";
                return nullptr;
            }
            if (kind == kClear) {
                std::fill_n(row + x, count, 0u);
            } else if (kind == kRepeat) {
                Uint32 colour = 0;
                std::memcpy(&colour, bytes.data() + at, 4);
                std::fill_n(row + x, count, colour);
            } else {
                std::memcpy(row + x, bytes.data() + at, pixelBytes);
            }
            at += pixelBytes;
            x += count;
        }
    }
    if (at != bytes.size()) {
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
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels.pixels) + y * pixels.pitch);
        int literalFrom = 0, x = 0;
        const auto flushLiterals = [&] {
            for (int from = literalFrom; from < x;) {
                const int n = std::min(kLongestRun, x - from);
                put16(out, kLiteral << 14 | static_cast<Uint32>(n));
                putPixels(out, row + from, n);
                from += n;
            }
        };
        while (x < pixels.w) {
            const int same = sameFrom(row, x, pixels.w);
            if (same >= kShortestRepeat || row[x] == 0) {
                flushLiterals();
                put16(out, (row[x] == 0 ? kClear : kRepeat) << 14 | static_cast<Uint32>(same));
                if (row[x] != 0) putPixels(out, row + x, 1);
                x += same;
                literalFrom = x;
            } else {
                x += same;
            }
        }
        flushLiterals();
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
    fs::rename(partial, file, ec);
    if (!ec) return true;
    fs::remove(partial, ec);
    return false;
}

}  // namespace sdl

#include "backends/sdl/image_raster.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include <SDL_image.h>

#include "backends/sdl/picture_cache_file.h"
#include "backends/sdl/svg_work.h"
#include "engine/core/log.h"

namespace sdl {

namespace fs = std::filesystem;

fs::path defaultImageCacheDir() {
    fs::path dir;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        dir = fs::path(xdg) / "vimble";
    else if (const char* home = std::getenv("HOME"); home && *home)
        dir = fs::path(home) / ".cache" / "vimble";
    else if (char* pref = SDL_GetPrefPath("vimble", "vimble")) {
        dir = fs::path(pref) / "cache";
        SDL_free(pref);
    }
    if (dir.empty()) return dir;
    std::error_code ec;
    fs::create_directories(dir / "images", ec);
    return dir / "images";
}

std::uint64_t contentHash(const std::string& bytes) {
    // FNV-1a: enough to tell file versions apart; the size goes into the key as well.
    std::uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

namespace {

SurfacePtr toArgb(SurfacePtr s) {
    if (!s) return s;
    if (s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    return SurfacePtr(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The rasteriser fits the picture into the asked box, keeping its shape: one side within a pixel of
// the box, the other no larger. Anything else under the name was written by something else.
bool fitsTheKey(const SDL_Surface& s, int width, int height) {
    if (s.w > width + 1 || s.h > height + 1) return false;
    return std::abs(s.w - width) <= 1 || std::abs(s.h - height) <= 1;
}

// The cached pixels under `file`, when they are there, sound and of the size the name says.
SurfacePtr readCache(const fs::path& file, int width, int height) {
    std::error_code ec;
    if (file.empty() || !fs::is_regular_file(file, ec)) return nullptr;
    std::string problem;
    SurfacePtr s = readCachedPicture(file, problem);
    if (s && !fitsTheKey(*s, width, height)) {
        problem = "is " + std::to_string(s->w) + "x" + std::to_string(s->h) + ", not the size of its name";
        s.reset();
    }
    if (!s) engine::logWarning("cached picture " + file.string() + " " + problem + "; rasterised again");
    return s;
}

// A picture's name in the cache folder: its file's content and the size asked.
std::string cacheKey(const std::string& bytes, int width, int height) {
    char key[64];
    SDL_snprintf(key, sizeof key, "%016llx-%dx%d", static_cast<unsigned long long>(contentHash(bytes)), width,
                 height);
    return key;
}

}  // namespace

SurfacePtr ImageRaster::load(const engine::ImageFile& image, int width, int height) const {
    if (!image.svg) {
        // The decoder allocates what the header claims before it reads a pixel: a few hundred bytes
        // could ask for gigabytes.
        if (image.size.x * image.size.y > kMostDecodedPixels) {
            engine::logWarning("image '" + image.file.string() +
                               "' is not decoded: " + std::to_string(static_cast<long long>(image.size.x)) +
                               "x" + std::to_string(static_cast<long long>(image.size.y)) +
                               " pixels, more than any picture of the game");
            return nullptr;
        }
        SurfacePtr s(IMG_Load(image.file.string().c_str()));
        if (!s)
            engine::logWarning("image '" + image.file.string() + "' cannot be decoded: " + IMG_GetError());
        return toArgb(std::move(s));
    }
    const std::string bytes = readAll(image.file);
    const std::string key = cacheKey(bytes, width, height);
    const fs::path cached = cacheDir_.empty() ? fs::path() : cacheDir_ / (key + ".px");
    if (SurfacePtr s = readCache(cached, width, height)) return s;
    if (!cached.empty()) {
        // A cache written before pictures were kept as they are: taken once, and kept the new way.
        const fs::path older = cacheDir_ / (key + ".png");
        std::error_code ec;
        if (fs::is_regular_file(older, ec)) {
            SurfacePtr s = toArgb(SurfacePtr(IMG_Load(older.string().c_str())));
            fs::remove(older, ec);
            if (s && fitsTheKey(*s, width, height)) {
                writeCachedPicture(cached, *s);
                return s;
            }
        }
    }
    if (const std::string problem = svgWorkProblem(bytes, width, height); !problem.empty()) {
        engine::logWarning("image '" + image.file.string() + "' is not rasterised: " + problem);
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SurfacePtr s(rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr);
    if (rw) SDL_RWclose(rw);
    if (!s) {
        engine::logWarning("image '" + image.file.string() + "' cannot be rasterised: " + IMG_GetError());
        return nullptr;
    }
    s = toArgb(std::move(s));
    if (!cached.empty() && s) writeCachedPicture(cached, *s);
    return s;
}

void ImageRaster::warm(const engine::ImageFile& image, int width, int height) const {
    if (!image.svg || cacheDir_.empty()) return;
    std::error_code ec;
    if (fs::is_regular_file(cacheDir_ / (cacheKey(readAll(image.file), width, height) + ".px"), ec)) return;
    load(image, width, height);
}

SurfacePtr ImageRaster::silhouette(const SDL_Surface& source) {
    SurfacePtr copy(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&source), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!copy) return copy;
    SDL_LockSurface(copy.get());
    for (int y = 0; y < copy->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(copy->pixels) + y * copy->pitch);
        for (int x = 0; x < copy->w; ++x) row[x] |= 0x00FFFFFFu;
    }
    SDL_UnlockSurface(copy.get());
    return copy;
}

}  // namespace sdl

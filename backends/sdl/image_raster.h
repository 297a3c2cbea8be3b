#pragma once
// Turns an image file into pixels: a PNG as it is, an SVG rasterised at the size asked. Rasterised
// SVGs are kept in the per-user cache folder, keyed by the file's content and the size, so that
// the next start rasterises nothing. Safe to call from the loading thread.

#include <cstdint>
#include <filesystem>
#include <string>

#include "backends/sdl/sdl_handles.h"
#include "engine/resources/image_library.h"

namespace sdl {

// The most pixels a PNG may have (8192 x 8192); the largest pictures of the game have a tenth of that.
inline constexpr double kMostDecodedPixels = 8192.0 * 8192.0;

// $XDG_CACHE_HOME/vimble, else ~/.cache/vimble, else SDL's per-user folder; created if needed.
std::filesystem::path defaultImageCacheDir();

std::uint64_t contentHash(const std::string& bytes);

class ImageRaster {
  public:
    explicit ImageRaster(std::filesystem::path cacheDir) : cacheDir_(std::move(cacheDir)) {}

    // Pixels of `image` at `width` x `height` (an SVG) or at its own size (a PNG);
    // null (with one log line) when the file cannot be decoded.
    SurfacePtr load(const engine::ImageFile& image, int width, int height) const;
    // Leaves an SVG's pixels at `width` x `height` in the cache folder, rasterising only when they are
    // not there yet; keeps nothing. A PNG needs no warming.
    void warm(const engine::ImageFile& image, int width, int height) const;

    // The image's shape in white, alpha kept (outline effect).
    static SurfacePtr silhouette(const SDL_Surface& source);

    const std::filesystem::path& cacheDir() const { return cacheDir_; }

  private:
    std::filesystem::path cacheDir_;
};

}  // namespace sdl

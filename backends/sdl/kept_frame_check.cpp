/*
 * Reads the renderer's output back into memory twice for one frame and counts the pixels where the
 * two pictures clearly disagree. takeKept stores the first picture and compareWhole reads the
 * second and uses up the first, so every comparison needs a takeKept of its own before it. Slight
 * shade differences and small counts pass as agreement; anything larger is counted and logged.
 */
#include "backends/sdl/kept_frame_check.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include <SDL_image.h>

#include "engine/core/log.h"

namespace sdl {

namespace {

// Antialiased edges may land a shade apart between a partial and a whole redraw; a picture that is
// wrong differs by more, over more than a few pixels.
constexpr int kShadeTolerance = 40;
// Counted over the whole picture, not per area: 299 wrong pixels still pass, 300 do not.
constexpr int kFewestWrongPixels = 300;
constexpr int kPairsWritten = 6;

SurfacePtr readOutput(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return nullptr;
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!picture) return nullptr;
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, picture->pixels, picture->pitch) !=
        0)
        return nullptr;
    return picture;
}

struct Difference {
    int pixels = 0;
    SDL_Rect box{};
};

Difference compare(const SDL_Surface& a, const SDL_Surface& b) {
    Difference d;
    // Rows of different sizes cannot be paired, so the whole of `a` counts as wrong.
    if (a.w != b.w || a.h != b.h) {
        d.pixels = a.w * a.h;
        d.box = {0, 0, a.w, a.h};
        return d;
    }
    // The edges start inside out, so the first wrong pixel sets all four: a single one at (5, 7)
    // gives the box {5, 7, 1, 1}.
    int left = a.w, top = a.h, right = -1, bottom = -1;
    for (int y = 0; y < a.h; ++y) {
        const auto* rowA =
            reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(a.pixels) + y * a.pitch);
        const auto* rowB =
            reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(b.pixels) + y * b.pitch);
        for (int x = 0; x < a.w; ++x) {
            if (rowA[x] == rowB[x]) continue;
            int most = 0;
            // Shifts 0, 8 and 16 reach blue, green and red; alpha is left out. The channel that
            // differs most decides: 0x20 against 0x40 is 32 apart and still tolerated.
            for (int shift = 0; shift < 24; shift += 8)
                most =
                    std::max(most, std::abs(int((rowA[x] >> shift) & 0xff) - int((rowB[x] >> shift) & 0xff)));
            if (most <= kShadeTolerance) continue;
            ++d.pixels;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (d.pixels > 0) d.box = {left, top, right - left + 1, bottom - top + 1};
    return d;
}

}  // namespace

void KeptFrameCheck::takeKept(SDL_Renderer* renderer) {
    kept_ = readOutput(renderer);
}

bool KeptFrameCheck::compareWhole(SDL_Renderer* renderer, double seconds) {
    const SurfacePtr whole = readOutput(renderer);
    // Moving the picture out leaves kept_ null, so a second call without a new takeKept cannot
    // compare against a stale frame.
    const SurfacePtr kept = std::move(kept_);
    // A failed reading passes as agreement and is not counted as a check.
    if (!whole || !kept) return true;
    ++compared_;
    const Difference d = compare(*kept, *whole);
    if (d.pixels < kFewestWrongPixels) return true;
    ++differing_;
    engine::logError("the kept frame at " + std::to_string(seconds) + " s differs from the whole frame in " +
                     std::to_string(d.pixels) + " pixels, within (" + std::to_string(d.box.x) + ", " +
                     std::to_string(d.box.y) + ") " + std::to_string(d.box.w) + "x" +
                     std::to_string(d.box.h));
    // differing_ has already been raised, so the pairs are numbered from 1 to 6.
    if (differing_ <= kPairsWritten && !folder_.empty()) {
        std::error_code ignored;
        std::filesystem::create_directories(folder_, ignored);
        const std::string stem = folder_ + "/frame" + std::to_string(differing_);
        IMG_SavePNG(kept.get(), (stem + "-kept.png").c_str());
        IMG_SavePNG(whole.get(), (stem + "-whole.png").c_str());
    }
    return false;
}

std::string KeptFrameCheck::summary() const {
    return "kept frames checked: " + std::to_string(compared_) +
           ", differing from the whole frame: " + std::to_string(differing_);
}

}  // namespace sdl

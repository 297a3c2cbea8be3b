/*
 * Draws images, text, video frames and filled shapes through an SDL_Renderer, and can keep the
 * last frame so that the next repaints only some rectangles. A frame runs from beginFrame, or from
 * beginPartialFrame when that returns true, through the draws to endFrame; scrollKept and
 * restoreUnderlay must come before the first clipTo. Image draws find or make a cached texture,
 * then drawTextured picks a fill, a copy or a textured quad. Some software paths write pixels
 * directly, so queued SDL work is flushed before them. Frame counters date the cache entries, and
 * endFrame thins them.
 */
#include "backends/sdl/sdl_renderer.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <cstring>
#include <vector>

#include "backends/sdl/pixel_stretch.h"
#include "backends/sdl/software_blend.h"
#include "engine/core/log.h"

namespace sdl {

using engine::Color;
using engine::Rect;
using engine::Transform2D;
using engine::Vec2;

namespace {

// The longest side an SVG is rasterised at; requestFor lowers the scale of larger ones, so both
// sides shrink in proportion.
constexpr int kMaxTextureSide = 8192;

SDL_Color toSdl(Color c) {
    // Adding a half before the cast rounds to nearest: 0.5 gives 128. The clamp comes first, since
    // a value outside 0 to 1 would not fit a byte.
    auto byte = [](double v) { return static_cast<Uint8>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// The largest side of a stretched copy staged whole; larger copies are drawn in blocks.
constexpr float kLargestStretch = 2048.0f;
// What a frame spends at most on turning pictures drawn ahead into textures (one always goes).
constexpr double kPreparedTextureSeconds = 0.004;

SDL_FPoint toPoint(Vec2 v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
}

// Holds for scaling and mirroring. A quarter turn fails although its edges are straight, and is
// drawn as a quad by drawTextured.
bool isAxisAligned(const Transform2D& t) {
    return std::fabs(t.xAxis.y) < 1e-9 && std::fabs(t.yAxis.x) < 1e-9;
}

// The scale images are rasterised at for a draw: the window's, or a power of two above it for a
// picture drawn larger (close-ups), so that growing pictures do not rasterise at every step.
// Stretched frames (nine-patch edges) do not count: growth is capped at four times.
double bucketScale(double needed, double base) {
    // The one per cent of slack keeps rounding noise in a transform from asking for a picture of
    // twice the size. Pictures drawn smaller use the base as well, so they share one raster.
    if (needed <= base * 1.01 || base <= 0) return base;
    // With base 2, a need of 3 is a ratio of 1.5, rounded up to 2, so the scale is 4. A need of 20
    // is a ratio of 10, rounded up to 16 and capped at 4, so the scale is 8.
    return base * std::min(4.0, std::exp2(std::ceil(std::log2(needed / base))));
}

// An axis-aligned draw as a plain copy: source pixels, a destination and the mirroring.
struct PlainCopy {
    SDL_Rect source;
    SDL_FRect dest;
    SDL_RendererFlip flip;
};

PlainCopy plainCopyOf(const Rect& src, const Transform2D& m) {
    // A mirrored axis puts the end before the start: x 0 to 10 scaled by -2 from origin 100 gives
    // a at 100 and b at 80. That becomes a horizontal flip and a destination at 80, 20 wide, never
    // a negative size.
    const Vec2 a = m.apply(src.position), b = m.apply(src.end());
    const SDL_RendererFlip flip = static_cast<SDL_RendererFlip>((b.x < a.x ? SDL_FLIP_HORIZONTAL : 0) |
                                                                (b.y < a.y ? SDL_FLIP_VERTICAL : 0));
    const SDL_Rect s{static_cast<int>(std::lround(src.position.x)),
                     static_cast<int>(std::lround(src.position.y)), static_cast<int>(std::lround(src.size.x)),
                     static_cast<int>(std::lround(src.size.y))};
    const SDL_FRect d{static_cast<float>(std::min(a.x, b.x)), static_cast<float>(std::min(a.y, b.y)),
                      static_cast<float>(std::fabs(b.x - a.x)), static_cast<float>(std::fabs(b.y - a.y))};
    return {s, d, flip};
}

// The whole destination pixels of an exact copy; a picture rasterised for this size is copied one to one.
SDL_Rect wholePixels(const SDL_Rect& source, const SDL_FRect& dest) {
    // requestFor rounds raster sizes up, so a draw at the picture's own scale can differ from the
    // texture by part of a pixel. A 100-pixel source drawn 100.6 wide therefore covers 100 pixels,
    // not 101, and needs no stretch.
    return {static_cast<int>(std::lround(dest.x)), static_cast<int>(std::lround(dest.y)),
            std::fabs(dest.w - float(source.w)) <= 1.0f ? source.w : static_cast<int>(std::lround(dest.w)),
            std::fabs(dest.h - float(source.h)) <= 1.0f ? source.h : static_cast<int>(std::lround(dest.h))};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const engine::ImageLibrary& images, FontSet& fonts,
                         std::filesystem::path cacheDir)
    : renderer_(renderer), images_(images), fonts_(fonts), raster_(std::move(cacheDir)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    // Decides whether the paths that read and write pixels in main memory may be used. If the
    // renderer's info cannot be read, it counts as not software.
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderer::~SdlRenderer() = default;

Vec2 SdlRenderer::outputSize() const {
    if (drawingToTarget_) return {double(targetW_), double(targetH_)};
    return windowPixels();
}

Vec2 SdlRenderer::windowPixels() const {
    // With a target set SDL reports the target's size: ask about the window itself.
    SDL_Texture* current = SDL_GetRenderTarget(renderer_);
    // The target is taken off and put back, so the size can be asked in the middle of a frame.
    if (current) SDL_SetRenderTarget(renderer_, nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (current) SDL_SetRenderTarget(renderer_, current);
    return {double(w), double(h)};
}

// Window-surface keeping without a window becomes None. The kept frame is dropped in any case, so
// beginPartialFrame refuses until a whole frame has been drawn.
void SdlRenderer::keepFrames(FrameKeeping how, SDL_Window* window) {
    keeping_ = how == FrameKeeping::InWindowSurface && !window ? FrameKeeping::None : how;
    window_ = window;
    frameKept_ = false;
    target_.reset();
    scrollStage_.reset();
}

// Drops the textures held here and the kept frame with them; the next frame must be a whole one,
// and pictures are made again when drawn. The underlay is a surface in main memory and stays.
void SdlRenderer::forgetTextures() {
    frameKept_ = false;
    target_.reset();
    scrollStage_.reset();
    images_cache_.clear();
    texts_.clear();
    videos_.clear();
}

SDL_Texture* SdlRenderer::frameTarget() {
    if (keeping_ != FrameKeeping::InTarget) return nullptr;
    const Vec2 size = windowPixels();
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    if (target_ && w == targetW_ && h == targetH_) return target_.get();
    // A new size loses the kept picture. The scroll stage goes too, because it was made at the
    // target's old size.
    frameKept_ = false;
    target_.reset();
    scrollStage_.reset();
    if (w <= 0 || h <= 0) return nullptr;
    SDL_RendererInfo info;
    // The first format the renderer lists is used for the target, with ARGB8888 when it lists
    // none.
    const Uint32 format = SDL_GetRendererInfo(renderer_, &info) == 0 && info.num_texture_formats > 0
                              ? info.texture_formats[0]
                              : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
    target_.reset(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!target_) {
        engine::logWarning(std::string("no frame target, every frame is drawn whole: ") + SDL_GetError());
        // Switched off rather than tried again each frame, until keepFrames is called anew.
        keeping_ = FrameKeeping::None;
        return nullptr;
    }
    // The finished frame replaces the window's pixels when endFrame copies it, whatever alpha the
    // draws left in the target.
    SDL_SetTextureBlendMode(target_.get(), SDL_BLENDMODE_NONE);
    targetW_ = w;
    targetH_ = h;
    return target_.get();
}

void SdlRenderer::setRasterScale(double pixelsPerUnit) {
    // A scale that is not positive, or is the same but for rounding, changes nothing, so repeated
    // calls do not empty the caches.
    if (pixelsPerUnit <= 0 || std::fabs(pixelsPerUnit - rasterScale_) < 1e-9) return;
    rasterScale_ = pixelsPerUnit;
    // A resize re-rasterises at the new scale; PNGs keep theirs, SVGs are made anew on demand.
    images_cache_.clear();
    texts_.clear();
    // Pictures asked for ahead (by a room set up before the window's first fit) are drawn at the new
    // size instead; those of the old size would only wait to be let go.
    std::vector<Preparing> asked = std::move(preparing_);
    // Emptied before the loop, because prepareImage appends to this same list.
    preparing_.clear();
    for (const Preparing& p : asked) {
        // Dropped first, since prepareImage skips a key the queue still knows. A picture capped at
        // kMaxTextureSide can have the same key at both scales.
        queue_.drop(p.key);
        prepareImage(p.path, p.scale);
    }
}

void SdlRenderer::beginFrame() {
    ++frame_;
    // Counts whole frames only. Images are dated by it, because a partial frame draws just what
    // touches its rectangles and says nothing about the other pictures on screen.
    ++wholeFrame_;
    partial_ = false;
    SDL_Texture* target = frameTarget();
    drawingToTarget_ = target && SDL_SetRenderTarget(renderer_, target) == 0;
    // From here on the frame can be continued by partial ones: it is drawn either to the target or
    // to a window surface that keeps its pixels.
    frameKept_ = drawingToTarget_ || keeping_ == FrameKeeping::InWindowSurface;
    if (keeping_ == FrameKeeping::InWindowSurface) {
        // There is no target texture in this mode, so the size is recorded here for
        // beginPartialFrame and the scrolling to compare with.
        const Vec2 size = windowPixels();
        targetW_ = static_cast<int>(size.x);
        targetH_ = static_cast<int>(size.y);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

// On false nothing has been started, and the caller has to use beginFrame. On true the last
// frame's pixels are still in place and nothing is cleared; clipTo blackens each rectangle that is
// to be redrawn.
bool SdlRenderer::beginPartialFrame() {
    if (!frameKept_ || keeping_ == FrameKeeping::None) return false;
    const Vec2 size = windowPixels();
    // After a resize the kept pixels no longer match the window.
    if (static_cast<int>(size.x) != targetW_ || static_cast<int>(size.y) != targetH_) return false;
    if (keeping_ == FrameKeeping::InTarget) {
        if (!target_ || SDL_SetRenderTarget(renderer_, target_.get()) != 0) return false;
        drawingToTarget_ = true;
    }
    ++frame_;
    partial_ = true;
    scrolled_ = false;
    redrawn_.clear();
    return true;
}

bool SdlRenderer::scrollKept(const Rect& area, Vec2 by) {
    // Moving pixels after a clipTo would carry freshly drawn ones along, so this is refused once a
    // rectangle has been redrawn.
    if (!partial_ || !redrawn_.empty()) return false;
    const int dx = static_cast<int>(std::lround(by.x)), dy = static_cast<int>(std::lround(by.y));
    const SDL_Rect inside{static_cast<int>(area.position.x), static_cast<int>(area.position.y),
                          static_cast<int>(area.size.x), static_cast<int>(area.size.y)};
    const SDL_Rect output{0, 0, targetW_, targetH_};
    SDL_Rect within{};
    if (!SDL_IntersectRect(&inside, &output, &within)) return false;
    // The pixels that land inside the area come from the area moved back.
    const SDL_Rect source{within.x - dx, within.y - dy, within.w, within.h};
    // For an area with x from 0 to 100 moved by 10, the source is -10 to 90, cut to 0 to 90, and
    // it lands on 10 to 100. The strip from 0 to 10 keeps its old pixels, and the caller has to
    // redraw it.
    SDL_Rect from{};
    if (!SDL_IntersectRect(&source, &within, &from)) return false;  // nothing of the picture stays
    const bool moved = keeping_ == FrameKeeping::InWindowSurface ? scrollWindowSurface(from, dx, dy)
                                                                 : scrollTarget(from, dx, dy);
    // The moved pixels are not listed in redrawn_, so this flag makes endFrame present the whole
    // window instead of the rectangles alone.
    scrolled_ = scrolled_ || moved;
    return moved;
}

bool SdlRenderer::scrollWindowSurface(const SDL_Rect& from, int dx, int dy) {
    // The software renderer draws into this surface; what it has queued goes in first.
    SDL_RenderFlush(renderer_);
    SDL_Surface* surface = window_ ? SDL_GetWindowSurface(window_) : nullptr;
    // The row arithmetic below relies on the surface having the size that scrollKept cut `from`
    // to; then both the rows read and the rows written lie inside it.
    if (!surface || surface->w != targetW_ || surface->h != targetH_) return false;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    const int bytes = surface->format->BytesPerPixel;
    auto* pixels = static_cast<Uint8*>(surface->pixels);
    const auto moveRow = [&](int y) {
        // memmove, because in a sideways move a row overlaps itself. Between rows the loops'
        // direction does the same job: a move down starts at the last row, so each row is read
        // before another lands on it.
        std::memmove(pixels + (y + dy) * surface->pitch + (from.x + dx) * bytes,
                     pixels + y * surface->pitch + from.x * bytes, static_cast<std::size_t>(from.w * bytes));
    };
    // Rows are taken before they are written over.
    if (dy > 0)
        for (int y = from.y + from.h - 1; y >= from.y; --y) moveRow(y);
    else
        for (int y = from.y; y < from.y + from.h; ++y) moveRow(y);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
}

bool SdlRenderer::scrollTarget(const SDL_Rect& from, int dx, int dy) {
    if (!target_) return false;
    if (!scrollStage_) {
        Uint32 format = SDL_PIXELFORMAT_ARGB8888;
        SDL_QueryTexture(target_.get(), &format, nullptr, nullptr, nullptr);
        // Made at the first scroll and kept for later ones, at the full size of the target so that
        // it serves any area.
        scrollStage_.reset(
            SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, targetW_, targetH_));
        if (!scrollStage_) return false;
        SDL_SetTextureBlendMode(scrollStage_.get(), SDL_BLENDMODE_NONE);
    }
    // A texture cannot be copied onto itself: through the stage and back, moved.
    const SDL_Rect to{from.x + dx, from.y + dy, from.w, from.h};
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (SDL_SetRenderTarget(renderer_, scrollStage_.get()) != 0) return false;
    const bool staged = SDL_RenderCopy(renderer_, target_.get(), &from, &from) == 0;
    // Set back before the result is looked at, so the frame goes on drawing to its target even
    // when the first copy failed.
    SDL_SetRenderTarget(renderer_, target_.get());
    return staged && SDL_RenderCopy(renderer_, scrollStage_.get(), &from, &to) == 0;
}

// The underlay is a copy of the window surface in main memory. It makes sense only when the
// software renderer draws to that surface and frames are kept there.
bool SdlRenderer::keepsUnderlay() const {
    return software_ && keeping_ == FrameKeeping::InWindowSurface && window_;
}

namespace {

// Copies the rows of `area` from one surface to another of the same size and format.
void copyArea(const SDL_Surface& from, SDL_Surface& to, const SDL_Rect& area) {
    // The area must lie inside both surfaces. Each side steps by its own pitch, since rows may be
    // padded differently.
    const int bytes = from.format->BytesPerPixel;
    for (int y = area.y; y < area.y + area.h; ++y)
        std::memcpy(static_cast<Uint8*>(to.pixels) + y * to.pitch + area.x * bytes,
                    static_cast<const Uint8*>(from.pixels) + y * from.pitch + area.x * bytes,
                    static_cast<std::size_t>(area.w * bytes));
}

bool sameShape(const SDL_Surface* a, const SDL_Surface* b) {
    return a && b && a->w == b->w && a->h == b->h && a->format->format == b->format->format;
}

}  // namespace

bool SdlRenderer::restoreUnderlay() {
    // Like scrollKept, this has to come before the first clipTo: it overwrites the whole surface
    // and would wipe out what was redrawn.
    if (!partial_ || !redrawn_.empty() || !keepsUnderlay()) return false;
    SDL_RenderFlush(renderer_);
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    // sameShape is false when either surface is missing, so the sizes after it are read only from
    // a real surface.
    if (!sameShape(surface, underlay_.get()) || surface->w != targetW_ || surface->h != targetH_)
        return false;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    copyArea(*underlay_, *surface, {0, 0, surface->w, surface->h});
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    scrolled_ = true;  // every pixel is shown anew
    return true;
}

void SdlRenderer::storeUnderlay(std::span<const Rect> windowRects) {
    if (!keepsUnderlay()) return;
    SDL_RenderFlush(renderer_);
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    const SDL_Rect all{0, 0, surface->w, surface->h};
    std::vector<SDL_Rect> areas;
    // The first call and any change of size or format make a new surface with no picture in it
    // yet, so the rectangles asked for would not be enough.
    if (!sameShape(surface, underlay_.get())) {
        underlay_.reset(
            SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, surface->format->format));
        if (!underlay_) return;
        windowRects = {};  // a new underlay takes the whole frame
    }
    for (const Rect& r : windowRects) {
        // Rounded in the same way as in clipTo, so a rectangle redrawn there is stored here with
        // the same pixels.
        const SDL_Rect asked{static_cast<int>(std::floor(r.position.x)),
                             static_cast<int>(std::floor(r.position.y)),
                             static_cast<int>(std::ceil(r.size.x)), static_cast<int>(std::ceil(r.size.y))};
        SDL_Rect inside{};
        if (SDL_IntersectRect(&asked, &all, &inside)) areas.push_back(inside);
    }
    // An empty list means the whole frame, whether the caller passed it or the new underlay
    // emptied it. A list whose rectangles all miss the surface copies nothing.
    if (windowRects.empty()) areas.push_back(all);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    for (const SDL_Rect& area : areas) copyArea(*surface, *underlay_, area);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

void SdlRenderer::unclip() {
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::clipTo(const Rect& r) {
    const SDL_Rect clip{static_cast<int>(std::floor(r.position.x)),
                        static_cast<int>(std::floor(r.position.y)), static_cast<int>(std::ceil(r.size.x)),
                        static_cast<int>(std::ceil(r.size.y))};
    SDL_RenderSetClipRect(renderer_, &clip);
    // Recorded for endFrame, which sends just these rectangles to the window. A list that is not
    // empty also closes the door on scrollKept and restoreUnderlay for this frame.
    redrawn_.push_back(clip);
    // SDL_RenderClear ignores the clip: fill the rectangle black, replacing what was there.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer_, &clip);
    // Blending is the resting state set in the constructor; fillRect counts on it for translucent
    // colours.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::endFrame() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (drawingToTarget_) {
        drawingToTarget_ = false;
        // The target has to be taken off first, so that the copy goes to the window. The flag is
        // cleared with it, and outputSize then reports the window again.
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, target_.get(), nullptr, nullptr);
    }
    // A scrolled or restored frame changed pixels outside redrawn_, so it is presented whole, like
    // any full frame. With presents_ off, nothing is sent to the window.
    if (presents_ && partial_ && !scrolled_ && keeping_ == FrameKeeping::InWindowSurface) {
        // The rest of the window surface still shows the last frame: send only what was redrawn.
        SDL_RenderFlush(renderer_);
        SDL_UpdateWindowSurfaceRects(window_, redrawn_.data(), static_cast<int>(redrawn_.size()));
    } else if (presents_) {
        SDL_RenderPresent(renderer_);
    }
    partial_ = false;
    scrolled_ = false;
    if (frame_ % 120 == 0) evictUnused();
    // Done after presenting, so the time it takes does not hold back the frame just drawn.
    makePreparedTextures();
}

void SdlRenderer::makePreparedTextures() {
    // Pictures drawn ahead become textures in the frames before their first draw (the walk to an exit
    // and the fade), so that the next room's first frame finds them made.
    const Uint64 start = SDL_GetPerformanceCounter();
    // The budget is in counter ticks: at a million ticks a second, 0.004 s is 4000.
    const auto budget = static_cast<Uint64>(double(SDL_GetPerformanceFrequency()) * kPreparedTextureSeconds);
    bool madeOne = false;
    for (auto it = preparing_.begin(); it != preparing_.end();) {
        // The clock counts only once a texture has been made, so each frame with a ready picture
        // gets at least one done even if it alone takes longer than the budget.
        if (madeOne && SDL_GetPerformanceCounter() - start > budget) return;
        if (!queue_.isKnown(it->key) || images_cache_.contains(it->key)) {
            it = preparing_.erase(it);  // drawn (and so made) already
            continue;
        }
        // Still being drawn: it stays in the list for a later frame, and the pictures after it get
        // their turn.
        if (!queue_.isReady(it->key)) {
            ++it;
            continue;
        }
        std::optional<SurfacePtr> taken = queue_.take(it->key);
        const SurfacePtr surface = taken ? std::move(*taken) : SurfacePtr();
        if (surface && it->svg) ++rasterised_;
        // A picture that failed to load is stored too, without a texture, so that draws do not
        // load it again. The entry is dated now, which gives it 600 whole frames to be drawn
        // before it can be evicted.
        images_cache_[it->key] = textureFrom(surface);
        it = preparing_.erase(it);
        madeOne = true;
    }
}

// The three limits suit different lives: images age by whole frames, texts and videos by every
// frame. In a run at frame 240, a text last used in frame 119 goes and one from frame 120 stays.
// As this runs every 120 frames, entries can outlive their limit by that much.
void SdlRenderer::evictUnused() {
    std::erase_if(images_cache_, [&](const auto& e) { return e.second.lastUsed + 600 < wholeFrame_; });
    std::erase_if(texts_, [&](const auto& e) { return e.second.lastUsed + 120 < frame_; });
    std::erase_if(videos_, [&](const auto& e) { return e.second.lastUsed + 2 < frame_; });
}

SdlRenderer::Request SdlRenderer::requestFor(const engine::ImageFile& file, double pixelsPerUnit) const {
    Request r;
    r.file = file;
    // Other files keep the default width and height, so they have one key at every scale and are
    // loaded at their own size.
    if (file.svg) {
        double s = pixelsPerUnit;
        const double longest = std::max(file.size.x, file.size.y) * s;
        // A picture of 4096 by 1000 units at scale 4 would be 16384 wide; the scale is halved to 2
        // and the raster becomes 8192 by 2000.
        if (longest > kMaxTextureSide) s *= kMaxTextureSide / longest;
        r.width = std::max(1, static_cast<int>(std::ceil(file.size.x * s)));
        r.height = std::max(1, static_cast<int>(std::ceil(file.size.y * s)));
    }
    // The key holds pixels, not the scale, so two scales that round to the same raster share one
    // texture and one piece of queued work.
    r.key = file.file.string() + "|" + std::to_string(r.width) + "x" + std::to_string(r.height);
    return r;
}

void SdlRenderer::prepareImage(const std::string& path, double scale) {
    const auto file = images_.find(path);
    if (!file || !file->svg) return;
    // The pixels a draw of that node picks (see imageTexture).
    const Request r = requestFor(*file, bucketScale(rasterScale_ * scale, rasterScale_));
    if (images_cache_.contains(r.key) || queue_.isKnown(r.key)) return;
    // The job can run after this call has returned: it has its own copy of the request and borrows
    // raster_, which must still exist then.
    const ImageRaster* raster = &raster_;
    queue_.submit(r.key, [raster, r] { return raster->load(r.file, r.width, r.height); });
    // Listed so that makePreparedTextures collects the pixels; the path and scale let
    // setRasterScale ask again at a new size.
    preparing_.push_back({r.key, file->svg, path, scale});
}

// Picks the size as prepareImage does, but keeps no pixels: the work has raster_ warm the picture
// and returns nothing, and a later draw still loads it.
void SdlRenderer::warmImage(const std::string& path, double scale) {
    const auto file = images_.find(path);
    if (!file || !file->svg) return;
    const Request r = requestFor(*file, bucketScale(rasterScale_ * scale, rasterScale_));
    // The work is known by a name of its own: a draw must never take its (empty) result for the pixels.
    const std::string work = "warm picture:" + r.key;
    if (images_cache_.contains(r.key) || queue_.isKnown(r.key) || loading_.progress(work) >= 0.0) return;
    const ImageRaster* raster = &raster_;
    loading_.queueLoader(work, engine::oneStepLoader([raster, r]() -> std::any {
                             raster->warm(r.file, r.width, r.height);
                             return {};
                         }));
}

// For the software renderer the result is a streaming ARGB8888 texture, because copyTinted and
// stretchedOnCpu have to lock it and read its pixels. When any step fails, an ordinary texture is
// made instead; those two then decline it and SDL does the drawing.
TexturePtr SdlRenderer::makeTexture(SDL_Surface* surface) {
    if (!software_) return TexturePtr(SDL_CreateTextureFromSurface(renderer_, surface));
    SurfacePtr converted;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
        if (!converted) return TexturePtr(SDL_CreateTextureFromSurface(renderer_, surface));
        // `converted` owns these pixels and has to live until they have been uploaded below.
        surface = converted.get();
    }
    TexturePtr t(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                   surface->w, surface->h));
    if (!t || SDL_UpdateTexture(t.get(), nullptr, surface->pixels, surface->pitch) != 0)
        return TexturePtr(SDL_CreateTextureFromSurface(renderer_, surface));
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    return t;
}

// Gives the surface that direct writes may go to, with the clip they must keep to, or null when
// SDL has to draw. While a render target is set the pixels belong to a texture, so there is no
// such surface.
SDL_Surface* SdlRenderer::softwareSurface(SDL_Rect& clip) const {
    if (!software_ || SDL_GetRenderTarget(renderer_)) return nullptr;
    SDL_Surface* out = drawnSurface_;
    if (!out && keeping_ == FrameKeeping::InWindowSurface && window_) out = SDL_GetWindowSurface(window_);
    if (!out) return nullptr;
    SDL_Rect viewport{};
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetViewport(renderer_, &viewport);
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    // Direct writes use the surface's own pixel coordinates; a shifted or scaled view would put
    // them in the wrong place.
    if (viewport.x != 0 || viewport.y != 0 || scaleX != 1.0f || scaleY != 1.0f) return nullptr;
    clip = {0, 0, out->w, out->h};
    if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderGetClipRect(renderer_, &clip);
    return out;
}

bool SdlRenderer::copyTinted(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& dest) {
    SDL_Rect clip{};
    SDL_Surface* out = softwareSurface(clip);
    if (!out) return false;
    // The tint and blend mode travel on the texture: drawTextured or copyExactly set them just
    // before, and they are read back here.
    SDL_Color tint{255, 255, 255, 255};
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetTextureColorMod(texture, &tint.r, &tint.g, &tint.b);
    SDL_GetTextureAlphaMod(texture, &tint.a);
    SDL_GetTextureBlendMode(texture, &blend);
    // From here to the end, false tells the caller to draw with SDL_RenderCopy instead, so an
    // unsuitable case costs speed and not the picture.
    if (!tintedCopyFits(out->format->format, blend, tint)) return false;
    Uint32 format = 0;
    int access = 0, w = 0, h = 0;
    if (SDL_QueryTexture(texture, &format, &access, &w, &h) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
        access != SDL_TEXTUREACCESS_STREAMING)
        return false;
    // What SDL has queued lands first; the copy then goes straight onto the pixels.
    SDL_RenderFlush(renderer_);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
    // Writing to the surface goes past SDL's own clipping, so the clip is handed over and applied
    // by the copy itself.
    const bool drawn = tintedCopy({static_cast<const Uint8*>(pixels), pitch, w, h}, source, *out,
                                  {dest.x, dest.y}, clip, tint, blend);
    SDL_UnlockTexture(texture);
    return drawn;
}

bool SdlRenderer::fillUniform(const Texture& t, const SDL_FRect& dest, SDL_Color tint, SDL_BlendMode blend) {
    SDL_Rect clip{};
    SDL_Surface* out = softwareSurface(clip);
    if (!out || !tintedFillFits(out->format->format, blend)) return false;
    // Both edges are rounded, not the width. A fill from 0.4 that is 10.4 wide ends at 10.8, so it
    // covers 0 to 11, and a neighbour starting at 10.8 begins at 11 without gap or overlap.
    const auto left = static_cast<int>(std::lround(dest.x)), top = static_cast<int>(std::lround(dest.y));
    const SDL_Rect rect{left, top, static_cast<int>(std::lround(dest.x + dest.w)) - left,
                        static_cast<int>(std::lround(dest.y + dest.h)) - top};
    SDL_RenderFlush(renderer_);
    return tintedFill(t.colour, rect, *out, clip, tint, blend);
}

TexturePtr SdlRenderer::readableCopy(TexturePtr target, int width, int height) {
    // The stretched pixels, read back from the target (which is current) into a streaming texture.
    SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    // Reads from the current render target, so `target` must still be set when this is called. On
    // failure it is handed back unchanged: it can be drawn, just not by copyTinted.
    if (!pixels || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels,
                                        pixels->pitch) != 0)
        return target;
    TexturePtr readable = makeTexture(pixels.get());
    return readable ? std::move(readable) : std::move(target);
}

// A missing surface gives an entry without a texture, which the cache keeps as a known failure.
SdlRenderer::Texture SdlRenderer::textureFrom(const SurfacePtr& surface) {
    Texture t;
    if (surface) {
        t.texture = makeTexture(surface.get());
        // The two pixel scans are made for the software renderer only, since fillUniform and
        // opaqueCover work with no other.
        t.uniform = software_ && uniformColour(*surface, t.colour);
        t.opaque = software_ && opaqueInside(*surface);
        t.width = surface->w;
        t.height = surface->h;
    }
    t.lastUsed = wholeFrame_;
    return t;
}

SdlRenderer::Texture* SdlRenderer::imageTexture(const std::string& path, double pixelsPerUnit,
                                                bool silhouette, Vec2& designSize) {
    const auto file = images_.find(path);
    if (!file) return nullptr;
    designSize = file->size;
    const Request r = requestFor(*file, bucketScale(pixelsPerUnit, rasterScale_));
    // The white version has its own entry, so a picture can be drawn both ways in one frame.
    // Prepared work is still looked up by the plain key, because the silhouette is made from those
    // pixels.
    const std::string key = silhouette ? r.key + "|white" : r.key;
    if (auto it = images_cache_.find(key); it != images_cache_.end()) {
        it->second.lastUsed = wholeFrame_;
        // A stored failure answers null at once, without reading the file again, until the entry
        // is evicted or the cache cleared.
        return it->second.texture ? &it->second : nullptr;
    }
    SurfacePtr surface;
    if (auto prepared = queue_.take(r.key))
        surface = std::move(*prepared);
    else
        surface = raster_.load(r.file, r.width, r.height);
    if (surface && file->svg) ++rasterised_;
    if (surface && silhouette) surface = ImageRaster::silhouette(*surface);
    auto& stored = images_cache_[key] = textureFrom(surface);
    // The pointer leads into the cache, so it is meant for the draw at hand and must not be kept
    // across frames.
    return stored.texture ? &stored : nullptr;
}

void SdlRenderer::drawTextured(Texture& t, const Rect& src, const Transform2D& m, Color modulate,
                               SDL_BlendMode blend) {
    SDL_Texture* texture = t.texture.get();
    const int texW = t.width, texH = t.height;
    const SDL_Color c = toSdl(modulate);
    SDL_SetTextureBlendMode(texture, blend);
    if (isAxisAligned(m)) {
        // The common case: scaled and maybe mirrored, drawn as a plain copy.
        const auto [s, d, flip] = plainCopyOf(src, m);
        // Set on the texture rather than passed along: the copy paths below read the tint back
        // from it.
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        // A picture of one colour (a fader, a veil) is a fill, however far it is stretched.
        if (t.uniform && fillUniform(t, d, c, blend)) return;
        // The software renderer gets whole-pixel copies and cached stretches; other renderers
        // scale and mirror the picture themselves.
        if (software_)
            copyExactly(t, s, d, flip);
        else
            SDL_RenderCopyExF(renderer_, texture, &s, &d, 0.0, nullptr, flip);
        return;
    }
    // Here the tint goes in the vertex colours, so the one an earlier plain copy left on the
    // texture is set back to neutral.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const Vec2 corners[4] = {
        src.position, {src.end().x, src.position.y}, src.end(), {src.position.x, src.end().y}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = toPoint(m.apply(corners[i]));
        v[i].color = c;
        // Texture coordinates are fractions of the texture, while the corners are in its pixels.
        v[i].tex_coord = {static_cast<float>(corners[i].x / texW), static_cast<float>(corners[i].y / texH)};
    }
    // Two triangles that share the diagonal from corner 0 to corner 2.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
}

void SdlRenderer::copyVisiblePart(Texture& t, const SDL_Rect& wanted, const SDL_FRect& wantedDest,
                                  SDL_RendererFlip flip) {
    // A source reaching past the texture is cut to it and the destination with it, as SDL's copy does.
    const SDL_Rect bounds{0, 0, t.width, t.height};
    SDL_Rect source{};
    if (wanted.w <= 0 || wanted.h <= 0 || !SDL_IntersectRect(&wanted, &bounds, &source)) return;
    const float sx = wantedDest.w / float(wanted.w), sy = wantedDest.h / float(wanted.h);
    const bool mirrorX = flip & SDL_FLIP_HORIZONTAL, mirrorY = flip & SDL_FLIP_VERTICAL;
    const Vec2 out = outputSize();
    // Blocks of source pixels, each staged at no more than kLargestStretch pixels a side; only the blocks
    // on the output are drawn.
    const int blockW = std::max(1, static_cast<int>(kLargestStretch / sx));
    // Both sides follow one rule. At a stretch of 10 a block has 204 source pixels and covers
    // 2040; at 2500, 2048 / 2500 truncates to 0 and one pixel is the least a block can have.
    const int blockH = std::max(1, static_cast<int>(kLargestStretch / sy));
    // Where source column (row) `at` of `count` lands, counted from the destination's left (top) edge.
    const auto placed = [](int at, int count, int total, bool mirrored) {
        // Mirrored, the first two of ten columns land at 10 - 0 - 2 = 8, the far end of the
        // destination.
        return mirrored ? total - at - count : at;
    };
    for (int row = 0; row < source.h; row += blockH) {
        const int h = std::min(blockH, source.h - row);
        const float y = wantedDest.y + float(placed(source.y - wanted.y + row, h, wanted.h, mirrorY)) * sy;
        if (y >= float(out.y) || y + float(h) * sy <= 0.0f) continue;
        for (int column = 0; column < source.w; column += blockW) {
            const int w = std::min(blockW, source.w - column);
            const float x =
                wantedDest.x + float(placed(source.x - wanted.x + column, w, wanted.w, mirrorX)) * sx;
            if (x >= float(out.x) || x + float(w) * sx <= 0.0f) continue;
            const SDL_Rect block{source.x + column, source.y + row, w, h};
            // Whole pixels from rounded edges, so that neighbouring blocks meet without a seam.
            const float left = std::round(x), top = std::round(y);
            SDL_FRect dest{left, top, std::round(x + float(w) * sx) - left,
                           std::round(y + float(h) * sy) - top};
            if (dest.w <= kLargestStretch && dest.h <= kLargestStretch) {
                // The block is within the limit in both directions, so copyExactly stages it and
                // does not come back here.
                copyExactly(t, block, dest, flip);
                continue;
            }
            // A block wider (taller) than that is one source column (row), one colour across: cut to
            // the output it stays exact.
            if (dest.w > kLargestStretch) {
                const float left = std::max(dest.x, 0.0f);
                // The width is worked out before dest.x is changed, because the right edge is the
                // old dest.x plus the old width.
                dest.w = std::min(dest.x + dest.w, float(out.x)) - left;
                dest.x = left;
            }
            if (dest.h > kLargestStretch) {
                const float top = std::max(dest.y, 0.0f);
                dest.h = std::min(dest.y + dest.h, float(out.y)) - top;
                dest.y = top;
            }
            SDL_RenderCopyExF(renderer_, t.texture.get(), &block, &dest, 0.0, nullptr, flip);
        }
    }
}

void SdlRenderer::copyExactly(Texture& t, const SDL_Rect& source, const SDL_FRect& dest,
                              SDL_RendererFlip flip) {
    // A copy larger than the whole output (a black bar stretched from a few pixels) is cut to what the
    // output shows: staged whole, the software renderer would need a picture of gigabytes.
    if (dest.w > kLargestStretch || dest.h > kLargestStretch) {
        copyVisiblePart(t, source, dest, flip);
        return;
    }
    const SDL_Rect d = wholePixels(source, dest);
    // A copy that rounds to no pixels is dropped here, before a texture of size zero is asked for.
    if (d.w <= 0 || d.h <= 0 || source.w <= 0 || source.h <= 0) return;
    // One to one and not mirrored, the texture's own pixels will do, and no stretched copy is made
    // or cached.
    if (d.w == source.w && d.h == source.h && flip == SDL_FLIP_NONE) {
        if (!copyTinted(t.texture.get(), source, d)) SDL_RenderCopy(renderer_, t.texture.get(), &source, &d);
        return;
    }
    SDL_Texture* exact = stretchedFor(t, source, d.w, d.h, flip);
    if (!exact) return;
    // The stretched copy was made without tint, so one copy serves any colour; the tint and blend
    // mode of this draw are carried over to it each time.
    Uint8 r = 255, g = 255, b = 255, alpha = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureColorMod(t.texture.get(), &r, &g, &b);
    SDL_GetTextureAlphaMod(t.texture.get(), &alpha);
    SDL_GetTextureBlendMode(t.texture.get(), &blend);
    SDL_SetTextureColorMod(exact, r, g, b);
    SDL_SetTextureAlphaMod(exact, alpha);
    SDL_SetTextureBlendMode(exact, blend);
    const SDL_Rect whole{0, 0, d.w, d.h};
    if (!copyTinted(exact, whole, d)) SDL_RenderCopy(renderer_, exact, nullptr, &d);
}

SDL_Texture* SdlRenderer::stretchedFor(Texture& t, const SDL_Rect& source, int width, int height,
                                       SDL_RendererFlip flip) {
    // A match needs the same source, size and mirroring. Dating the copy with this frame keeps
    // remember from throwing it out while it is in use.
    for (Stretched& s : t.stretched) {
        if (s.width == width && s.height == height && s.flip == flip && SDL_RectEquals(&s.source, &source)) {
            s.lastUsed = frame_;
            return s.texture.get();
        }
    }
    // The processor's way is tried first, since it leaves the render target, the clip and the
    // texture's tint alone. It declines textures it cannot read, and those are stretched through a
    // render target below.
    TexturePtr made = stretchedOnCpu(t, source, width, height, flip);
    if (made) {
        remember(t, {source, width, height, flip, std::move(made), frame_});
        return t.stretched.back().texture.get();
    }
    made.reset(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!made) return nullptr;
    // Stretch once, unclipped, replacing the pixels (alpha included), then restore the frame's state.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, alpha = 255;
    // The caller's tint and blend mode are saved because copyExactly reads them from this texture
    // after the stretch; with the neutral values left in place the draw would lose its colour.
    SDL_GetTextureBlendMode(t.texture.get(), &blend);
    SDL_GetTextureColorMod(t.texture.get(), &r, &g, &b);
    SDL_GetTextureAlphaMod(t.texture.get(), &alpha);
    SDL_SetTextureBlendMode(made.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(renderer_, made.get());
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetTextureBlendMode(t.texture.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(t.texture.get(), 255, 255, 255);
    SDL_SetTextureAlphaMod(t.texture.get(), 255);
    SDL_RenderCopyEx(renderer_, t.texture.get(), &source, nullptr, 0.0, nullptr, flip);
    // Must run while `made` is still the current target, as the pixels are read back from there.
    if (software_) made = readableCopy(std::move(made), width, height);
    SDL_SetTextureBlendMode(t.texture.get(), blend);
    SDL_SetTextureColorMod(t.texture.get(), r, g, b);
    SDL_SetTextureAlphaMod(t.texture.get(), alpha);
    // The target comes before the clip, because a clip rectangle applies to whichever target is
    // current.
    SDL_SetRenderTarget(renderer_, previous);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    remember(t, {source, width, height, flip, std::move(made), frame_});
    return t.stretched.back().texture.get();
}

// Adds the new copy at the end, which stretchedFor relies on when it returns back(). With four
// already kept, the one drawn longest ago goes first.
void SdlRenderer::remember(Texture& t, Stretched made) {
    constexpr std::size_t kMostPerTexture = 4;  // a picture drawn at ever new sizes keeps only the latest
    if (t.stretched.size() >= kMostPerTexture) {
        auto oldest =
            std::min_element(t.stretched.begin(), t.stretched.end(),
                             [](const Stretched& x, const Stretched& y) { return x.lastUsed < y.lastUsed; });
        t.stretched.erase(oldest);
    }
    t.stretched.push_back(std::move(made));
}

TexturePtr SdlRenderer::stretchedOnCpu(Texture& t, const SDL_Rect& source, int width, int height,
                                       SDL_RendererFlip flip) {
    Uint32 format = 0;
    int access = 0;
    // Only streaming textures can be locked, and the stretch works on 4-byte pixels. Null is not
    // an error here: it sends stretchedFor to its second way.
    if (SDL_QueryTexture(t.texture.get(), &format, &access, nullptr, nullptr) != 0 ||
        access != SDL_TEXTUREACCESS_STREAMING || SDL_BYTESPERPIXEL(format) != 4)
        return nullptr;
    const SDL_Rect bounds{0, 0, t.width, t.height};
    // The source rectangle is locked below, so it has to lie wholly inside the texture; one that
    // reaches past the edge is left to the other way.
    if (!SDL_RectEquals(&source, &bounds)) {
        SDL_Rect inside{};
        if (!SDL_IntersectRect(&source, &bounds, &inside) || !SDL_RectEquals(&inside, &source))
            return nullptr;
    }
    TexturePtr made(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, width, height));
    if (!made) return nullptr;
    void* from = nullptr;
    void* to = nullptr;
    int fromPitch = 0, toPitch = 0;
    // Reading a streaming texture's pixels: the software renderer hands out its own memory.
    if (SDL_LockTexture(t.texture.get(), &source, &from, &fromPitch) != 0) return nullptr;
    if (SDL_LockTexture(made.get(), nullptr, &to, &toPitch) != 0) {
        // The first lock is already held at this point and has to be released before giving up.
        SDL_UnlockTexture(t.texture.get());
        return nullptr;
    }
    // The lock was taken for the source rectangle, so `from` already points at its first pixel and
    // needs no offset.
    stretchPixels({static_cast<std::uint8_t*>(from), source.w, source.h, fromPitch},
                  {static_cast<std::uint8_t*>(to), width, height, toPitch}, (flip & SDL_FLIP_HORIZONTAL) != 0,
                  (flip & SDL_FLIP_VERTICAL) != 0);
    SDL_UnlockTexture(made.get());
    SDL_UnlockTexture(t.texture.get());
    return made;
}

void SdlRenderer::drawPlaceholder(const Rect& source, const Transform2D& toWindow) {
    // Magenta with a dark cross: impossible to overlook, never a crash.
    const Vec2 pts[4] = {toWindow.apply(source.position), toWindow.apply({source.end().x, source.position.y}),
                         toWindow.apply(source.end()), toWindow.apply({source.position.x, source.end().y})};
    fillPolygon(pts, {1, 0, 1, 0.85});
    // The corners run round the outline, so 0 with 2 and 1 with 3 are the two diagonals.
    const Vec2 cross1[2] = {pts[0], pts[2]}, cross2[2] = {pts[1], pts[3]};
    drawPolyline(cross1, false, 2, {0.2, 0, 0.2, 1});
    drawPolyline(cross2, false, 2, {0.2, 0, 0.2, 1});
}

SdlRenderer::InTexture SdlRenderer::inTexturePixels(const Texture& t, Vec2 design, const Rect& source,
                                                    const Transform2D& toWindow) {
    // For a picture 100 units wide with a texture of 200 pixels, kx is 2: a source at 10 that is
    // 20 wide becomes 40 pixels from 20, and the returned transform halves pixels back to units
    // before it goes to the window.
    const double kx = design.x > 0 ? t.width / design.x : 1.0, ky = design.y > 0 ? t.height / design.y : 1.0;
    const Rect srcPixels{{source.position.x * kx, source.position.y * ky},
                         {source.size.x * kx, source.size.y * ky}};
    const Transform2D pixelsToDesign{{1.0 / kx, 0}, {0, 1.0 / ky}, {0, 0}};
    return {srcPixels, toWindow * pixelsToDesign};
}

void SdlRenderer::drawImage(const std::string& path, const Rect& source, const Transform2D& toWindow,
                            Color modulate, engine::ImageStyle style) {
    // The smaller of the two scales, so a strip stretched along one side only does not ask for a
    // larger raster.
    const double pixelsPerUnit = std::min(toWindow.xAxis.length(), toWindow.yAxis.length());
    Vec2 design;
    Texture* t = imageTexture(path, pixelsPerUnit, style == engine::ImageStyle::Silhouette, design);
    if (!t) {
        // A silhouette that cannot be made is left out silently, while a missing picture gets the
        // placeholder.
        if (style != engine::ImageStyle::Silhouette) drawPlaceholder(source, toWindow);
        return;
    }
    const InTexture in = inTexturePixels(*t, design, source, toWindow);
    const SDL_BlendMode blend =
        style == engine::ImageStyle::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    drawTextured(*t, in.source, in.toWindow, modulate, blend);
}

// Follows the steps of drawImage and copyExactly without drawing: the same scale, key and
// whole-pixel placement. A change to how pictures are placed has to be made here too. Asking does
// not renew the cache entry's date.
std::optional<engine::PlacedPicture> SdlRenderer::placedPicture(const std::string& path, const Rect& source,
                                                                const Transform2D& toWindow, Color modulate,
                                                                engine::ImageStyle style) {
    // Only the software renderer's plain copies land on whole pixels; others filter between them.
    if (!software_ || !isAxisAligned(toWindow)) return std::nullopt;
    const auto file = images_.find(path);
    if (!file) return std::nullopt;
    const double pixelsPerUnit = std::min(toWindow.xAxis.length(), toWindow.yAxis.length());
    const Request r = requestFor(*file, bucketScale(pixelsPerUnit, rasterScale_));
    const std::string key = style == engine::ImageStyle::Silhouette ? r.key + "|white" : r.key;
    const auto cached = images_cache_.find(key);  // a picture not made yet has no known size
    if (cached == images_cache_.end() || !cached->second.texture) return std::nullopt;
    const InTexture in = inTexturePixels(cached->second, file->size, source, toWindow);
    const auto [s, d, flip] = plainCopyOf(in.source, in.toWindow);
    if (d.w > kLargestStretch || d.h > kLargestStretch) return std::nullopt;  // drawn in blocks
    const SDL_Rect pixels = wholePixels(s, d);
    const SDL_Color c = toSdl(modulate);
    // FNV-1a over what the copy uses.
    std::uint64_t look = 1469598103934665603ull;
    const auto mix = [&look](std::uint64_t v) {
        look ^= v;
        look *= 1099511628211ull;
    };
    for (const char ch : key) mix(static_cast<unsigned char>(ch));
    // Through 32 unsigned bits, so a negative position mixes in as one fixed pattern: -1 counts as
    // 4294967295.
    for (const int v : {s.x, s.y, s.w, s.h, pixels.x, pixels.y, pixels.w, pixels.h, int(flip), int(style)})
        mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v)));
    // The four channels are packed into one number of 32 bits and mixed in a single step.
    mix(std::uint64_t(c.r) | std::uint64_t(c.g) << 8 | std::uint64_t(c.b) << 16 | std::uint64_t(c.a) << 24);
    return engine::PlacedPicture{
        look, Rect{{double(pixels.x), double(pixels.y)}, {double(pixels.w), double(pixels.h)}}};
}

std::optional<Rect> SdlRenderer::opaqueCover(const std::string& path, const Rect& source,
                                             const Transform2D& toWindow, Color modulate,
                                             engine::ImageStyle style) {
    // An added, tinted-through or turned picture cannot promise opaque pixels, so it is ruled out
    // before the cache is asked.
    if (!software_ || style != engine::ImageStyle::Normal || modulate.a < 1.0 || !isAxisAligned(toWindow))
        return std::nullopt;
    const auto file = images_.find(path);
    if (!file) return std::nullopt;
    const double pixelsPerUnit = std::min(toWindow.xAxis.length(), toWindow.yAxis.length());
    const auto cached = images_cache_.find(requestFor(*file, bucketScale(pixelsPerUnit, rasterScale_)).key);
    // Without a texture made by an earlier draw or ahead of one, nothing is known about the
    // pixels, and no cover is claimed.
    if (cached == images_cache_.end() || !cached->second.texture || !cached->second.opaque)
        return std::nullopt;
    const Texture& t = cached->second;
    const InTexture in = inTexturePixels(t, file->size, source, toWindow);
    const auto [s, d, flip] = plainCopyOf(in.source, in.toWindow);
    if (s.x < 0 || s.y < 0 || s.x + s.w > t.width || s.y + s.h > t.height) return std::nullopt;  // cut by SDL
    // In from every edge by the picture's soft outer ring and a pixel more: however the copy rounds its
    // edges (whole, in blocks or stretched), these pixels are painted opaque.
    const double inset = std::ceil(std::max(d.w / std::max(1, s.w), d.h / std::max(1, s.h))) + 1.0;
    const double left = std::ceil(d.x) + inset, top = std::ceil(d.y) + inset;
    const double right = std::floor(d.x + d.w) - inset, bottom = std::floor(d.y + d.h) - inset;
    // Nothing is left of a small picture once both insets are taken off.
    if (right <= left || bottom <= top) return std::nullopt;
    return Rect{{left, top}, {right - left, bottom - top}};
}

void SdlRenderer::drawPixels(const engine::PixelFrame& frame, const Transform2D& toWindow, Color modulate) {
    if (frame.width <= 0 || frame.height <= 0 ||
        frame.rgba.size() < std::size_t(frame.width) * frame.height * 4)
        return;
    // Keyed by the frame object's address: a video has to keep using one object for its texture to
    // be reused.
    Texture& t = videos_[&frame];
    if (!t.texture || t.width != frame.width || t.height != frame.height) {
        t.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING,
                                          frame.width, frame.height));
        t.width = frame.width;
        t.height = frame.height;
        // The complement differs from the serial whatever its value, so the upload below is sure
        // to run for a new texture.
        t.serial = ~frame.serial;
        t.stretched.clear();
    }
    t.lastUsed = frame_;
    if (!t.texture) return;
    if (t.serial != frame.serial) {
        // The rows are packed without padding, hence a pitch of four bytes a pixel.
        SDL_UpdateTexture(t.texture.get(), nullptr, frame.rgba.data(), frame.width * 4);
        t.serial = frame.serial;
        t.stretched.clear();  // made from the last frame's pixels
    }
    drawTextured(t, {{0, 0}, {double(t.width), double(t.height)}}, toWindow, modulate, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::fillPolygon(std::span<const Vec2> points, Color color) {
    if (points.size() < 3) return;
    const SDL_Color c = toSdl(color);
    std::vector<SDL_Vertex> v(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) v[i] = {toPoint(points[i]), c, {0, 0}};
    std::vector<int> indices;
    // A fan from point 0: four points give the triangles 0 1 2 and 0 2 3. That fills convex
    // outlines, which the points are expected to form.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        indices.push_back(0);
        indices.push_back(static_cast<int>(i));
        indices.push_back(static_cast<int>(i + 1));
    }
    SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void SdlRenderer::drawPolyline(std::span<const Vec2> points, bool closed, double width, Color color) {
    if (points.size() < 2) return;
    // A closed line has one more segment, from the last point back to the first; the modulo below
    // finds its end.
    const std::size_t segments = closed ? points.size() : points.size() - 1;
    // At least one pixel thick in all, so a thin line does not vanish between pixels.
    const double half = std::max(0.5, width / 2.0);
    for (std::size_t i = 0; i < segments; ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % points.size()];
        // Half the width, at right angles to the segment. From (0,0) to (10,0) with width 2 it is
        // (0,1), and the quad reaches from y -1 to y 1.
        const Vec2 n = Vec2{-(b - a).y, (b - a).x}.normalized() * half;
        const Vec2 quad[4] = {a + n, b + n, b - n, a - n};
        fillPolygon(quad, color);
    }
}

void SdlRenderer::drawText(std::string_view utf8, double fontSize, const Transform2D& toWindow, Color color) {
    const double scale = toWindow.yAxis.length();
    const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    const std::string key = std::to_string(pixelSize) + "|" + std::string(utf8);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        Texture t;
        if (TTF_Font* font = fonts_.at(pixelSize)) {
            const std::string text(utf8);
            // Rendered in white and tinted when drawn, so the key needs no colour and one texture
            // serves them all.
            SurfacePtr s(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
            if (s) {
                t.texture = makeTexture(s.get());
                t.width = s->w;
                t.height = s->h;
            }
        }
        // Stored even when the font or the rendering failed, so the attempt is not repeated in
        // each frame.
        it = texts_.emplace(key, std::move(t)).first;
    }
    it->second.lastUsed = frame_;
    if (!it->second.texture) return;
    // The texture is made at window pixels: map its pixels back to design units first.
    const double perPixel = fontSize / pixelSize;
    const Transform2D pixelsToDesign{{perPixel, 0}, {0, perPixel}, {0, 0}};
    drawTextured(it->second, {{0, 0}, {double(it->second.width), double(it->second.height)}},
                 toWindow * pixelsToDesign, color, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::fillRect(const Rect& rect, Color color) {
    const SDL_Color c = toSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect r{static_cast<float>(rect.position.x), static_cast<float>(rect.position.y),
                      static_cast<float>(rect.size.x), static_cast<float>(rect.size.y)};
    SDL_RenderFillRectF(renderer_, &r);
}

}  // namespace sdl

#include "backends/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"

namespace sdl {

using engine::Color;
using engine::Rect;
using engine::Transform2D;
using engine::Vec2;

namespace {

constexpr int kMaxTextureSide = 8192;

SDL_Color toSdl(Color c) {
    auto byte = [](double v) { return static_cast<Uint8>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

SDL_FPoint toPoint(Vec2 v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }

bool isAxisAligned(const Transform2D& t) { return std::fabs(t.xAxis.y) < 1e-9 && std::fabs(t.yAxis.x) < 1e-9; }

// The scale images are rasterised at for a draw: the window's, or a power of two above it for a
// picture drawn larger (close-ups), so that growing pictures do not rasterise at every step.
// Stretched frames (nine-patch edges) do not count: growth is capped at four times.
double bucketScale(double needed, double base) {
    if (needed <= base * 1.01 || base <= 0) return base;
    return base * std::min(4.0, std::exp2(std::ceil(std::log2(needed / base))));
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const engine::ImageLibrary& images, FontSet& fonts,
                         std::filesystem::path cacheDir)
    : renderer_(renderer), images_(images), fonts_(fonts), raster_(std::move(cacheDir)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() = default;

Vec2 SdlRenderer::outputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {double(w), double(h)};
}

void SdlRenderer::setRasterScale(double pixelsPerUnit) {
    if (pixelsPerUnit <= 0 || std::fabs(pixelsPerUnit - rasterScale_) < 1e-9) return;
    rasterScale_ = pixelsPerUnit;
    // A resize re-rasterises at the new scale; PNGs keep theirs, SVGs are made anew on demand.
    images_cache_.clear();
    texts_.clear();
}

void SdlRenderer::beginFrame() {
    ++frame_;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::endFrame() {
    if (presents_) SDL_RenderPresent(renderer_);
    if (frame_ % 120 == 0) evictUnused();
}

void SdlRenderer::evictUnused() {
    auto old = [&](const auto& entry) { return entry.second.lastUsed + 600 < frame_; };
    std::erase_if(images_cache_, old);
    std::erase_if(texts_, [&](const auto& e) { return e.second.lastUsed + 120 < frame_; });
    std::erase_if(videos_, [&](const auto& e) { return e.second.lastUsed + 2 < frame_; });
}

SdlRenderer::Request SdlRenderer::requestFor(const engine::ImageFile& file, double pixelsPerUnit) const {
    Request r;
    r.file = file;
    if (file.svg) {
        double s = pixelsPerUnit;
        const double longest = std::max(file.size.x, file.size.y) * s;
        if (longest > kMaxTextureSide) s *= kMaxTextureSide / longest;
        r.width = std::max(1, static_cast<int>(std::ceil(file.size.x * s)));
        r.height = std::max(1, static_cast<int>(std::ceil(file.size.y * s)));
    }
    r.key = file.file.string() + "|" + std::to_string(r.width) + "x" + std::to_string(r.height);
    return r;
}

void SdlRenderer::prepareImage(const std::string& path) {
    const auto file = images_.find(path);
    if (!file || !file->svg) return;
    const Request r = requestFor(*file, rasterScale_);
    if (images_cache_.contains(r.key) || queue_.isKnown(r.key)) return;
    const ImageRaster* raster = &raster_;
    queue_.submit(r.key, [raster, r] { return raster->load(r.file, r.width, r.height); });
}

SdlRenderer::Texture* SdlRenderer::imageTexture(const std::string& path, double pixelsPerUnit, bool silhouette,
                                                Vec2& designSize) {
    const auto file = images_.find(path);
    if (!file) return nullptr;
    designSize = file->size;
    const Request r = requestFor(*file, bucketScale(pixelsPerUnit, rasterScale_));
    const std::string key = silhouette ? r.key + "|white" : r.key;
    if (auto it = images_cache_.find(key); it != images_cache_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    SurfacePtr surface;
    if (auto prepared = queue_.take(r.key)) surface = std::move(*prepared);
    else surface = raster_.load(r.file, r.width, r.height);
    if (surface && file->svg) ++rasterised_;
    if (surface && silhouette) surface = ImageRaster::silhouette(*surface);
    Texture t;
    if (surface) {
        t.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        t.width = surface->w;
        t.height = surface->h;
    }
    t.lastUsed = frame_;
    auto& stored = images_cache_[key] = std::move(t);
    return stored.texture ? &stored : nullptr;
}

void SdlRenderer::drawTextured(SDL_Texture* texture, int texW, int texH, const Rect& src, const Transform2D& m,
                               Color modulate, SDL_BlendMode blend) {
    const SDL_Color c = toSdl(modulate);
    SDL_SetTextureBlendMode(texture, blend);
    if (isAxisAligned(m)) {
        // The common case: scaled and maybe mirrored, drawn as a plain copy.
        const Vec2 a = m.apply(src.position), b = m.apply(src.end());
        const SDL_RendererFlip flip = static_cast<SDL_RendererFlip>((b.x < a.x ? SDL_FLIP_HORIZONTAL : 0) |
                                                                    (b.y < a.y ? SDL_FLIP_VERTICAL : 0));
        const SDL_Rect s{static_cast<int>(std::lround(src.position.x)), static_cast<int>(std::lround(src.position.y)),
                         static_cast<int>(std::lround(src.size.x)), static_cast<int>(std::lround(src.size.y))};
        const SDL_FRect d{static_cast<float>(std::min(a.x, b.x)), static_cast<float>(std::min(a.y, b.y)),
                          static_cast<float>(std::fabs(b.x - a.x)), static_cast<float>(std::fabs(b.y - a.y))};
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_RenderCopyExF(renderer_, texture, &s, &d, 0.0, nullptr, flip);
        return;
    }
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const Vec2 corners[4] = {src.position, {src.end().x, src.position.y}, src.end(), {src.position.x, src.end().y}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = toPoint(m.apply(corners[i]));
        v[i].color = c;
        v[i].tex_coord = {static_cast<float>(corners[i].x / texW), static_cast<float>(corners[i].y / texH)};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
}

void SdlRenderer::drawPlaceholder(const Rect& source, const Transform2D& toWindow) {
    // Magenta with a dark cross: impossible to overlook, never a crash.
    const Vec2 pts[4] = {toWindow.apply(source.position), toWindow.apply({source.end().x, source.position.y}),
                         toWindow.apply(source.end()), toWindow.apply({source.position.x, source.end().y})};
    fillPolygon(pts, {1, 0, 1, 0.85});
    const Vec2 cross1[2] = {pts[0], pts[2]}, cross2[2] = {pts[1], pts[3]};
    drawPolyline(cross1, false, 2, {0.2, 0, 0.2, 1});
    drawPolyline(cross2, false, 2, {0.2, 0, 0.2, 1});
}

void SdlRenderer::drawImage(const std::string& path, const Rect& source, const Transform2D& toWindow, Color modulate,
                            engine::ImageStyle style) {
    const double pixelsPerUnit = std::min(toWindow.xAxis.length(), toWindow.yAxis.length());
    Vec2 design;
    Texture* t = imageTexture(path, pixelsPerUnit, style == engine::ImageStyle::Silhouette, design);
    if (!t) {
        if (style != engine::ImageStyle::Silhouette) drawPlaceholder(source, toWindow);
        return;
    }
    // From the image's design units to texture pixels.
    const double kx = design.x > 0 ? t->width / design.x : 1.0, ky = design.y > 0 ? t->height / design.y : 1.0;
    const Rect srcPixels{{source.position.x * kx, source.position.y * ky}, {source.size.x * kx, source.size.y * ky}};
    const Transform2D pixelsToDesign{{1.0 / kx, 0}, {0, 1.0 / ky}, {0, 0}};
    const SDL_BlendMode blend = style == engine::ImageStyle::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    drawTextured(t->texture.get(), t->width, t->height, srcPixels, toWindow * pixelsToDesign, modulate, blend);
}

void SdlRenderer::drawPixels(const engine::PixelFrame& frame, const Transform2D& toWindow, Color modulate) {
    if (frame.width <= 0 || frame.height <= 0 || frame.rgba.size() < std::size_t(frame.width) * frame.height * 4) return;
    Texture& t = videos_[&frame];
    if (!t.texture || t.width != frame.width || t.height != frame.height) {
        t.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, frame.width,
                                          frame.height));
        t.width = frame.width;
        t.height = frame.height;
        t.serial = ~frame.serial;
    }
    t.lastUsed = frame_;
    if (!t.texture) return;
    if (t.serial != frame.serial) {
        SDL_UpdateTexture(t.texture.get(), nullptr, frame.rgba.data(), frame.width * 4);
        t.serial = frame.serial;
    }
    drawTextured(t.texture.get(), t.width, t.height, {{0, 0}, {double(t.width), double(t.height)}}, toWindow,
                 modulate, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::fillPolygon(std::span<const Vec2> points, Color color) {
    if (points.size() < 3) return;
    const SDL_Color c = toSdl(color);
    std::vector<SDL_Vertex> v(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) v[i] = {toPoint(points[i]), c, {0, 0}};
    std::vector<int> indices;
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
    const std::size_t segments = closed ? points.size() : points.size() - 1;
    const double half = std::max(0.5, width / 2.0);
    for (std::size_t i = 0; i < segments; ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % points.size()];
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
            SurfacePtr s(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
            if (s) {
                t.texture.reset(SDL_CreateTextureFromSurface(renderer_, s.get()));
                t.width = s->w;
                t.height = s->h;
            }
        }
        it = texts_.emplace(key, std::move(t)).first;
    }
    it->second.lastUsed = frame_;
    if (!it->second.texture) return;
    // The texture is made at window pixels: map its pixels back to design units first.
    const double perPixel = fontSize / pixelSize;
    const Transform2D pixelsToDesign{{perPixel, 0}, {0, perPixel}, {0, 0}};
    drawTextured(it->second.texture.get(), it->second.width, it->second.height,
                 {{0, 0}, {double(it->second.width), double(it->second.height)}}, toWindow * pixelsToDesign, color,
                 SDL_BLENDMODE_BLEND);
}

void SdlRenderer::fillRect(const Rect& rect, Color color) {
    const SDL_Color c = toSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect r{static_cast<float>(rect.position.x), static_cast<float>(rect.position.y),
                      static_cast<float>(rect.size.x), static_cast<float>(rect.size.y)};
    SDL_RenderFillRectF(renderer_, &r);
}

}  // namespace sdl

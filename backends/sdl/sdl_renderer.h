#pragma once
// The engine's renderer over SDL_Renderer: images (PNG, or SVG rasterised at the scale the window
// needs), text with SDL_ttf, video frames in streaming textures, polygons as geometry.

#include <filesystem>
#include <string>
#include <unordered_map>

#include "backends/sdl/image_loading_queue.h"
#include "backends/sdl/image_raster.h"
#include "backends/sdl/sdl_fonts.h"
#include "engine/canvas/renderer.h"
#include "engine/resources/image_library.h"

namespace sdl {

class SdlRenderer final : public engine::Renderer {
public:
    SdlRenderer(SDL_Renderer* renderer, const engine::ImageLibrary& images, FontSet& fonts,
                std::filesystem::path cacheDir);
    ~SdlRenderer() override;

    engine::Vec2 outputSize() const override;
    void setRasterScale(double pixelsPerUnit) override;
    void beginFrame() override;
    void endFrame() override;
    void drawImage(const std::string& path, const engine::Rect& source, const engine::Transform2D& toWindow,
                   engine::Color modulate, engine::ImageStyle style) override;
    void drawPixels(const engine::PixelFrame& frame, const engine::Transform2D& toWindow,
                    engine::Color modulate) override;
    void fillPolygon(std::span<const engine::Vec2> points, engine::Color color) override;
    void drawPolyline(std::span<const engine::Vec2> points, bool closed, double width,
                      engine::Color color) override;
    void drawText(std::string_view utf8, double fontSize, const engine::Transform2D& toWindow,
                  engine::Color color) override;
    void fillRect(const engine::Rect& rect, engine::Color color) override;
    void prepareImage(const std::string& path) override;

    // Whether endFrame() presents (a window) or leaves the pixels for reading (a screenshot).
    void setPresents(bool v) { presents_ = v; }
    int rasterisedCount() const { return rasterised_; }

private:
    struct Texture {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
        std::uint64_t serial = 0;  // video frames
    };
    struct Request {
        std::string key;
        engine::ImageFile file;
        int width = 0;
        int height = 0;
    };
    Request requestFor(const engine::ImageFile& file, double pixelsPerUnit) const;
    Texture* imageTexture(const std::string& path, double pixelsPerUnit, bool silhouette, engine::Vec2& designSize);
    void drawTextured(SDL_Texture* texture, int texW, int texH, const engine::Rect& sourcePixels,
                      const engine::Transform2D& pixelsToWindow, engine::Color modulate, SDL_BlendMode blend);
    void drawPlaceholder(const engine::Rect& source, const engine::Transform2D& toWindow);
    void evictUnused();

    SDL_Renderer* renderer_;
    const engine::ImageLibrary& images_;
    FontSet& fonts_;
    ImageRaster raster_;
    ImageLoadingQueue queue_;
    double rasterScale_ = 1.0;
    bool presents_ = true;
    std::uint64_t frame_ = 0;
    int rasterised_ = 0;
    std::unordered_map<std::string, Texture> images_cache_;
    std::unordered_map<std::string, Texture> texts_;
    std::unordered_map<const engine::PixelFrame*, Texture> videos_;
};

}  // namespace sdl

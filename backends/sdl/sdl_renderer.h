#pragma once
// The engine's renderer over SDL_Renderer: images (PNG, or SVG rasterised at the scale the window
// needs), text with SDL_ttf, video frames in streaming textures, polygons as geometry.

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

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

    // The game's one loading worker, for the tree's services.
    engine::ResourceQueue& loadingQueue() { return loading_; }

    engine::Vec2 outputSize() const override;
    void setRasterScale(double pixelsPerUnit) override;
    void beginFrame() override;
    void endFrame() override;
    bool beginPartialFrame() override;
    void clipTo(const engine::Rect& windowRect) override;
    bool scrollKept(const engine::Rect& area, engine::Vec2 by) override;
    bool keepsUnderlay() const override;
    bool restoreUnderlay() override;
    void storeUnderlay(std::span<const engine::Rect> windowRects) override;
    void unclip() override;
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
    void prepareImage(const std::string& path, double scale = 1.0) override;
    void warmImage(const std::string& path, double scale = 1.0) override;
    std::optional<engine::Rect> opaqueCover(const std::string& path, const engine::Rect& source,
                                            const engine::Transform2D& toWindow, engine::Color modulate,
                                            engine::ImageStyle style) override;
    std::optional<engine::PlacedPicture> placedPicture(const std::string& path, const engine::Rect& source,
                                                       const engine::Transform2D& toWindow,
                                                       engine::Color modulate,
                                                       engine::ImageStyle style) override;

    // Whether endFrame() presents (a window) or leaves the pixels for reading (a screenshot).
    void setPresents(bool v) { presents_ = v; }
    // The surface a software renderer made with SDL_CreateSoftwareRenderer draws onto, so that tinted
    // copies can be blended there directly (a window's own surface is found by itself).
    void drawsOnto(SDL_Surface* surface) { drawnSurface_ = surface; }
    // Where a window keeps its picture, so that a frame can redraw only what changed: in a target
    // texture of its size (a graphics card), or in the window's own surface (SDL's software
    // renderer, which then shows only the redrawn rectangles). Without, every frame is whole.
    enum class FrameKeeping { None, InTarget, InWindowSurface };
    void keepFrames(FrameKeeping how, SDL_Window* window = nullptr);
    // The target's pixels are gone (SDL_RENDER_TARGETS_RESET): the next frame is whole.
    void forgetFrame() { frameKept_ = false; }
    // Every texture is gone (SDL_RENDER_DEVICE_RESET): pictures and texts are made anew.
    void forgetTextures();
    int rasterisedCount() const { return rasterised_; }

  private:
    // A texture made to the exact pixels of a destination (size and mirroring), for the software
    // renderer: its clipped stretches start their steps at the clip edge, so a partial frame would
    // shift stretched pictures by a pixel against the whole frame; plain copies clip exactly.
    struct Stretched {
        SDL_Rect source{};
        int width = 0, height = 0;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        TexturePtr texture;
        std::uint64_t lastUsed = 0;
    };
    struct Texture {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
        std::uint64_t serial = 0;  // video frames
        bool uniform = false;      // every pixel is `colour` (software renderer only)
        bool opaque = false;       // every pixel's alpha is 255 but the outermost (software renderer only)
        Uint32 colour = 0;
        std::vector<Stretched> stretched;  // software renderer only
    };
    struct Request {
        std::string key;
        engine::ImageFile file;
        int width = 0;
        int height = 0;
    };
    Request requestFor(const engine::ImageFile& file, double pixelsPerUnit) const;
    // A texture of `surface` (none when there are no pixels).
    Texture textureFrom(const SurfacePtr& surface);
    // On the software renderer a streaming one, whose pixels a tinted copy reads.
    TexturePtr makeTexture(SDL_Surface* surface);
    // A tinted copy of `source` to the same size at `dest`, blended straight into the software
    // renderer's surface; false when SDL draws it instead.
    bool copyTinted(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& dest);
    // A picture of one colour drawn over `dest` as a fill of that colour, on the software renderer.
    bool fillUniform(const Texture& t, const SDL_FRect& dest, SDL_Color tint, SDL_BlendMode blend);
    // The software renderer's surface (not while it draws into a texture) and its clip.
    SDL_Surface* softwareSurface(SDL_Rect& clip) const;
    // A stretched copy just drawn into `target` (the current render target), as a streaming texture.
    TexturePtr readableCopy(TexturePtr target, int width, int height);
    void makePreparedTextures();
    Texture* imageTexture(const std::string& path, double pixelsPerUnit, bool silhouette,
                          engine::Vec2& designSize);
    void drawTextured(Texture& texture, const engine::Rect& sourcePixels,
                      const engine::Transform2D& pixelsToWindow, engine::Color modulate, SDL_BlendMode blend);
    void copyExactly(Texture& texture, const SDL_Rect& source, const SDL_FRect& dest, SDL_RendererFlip flip);
    // A picture's source rectangle in texture pixels, and texture pixels to the window.
    struct InTexture {
        engine::Rect source;
        engine::Transform2D toWindow;
    };
    static InTexture inTexturePixels(const Texture& texture, engine::Vec2 design, const engine::Rect& source,
                                     const engine::Transform2D& toWindow);
    // The part of a copy that lands on the output, as a textured quad.
    void copyVisiblePart(Texture& texture, const SDL_Rect& source, const SDL_FRect& dest,
                         SDL_RendererFlip flip);
    SDL_Texture* stretchedFor(Texture& texture, const SDL_Rect& source, int width, int height,
                              SDL_RendererFlip flip);
    // The stretch made from the texture's own pixels, when they can be read (null otherwise).
    TexturePtr stretchedOnCpu(Texture& texture, const SDL_Rect& source, int width, int height,
                              SDL_RendererFlip flip);
    static void remember(Texture& texture, Stretched made);
    void drawPlaceholder(const engine::Rect& source, const engine::Transform2D& toWindow);
    void evictUnused();
    SDL_Texture* frameTarget();  // made or remade at the window's size; null when there is none
    // The kept pixels of `from` moved by (dx, dy), in the window's surface or in the target.
    bool scrollWindowSurface(const SDL_Rect& from, int dx, int dy);
    bool scrollTarget(const SDL_Rect& from, int dx, int dy);
    engine::Vec2 windowPixels() const;

    SDL_Renderer* renderer_;
    const engine::ImageLibrary& images_;
    FontSet& fonts_;
    ImageRaster raster_;
    // The game's one loading worker: pictures ahead of their first draw, and whatever the game
    // queues (the next room). Declared after what its work uses, so it stops first.
    engine::ResourceQueue loading_{engine::ResourceQueue::LoaderFactory{}};
    ImageLoadingQueue queue_{loading_};
    struct Preparing {
        std::string key;
        bool svg = false;
        std::string path;  // what was asked for, to ask again at another raster scale
        double scale = 1.0;
    };
    std::vector<Preparing> preparing_;  // drawn ahead, no texture yet
    double rasterScale_ = 1.0;
    bool presents_ = true;
    SDL_Surface* drawnSurface_ = nullptr;
    bool software_ = false;  // SDL's software renderer
    FrameKeeping keeping_ = FrameKeeping::None;
    SDL_Window* window_ = nullptr;
    bool frameKept_ = false;  // the target or the window surface holds the last frame
    bool drawingToTarget_ = false;
    bool partial_ = false;
    bool scrolled_ = false;          // this partial frame moved the kept picture
    std::vector<SDL_Rect> redrawn_;  // this partial frame's rectangles
    TexturePtr target_;
    SurfacePtr underlay_;     // the window surface's pixels below a veil (software renderer only)
    TexturePtr scrollStage_;  // a scroll's pixels on their way, beside the target
    int targetW_ = 0, targetH_ = 0;
    std::uint64_t frame_ = 0;
    // Pictures age only in whole frames: a partial frame does not draw what did not change, and
    // those pictures are slow to make anew.
    std::uint64_t wholeFrame_ = 0;
    int rasterised_ = 0;
    std::unordered_map<std::string, Texture> images_cache_;
    std::unordered_map<std::string, Texture> texts_;
    std::unordered_map<const engine::PixelFrame*, Texture> videos_;
};

}  // namespace sdl

#pragma once
// What a canvas node draws with: local coordinates in, window pixels out.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/canvas/renderer.h"
#include "engine/core/math.h"

namespace engine {

class ImageLibrary;

class Painter {
  public:
    Painter(Renderer& renderer, const ImageLibrary* images, Transform2D toWindow, Color modulate)
        : renderer_(renderer), images_(images), toWindow_(toWindow), modulate_(modulate) {}

    const Transform2D& toWindow() const { return toWindow_; }
    Color modulate() const { return modulate_; }

    // Image size in design units; nothing when the image is missing.
    std::optional<Vec2> imageSize(const std::string& path) const;

    // Draws `source` of the image (design units; an empty rect means all of it) into `dest`.
    void image(const std::string& path, const Rect& dest, const Rect& source = {}, bool flipH = false,
               bool flipV = false, ImageStyle style = ImageStyle::Normal, Color tint = {}) const;
    void pixels(const PixelFrame& frame, const Rect& dest) const;
    void polygon(std::span<const Vec2> points, Color color) const;
    void polyline(std::span<const Vec2> points, bool closed, double width, Color color) const;
    void rect(const Rect& r, Color color) const;
    void text(std::string_view utf8, double fontSize, Vec2 topLeft, Color color) const;

  private:
    Renderer& renderer_;
    const ImageLibrary* images_;
    Transform2D toWindow_;
    Color modulate_;
};

}  // namespace engine

/*
 * Turns drawing calls in a node's local coordinates into renderer calls in window pixels.
 * Pictures, pixel frames and text pass on a combined transform, while polygons and lines have
 * their points mapped here. Each call multiplies the painter's tint into its colour.
 */
#include "engine/canvas/painter.h"

#include <vector>

#include "engine/resources/image_library.h"

namespace engine {

namespace {

// The transform that puts a w x h box (from the origin) onto `dest`, optionally mirrored.
Transform2D boxOnto(const Rect& dest, Vec2 boxSize, bool flipH, bool flipV) {
    // A box without width or height gets scale 1 instead of a division by zero.
    const double sx = boxSize.x > 0 ? dest.size.x / boxSize.x : 1.0;
    const double sy = boxSize.y > 0 ? dest.size.y / boxSize.y : 1.0;
    Transform2D t{{sx, 0}, {0, sy}, dest.position};
    // Mirroring negates the axis and moves the origin to the far edge. A 25 wide box on a dest
    // from 100 to 150 has scale 2; flipped, x = 0 lands on 150 and x = 25 on 100.
    if (flipH) {
        t.xAxis.x = -sx;
        t.origin.x += dest.size.x;
    }
    if (flipV) {
        t.yAxis.y = -sy;
        t.origin.y += dest.size.y;
    }
    return t;
}

}  // namespace

std::optional<Vec2> Painter::imageSize(const std::string& path) const {
    return images_ ? images_->designSize(path) : std::nullopt;
}

void Painter::image(const std::string& path, const Rect& dest, const Rect& source, bool flipH, bool flipV,
                    ImageStyle style, Color tint) const {
    Rect src = source;
    if (src.size.x <= 0 || src.size.y <= 0) {
        const auto size = imageSize(path);
        // With the size unknown, the source takes the size of dest, which gives scale 1.
        src = {{0, 0}, size.value_or(dest.size)};
    }
    // The renderer maps image units of `src`; shift so that src.position lands on dest.position.
    Transform2D local = boxOnto(dest, src.size, flipH, flipV);
    // With scale 2, a source starting at x = 10 and dest at 100, the origin becomes 80, and 80 + 2
    // * 10 is 100 again.
    local.origin = local.origin - local.applyVector(src.position);
    renderer_.drawImage(path, src, toWindow_ * local, modulate_ * tint, style);
}

void Painter::pixels(const PixelFrame& frame, const Rect& dest) const {
    if (frame.width <= 0 || frame.height <= 0) return;
    const Transform2D local = boxOnto(dest, {double(frame.width), double(frame.height)}, false, false);
    renderer_.drawPixels(frame, toWindow_ * local, modulate_);
}

void Painter::polygon(std::span<const Vec2> points, Color color) const {
    std::vector<Vec2> window;
    window.reserve(points.size());
    for (Vec2 p : points) window.push_back(toWindow_.apply(p));
    renderer_.fillPolygon(window, modulate_ * color);
}

void Painter::polyline(std::span<const Vec2> points, bool closed, double width, Color color) const {
    std::vector<Vec2> window;
    window.reserve(points.size());
    for (Vec2 p : points) window.push_back(toWindow_.apply(p));
    // The points are already mapped, so the width needs its own scale. The length of the x axis
    // gives it whatever the rotation.
    const double scale = toWindow_.xAxis.length();
    renderer_.drawPolyline(window, closed, width * scale, modulate_ * color);
}

void Painter::rect(const Rect& r, Color color) const {
    // Goes through polygon() as four corners in order round the edge, since a turned transform
    // leaves no upright rectangle.
    const Vec2 pts[] = {r.position, {r.end().x, r.position.y}, r.end(), {r.position.x, r.end().y}};
    polygon(pts, color);
}

void Painter::text(std::string_view utf8, double fontSize, Vec2 topLeft, Color color) const {
    Transform2D local{{1, 0}, {0, 1}, topLeft};
    renderer_.drawText(utf8, fontSize, toWindow_ * local, modulate_ * color);
}

}  // namespace engine

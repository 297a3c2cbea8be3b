/*
 * Turns each draw call into one record at the end of the current frame's list, so the list's order
 * is the painting order. Points are copied, since the spans passed in are only views.
 */
#include "backends/headless/recording_renderer.h"

namespace headless {

using engine::Color;
using engine::Transform2D;
using engine::Vec2;

void RecordingRenderer::drawImage(const std::string& path, const engine::Rect& source,
                                  const Transform2D& toWindow, Color modulate, engine::ImageStyle style) {
    DrawRecord r{DrawRecord::Kind::Image, path, toWindow, modulate, style, {}};
    // Two opposite corners after the transform; under a rotation they are not the bounding box.
    r.points = {toWindow.apply(source.position), toWindow.apply(source.end())};
    frame_.push_back(std::move(r));
}

void RecordingRenderer::drawPixels(const engine::PixelFrame& frame, const Transform2D& toWindow,
                                   Color modulate) {
    // The serial number stands in for the picture; no pixels are kept.
    frame_.push_back({DrawRecord::Kind::Pixels, std::to_string(frame.serial), toWindow, modulate, {}, {}});
}

void RecordingRenderer::fillPolygon(std::span<const Vec2> points, Color color) {
    frame_.push_back({DrawRecord::Kind::Polygon, {}, {}, color, {}, {points.begin(), points.end()}});
}

// Whether the line is closed and how wide it is are not recorded, so a check cannot tell such
// lines apart.
void RecordingRenderer::drawPolyline(std::span<const Vec2> points, bool, double, Color color) {
    frame_.push_back({DrawRecord::Kind::Polyline, {}, {}, color, {}, {points.begin(), points.end()}});
}

void RecordingRenderer::drawText(std::string_view utf8, double, const Transform2D& toWindow, Color color) {
    frame_.push_back({DrawRecord::Kind::Text, std::string(utf8), toWindow, color, {}, {}});
}

void RecordingRenderer::fillRect(const engine::Rect& rect, Color color) {
    frame_.push_back({DrawRecord::Kind::Rect, {}, {}, color, {}, {rect.position, rect.end()}});
}

}  // namespace headless

#pragma once
// A renderer that draws nothing and writes down what it was asked to draw, for tests and
// headless runs that check what is on screen.

#include <string>
#include <vector>

#include "engine/canvas/renderer.h"

namespace headless {

struct DrawRecord {
    enum class Kind { Image, Pixels, Polygon, Polyline, Text, Rect };
    Kind kind = Kind::Image;
    std::string what;  // image path or text
    engine::Transform2D transform;
    engine::Color color;
    engine::ImageStyle style = engine::ImageStyle::Normal;
    std::vector<engine::Vec2> points;
};

class RecordingRenderer final : public engine::Renderer {
  public:
    explicit RecordingRenderer(engine::Vec2 size) : size_(size) {}

    engine::Vec2 outputSize() const override { return size_; }
    void setRasterScale(double s) override { rasterScale_ = s; }
    void beginFrame() override {
        frame_.clear();
        clips_.clear();
        scrolls_.clear();
    }
    void endFrame() override { ++frames_; }
    // Keeping frames lets the painter redraw only clipped rectangles (written down in clips()).
    void setKeepsFrames(bool v) { keepsFrames_ = v; }
    bool beginPartialFrame() override {
        if (keepsFrames_) beginFrame();
        return keepsFrames_;
    }
    void clipTo(const engine::Rect& windowRect) override { clips_.push_back(windowRect); }
    bool scrollKept(const engine::Rect& area, engine::Vec2 by) override {
        scrolls_.push_back({area, by});
        return keepsFrames_;
    }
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

    const std::vector<DrawRecord>& lastFrame() const { return frame_; }
    int framesDrawn() const { return frames_; }
    const std::vector<engine::Rect>& clips() const { return clips_; }  // empty: a whole frame
    struct Scroll {
        engine::Rect area;
        engine::Vec2 by;
        bool operator==(const Scroll&) const = default;
    };
    const std::vector<Scroll>& scrolls() const { return scrolls_; }  // this frame's moves of the kept one
    double rasterScale() const { return rasterScale_; }

  private:
    engine::Vec2 size_;
    double rasterScale_ = 1.0;
    std::vector<DrawRecord> frame_;
    std::vector<engine::Rect> clips_;
    std::vector<Scroll> scrolls_;
    bool keepsFrames_ = false;
    int frames_ = 0;
};

}  // namespace headless

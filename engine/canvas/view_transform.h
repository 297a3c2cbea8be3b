#pragma once
// Where the design canvas lands in the window: a uniform scale and an offset in pixels.
// Everything outside the canvas's rectangle in the window is covered by black bars.

#include <vector>

#include "engine/core/math.h"

namespace engine {

inline constexpr Vec2 kDesignCanvasSize{4096.0, 1892.0};

struct ViewTransform {
    double scale = 1.0;  // window pixels per design unit
    Vec2 offset;         // window position of the canvas origin

    Vec2 toWindow(Vec2 canvas) const { return canvas * scale + offset; }
    Vec2 toCanvas(Vec2 window) const { return (window - offset) / scale; }
    Transform2D transform() const { return {{scale, 0.0}, {0.0, scale}, offset}; }

    // The whole canvas fits inside the window, centred.
    static ViewTransform contain(Vec2 window, Vec2 canvas = kDesignCanvasSize);
    // A logical view of `viewSize` units stretched over the window, with the canvas origin at
    // `canvasOriginInView` units from the view's top left (the screen fitting's shifts).
    static ViewTransform logicalView(Vec2 window, Vec2 viewSize, Vec2 canvasOriginInView);
};

// The window rectangles not covered by the canvas (0 to 4 of them).
std::vector<Rect> blackBars(const ViewTransform& view, Vec2 window, Vec2 canvas = kDesignCanvasSize);

}  // namespace engine

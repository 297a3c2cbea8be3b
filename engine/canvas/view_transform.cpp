/*
 * Computes the scale and offset that place the canvas in the window, and the bars that fill what
 * it leaves bare.
 */
#include "engine/canvas/view_transform.h"

#include <algorithm>

namespace engine {

ViewTransform ViewTransform::contain(Vec2 window, Vec2 canvas) {
    ViewTransform v;
    // An empty window or canvas gives the identity view, whose scale of 1 keeps toCanvas from
    // dividing by zero.
    if (canvas.x <= 0 || canvas.y <= 0 || window.x <= 0 || window.y <= 0) return v;
    // The smaller ratio fits both axes: a 200 by 100 window and a 100 by 100 canvas give scale 1
    // and offset (50, 0).
    v.scale = std::min(window.x / canvas.x, window.y / canvas.y);
    v.offset = (window - canvas * v.scale) / 2.0;
    return v;
}

ViewTransform ViewTransform::logicalView(Vec2 window, Vec2 viewSize, Vec2 canvasOriginInView) {
    ViewTransform v;
    if (viewSize.x <= 0 || viewSize.y <= 0) return v;
    // The view keeps the window's shape, so one factor serves both axes.
    v.scale = window.x / viewSize.x;
    v.offset = canvasOriginInView * v.scale;
    return v;
}

std::vector<Rect> blackBars(const ViewTransform& view, Vec2 window, Vec2 canvas) {
    std::vector<Rect> bars;
    const Vec2 a = view.toWindow({0, 0});
    const Vec2 b = view.toWindow(canvas);
    // A canvas edge beyond the window is clamped to its border, so that bar gets no thickness and
    // add drops it.
    const double left = std::clamp(a.x, 0.0, window.x), right = std::clamp(b.x, 0.0, window.x);
    const double top = std::clamp(a.y, 0.0, window.y), bottom = std::clamp(b.y, 0.0, window.y);
    auto add = [&](double x, double y, double w, double h) {
        if (w > 0.0 && h > 0.0) bars.push_back({{x, y}, {w, h}});
    };
    add(0, 0, window.x, top);                         // above
    add(0, bottom, window.x, window.y - bottom);      // below
    // Side bars span only top to bottom, so they don't overlap the full-width ones.
    add(0, top, left, bottom - top);                  // left
    add(right, top, window.x - right, bottom - top);  // right
    return bars;
}

}  // namespace engine

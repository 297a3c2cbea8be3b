/*
 * Shifts text nodes sideways so that their text can be read whole in the window. Positions are
 * compared in canvas units: a span is carried there by its node's canvas transform, and the shift
 * found is divided by the horizontal scale to come back. holdLineInView applies what shiftIntoView
 * returns, while holdLineClearOf works out its own shift past a picture and makes it only if the
 * line still fits.
 */
#include "game/interaction/line_in_view.h"

#include <algorithm>

#include "engine/canvas/draw_list.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/view_transform.h"
#include "game/interaction/speech_line_rules.h"
#include "game/shell/root/tree_paths.h"
#include "game/shell/screen/screen_fit_node.h"

namespace game {

namespace {

struct Span {
    double left, right;
};

// The window shows the fitted view, which the screen fitting publishes; without it, the canvas. A view
// wider than the canvas has bars over the rest, either side of the canvas's width in the middle.
Span visibleCanvasSpan(const engine::Node2D& frame) {
    const auto* fit = frame.getNodeAs<ScreenFitNode>(kScreenFitPath);
    const double view = fit ? fit->viewSize().x : engine::kDesignCanvasSize.x;
    // A view 200 wider than the canvas gives bars of 100, so the span runs from 100 to the view's
    // width less 100. A narrower view gives no bars and is used whole.
    const double bar = std::max(0.0, (view - kCanvasWidth) / 2.0);
    return {bar, view - bar};
}

}  // namespace

double shiftIntoView(const engine::Node2D& node, double left, double width) {
    const engine::Transform2D toCanvas = engine::canvasTransformOf(node);
    const double canvasPerUnit = toCanvas.xAxis.x;  // the camera's zoom and any scale above the node
    // The scale is a divisor below, and a mirrored span would have its left and right swapped, so
    // both cases give no shift.
    if (canvasPerUnit <= 0.0) return 0.0;
    const double from = toCanvas.apply({left, 0.0}).x;
    const Span shown = visibleCanvasSpan(node);
    const double kept = keepSpanInside(from, width * canvasPerUnit, shown.left + kTextScreenMargin,
                                       shown.right - kTextScreenMargin);
    // At zoom 2, a short text starting 30 from the left edge of a view without bars is kept at 60,
    // and the shift returned is 15 of the node's units.
    return (kept - from) / canvasPerUnit;
}

void holdLineInView(engine::Node2D& frame, double labelX, double labelWidth) {
    const double shift = shiftIntoView(frame, labelX, labelWidth);
    if (shift != 0.0) frame.setGlobalPosition(frame.globalPosition() + engine::Vec2{shift, 0.0});
}

void holdLineClearOf(engine::Node2D& frame, const engine::Node2D& text, double width, double height,
                     const engine::Sprite& picture) {
    const engine::Transform2D toCanvas = engine::canvasTransformOf(text);
    const double canvasPerUnit = engine::canvasTransformOf(frame).xAxis.x;
    if (canvasPerUnit <= 0.0 || !picture.isVisibleInTree()) return;
    const engine::Vec2 lineTopLeft = toCanvas.apply({0.0, 0.0});
    const engine::Vec2 lineEnd = toCanvas.apply({width, height});
    const engine::Transform2D pictureToCanvas = engine::canvasTransformOf(picture);
    const engine::Rect drawn = picture.rect();
    const engine::Vec2 a = pictureToCanvas.apply(drawn.position), b = pictureToCanvas.apply(drawn.end());
    // A flipped picture can swap its corners, so they are sorted before the overlap test. That
    // test is strict: edges that only touch do not count.
    const double left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    const double top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
    const bool overlaps =
        lineTopLeft.x < right && lineEnd.x > left && lineTopLeft.y < bottom && lineEnd.y > top;
    if (!overlaps) return;
    // Leaves half the margin, 30, between picture and text: with the picture's right edge at 200
    // and the line starting at 150, the shift is 80.
    const double shift = right + kTextScreenMargin / 2.0 - lineTopLeft.x;
    if (lineEnd.x + shift > visibleCanvasSpan(frame).right - kTextScreenMargin) return;
    frame.setGlobalPosition(frame.globalPosition() + engine::Vec2{shift / canvasPerUnit, 0.0});
}

}  // namespace game

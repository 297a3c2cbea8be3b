#include "game/interaction/line_in_view.h"

#include <algorithm>

#include "engine/canvas/draw_list.h"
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
    const double bar = std::max(0.0, (view - kCanvasWidth) / 2.0);
    return {bar, view - bar};
}

}  // namespace

double shiftIntoView(const engine::Node2D& node, double left, double width) {
    const engine::Transform2D toCanvas = engine::canvasTransformOf(node);
    const double canvasPerUnit = toCanvas.xAxis.x;  // the camera's zoom and any scale above the node
    if (canvasPerUnit <= 0.0) return 0.0;
    const double from = toCanvas.apply({left, 0.0}).x;
    const Span shown = visibleCanvasSpan(node);
    const double kept = keepSpanInside(from, width * canvasPerUnit, shown.left + kTextScreenMargin,
                                       shown.right - kTextScreenMargin);
    return (kept - from) / canvasPerUnit;
}

void holdLineInView(engine::Node2D& frame, double labelX, double labelWidth) {
    const double shift = shiftIntoView(frame, labelX, labelWidth);
    if (shift != 0.0) frame.setGlobalPosition(frame.globalPosition() + engine::Vec2{shift, 0.0});
}

}  // namespace game

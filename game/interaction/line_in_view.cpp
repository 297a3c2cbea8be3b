#include "game/interaction/line_in_view.h"

#include "engine/canvas/draw_list.h"
#include "engine/canvas/view_transform.h"
#include "game/interaction/speech_line_rules.h"
#include "game/shell/root/tree_paths.h"
#include "game/shell/screen/screen_fit_node.h"

namespace game {

namespace {

// The window shows the fitted view, which the screen fitting publishes; without it, the canvas.
double visibleCanvasWidth(const engine::Node2D& frame) {
    const auto* fit = frame.getNodeAs<ScreenFitNode>(kScreenFitPath);
    return fit ? fit->viewSize().x : engine::kDesignCanvasSize.x;
}

}  // namespace

double shiftIntoView(const engine::Node2D& node, double left, double width) {
    const engine::Transform2D toCanvas = engine::canvasTransformOf(node);
    const double canvasPerUnit = toCanvas.xAxis.x;  // the camera's zoom and any scale above the node
    if (canvasPerUnit <= 0.0) return 0.0;
    const double from = toCanvas.apply({left, 0.0}).x;
    const double kept = keepSpanInside(from, width * canvasPerUnit, kTextScreenMargin,
                                       visibleCanvasWidth(node) - kTextScreenMargin);
    return (kept - from) / canvasPerUnit;
}

void holdLineInView(engine::Node2D& frame, double labelX, double labelWidth) {
    const double shift = shiftIntoView(frame, labelX, labelWidth);
    if (shift != 0.0) frame.setGlobalPosition(frame.globalPosition() + engine::Vec2{shift, 0.0});
}

}  // namespace game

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

void holdLineInView(engine::Node2D& frame, double labelX, double labelWidth) {
    constexpr double kScreenMargin = 60.0;
    const engine::Transform2D toCanvas = engine::canvasTransformOf(frame);
    const double canvasPerUnit = toCanvas.xAxis.x;  // the camera's zoom and any scale above the frame
    if (canvasPerUnit <= 0.0) return;
    const double left = toCanvas.apply({labelX, 0.0}).x;
    const double width = labelWidth * canvasPerUnit;
    const double kept = keepSpanInside(left, width, kScreenMargin, visibleCanvasWidth(frame) - kScreenMargin);
    if (kept != left)
        frame.setGlobalPosition(frame.globalPosition() + engine::Vec2{(kept - left) / canvasPerUnit, 0.0});
}

}  // namespace game

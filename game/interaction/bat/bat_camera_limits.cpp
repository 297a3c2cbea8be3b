#include "game/interaction/bat/bat_camera_limits.h"

namespace game {

BatCameraLimits batCameraLimits(bool cropped, double offsetX) {
    const double o = offsetX;
    if (cropped) return {static_cast<int>(o), static_cast<int>(kCanvasWidth + o)};
    // A window wider than the canvas (o below 0) shows more than the canvas: the view starts left of
    // it by twice the bar, as the hero's camera does; a left limit of o alone would shift the room
    // by one bar while the bat has the view, because a view wider than its limits keeps to the left.
    if (o < 0.0) return {static_cast<int>(2.0 * o), static_cast<int>(kCanvasWidth)};
    return {static_cast<int>(-o), static_cast<int>(kCanvasWidth - o)};
}

}  // namespace game

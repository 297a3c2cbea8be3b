#pragma once
// Where the companion bat's camera may look: the horizontal limits for the current screen fit.

#include "game/shell/screen/screen_fit.h"

namespace game {

struct BatCameraLimits {
    int left = 0;
    int right = 0;
};

// The limits for a fit with horizontal offset `offsetX` (x of `offsetXY`). On a cropped screen the
// view may range over the canvas shifted by the offset; on a wide one it keeps the canvas in view the
// way the hero's own camera does, so that handing the view between the two never makes it jump.
BatCameraLimits batCameraLimits(bool cropped, double offsetX);
inline BatCameraLimits batCameraLimits(const ScreenFitState& fit) {
    return batCameraLimits(fit.cropped, fit.offsetX);
}

}  // namespace game

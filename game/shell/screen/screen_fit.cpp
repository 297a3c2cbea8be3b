/*
 * Chooses between two fit rules by the window's shape and writes the result into a state the
 * caller owns.
 */
#include "game/shell/screen/screen_fit.h"

namespace game {

void applyScreenFit(ScreenFitState& s, double width, double height) {
    if (width <= 0.0 || height <= 0.0) return;  // a minimised window keeps the last fit
    const double ratio = width / height;
    if (ratio >= kWideRatioThreshold) {
        s.cropped = false;
        // 1920 x 1080 gives 3363.56 wide, offsetX 366.22 and a left margin of -366.22.
        s.viewSize = {width * kCanvasHeight / height, kCanvasHeight};
        s.offsetX = (kCanvasWidth - s.viewSize.x) / 2.0;
        s.offsetY = 0.0;
        if (s.offsetX < 0.0) {
            s.rootLeftMargin = s.offsetX;
            s.buttonLayerOffset = {-s.offsetX, 0.0};
        } else {
            s.rootLeftMargin = -s.offsetX;
        }
        s.wideBarsShown = true;
    } else {
        s.cropped = true;
        // 1024 x 768 gives 2522.625 high, so offsetY and the top margin are 315.3125.
        s.viewSize = {kNarrowViewWidth, height * kNarrowViewWidth / width};
        s.offsetX = 0.0;
        s.offsetY = (s.viewSize.y - kCanvasHeight) / 2.0;
        s.rootTopMargin = s.offsetY;
        s.rootLeftMargin = 0.0;
        s.buttonLayerOffset = {0.0, s.offsetY};
        s.narrowBarsShown = true;
    }
}

}  // namespace game

#pragma once
// How the 4096 x 1892 design canvas is fitted into a window: wide windows show the full height
// with bars at the sides, narrower ones a 3363.5-wide slice over the whole width with bars above
// and below. The numbers here are what `controlViewport` publishes and applies.

#include "engine/core/math.h"

namespace game {

inline constexpr double kCanvasWidth = 4096.0;
inline constexpr double kCanvasHeight = 1892.0;
inline constexpr double kNarrowViewWidth = 3363.5;
inline constexpr double kWideRatioThreshold = 1.777777;

// Everything a fit sets. A rule leaves untouched what it does not name, so the state carries over
// from the last fit when a new measurement switches rules.
struct ScreenFitState {
    bool cropped = false;
    double offsetX = 0.0;
    double offsetY = 0.0;
    engine::Vec2 viewSize{kCanvasWidth, kCanvasHeight};
    double rootLeftMargin = 0.0;
    double rootTopMargin = 0.0;
    engine::Vec2 buttonLayerOffset;
    bool wideBarsShown = false;    // BlackBarsViewPort1
    bool narrowBarsShown = false;  // BlackBarsViewPort2

    engine::Vec2 offsetXY() const { return {offsetX, offsetY}; }
    bool operator==(const ScreenFitState&) const = default;
};

// Applies the fit rule for a window of width x height pixels to `state`.
void applyScreenFit(ScreenFitState& state, double width, double height);

}  // namespace game

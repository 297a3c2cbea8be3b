/*
 * Works out how long to wait between steps and how much time a step may cover.
 */
#include "engine/canvas/frame_pacing.h"

#include <algorithm>
#include <cmath>

namespace engine {

double FramePacing::waitBeforeStep(double untilChange, double sinceStep) const {
    if (!(untilChange < kUntilInput)) return kUntilInput;
    return std::max({0.0, frameSeconds - sinceStep, untilChange - sinceStep});
}

double FramePacing::stepFor(double elapsed, double planned) const {
    // A planned wait of 2 s allows 2.1 s by default.
    const double allowed =
        std::isfinite(planned) ? std::max(longestStep, planned + longestStep) : longestStep;
    return std::clamp(elapsed, 0.0, allowed);
}

}  // namespace engine

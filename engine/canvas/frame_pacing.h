#pragma once
// When a window steps its tree: at the display's frame rate while something changes at every step,
// at the next known change while only slow things move (a sprite's next frame, a timer, a held key
// of an animation), and not at all while nothing moves until input arrives. The game's clock still
// runs the whole time: a step after a planned wait covers all of it.

#include <limits>

namespace engine {

struct FramePacing {
    static constexpr double kUntilInput = std::numeric_limits<double>::infinity();

    double frameSeconds = 1.0 / 60.0;
    double longestStep = 0.1;  // a stall (a dragged window) does not make time jump

    // Seconds to wait before the next step, `sinceStep` seconds after the last one, when the tree
    // changes by itself `untilChange` seconds after that step (kUntilInput: never).
    double waitBeforeStep(double untilChange, double sinceStep) const;
    // The time step for a step `elapsed` seconds after the last one, whose wait was planned to end
    // `planned` seconds after it: a planned wait is stepped whole, a stall beyond it is not.
    double stepFor(double elapsed, double planned) const;
};

}  // namespace engine

#pragma once

#include "engine/core/math.h"

#include <vector>

namespace engine::nav {

// A walk from start to goal as the corners to pass; points[0] is the start (moved onto the
// floor if it was off it). Empty only when there is no floor at all.
// reachedGoal: the path ends at the goal, or at the floor point nearest to a goal off the floor.
// When that point lies on a floor island the start cannot reach, the path ends at the nearest
// point of the start's own island instead and reachedGoal is false.
struct NavPath {
    std::vector<Vec2> points;
    bool reachedGoal = false;
};

}  // namespace engine::nav

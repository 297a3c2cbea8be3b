#pragma once
// Plain 2D geometry on closed outlines (a list of corners, the last joined back to the first).

#include "engine/core/math.h"

#include <optional>
#include <vector>

namespace engine::nav {

using Outline = std::vector<Vec2>;

// Twice the area of triangle a, b, c with its sign: positive when c lies to the left of a->b
// in x-right/y-up terms (which is to the right on a y-down canvas).
inline double orientation(Vec2 a, Vec2 b, Vec2 c) {
    return (b - a).cross(c - a);
}

// Shoelace area; its sign tells the winding as orientation() does.
double signedArea(const Outline& outline);

Vec2 closestPointOnSegment(Vec2 p, Vec2 a, Vec2 b);

// Where segments a-b and c-d meet, if they meet at all (touching counts); for overlapping
// collinear segments one shared point.
std::optional<Vec2> segmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d);

enum class PointLocation { Inside, Outside, OnEdge };
PointLocation locatePoint(const Outline& outline, Vec2 p);

// True when p lies inside triangle a, b, c (counter-clockwise) or on its edges.
bool triangleContains(Vec2 a, Vec2 b, Vec2 c, Vec2 p);

// The smallest rectangle around every corner; empty for no corners.
Rect boundsOf(const std::vector<Outline>& outlines);

}  // namespace engine::nav

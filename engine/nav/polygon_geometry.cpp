/*
 * Answers side, distance and containment questions about corners without a tolerance: a point is
 * on an edge only when orientation() is exactly zero. segmentsMeet and locatePoint share one
 * scheme, in which orientation() places a point against the endless line and withinSegment then
 * limits that line to the segment.
 */
#include "engine/nav/polygon_geometry.h"

#include <algorithm>
#include <limits>

namespace engine::nav {

double signedArea(const Outline& outline) {
    double twice = 0.0;
    for (std::size_t i = 0, n = outline.size(); i < n; ++i) {
        twice += outline[i].cross(outline[(i + 1) % n]);
    }
    return twice * 0.5;
}

Vec2 closestPointOnSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const double len2 = ab.lengthSquared();
    if (len2 == 0.0) return a;
    const double t = std::clamp((p - a).dot(ab) / len2, 0.0, 1.0);
    // The ends are returned as they are, so rounding in a + ab * t cannot move them off the
    // corner.
    if (t <= 0.0) return a;
    if (t >= 1.0) return b;
    return a + ab * t;
}

namespace {

int sign(double v) {
    return (v > 0.0) - (v < 0.0);
}

// p is known to be collinear with a-b; is it within the segment's box?
bool withinSegment(Vec2 a, Vec2 b, Vec2 p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

}  // namespace

std::optional<Vec2> segmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const double d1 = orientation(c, d, a);
    const double d2 = orientation(c, d, b);
    const double d3 = orientation(a, b, c);
    const double d4 = orientation(a, b, d);
    // A proper crossing needs the ends of each segment strictly on opposite sides of the other.
    // With a=(0,0), b=(4,0), c=(1,-1), d=(1,3), d1 is 4 and d2 is -12, so t = 4/16 and the answer
    // is (1,0).
    if (sign(d1) * sign(d2) < 0 && sign(d3) * sign(d4) < 0) {
        const double t = d1 / (d1 - d2);
        return a + (b - a) * t;
    }
    if (d1 == 0.0 && withinSegment(c, d, a)) return a;
    if (d2 == 0.0 && withinSegment(c, d, b)) return b;
    if (d3 == 0.0 && withinSegment(a, b, c)) return c;
    if (d4 == 0.0 && withinSegment(a, b, d)) return d;
    return std::nullopt;
}

PointLocation locatePoint(const Outline& outline, Vec2 p) {
    bool inside = false;
    for (std::size_t i = 0, n = outline.size(), j = n - 1; i < n; j = i++) {
        const Vec2 a = outline[j];
        const Vec2 b = outline[i];
        if (orientation(a, b, p) == 0.0 && withinSegment(a, b, p)) return PointLocation::OnEdge;
        // Only edges with exactly one end at a greater y than p count. A corner level with p is
        // thus not counted once too often, and horizontal edges drop out before the division by
        // b.y - a.y.
        if ((a.y > p.y) != (b.y > p.y)) {
            const double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x) inside = !inside;
        }
    }
    return inside ? PointLocation::Inside : PointLocation::Outside;
}

bool triangleContains(Vec2 a, Vec2 b, Vec2 c, Vec2 p) {
    return orientation(a, b, p) >= 0.0 && orientation(b, c, p) >= 0.0 && orientation(c, a, p) >= 0.0;
}

Rect boundsOf(const std::vector<Outline>& outlines) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    Vec2 low{inf, inf};
    Vec2 high{-inf, -inf};
    for (const Outline& outline : outlines) {
        for (const Vec2 p : outline) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
    }
    // No corner was seen, so low is still infinite.
    if (low.x > high.x) return {};
    return {low, high - low};
}

}  // namespace engine::nav

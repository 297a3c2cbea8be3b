#pragma once
// Shared helpers for the navigation tests: building polygons, checking that a path stays on the
// floor, and an independent shortest-path oracle (visibility graph over the outline corners).

#include "engine/nav/nav_path.h"
#include "engine/nav/nav_polygon.h"
#include "engine/nav/polygon_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <queue>
#include <string>
#include <vector>

namespace nav_test {

using engine::Vec2;
using engine::nav::NavPolygon;
using engine::nav::Outline;

inline NavPolygon polygonOf(std::vector<Outline> outlines) {
    auto result = engine::nav::makeNavPolygon(std::move(outlines));
    EXPECT_TRUE(result.ok()) << result.error;
    return result.ok() ? *result.polygon : NavPolygon{};
}

inline double pathLength(const std::vector<Vec2>& points) {
    double length = 0.0;
    for (std::size_t i = 1; i < points.size(); ++i) length += points[i - 1].distanceTo(points[i]);
    return length;
}

// Distance from p to the floor (0 on it).
inline double distanceOffFloor(const NavPolygon& polygon, Vec2 p) {
    return polygon.nearestPoint(p).distanceTo(p);
}

// Samples every segment at half-unit steps; returns the worst distance off the floor.
inline double worstDistanceOffFloor(const NavPolygon& polygon, const std::vector<Vec2>& points) {
    double worst = 0.0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 a = points[i - 1], b = points[i];
        const int steps = std::max(1, static_cast<int>(a.distanceTo(b) * 2.0));
        for (int s = 0; s <= steps; ++s) {
            worst = std::max(worst, distanceOffFloor(polygon, engine::lerp(a, b, static_cast<double>(s) / steps)));
        }
    }
    return worst;
}

// True when segment a-b runs on the floor: it crosses no edge properly and its midpoint and
// sample points are on the floor.
inline bool segmentOnFloor(const NavPolygon& polygon, Vec2 a, Vec2 b) {
    using engine::nav::orientation;
    for (const Outline& outline : polygon.outlines()) {
        for (std::size_t i = 0, n = outline.size(); i < n; ++i) {
            const Vec2 c = outline[i], d = outline[(i + 1) % n];
            const double d1 = orientation(c, d, a), d2 = orientation(c, d, b);
            const double d3 = orientation(a, b, c), d4 = orientation(a, b, d);
            if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return false;
        }
    }
    for (int s = 1; s < 16; ++s) {
        if (distanceOffFloor(polygon, engine::lerp(a, b, s / 16.0)) > 1e-6) return false;
    }
    return true;
}

// The true shortest floor path length between two floor points (infinity if unconnected).
inline double shortestPathLength(const NavPolygon& polygon, Vec2 start, Vec2 goal) {
    std::vector<Vec2> nodes{start, goal};
    for (const Outline& outline : polygon.outlines()) nodes.insert(nodes.end(), outline.begin(), outline.end());
    const std::size_t n = nodes.size();
    std::vector<double> best(n, std::numeric_limits<double>::infinity());
    using Entry = std::pair<double, std::size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    best[0] = 0.0;
    open.push({0.0, 0});
    while (!open.empty()) {
        const auto [cost, at] = open.top();
        open.pop();
        if (cost > best[at]) continue;
        if (at == 1) return cost;
        for (std::size_t next = 0; next < n; ++next) {
            if (next == at) continue;
            const double step = nodes[at].distanceTo(nodes[next]);
            if (cost + step >= best[next] || !segmentOnFloor(polygon, nodes[at], nodes[next])) continue;
            best[next] = cost + step;
            open.push({best[next], next});
        }
    }
    return std::numeric_limits<double>::infinity();
}

inline std::string describe(const std::vector<Vec2>& points) {
    std::string text;
    for (const Vec2 p : points) text += "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") ";
    return text;
}

}  // namespace nav_test

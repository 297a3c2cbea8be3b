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
            worst = std::max(worst,
                             distanceOffFloor(polygon, engine::lerp(a, b, static_cast<double>(s) / steps)));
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
            if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
                return false;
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
    for (const Outline& outline : polygon.outlines())
        nodes.insert(nodes.end(), outline.begin(), outline.end());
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

#include <random>

namespace nav_test {

// A star-shaped outline around centre: corners at sorted random angles and radii.
inline Outline randomStar(std::mt19937& random, Vec2 centre, double minRadius, double maxRadius,
                          int corners) {
    std::uniform_real_distribution<double> radius(minRadius, maxRadius);
    std::uniform_real_distribution<double> jitter(0.1, 0.9);
    Outline outline;
    const double step = 2.0 * 3.14159265358979323846 / corners;
    for (int i = 0; i < corners; ++i) {
        const double angle = (i + jitter(random)) * step;
        const double r = radius(random);
        outline.push_back(
            {std::round(centre.x + r * std::cos(angle)), std::round(centre.y + r * std::sin(angle))});
    }
    return outline;
}

// A wide room of `corners` corners with up to `holes` pillars that keep clear of the walls
// and of each other. Valid by construction, checked by makeNavPolygon.
inline NavPolygon randomRoom(std::mt19937& random, int corners, int holes) {
    for (;;) {
        std::vector<Outline> outlines{randomStar(random, {3000, 1000}, 500, 950, corners)};
        std::uniform_real_distribution<double> x(2200, 3800), y(500, 1500);
        for (int h = 0; h < holes; ++h) {
            outlines.push_back(
                randomStar(random, {std::round(x(random)), std::round(y(random))}, 40, 160, 5));
        }
        // Stretch to room proportions (corners stay whole units).
        for (Outline& outline : outlines) {
            for (Vec2& p : outline) p.x = std::round(3000 + (p.x - 3000) * 2.5);
        }
        auto result = engine::nav::makeNavPolygon(outlines);
        if (result.ok() && result.polygon->islands().size() == 1 &&
            result.polygon->islands()[0].holes.size() == static_cast<std::size_t>(holes)) {
            return *result.polygon;
        }
    }
}

inline Vec2 randomFloorPoint(std::mt19937& random, const NavPolygon& polygon) {
    const engine::Rect box = polygon.bounds();
    std::uniform_real_distribution<double> x(box.position.x, box.end().x), y(box.position.y, box.end().y);
    for (;;) {
        const Vec2 p{x(random), y(random)};
        if (polygon.contains(p)) return p;
    }
}

}  // namespace nav_test

// Path finding on a room-sized walkable area: a wide floor band of 60 corners with 3 pillars.

#include "engine/nav/navigation_map.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using engine::Vec2;
using engine::nav::NavigationMap;
using engine::nav::NavPolygon;
using engine::nav::Outline;

// Six corners 60 degrees apart, turned by 0.2 radians so no side is axis-aligned, and rounded to
// whole units. Around (1500, 1350) with radius 120 the first corner is (1618, 1374).
Outline pillar(Vec2 centre, double radius) {
    Outline outline;
    for (int k = 0; k < 6; ++k) {
        const double angle = k * 3.14159265358979323846 / 3.0 + 0.2;
        outline.push_back({std::round(centre.x + radius * std::cos(angle)),
                           std::round(centre.y + radius * std::sin(angle))});
    }
    return outline;
}

NavPolygon benchRoom() {
    Outline outer;
    for (int i = 0; i < 30; ++i)
        outer.push_back({std::round(i * 6000.0 / 29), std::round(900 + 60 * std::sin(i * 1.3))});
    // The lower edge runs back from right to left, so the 60 points form one loop that does not
    // cross itself.
    for (int i = 29; i >= 0; --i)
        outer.push_back({std::round(i * 6000.0 / 29), std::round(1800 + 50 * std::cos(i * 0.9))});
    auto result = engine::nav::makeNavPolygon(
        {outer, pillar({1500, 1350}, 120), pillar({3000, 1300}, 150), pillar({4500, 1400}, 120)});
    // An invalid outline gives an empty polygon, which both benchmarks test for before timing.
    return result.ok() ? *result.polygon : NavPolygon{};
}

std::vector<std::pair<Vec2, Vec2>> walkRequests(const NavPolygon& polygon) {
    // The fixed seed repeats the same requests on every run of the same build, keeping timings
    // comparable.
    std::mt19937 random(5);
    std::uniform_real_distribution<double> x(0, 6000), y(850, 1850);
    const auto floorPoint = [&] {
        // Draws until a point lands on the floor and outside the pillars; with an empty polygon
        // this would not end.
        for (;;) {
            const Vec2 p{x(random), y(random)};
            if (polygon.contains(p)) return p;
        }
    };
    std::vector<std::pair<Vec2, Vec2>> requests;
    for (int i = 0; i < 64; ++i) requests.push_back({floorPoint(), floorPoint()});
    return requests;
}

void BM_NavPathQuery(benchmark::State& state) {
    const NavPolygon room = benchRoom();
    NavigationMap map;
    if (room.empty() || !map.setPolygon(room).ok()) {
        state.SkipWithError("the bench room does not build");
        return;
    }
    const auto requests = walkRequests(room);
    std::size_t next = 0;
    for (auto _ : state) {
        // Cycles through the 64 requests, so the result averages over short and long walks.
        const auto& [start, goal] = requests[next++ % requests.size()];
        benchmark::DoNotOptimize(map.findPath(start, goal));
    }
}
BENCHMARK(BM_NavPathQuery)->Unit(benchmark::kMicrosecond);

void BM_NavMeshBuild(benchmark::State& state) {
    const NavPolygon room = benchRoom();
    if (room.empty()) {
        state.SkipWithError("the bench room is not valid");
        return;
    }
    for (auto _ : state) {
        // A fresh map each time, so no iteration starts from an already built one.
        NavigationMap map;
        benchmark::DoNotOptimize(map.setPolygon(room));
    }
}
BENCHMARK(BM_NavMeshBuild)->Unit(benchmark::kMicrosecond);

}  // namespace

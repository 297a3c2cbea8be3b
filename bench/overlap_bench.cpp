// Cost of one overlap phase with 15, 50 and 200 areas, every one watching and seen: hotspot-sized
// rectangles spread over a room, one of them dragged across it at each step and a tenth of them
// bobbing, as items dragged over hotspots and moving figures do.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/canvas/area.h"
#include "engine/canvas/collision_shape.h"
#include "engine/core/scene_tree.h"

namespace {

using namespace engine;

class OverlapListener : public Node {
    ENGINE_CLASS(OverlapListener)
  public:
    explicit OverlapListener(std::string name = "OverlapListener") : Node(std::move(name)) {}
    void heard(const std::string&) { ++events; }
    long events = 0;
};

const ClassInfo& OverlapListener::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<OverlapListener, Node>(
        "OverlapListener", [](ClassInfo& c) { c.bind("heard", &OverlapListener::heard); });
    return info;
}

void BM_OverlapPhase(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    SceneTree tree;
    auto& listener = tree.root().addChild<OverlapListener>("Listener");
    auto& room = tree.root().addChild<Node2D>("Room");
    std::vector<Area*> areas;
    for (int i = 0; i < count; ++i) {
        auto& hotspot = room.addChild<Node2D>("Hotspot" + std::to_string(i));
        // Spread over a 4096 × 1892 room on a scrambled grid.
        hotspot.setPosition({std::fmod(i * 733.0, 4096.0), std::fmod(i * 397.0, 1892.0)});
        auto& area = hotspot.addChild<Area>("area2");
        auto& shape = area.addChild<CollisionShape>("shape");
        shape.setSize({180, 220});
        area.connect("area_entered", listener, "heard");
        area.connect("area_exited", listener, "heard");
        areas.push_back(&area);
    }
    double t = 0.0;
    for (auto _ : state) {
        t += 1.0 / 60.0;
        areas[0]->setPosition({2048.0 + 2000.0 * std::sin(t * 0.7), 946.0 + 900.0 * std::cos(t * 1.3)});
        for (std::size_t i = 1; i < areas.size(); i += 10)
            areas[i]->setPosition({0.0, 30.0 * std::sin(t + i)});
        Area::updateOverlaps(tree.root());
    }
    state.counters["events"] =
        benchmark::Counter(static_cast<double>(listener.events), benchmark::Counter::kAvgIterations);
    double overlapping = 0;
    for (const Area* a : areas) overlapping += static_cast<double>(a->overlappingAreas().size());
    state.counters["pairs"] = overlapping / 2;
    state.SetComplexityN(count);
}
BENCHMARK(BM_OverlapPhase)->Arg(15)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace

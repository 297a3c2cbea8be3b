// Frame cost of the tree: 2,000 nodes, 100 of them animated by looping animations with
// property and method tracks, advanced at 60 frames a second.

#include <benchmark/benchmark.h>

#include "engine/canvas/node2d.h"
#include "engine/core/animation.h"
#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"

namespace {

using namespace engine;

// The position track ends on the value it starts with, so the loop closes without a jump, while
// the rotation climbs from 0 to 1 and snaps back. The method track has one call in each one-second
// loop, so about one in 60 of the benchmark's steps makes it.
Animation bobbing() {
    Animation a;
    a.name = "bob";
    a.length = 1.0;
    a.loop = true;
    AnimationTrack pos;
    pos.property = "position";
    pos.interpolated = true;
    pos.keys = {{0.0, Vec2{0, 0}}, {0.5, Vec2{0, 20}}, {1.0, Vec2{0, 0}}};
    AnimationTrack rot;
    rot.property = "rotation";
    rot.interpolated = true;
    rot.keys = {{0.0, 0.0}, {1.0, 1.0}};
    AnimationTrack call;
    call.kind = AnimationTrack::Kind::Method;
    call.calls = {{0.5, "show", {}}};
    a.tracks = {pos, rot, call};
    return a;
}

// Each of the 100 passes adds 21 nodes: a group, an actor, a player, 17 parts and a timer, so the
// counter reports 2100, the root not counted. Building comes before the timed loop and is not
// measured.
void BM_AdvanceTreeWithAnimations(benchmark::State& state) {
    SceneTree tree;
    int nodes = 0;
    for (int room = 0; room < 100; ++room) {
        auto& group = tree.root().addChild<Node2D>("group" + std::to_string(room));
        ++nodes;
        auto& actor = group.addChild<Node2D>("actor");
        auto& player = group.addChild<AnimationPlayer>("anim");
        // The path starts at the player: up to the group, then down to the sibling actor that
        // carries the parts.
        player.setRootPath("../actor");
        player.addAnimation(bobbing());
        nodes += 2;
        for (int i = 0; i < 17; ++i) {
            actor.addChild<Node2D>("part" + std::to_string(i));
            ++nodes;
        }
        group.addChild<Timer>("timer").setWaitTime(5.0);
        ++nodes;
        player.play("bob");
    }
    state.counters["nodes"] = nodes;
    for (auto _ : state) {
        tree.advance(1.0 / 60.0);
        benchmark::DoNotOptimize(tree.frame());
    }
}
BENCHMARK(BM_AdvanceTreeWithAnimations)->Unit(benchmark::kMicrosecond);

}  // namespace

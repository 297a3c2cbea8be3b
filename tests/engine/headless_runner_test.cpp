/*
 * Drives a real scene tree through the headless runner and checks how it turns seconds into fixed
 * steps and a tap into pointer events. PointerLog nodes write down what reaches them, so delivery
 * order and consumption can be read from their lists.
 */
#include "backends/headless/headless_runner.h"

#include <gtest/gtest.h>

#include "engine/core/timer.h"

using namespace engine;
using headless::HeadlessRunner;

namespace {

struct PointerLog : Node {
    using Node::Node;
    std::vector<std::string> seen;
    bool consume = false;
    // Asks for unhandled input once the node is in the tree.
    void ready() override { setProcessUnhandledInput(true); }
    void unhandledInput(InputEvent& e) override {
        seen.push_back(std::string(e.isPress()     ? "press"
                                   : e.isRelease() ? "release"
                                                   : "motion") +
                       "@" + std::to_string(static_cast<int>(e.position.x)));
        if (consume) e.accept();
    }
};

}  // namespace

TEST(HeadlessRunner, FixedStepsCarryTheRemainder) {
    SceneTree tree;
    HeadlessRunner runner(tree, 0.25);
    // With steps of 0.25, 0.6 s gives two steps and leaves 0.1; the next 0.4 makes that 0.5, which
    // is two more.
    runner.run(0.6);
    EXPECT_EQ(tree.frame(), 2u);
    runner.run(0.4);
    EXPECT_EQ(tree.frame(), 4u);
    EXPECT_DOUBLE_EQ(tree.time(), 1.0);
}

TEST(HeadlessRunner, TapsReachReceiversTopmostFirstUntilOneTakesThem) {
    SceneTree tree;
    auto& below = static_cast<PointerLog&>(tree.root().addChild(std::make_unique<PointerLog>("below")));
    auto& above = static_cast<PointerLog&>(tree.root().addChild(std::make_unique<PointerLog>("above")));
    HeadlessRunner runner(tree);
    runner.tap({100, 200});
    EXPECT_EQ(above.seen, (std::vector<std::string>{"motion@100", "press@100", "release@100"}));
    EXPECT_EQ(below.seen, above.seen) << "an event nobody takes goes on down";
    above.consume = true;
    runner.tap({5, 5});
    // Still the three events of the first tap: the upper node, added later, took the second tap's
    // motion, press and release.
    EXPECT_EQ(below.seen.size(), 3u);
}

TEST(HeadlessRunner, HoldKeepsTheClockRunningAndRunUntilStops) {
    SceneTree tree;
    auto& log = static_cast<PointerLog&>(tree.root().addChild(std::make_unique<PointerLog>("log")));
    auto& timer = tree.root().addChild<Timer>("t");
    timer.setOneShot(true);
    HeadlessRunner runner(tree);
    runner.hold({1, 1}, 0.5);
    // The whole hold costs one step more than the time asked for.
    EXPECT_NEAR(tree.time(), 0.5 + runner.step(), 1e-9);
    EXPECT_EQ(log.seen.back(), "release@1");
    timer.start(1.0);
    EXPECT_TRUE(runner.runUntil([&] { return timer.isStopped(); }, 2.0));
    EXPECT_FALSE(runner.runUntil([] { return false; }, 0.1));
}

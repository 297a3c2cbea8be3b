// The background loading queue against loaders that take their time on the worker.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/resources/resource_queue.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Counts what the loaders of one test did; shared with the worker.
struct LoadLog {
    // The counters are atomic because loaders change them on more than one thread. Loaders count
    // even in their destructor, so a test declares its log before the queue, which then goes
    // first.
    std::atomic<int> made{0};
    std::atomic<int> destroyed{0};
};

// Loads "<path>" in `steps` steps of `pause` each; a path starting with "bad" fails at its last step.
class SlowLoader final : public StepLoader {
  public:
    SlowLoader(std::string path, int steps, std::chrono::microseconds pause, LoadLog& log)
        : path_(std::move(path)), steps_(steps), pause_(pause), log_(log) {
        ++log_.made;
    }
    ~SlowLoader() override { ++log_.destroyed; }
    // With 2 steps the first call gives More and the second the outcome, so a failing path costs
    // as much time as a good one.
    Step advance() override {
        std::this_thread::sleep_for(pause_);
        if (++done_ < steps_) return Step::More;
        return path_.starts_with("bad") ? Step::Failed : Step::Done;
    }
    int stagesDone() const override { return done_; }
    int stageCount() const override { return steps_; }
    // The resource is the path itself, which lets a test tell whose load it was given.
    std::any take() override { return path_; }

  private:
    std::string path_;
    int steps_;
    std::chrono::microseconds pause_;
    LoadLog& log_;
    int done_ = 0;
};

ResourceQueue::LoaderFactory slowLoaders(LoadLog& log, int steps, std::chrono::microseconds pause) {
    // The log is captured by reference and has to outlive the queue. A null loader means that
    // nothing can load the path.
    return [&log, steps, pause](const std::string& path) -> std::unique_ptr<StepLoader> {
        if (path.starts_with("none")) return nullptr;
        return std::make_unique<SlowLoader>(path, steps, pause, log);
    };
}

std::string loaded(const std::any& resource) {
    // A missing resource becomes plain text, so a failed comparison prints it instead of any_cast
    // throwing.
    return resource.has_value() ? std::any_cast<std::string>(resource) : std::string("(none)");
}

TEST(ResourceQueue, QueueingTwiceLoadsOnceAndProgressFollowsTheLoad) {
    LoadLog log;
    // This second function is asked for resources that are already at hand; nullopt sends the path
    // to a loader.
    ResourceQueue queue(slowLoaders(log, 4, 1ms), [](const std::string& path) -> std::optional<std::any> {
        if (path == "cached") return std::any(std::string("cached"));
        return std::nullopt;
    });
    EXPECT_EQ(queue.progress("never"), -1.0);
    EXPECT_FALSE(queue.isReady("never"));
    queue.queueResource("cached");
    EXPECT_EQ(queue.progress("cached"), 1.0);  // at once, no load
    EXPECT_TRUE(queue.isReady("cached"));
    queue.queueResource("room");
    queue.queueResource("room");
    // The worker may have got any distance by now, so only the range can be checked.
    const double early = queue.progress("room");
    EXPECT_GE(early, 0.0);
    EXPECT_LE(early, 1.0);
    EXPECT_EQ(loaded(queue.getResource("room")), "room");
    // "cached" needed no loader, and the second queueing of "room" joined the first.
    EXPECT_EQ(log.made.load(), 1);
    EXPECT_EQ(queue.progress("room"), -1.0);  // fetched: forgotten
    EXPECT_EQ(loaded(queue.getResource("cached")), "cached");
    EXPECT_EQ(queue.takeFinishedCount(), 1);
}

TEST(ResourceQueue, FetchingALoadAtTheTailMovesItToTheHead) {
    LoadLog log;
    ResourceQueue queue(slowLoaders(log, 5, 2ms));
    for (const char* path : {"a", "b", "c", "d", "e"}) queue.queueResource(path);
    // A load takes about 10 ms, five steps of 2 ms. In queue order "e" would come after four
    // others; fetching it lets it pass those that have not begun.
    EXPECT_EQ(loaded(queue.getResource("e")), "e");
    // The others behind the first wait their turn: the one queued before "e" has not begun.
    EXPECT_EQ(queue.progress("d"), 0.0);
    EXPECT_EQ(loaded(queue.getResource("d")), "d");
}

TEST(ResourceQueue, AFailedLoadIsReadyWithNoResource) {
    LoadLog log;
    ResourceQueue queue(slowLoaders(log, 2, 100us));
    queue.queueResource("bad-room");
    queue.queueResource("none-such");  // nothing can load it
    EXPECT_FALSE(queue.getResource("bad-room").has_value());
    EXPECT_TRUE(queue.isReady("none-such"));
    EXPECT_FALSE(queue.getResource("none-such").has_value());
    EXPECT_FALSE(queue.getResource("bad-unqueued").has_value());  // loaded here, failing here
    EXPECT_EQ(loaded(queue.getResource("unqueued")), "unqueued");
    // The two queued paths count as finished although both failed; the two that were fetched
    // without being queued do not count.
    EXPECT_EQ(queue.takeFinishedCount(), 2);
}

TEST(ResourceQueue, ACancelledLoadIsForgottenAndQueueingAgainLoadsAfresh) {
    LoadLog log;
    ResourceQueue queue(slowLoaders(log, 20, 500us));
    queue.queueResource("hall");
    // The load needs at least 10 ms, 20 steps of 500 us, so it cannot have finished after this
    // pause unless the thread sleeps far too long.
    std::this_thread::sleep_for(2ms);  // its load is under way
    queue.cancelResource("hall");
    EXPECT_EQ(queue.progress("hall"), -1.0);
    EXPECT_FALSE(queue.isReady("hall"));
    queue.queueResource("hall");
    EXPECT_EQ(queue.progress("hall"), 0.0);  // a new entry, not the cancelled one's
    EXPECT_EQ(loaded(queue.getResource("hall")), "hall");
    // One loader for the cancelled load and one for the new; the first was not taken up again.
    EXPECT_EQ(log.made.load(), 2);
}

TEST(ResourceQueue, AStormOfQueueCancelAndGetAlwaysGetsEachPathsOwnResource) {
    LoadLog log;
    ResourceQueue queue(slowLoaders(log, 3, 50us));
    // The fixed seed repeats the same operations on each run, while their timing against the
    // worker still varies.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(0, 11), action(0, 5);
    for (int i = 0; i < 3000; ++i) {
        // Only twelve numbers for each prefix, so operations keep meeting paths that are queued,
        // loading or cancelled.
        const std::string path = (i % 7 == 0 ? "bad" : "room") + std::to_string(pick(random));
        switch (action(random)) {
            case 0:
            case 1:
                queue.queueResource(path, i % 2 == 0);
                break;
            case 2:
                queue.cancelResource(path);
                break;
            case 3: {
                // The path may be in whatever state the earlier actions left it, even never
                // queued; the answer must be the same.
                const std::any got = queue.getResource(path);
                if (path.starts_with("bad"))
                    EXPECT_FALSE(got.has_value()) << path;
                else
                    EXPECT_EQ(loaded(got), path);
                break;
            }
            case 4:
                (void)queue.isReady(path);
                break;
            default: {
                const double p = queue.progress(path);
                EXPECT_TRUE(p == -1.0 || (p >= 0.0 && p <= 1.0)) << p;
            }
        }
    }
}

TEST(ResourceQueue, EndingWithFiftyLoadsPendingStopsAfterTheCurrentStep) {
    LoadLog log;
    const auto began = std::chrono::steady_clock::now();
    {
        // The inner block ends the queue's life before the clock is read, so the time includes its
        // destructor.
        ResourceQueue queue(slowLoaders(log, 10, 1ms));  // 10 ms a load, half a second for all
        for (int i = 0; i < 50; ++i) queue.queueResource("room" + std::to_string(i));
        std::this_thread::sleep_for(3ms);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - began, 200ms);
    // All loaders exist although 3 ms is less than one load takes, so they are made without
    // waiting for their turn.
    EXPECT_EQ(log.made.load(), 50);
    EXPECT_EQ(log.destroyed.load(), 50);  // nothing left behind on the worker
}

}  // namespace

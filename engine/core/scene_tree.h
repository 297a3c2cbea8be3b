#pragma once
// The tree that runs the game: owns the root node and steps time in fixed phases.

#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/services.h"
#include "engine/input/input_event.h"

namespace engine {

// The phases of one frame, in the order advance() runs them.
enum class TickPhase { Timers, Tweens, Animations, Overlaps };

class SceneTree {
  public:
    explicit SceneTree(std::uint64_t seed = 0);
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;
    ~SceneTree();

    // The fixed root node, named "root": absolute paths read "/root/...".
    Node& root() { return *root_; }
    const Node& root() const { return *root_; }

    // One frame: input, timers, process, tweens, animations, overlaps, deferred calls, frees.
    void advance(double dt);
    double time() const { return time_; }
    std::uint64_t frame() const { return frame_; }
    // The time step of the frame being run (for code that needs it outside process()).
    double currentStep() const { return currentStep_; }

    // --- input ---
    void pushInput(InputEvent event);
    // Where the latest pointer event happened, in canvas units (for controls that follow a drag).
    Vec2 lastPointerPosition() const { return lastPointer_; }
    // Whether the pointer is held down now, whichever node took its press or its release.
    bool isPointerDown(int pointerId) const;
    // Replaces the default routing (unhandled-input receivers, top of the tree first).
    void setInputRouter(std::function<void(InputEvent&)> router) { inputRouter_ = std::move(router); }
    void deliverUnhandledInput(InputEvent& event);

    // --- groups ---
    std::vector<Node*> groupMembers(std::string_view group) const;  // in tree order
    void callGroup(std::string_view group, std::string_view method, const VariantList& args = {});

    // --- per-phase work of timers, tweens, animations and overlap checks ---
    // A ticker that does not keep the frame loop awake runs only in frames that run anyway
    // (overlap checks: nothing overlaps anew while nothing moves). `nextChange` tells in how many
    // seconds of game time the ticker next changes something by itself (0: at every step; without
    // it the ticker counts as changing at every step). A window sleeps until the soonest of these.
    void addTicker(TickPhase phase, Node& owner, std::function<void(double)> tick, bool keepsAwake = true,
                   std::function<double()> nextChange = {});
    void removeTicker(TickPhase phase, const Node& owner);

    // --- deferred work ---
    void callDeferred(Node* owner, std::function<void()> fn);
    void queueFree(Node& node);

    Random& random() { return random_; }
    EngineServices& services() { return services_; }

    // --- calls by name that find no method ---
    // A call by name to a node whose class lacks the method: logged once per class and method, and
    // kept, so that play scripts and monkey runs (strict mode) fail on it. Plain nodes (Node, Node2D)
    // that stand in for components not built yet are only logged.
    void noteMissingMethod(const std::string& className, std::string_view method);
    const std::vector<std::string>& missingMethods() const { return missingMethods_; }

    // Drawing changed since the last consumeRedraw().
    void requestRedraw() { redrawRequested_ = true; }
    bool isRedrawRequested() const { return redrawRequested_; }
    bool consumeRedraw() {
        const bool r = redrawRequested_;
        redrawRequested_ = false;
        return r;
    }
    bool hasPendingWork() const;
    // Seconds of game time until the tree changes by itself: 0 when it does at the next step
    // (input waits, a node processes, a ticker changes at every step), kNoChange when only input
    // can change it.
    double untilNextChange() const;
    static constexpr double kNoChange = std::numeric_limits<double>::infinity();

    // Called by nodes when the set of processing nodes may have changed.
    void markProcessListDirty() { processListDirty_ = true; }
    // Counts the times children were reordered among their siblings (lists kept in tree order re-sort).
    void noteChildrenReordered() { ++reorders_; }
    std::uint64_t reorderCount() const { return reorders_; }

    // State that one engine concern keeps for the whole tree (e.g. the overlap phase's list of
    // areas), made on first use and kept until the tree ends.
    template <typename T>
    T& concernState() {
        auto& slot = concernStates_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

  private:
    struct Ticker {
        NodeRef<Node> owner;
        std::function<void(double)> tick;
        bool keepsAwake = true;
        std::function<double()> nextChange;
    };
    struct Deferred {
        NodeRef<Node> owner;
        bool hasOwner = false;
        std::function<void()> fn;
    };

    void runTickers(TickPhase phase, double dt);
    void runProcess(double dt);
    void runDeferred();
    void runFrees();
    void rebuildProcessList();

    std::unique_ptr<Node> root_;
    std::vector<std::string> missingMethods_;  // "Class.method", each once
    std::vector<std::string> standInCalls_;
    std::vector<Ticker> tickers_[4];
    std::vector<NodeRef<Node>> processList_;
    bool processListDirty_ = true;
    std::deque<InputEvent> inputQueue_;
    Vec2 lastPointer_;
    std::vector<int> pointersDown_;
    std::function<void(InputEvent&)> inputRouter_;
    std::vector<Deferred> deferred_;
    std::vector<NodeRef<Node>> freeQueue_;
    Random random_;
    EngineServices services_;
    double time_ = 0.0;
    double currentStep_ = 0.0;
    std::uint64_t frame_ = 0;
    bool redrawRequested_ = true;
    std::uint64_t reorders_ = 0;
    std::unordered_map<std::type_index, std::shared_ptr<void>> concernStates_;
};

}  // namespace engine

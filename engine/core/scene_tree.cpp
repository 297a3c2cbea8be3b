/*
 * Steps a node tree through its frames. advance() hands out the queued input first, then runs
 * tickers and processing nodes phase by phase, and leaves deferred calls and frees to the end,
 * after those passes over the nodes are done. Work kept for a node is held through weak NodeRef
 * handles, so it is skipped once that node has died. The input, deferred and free queues are
 * swapped out before they run, so that callbacks can add to them.
 */
#include "engine/core/scene_tree.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

namespace {

// Visits a parent before its children, and siblings by index: a root with A (child A1) and B gives
// root, A, A1, B. Input delivery walks that order backwards.
void collectInOrder(Node& node, const std::function<void(Node&)>& visit) {
    visit(node);
    for (std::size_t i = 0; i < node.childCount(); ++i) collectInOrder(*node.child(i), visit);
}

}  // namespace

SceneTree::SceneTree(std::uint64_t seed) : root_(std::make_unique<Node>("root")), random_(seed) {
    root_->propagateEnter(this);
    root_->propagateReady();
}

SceneTree::~SceneTree() {
    // Nodes leave and die here while the ticker lists and queues still exist, because exit
    // handlers such as Timer's call back into the tree. Member destruction alone would drop those
    // lists before root_, which is declared earlier.
    root_->propagateExit();
    root_.reset();
}

void SceneTree::advance(double dt) {
    if (dt < 0.0) dt = 0.0;
    ++frame_;
    currentStep_ = dt;
    time_ += dt;

    // Input that arrives while handling input waits for the next frame.
    std::deque<InputEvent> events;
    events.swap(inputQueue_);
    for (InputEvent& e : events) {
        if (inputRouter_)
            inputRouter_(e);
        else
            deliverUnhandledInput(e);
    }

    runTickers(TickPhase::Timers, dt);
    runProcess(dt);
    runTickers(TickPhase::Tweens, dt);
    runTickers(TickPhase::Animations, dt);
    runTickers(TickPhase::Overlaps, dt);
    runDeferred();
    runFrees();
}

void SceneTree::pushInput(InputEvent event) {
    if (event.isPointer()) lastPointer_ = event.position;
    // Held pointers are tracked on arrival, not on delivery, so isPointerDown() can be ahead of
    // what handlers have seen. A repeated press adds no second entry.
    if (event.isPress() && !isPointerDown(event.pointerId)) pointersDown_.push_back(event.pointerId);
    if (event.isRelease()) std::erase(pointersDown_, event.pointerId);
    inputQueue_.push_back(std::move(event));
}

bool SceneTree::isPointerDown(int pointerId) const {
    return std::find(pointersDown_.begin(), pointersDown_.end(), pointerId) != pointersDown_.end();
}

void SceneTree::deliverUnhandledInput(InputEvent& event) {
    // Handles are gathered first, since a handler may change the tree; a node freed or taken out
    // by an earlier handler is then passed over.
    std::vector<NodeRef<Node>> receivers;
    collectInOrder(*root_, [&](Node& n) {
        if (n.isReceivingUnhandledInput()) receivers.emplace_back(&n);
    });
    // The last drawn (deepest, latest) node hears the event first.
    for (auto it = receivers.rbegin(); it != receivers.rend() && !event.handled; ++it) {
        if (Node* n = it->get(); n && n->isInsideTree()) n->unhandledInput(event);
    }
}

std::vector<Node*> SceneTree::groupMembers(std::string_view group) const {
    std::vector<Node*> members;
    collectInOrder(*root_, [&](Node& n) {
        if (n.isInGroup(group)) members.push_back(&n);
    });
    return members;
}

void SceneTree::callGroup(std::string_view group, std::string_view method, const VariantList& args) {
    // A called method may free other members, so the raw pointers become weak handles before the
    // first call. A member that only leaves the group meanwhile is still called.
    std::vector<NodeRef<Node>> members;
    for (Node* n : groupMembers(group)) members.emplace_back(n);
    for (auto& ref : members)
        if (Node* n = ref.get()) n->call(method, args);
}

// An owner has at most one live ticker per phase: adding again overwrites its slot, so re-arming
// does not tick twice per frame.
void SceneTree::addTicker(TickPhase phase, Node& owner, std::function<void(double)> tick, bool keepsAwake,
                          std::function<double()> nextChange) {
    auto& list = tickers_[static_cast<int>(phase)];
    for (auto& t : list) {
        if (t.owner.get() == &owner) {
            t.tick = std::move(tick);
            t.keepsAwake = keepsAwake;
            t.nextChange = std::move(nextChange);
            return;
        }
    }
    list.push_back({NodeRef<Node>(&owner), std::move(tick), keepsAwake, std::move(nextChange)});
}

void SceneTree::removeTicker(TickPhase phase, const Node& owner) {
    // Only the owner is cleared; erasing here would shift entries under a running runTickers()
    // loop, which drops the ownerless ones when its phase ends.
    for (auto& t : tickers_[static_cast<int>(phase)])
        if (t.owner.get() == &owner) t.owner.reset();
}

void SceneTree::runTickers(TickPhase phase, double dt) {
    auto& list = tickers_[static_cast<int>(phase)];
    // Tickers added during this phase start on the next frame.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        if (!list[i].owner) continue;
        auto tick = list[i].tick;  // the ticker may replace or remove itself while it runs
        tick(dt);
    }
    std::erase_if(list, [](const Ticker& t) { return !t.owner; });
}

void SceneTree::rebuildProcessList() {
    processList_.clear();
    collectInOrder(*root_, [&](Node& n) {
        if (n.isProcessing()) processList_.emplace_back(&n);
    });
    processListDirty_ = false;
}

void SceneTree::runProcess(double dt) {
    if (processListDirty_) rebuildProcessList();
    // process() may free nodes or switch processing off, so each handle is checked again right
    // before its call.
    const std::vector<NodeRef<Node>> snapshot = processList_;
    for (const auto& ref : snapshot) {
        Node* n = ref.get();
        if (n && n->isInsideTree() && n->isProcessing()) n->process(dt);
    }
}

void SceneTree::callDeferred(Node* owner, std::function<void()> fn) {
    deferred_.push_back({NodeRef<Node>(owner), owner != nullptr, std::move(fn)});
}

void SceneTree::runDeferred() {
    // Deferred calls may defer more; run until none are left, with a guard against endless chains.
    for (int round = 0; round < 100 && !deferred_.empty(); ++round) {
        std::vector<Deferred> batch;
        batch.swap(deferred_);
        for (auto& d : batch) {
            // hasOwner tells a call made without an owner, which still runs, from one whose owner
            // has died.
            if (d.hasOwner && !d.owner) continue;
            d.fn();
        }
    }
    if (!deferred_.empty()) {
        logWarning("deferred calls keep deferring more; the rest waits for the next frame");
    }
}

void SceneTree::queueFree(Node& node) {
    freeQueue_.emplace_back(&node);
}

void SceneTree::runFrees() {
    std::vector<NodeRef<Node>> batch;
    // Frees requested while this batch runs wait for the next frame. A node queued twice is freed
    // once, as its second handle is null by then.
    batch.swap(freeQueue_);
    for (auto& ref : batch) {
        Node* n = ref.get();
        if (!n || !n->parent()) continue;  // already gone with an ancestor, or the root
        std::unique_ptr<Node> owned = n->parent()->removeChild(*n);
        owned.reset();
    }
}

double SceneTree::untilNextChange() const {
    if (!inputQueue_.empty() || !deferred_.empty() || !freeQueue_.empty()) return 0.0;
    if (processListDirty_ || !processList_.empty()) return 0.0;
    double soonest = kNoChange;
    for (const auto& list : tickers_) {
        for (const auto& t : list) {
            if (!t.owner || !t.keepsAwake) continue;
            if (!t.nextChange) return 0.0;
            // An overdue ticker counts as 0. Two timers with 2.5 and 0.4 seconds left give 0.4;
            // without a waking ticker the result stays kNoChange.
            soonest = std::min(soonest, std::max(0.0, t.nextChange()));
            if (soonest <= 0.0) return 0.0;
        }
    }
    return soonest;
}

bool SceneTree::hasPendingWork() const {
    if (!inputQueue_.empty() || !deferred_.empty() || !freeQueue_.empty()) return true;
    if (processListDirty_) return true;
    if (!processList_.empty()) return true;
    for (const auto& list : tickers_)
        for (const auto& t : list)
            if (t.owner && t.keepsAwake) return true;
    return false;
}

void SceneTree::noteMissingMethod(const std::string& className, std::string_view method) {
    std::string call = className + "." + std::string(method);
    if (std::find(missingMethods_.begin(), missingMethods_.end(), call) != missingMethods_.end()) return;
    if (std::find(standInCalls_.begin(), standInCalls_.end(), call) != standInCalls_.end()) return;
    logWarning("a call by name finds no method " + call);
    // A plain node stands in for a component not built yet: its missing methods are expected.
    const bool standIn = className == "Node" || className == "Node2D";
    (standIn ? standInCalls_ : missingMethods_).push_back(std::move(call));
}

}  // namespace engine

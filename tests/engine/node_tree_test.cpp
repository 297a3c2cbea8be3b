/*
 * Builds small trees of nodes by hand and checks the order of what happens in them: entering,
 * readying, exiting, freeing, signals and deferred calls. Recorder nodes append short texts to a
 * shared Journal, which a test clears just before the step it wants to look at. Ownership moves
 * through unique_ptr: addChild takes a node and returns a reference to it, removeChild hands it
 * back. Time passes only when a test calls advance, so work put off to the end of a frame can be
 * looked at before and after it runs.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "test_nodes.h"

using namespace engine;
using enginetest::Journal;
using enginetest::Recorder;

namespace {

// Passes the journal's address, not a copy, so recorders made with the same journal write into one
// list and their order relative to each other can be compared.
std::unique_ptr<Recorder> make(const std::string& name, Journal& j) {
    return std::make_unique<Recorder>(name, &j);
}

}  // namespace

TEST(NodeTree, AddingASubtreeEntersTopDownAndReadiesChildrenBeforeParents) {
    Journal j;  // outlives the tree, whose nodes write to it while they exit
    SceneTree tree;
    auto a = make("a", j);
    // The cast is unchecked and holds because the node handed over on this line is a Recorder. The
    // reference stays good after `a` is moved into the tree, since only the owning pointer moves.
    auto& b = static_cast<Recorder&>(a->addChild(make("b", j)));
    b.addChild(make("c", j));
    a->addChild(make("d", j));
    EXPECT_TRUE(j.empty()) << "nothing happens outside the tree";
    tree.root().addChild(std::move(a));
    // Entering goes down through the whole subtree before the first ready. Then ready comes up: b
    // waits for c, and a waits for both b and d.
    EXPECT_EQ(
        j, (Journal{"a:enter", "b:enter", "c:enter", "d:enter", "c:ready", "b:ready", "d:ready", "a:ready"}));
}

TEST(NodeTree, RemovingExitsChildrenFirstAndReadyIsOnce) {
    Journal j;  // outlives the tree, whose nodes write to it while they exit
    SceneTree tree;
    auto& a = tree.root().addChild(make("a", j));
    a.addChild(make("b", j));
    j.clear();
    // Keeping the returned pointer keeps a and its child b alive outside the tree, so the same two
    // nodes can be added again below.
    auto owned = tree.root().removeChild(a);
    EXPECT_EQ(j, (Journal{"b:exit", "a:exit"}));
    j.clear();
    tree.root().addChild(std::move(owned));
    // No ready entries the second time: both nodes had theirs when they first entered.
    EXPECT_EQ(j, (Journal{"a:enter", "b:enter"}));
}

TEST(NodeTree, PathLookups) {
    SceneTree tree;
    auto& game = tree.root().addChild<Node>("ControlViewport");
    auto& nav = game.addChild<Node>("nav");
    auto& hero = nav.addChild<Node>("MainChar");
    auto& gui = game.addChild<Node>("GUI_Buttons");
    gui.addChild<Node>("InvBG");

    // A path is followed step by step from `from`: "../../GUI_Buttons/InvBG" climbs from MainChar
    // to nav and on to ControlViewport, then goes down. After a leading slash the first name has
    // to be the root's own, so "/elsewhere/nav" finds nothing. Climbing above the root and an
    // empty path give null as well.
    struct Case {
        const Node* from;
        const char* path;
        const Node* expected;
    } cases[] = {
        {&game, "nav/MainChar", &hero},
        {&hero, "..", &nav},
        {&hero, "../../GUI_Buttons/InvBG", gui.findChild("InvBG")},
        {&hero, "/root/ControlViewport/nav", &nav},
        {&hero, "/root", &tree.root()},
        {&hero, ".", &hero},
        {&hero, "./../MainChar", &hero},
        {&game, "nav/Nobody", nullptr},
        {&tree.root(), "..", nullptr},
        {&hero, "/elsewhere/nav", nullptr},
        {&hero, "", nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(c.from->getNode(c.path), c.expected) << c.path;
    EXPECT_EQ(hero.path(), "/root/ControlViewport/nav/MainChar");
    EXPECT_EQ(game.firstChild(), &nav);
}

TEST(NodeTree, SiblingNamesStayUnique) {
    SceneTree tree;
    tree.root().addChild<Node>("x");
    auto& second = tree.root().addChild<Node>("x");
    // The newcomer is renamed and the node already there keeps its name, so paths to the first one
    // go on working.
    EXPECT_EQ(second.name(), "x2");
}

TEST(NodeTree, WeakHandleBecomesNullWhenItsNodeIsFreed) {
    SceneTree tree;
    auto& n = tree.root().addChild<Node>("gone");
    auto& child = n.addChild<Node>("child");
    NodeRef<Node> ref(&n), childRef(&child);
    n.queueFree();
    EXPECT_TRUE(ref) << "freeing waits for the end of the frame";
    tree.advance(0.016);
    EXPECT_FALSE(ref);
    // The child was not queued itself; it goes because its parent owns it.
    EXPECT_FALSE(childRef);
    EXPECT_EQ(tree.root().findChild("gone"), nullptr);
}

TEST(NodeTree, NodeFreedInItsOwnTimeoutHandlerIsSafe) {
    Journal j;  // outlives the tree, whose nodes write to it while they exit
    SceneTree tree;
    auto& owner = static_cast<Recorder&>(tree.root().addChild(make("owner", j)));
    owner.freeOnTimeout = true;
    auto& timer = owner.addChild<Timer>("timer");
    timer.setOneShot(true);
    timer.connect("timeout", owner, "_on_timer_timeout");
    timer.start(0.5);
    // Once the node is freed, `owner` and `timer` are dangling references, so after the loop only
    // this weak handle may be asked.
    NodeRef<Node> ref(&owner);
    // The same handler freeing twice in one frame must not double free.
    owner.queueFree();
    for (int i = 0; i < 60; ++i) tree.advance(1.0 / 60.0);
    EXPECT_FALSE(ref);
}

TEST(NodeTree, NodeQueuedTwiceAndWithItsParentIsFreedOnce) {
    SceneTree tree;
    auto& parent = tree.root().addChild<Node>("p");
    auto& child = parent.addChild<Node>("c");
    child.queueFree();
    child.queueFree();
    // The parent owns the child, so freeing it would take the child along, though the child has
    // been queued twice already.
    parent.queueFree();
    tree.advance(0.1);
    EXPECT_EQ(tree.root().childCount(), 0u);
}

TEST(NodeTree, GroupsInTreeOrderAndCallGroup) {
    Journal j;  // outlives the tree, whose nodes write to it while they exit
    SceneTree tree;
    auto& a = tree.root().addChild(make("a", j));
    auto& b = a.addChild(make("b", j));
    auto& c = tree.root().addChild(make("c", j));
    // c joins the group before b, so the expected order {b, c} can only come from the tree, where
    // b, below a, stands before c.
    c.addToGroup("Tap");
    b.addToGroup("Tap");
    a.addToGroup("Other");
    EXPECT_EQ(tree.groupMembers("Tap"), (std::vector<Node*>{&b, &c}));
    j.clear();
    tree.callGroup("Tap", "mark", {"x"});
    // The call visits members in the same tree order and leaves out a, which is in another group.
    EXPECT_EQ(j, (Journal{"b:mark x", "c:mark x"}));
    b.removeFromGroup("Tap");
    EXPECT_EQ(tree.groupMembers("Tap"), (std::vector<Node*>{&c}));
}

TEST(NodeTree, CallsByNameAndMissingMethodsAreNoOps) {
    Journal j;  // outlives the tree, whose nodes write to it while they exit
    SceneTree tree;
    auto& r = static_cast<Recorder&>(tree.root().addChild(make("r", j)));
    EXPECT_TRUE(r.hasMethod("mark"));
    EXPECT_FALSE(r.hasMethod("nothing"));
    EXPECT_TRUE(r.call("nothing", {1, 2}).isNull());
    // The count is compared with its own earlier value, so the check does not depend on where the
    // recorder starts counting.
    const auto before = r.call("count").toInt();
    r.call("mark");  // a missing argument arrives as null
    EXPECT_EQ(r.call("count").toInt(), before + 1);
    // The null argument turns into empty text, which is why the entry ends in a space.
    EXPECT_EQ(j.back(), "r:mark ");
    EXPECT_TRUE(r.set("position", Vec2{3, 4}));
    EXPECT_EQ(r.get("position"), Variant(Vec2{3, 4}));
    // For an unknown property, set answers false and get gives null; neither throws.
    EXPECT_FALSE(r.set("nonsense", 1));
    EXPECT_TRUE(r.get("nonsense").isNull());
}

TEST(NodeTree, SignalsReachHandlersByNameWithArguments) {
    Journal j;  // outlives the tree, whose nodes write to it while they exit
    SceneTree tree;
    auto& sender = tree.root().addChild<Timer>("timer");
    auto& r = static_cast<Recorder&>(tree.root().addChild(make("r", j)));
    sender.connect("timeout", r, Node::handlerName("timer", "timeout"));
    sender.connect("timeout", r, "mark", {"bound"});
    sender.connect("timeout", r, "mark", {"again"});  // already connected: changes nothing
    j.clear();
    sender.emitSignal("timeout");
    // Handlers run in the order they were connected. The entry says "bound" and not "again"
    // because the repeated connection keeps the arguments of the first.
    EXPECT_EQ(j, (Journal{"r:timeout", "r:mark bound"}));
    // The connection is found by signal, target and method, without its bound arguments; the other
    // connection to the same node stays.
    sender.disconnect("timeout", r, "mark");
    j.clear();
    sender.emitSignal("timeout");
    EXPECT_EQ(j, (Journal{"r:timeout"}));
}

TEST(NodeTree, DeferredCallsRunAtTheEndOfTheFrameUnlessTheirNodeIsGone) {
    Journal j;  // outlives the tree, whose nodes write to it while they exit
    SceneTree tree;
    auto& r = static_cast<Recorder&>(tree.root().addChild(make("r", j)));
    auto& gone = static_cast<Recorder&>(tree.root().addChild(make("gone", j)));
    j.clear();
    r.callDeferred("mark", {"late"});
    gone.callDeferred("mark", {"never"});
    // Destroys the node at once, while its deferred call is still waiting.
    tree.root().removeChild(gone).reset();
    // The journal need not be empty here, since removing `gone` writes its exit. What matters is
    // that the late call has not run yet.
    EXPECT_TRUE(j.empty() || j.back() != "r:mark late");
    tree.advance(0.01);
    EXPECT_EQ(j.back(), "r:mark late");
    EXPECT_EQ(std::count(j.begin(), j.end(), "gone:mark never"), 0);
}

TEST(NodeTree, ProcessRunsOnlyForNodesThatAskAndVisibilityIsInherited) {
    struct Counter : Node {
        int frames = 0;
        using Node::Node;
        void process(double) override { ++frames; }
    };
    SceneTree tree;
    auto& a = static_cast<Counter&>(tree.root().addChild(std::make_unique<Counter>("a")));
    auto& b = static_cast<Counter&>(a.addChild(std::make_unique<Counter>("b")));
    // Only b asks for processing, so a counts no frames although it is b's parent.
    b.setProcess(true);
    tree.advance(0.1);
    tree.advance(0.1);
    EXPECT_EQ(a.frames, 0);
    EXPECT_EQ(b.frames, 2);
    a.hide();
    // Hiding a leaves b's own flag as it was; only the question that takes the ancestors into
    // account changes its answer.
    EXPECT_TRUE(b.isVisible());
    EXPECT_FALSE(b.isVisibleInTree());
}

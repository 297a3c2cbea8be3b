// The overlap phase gives the same answers as comparing every area with every other: a monkey run in
// the castle hallway, with the items the hallway's puzzles take in hand, is checked after every step.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/headless_session.h"
#include "app/monkey.h"
#include "app/play_script.h"
#include "backends/posix/posix_storage.h"
#include "engine/canvas/area.h"
#include "engine/canvas/collision_shape.h"
#include "engine/core/scene_tree.h"
#include "game/shell/root/game_root.h"

namespace {

using engine::Area;
using engine::Node;
using engine::NodeRef;

// Parents come before their children and siblings in child order. New overlaps are appended in
// this order, so changing the walk changes the lists being compared.
void collectAreas(Node& node, std::vector<Area*>& out) {
    if (node.classInfo().isA(Area::staticClassInfo())) out.push_back(static_cast<Area*>(&node));
    for (std::size_t i = 0; i < node.childCount(); ++i) collectAreas(*node.child(i), out);
}

// The placement through every ancestor, worked out afresh (no cached placement).
engine::Transform2D freshGlobal(const engine::Node2D& node) {
    engine::Transform2D t = node.transform();
    for (const Node* n = node.parent(); n; n = n->parent()) {
        // Plain nodes between two placed ones add no transform but do not break the chain.
        if (!n->classInfo().isA(engine::Node2D::staticClassInfo())) continue;
        const auto& p = static_cast<const engine::Node2D&>(*n);
        // A layer boundary ends the walk before its own transform is applied, so the result is
        // relative to that layer.
        if (p.isLayerBoundary()) break;
        // The ancestor goes on the left: a point is first placed by the node, then by what stands
        // above it.
        t = p.transform() * t;
    }
    return t;
}

// One polygon for each enabled shape directly under the area. An area without any gets an empty
// list and so overlaps nothing.
std::vector<std::vector<engine::Vec2>> freshShapes(const Area& area) {
    std::vector<std::vector<engine::Vec2>> shapes;
    area.forEachChild([&](const Node& child) {
        if (!child.classInfo().isA(engine::CollisionShape::staticClassInfo())) return;
        const auto& shape = static_cast<const engine::CollisionShape&>(child);
        if (shape.isDisabled()) return;
        auto points = shape.pointsIn(freshGlobal(shape));
        // Fewer than three points enclose no surface.
        if (points.size() >= 3) shapes.push_back(std::move(points));
    });
    return shapes;
}

// Every area against every other each step, each area's list kept in the order its entries came.
class AllPairsOverlaps {
  public:
    explicit AllPairsOverlaps(Node& root) : root_(root) {}

    // Shapes are worked out for the whole tree first, then each list is pruned before it is
    // extended. An area that stays keeps its place, while one that leaves and comes back in a
    // later step goes to the end.
    void step() {
        std::vector<Area*> areas;
        collectAreas(root_, areas);
        // The keys are plain pointers, and a freed area's address may be used again, so nothing is
        // kept from the step before.
        shapes_.clear();
        for (Area* a : areas) shapes_[a] = freshShapes(*a);
        // The reference reads as null once its area is gone, and the whole entry goes with it.
        std::erase_if(lists_, [](const Entry& e) { return !e.area; });
        for (Area* a : areas) {
            auto& list = listOf(*a);
            // When the area itself has stopped monitoring, the condition holds for each entry and
            // the list is emptied.
            std::erase_if(list, [&](const NodeRef<Area>& ref) {
                const Area* b = ref.get();
                return !b || !b->isInsideTree() || !b->isMonitorable() || !a->isMonitoring() ||
                       !freshOverlap(*a, *b);
            });
            if (!a->isMonitoring()) continue;
            for (Area* b : areas) {
                if (b == a || !b->isMonitorable() || contains(list, *b)) continue;
                if (freshOverlap(*a, *b)) list.emplace_back(b);
            }
        }
    }
    // Gives paths in entry order, the form in which overlappingAreas() is compared with it.
    engine::VariantList pathsOf(Area& a) {
        engine::VariantList paths;
        for (const auto& ref : listOf(a))
            if (ref) paths.emplace_back(ref->path());
        return paths;
    }

  private:
    struct Entry {
        NodeRef<Area> area;
        std::vector<NodeRef<Area>> list;
    };
    bool freshOverlap(const Area& a, const Area& b) {
        // The lookup adds an empty list for an area missing from this step's map, which counts as
        // no overlap; this is also why the method is not const.
        for (const auto& p : shapes_[&a])
            for (const auto& q : shapes_[&b])
                if (engine::polygonsOverlap(p, q)) return true;
        return false;
    }
    static bool contains(const std::vector<NodeRef<Area>>& list, const Area& b) {
        for (const auto& r : list)
            if (r.get() == &b) return true;
        return false;
    }
    // Finds or creates the area's entry. A new entry can move the vector's storage, so a returned
    // reference must not be held across a call for another area.
    std::vector<NodeRef<Area>>& listOf(Area& a) {
        for (Entry& e : lists_)
            if (e.area.get() == &a) return e.list;
        lists_.push_back({NodeRef<Area>(&a), {}});
        return lists_.back().list;
    }
    Node& root_;
    std::vector<Entry> lists_;
    std::map<const Area*, std::vector<std::vector<engine::Vec2>>> shapes_;
};

// Only monitoring areas with a listener for entering or leaving are compared.
bool watches(const Area& a) {
    return a.isMonitoring() && (a.hasListeners("area_entered") || a.hasListeners("area_exited"));
}

TEST(OverlapPhase, AMonkeyRunInTheHallwaySeesTheOverlapsThatAllPairsSee) {
    const auto dataDir =
        std::filesystem::temp_directory_path() / ("vimble-overlap-reference-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    posix::PosixStorage storage;
    app::SessionOptions options;
    options.assets = VIMBLE_ASSETS;
    options.dataDir = dataDir;
    options.storage = &storage;
    // The bellows and both staffs in hand, so that the monkey drags items over hotspots.
    const auto saved = app::runPlayScript(options,
                                          app::parsePlayScript("set BG_CastleBedroom_GameStartCutscene = 1\n"
                                                               "set BG_CastleBedroom_start = 1\n"
                                                               "give 60\ngive 67\ngive 68\n"
                                                               "jump Nav_CastleHallway\nwait-unlocked 10\n"),
                                          "hallway save");
    ASSERT_TRUE(saved.ok) << saved.failure;

    // Starts on the same data folder, so it finds the save with the three items that the script
    // above left there.
    app::HeadlessSession session(options);
    std::string error;
    ASSERT_TRUE(session.start(error)) << error;
    session.root()->call("loadRoom", {std::string("Nav_CastleHallway")});
    // The condition is never true, so this simply runs the full two seconds and lets the room
    // settle.
    session.runner().runUntil([] { return false; }, 2.0);

    AllPairsOverlaps reference(session.tree().root());
    // Filled once before the run, so that areas already overlapping are in the lists when the
    // comparing starts.
    reference.step();
    std::string firstDifference;
    std::size_t steps = 0, watchedOverlaps = 0;
    auto& checker = session.tree().root().addChild<Node>("OverlapReference");
    // Runs in the overlap phase itself, so both sides are judged on the same placements in each
    // step.
    session.tree().addTicker(
        engine::TickPhase::Overlaps, checker,
        [&](double) {
            ++steps;
            reference.step();
            // The reference goes on stepping, but only the first difference is kept, as later ones
            // may merely follow from it.
            if (!firstDifference.empty()) return;
            std::vector<Area*> areas;
            collectAreas(session.tree().root(), areas);
            for (Area* a : areas) {
                if (!watches(*a)) continue;
                const auto expected = reference.pathsOf(*a);
                // Counted so that a run in which nothing ever overlapped cannot pass as agreement.
                watchedOverlaps += expected.size();
                // The order counts too: the same areas in another order are a difference.
                if (a->overlappingAreas() == expected) continue;
                firstDifference = "step " + std::to_string(steps) + ", " + a->path() + ": " +
                                  engine::Variant(a->overlappingAreas()).toString() + " against " +
                                  engine::Variant(expected).toString();
                return;
            }
        },
        false);

    const app::MonkeyResult run = app::runMonkey(session, 150, 1);
    EXPECT_TRUE(run.ok) << run.failure;
    EXPECT_EQ(firstDifference, "");
    // Makes sure the comparison really ran, as an unused ticker would also leave no difference.
    EXPECT_GT(steps, 1000u);
    EXPECT_GT(watchedOverlaps, 0u);  // the run did make areas overlap
    session.waitForSaves();          // the folder goes once the run's last save has landed
    std::filesystem::remove_all(dataDir);
}

}  // namespace

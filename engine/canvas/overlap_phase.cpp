/*
 * Finds which areas overlap and reports the changes to the watching ones. run() numbers the areas
 * in tree order, collects each watcher's hits as such numbers through consider(), then compares
 * the hits with the overlap list kept from the step before. Signals go out last, when every list
 * is up to date. The numbers hold only for the step that assigned them.
 */
#include "engine/canvas/overlap_phase.h"

#include <algorithm>
#include <string>

#include "engine/canvas/area.h"
#include "engine/core/scene_tree.h"

namespace engine {

namespace {

void collectAreas(Node& node, std::vector<Area*>& out) {
    if (node.classInfo().isA(Area::staticClassInfo())) out.push_back(static_cast<Area*>(&node));
    for (std::size_t i = 0; i < node.childCount(); ++i) collectAreas(*node.child(i), out);
}

}  // namespace

void OverlapPhase::add(Area& area) {
    areas_.push_back(&area);
    // The new area goes at the end, wherever it stands in the tree; areas() puts the order right
    // when next asked.
    unsorted_ = true;
}

void OverlapPhase::remove(const Area& area) {
    // Erasing keeps the order of the rest, so leaving needs no new walk.
    std::erase(areas_, &area);
}

const std::vector<Area*>& OverlapPhase::areas(SceneTree& tree) {
    if (unsorted_ || tree.reorderCount() != sortedAtReorder_) sortInTreeOrder(tree);
    return areas_;
}

void OverlapPhase::sortInTreeOrder(SceneTree& tree) {
    // Only when areas entered or siblings were reordered: one walk gives the order.
    areas_.clear();
    collectAreas(tree.root(), areas_);
    unsorted_ = false;
    sortedAtReorder_ = tree.reorderCount();
}

void OverlapPhase::consider(Area& a, Area& b) {
    const bool aSeesB = a.watching_ && b.monitorable_;
    const bool bSeesA = b.watching_ && a.monitorable_;
    if (!aSeesB && !bSeesA) return;
    // Only y is compared, since the sweep has settled x for bounded pairs. Bounds that just touch
    // go on to the outline test.
    if (a.bounds_.maxY < b.bounds_.minY || b.bounds_.maxY < a.bounds_.minY) return;
    if (!a.worldShapesOverlap(b)) return;
    if (aSeesB) a.hits_.push_back(b.treeIndex_);
    if (bSeesA) b.hits_.push_back(a.treeIndex_);
}

void OverlapPhase::run(SceneTree& tree) {
    const std::vector<Area*>& areas = this->areas(tree);

    bounded_.clear();
    unbounded_.clear();
    bool anyWatcher = false;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        Area& a = *areas[i];
        // Must be set for every area before any pair is considered, as hits are stored as these
        // indices.
        a.treeIndex_ = i;
        a.hits_.clear();
        a.watching_ = a.monitoring_ && (a.hasListeners("area_entered") || a.hasListeners("area_exited"));
        anyWatcher = anyWatcher || a.watching_;
    }
    if (anyWatcher) {
        for (Area* a : areas) {
            if (!a->watching_ && !a->monitorable_) continue;
            a->buildWorldShapes();
            if (a->worldShapeCount_ == 0) continue;
            (a->bounds_.finite ? bounded_ : unbounded_).push_back(a);
        }
        // Sweep along x: an area meets only those still open when it starts.
        std::sort(bounded_.begin(), bounded_.end(),
                  [](const Area* l, const Area* r) { return l->bounds_.minX < r->bounds_.minX; });
        active_.clear();
        for (Area* a : bounded_) {
            // Bounds come in order of minX, so one that ended before this start cannot meet a
            // later one either. With x spans 0-10, 5-20 and 12-30, the third drops the first and
            // is compared with the second only.
            std::erase_if(active_, [&](const Area* open) { return open->bounds_.maxX < a->bounds_.minX; });
            for (Area* open : active_) consider(*open, *a);
            active_.push_back(a);
        }
        // Outlines placed by no number have no bounds to sort by: they are tested against all.
        for (std::size_t i = 0; i < unbounded_.size(); ++i) {
            for (Area* b : bounded_) consider(*unbounded_[i], *b);
            // Starting at i + 1 tests each pair once and keeps an area from meeting itself.
            for (std::size_t j = i + 1; j < unbounded_.size(); ++j) consider(*unbounded_[i], *unbounded_[j]);
        }
    }

    // Holds a weak watcher and a copied path, so a change can outlive both areas while handlers
    // run.
    struct Change {
        NodeRef<Area> watcher;
        std::string otherPath;
        bool entered;
    };
    std::vector<Change> changes;
    for (Area* a : areas) {
        if (!a->watching_) {
            // Nobody hears its changes; its list is answered live while it does not watch.
            a->overlapping_.clear();
            continue;
        }
        // Sorted for the binary search below and so that entries are told in tree order.
        std::sort(a->hits_.begin(), a->hits_.end());
        // The index of an area that has left the tree may be out of date, so it counts only if the
        // slot it names still holds that same area.
        const auto stillHit = [&](const Area* b) {
            return b->isInsideTree() && b->monitorable_ && b->treeIndex_ < areas.size() &&
                   areas[b->treeIndex_] == b &&
                   std::binary_search(a->hits_.begin(), a->hits_.end(), b->treeIndex_);
        };
        // Freed or no longer seen areas leave first, then the new ones enter in tree order.
        for (auto& ref : a->overlapping_) {
            const Area* b = ref.get();
            if (b && stillHit(b)) continue;
            // A freed area can no longer give its path, so its exit is told with an empty one.
            changes.push_back({NodeRef<Area>(a), b ? b->path() : std::string(), false});
            ref.reset();
        }
        std::erase_if(a->overlapping_, [](const auto& r) { return !r; });
        for (const std::size_t index : a->hits_) {
            Area* b = areas[index];
            if (a->isOverlapping(*b)) continue;
            a->overlapping_.emplace_back(b);
            changes.push_back({NodeRef<Area>(a), b->path(), true});
        }
    }
    for (const Change& c : changes) {
        Area* watcher = c.watcher.get();
        // An earlier handler in this loop may have freed the watcher or taken it out of the tree.
        if (!watcher || !watcher->isInsideTree()) continue;
        watcher->emitSignal(c.entered ? "area_entered" : "area_exited", {c.otherPath});
    }
}

}  // namespace engine

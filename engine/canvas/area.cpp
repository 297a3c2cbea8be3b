#include "engine/canvas/area.h"

#include <algorithm>

#include "engine/canvas/collision_shape.h"
#include "engine/canvas/control.h"
#include "engine/canvas/touch_area.h"
#include "engine/core/scene_tree.h"

namespace engine {

const ClassInfo& Area::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<Area, Node2D>("Area", [](ClassInfo& c) {
        c.property("monitorable", &Area::isMonitorable, &Area::setMonitorable);
        c.property("monitoring", &Area::isMonitoring, &Area::setMonitoring);
        c.property("input_pickable", &Area::isInputPickable, &Area::setInputPickable);
        c.bind("get_overlapping_areas", &Area::overlappingAreas);
        c.signal("mouse_entered");
        c.signal("mouse_exited");
        c.signal("input_event");
        c.signal("area_entered");
        c.signal("area_exited");
    });
    return info;
}

void Area::setMonitoring(bool v) {
    monitoring_ = v;
    if (!v) overlapping_.clear();
}

std::vector<std::vector<Vec2>> Area::shapesIn(const Transform2D& base) const {
    std::vector<std::vector<Vec2>> shapes;
    forEachChild([&](const Node& child) {
        if (!child.classInfo().isA(CollisionShape::staticClassInfo())) return;
        const auto& shape = static_cast<const CollisionShape&>(child);
        if (shape.isDisabled()) return;
        auto pts = shape.pointsIn(base * shape.globalTransform());
        if (pts.size() >= 3) shapes.push_back(std::move(pts));
    });
    return shapes;
}

bool Area::containsPoint(Vec2 point, const Transform2D& base) const {
    for (const auto& shape : shapesIn(base))
        if (polygonContains(shape, point)) return true;
    return false;
}

bool Area::overlaps(const Area& other) const {
    const auto mine = shapesIn({}), theirs = other.shapesIn({});
    for (const auto& a : mine)
        for (const auto& b : theirs)
            if (polygonsOverlap(a, b)) return true;
    return false;
}

VariantList Area::overlappingAreas() const {
    VariantList paths;
    for (const auto& ref : overlapping_)
        if (ref) paths.emplace_back(ref->path());
    return paths;
}

bool Area::isOverlapping(const Area& other) const {
    return std::any_of(overlapping_.begin(), overlapping_.end(),
                       [&](const auto& r) { return r.get() == &other; });
}

void Area::inputEvent(InputEvent& event, Vec2 local) {
    emitSignal("input_event", {pointerEventMap(event, local)});
}

void Area::enterTree() {
    // One overlap check for the whole tree, run only in frames that run anyway.
    Node& root = tree()->root();
    tree()->addTicker(
        TickPhase::Overlaps, root, [&root](double) { Area::updateOverlaps(root); }, false);
}

void Area::exitTree() {
    // The others forget this area on their next check; it forgets them now.
    overlapping_.clear();
}

namespace {

void collectAreas(Node& node, std::vector<Area*>& out) {
    if (node.classInfo().isA(Area::staticClassInfo())) out.push_back(static_cast<Area*>(&node));
    for (std::size_t i = 0; i < node.childCount(); ++i) collectAreas(*node.child(i), out);
}

}  // namespace

void Area::updateOverlaps(Node& root) {
    std::vector<Area*> areas;
    collectAreas(root, areas);
    struct Change {
        NodeRef<Area> watcher;
        NodeRef<Area> other;
        std::string otherPath;
        bool entered;
    };
    std::vector<Change> changes;
    for (Area* a : areas) {
        // Freed or no longer seen areas leave first.
        for (auto& ref : a->overlapping_) {
            Area* b = ref.get();
            if (!b || !b->isInsideTree() || !b->monitorable_ || !a->monitoring_ || !a->overlaps(*b)) {
                changes.push_back({NodeRef<Area>(a), NodeRef<Area>(b), b ? b->path() : std::string(), false});
                ref.reset();
            }
        }
        std::erase_if(a->overlapping_, [](const auto& r) { return !r; });
        if (!a->monitoring_) continue;
        for (Area* b : areas) {
            if (b == a || !b->monitorable_ || a->isOverlapping(*b)) continue;
            if (!a->overlaps(*b)) continue;
            a->overlapping_.emplace_back(b);
            changes.push_back({NodeRef<Area>(a), NodeRef<Area>(b), b->path(), true});
        }
    }
    for (const Change& c : changes) {
        Area* watcher = c.watcher.get();
        if (!watcher || !watcher->isInsideTree()) continue;
        watcher->emitSignal(c.entered ? "area_entered" : "area_exited", {c.otherPath});
    }
}

}  // namespace engine

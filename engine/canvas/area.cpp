/*
 * Gathers the outlines of an area's enabled shape children and answers which points and which
 * other areas they touch. Areas join the tree's OverlapPhase state on entering and leave it on
 * exit, and a ticker on the root runs that phase once for all of them. There are two paths to an
 * answer: shapesIn() computes fresh outlines for direct questions, while buildWorldShapes() fills
 * reused storage for the phase. Queries on a watching area read overlapping_, and others measure
 * on the spot.
 */
#include "engine/canvas/area.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/canvas/collision_shape.h"
#include "engine/canvas/control.h"
#include "engine/canvas/overlap_phase.h"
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
    // The list is emptied without telling "area_exited" from here.
    if (!v) overlapping_.clear();
}

std::vector<std::vector<Vec2>> Area::shapesIn(const Transform2D& base) const {
    std::vector<std::vector<Vec2>> shapes;
    forEachChild([&](const Node& child) {
        if (!child.classInfo().isA(CollisionShape::staticClassInfo())) return;
        const auto& shape = static_cast<const CollisionShape&>(child);
        if (shape.isDisabled()) return;
        auto pts = shape.pointsIn(base * shape.globalTransform());
        // Fewer than three points enclose nothing, so such a shape is left out, as in
        // buildWorldShapes().
        if (pts.size() >= 3) shapes.push_back(std::move(pts));
    });
    return shapes;
}

// The point must be in the space that `base` leads to, because the outlines are carried there
// before the test.
bool Area::containsPoint(Vec2 point, const Transform2D& base) const {
    for (const auto& shape : shapesIn(base))
        if (polygonContains(shape, point)) return true;
    return false;
}

bool Area::overlaps(const Area& other) const {
    // Both sides go through the same default base, so their outlines can be compared directly.
    const auto mine = shapesIn({}), theirs = other.shapesIn({});
    for (const auto& a : mine)
        for (const auto& b : theirs)
            if (polygonsOverlap(a, b)) return true;
    return false;
}

VariantList Area::overlappingAreas() const {
    VariantList paths;
    if (watching_) {
        // The references may outlive their areas, so empty ones are skipped.
        for (const auto& ref : overlapping_)
            if (ref) paths.emplace_back(ref->path());
        return paths;
    }
    if (!isInsideTree() || !monitoring_) return paths;
    for (const Area* other : tree()->concernState<OverlapPhase>().areas(*tree()))
        if (other != this && other->monitorable_ && overlaps(*other)) paths.emplace_back(other->path());
    return paths;
}

bool Area::isOverlapping(const Area& other) const {
    if (watching_)
        return std::any_of(overlapping_.begin(), overlapping_.end(),
                           [&](const auto& r) { return r.get() == &other; });
    return &other != this && isInsideTree() && monitoring_ && other.isInsideTree() && other.monitorable_ &&
           overlaps(other);
}

// Only the first worldShapeCount_ entries of worldShapes_ are valid afterwards. Later ones may
// hold points of an earlier build, kept for their storage, so loops must stop at the count and not
// at size().
void Area::buildWorldShapes() {
    worldShapeCount_ = 0;
    // Starts inside out so that the first point sets all four sides; an area with no usable shape
    // stays with its minimum above its maximum and covers nothing.
    bounds_ = {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
               -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), true};
    forEachChild([&](const Node& child) {
        if (!child.classInfo().isA(CollisionShape::staticClassInfo())) return;
        const auto& shape = static_cast<const CollisionShape&>(child);
        if (shape.isDisabled()) return;
        if (worldShapes_.size() <= worldShapeCount_) worldShapes_.emplace_back();
        std::vector<Vec2>& points = worldShapes_[worldShapeCount_];
        shape.pointsInto(shape.globalTransform(), points);
        // The count has not been raised yet, so the next shape overwrites this slot.
        if (points.size() < 3) return;
        ++worldShapeCount_;
        for (const Vec2 p : points) {
            // The comparisons below pass over a NaN and leave the bounds looking normal, so the
            // flag is what records it.
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) bounds_.finite = false;
            bounds_.minX = std::min(bounds_.minX, p.x);
            bounds_.minY = std::min(bounds_.minY, p.y);
            bounds_.maxX = std::max(bounds_.maxX, p.x);
            bounds_.maxY = std::max(bounds_.maxY, p.y);
        }
    });
}

bool Area::worldShapesOverlap(const Area& other) const {
    for (std::size_t i = 0; i < worldShapeCount_; ++i)
        for (std::size_t j = 0; j < other.worldShapeCount_; ++j)
            if (polygonsOverlap(worldShapes_[i], other.worldShapes_[j])) return true;
    return false;
}

void Area::inputEvent(InputEvent& event, Vec2 local) {
    emitSignal("input_event", {pointerEventMap(event, local)});
}

void Area::enterTree() {
    tree()->concernState<OverlapPhase>().add(*this);
    // One overlap check for the whole tree, run only in frames that run anyway.
    Node& root = tree()->root();
    // The ticker belongs to the root and not to this area, so the check goes on for the remaining
    // areas when this one leaves; exitTree() therefore does not remove it.
    tree()->addTicker(
        TickPhase::Overlaps, root, [&root](double) { Area::updateOverlaps(root); }, false);
}

void Area::exitTree() {
    tree()->concernState<OverlapPhase>().remove(*this);
    // The others forget this area on their next check; it forgets them now.
    overlapping_.clear();
}

void Area::updateOverlaps(Node& root) {
    if (SceneTree* tree = root.tree()) tree->concernState<OverlapPhase>().run(*tree);
}

}  // namespace engine

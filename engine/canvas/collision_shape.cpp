/*
 * Turns a stored polygon, or a size when the polygon has fewer than three points, into an outline
 * that can be drawn, carried through a transform or tested against another outline. The overlap
 * test knows nothing of nodes, so both outlines must already be in the same space. None of this
 * looks at the disabled flag; that is left to the caller.
 */
#include "engine/canvas/collision_shape.h"

#include "engine/canvas/painter.h"
#include "engine/canvas/touch_area.h"

namespace engine {

const ClassInfo& CollisionShape::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<CollisionShape, Node2D>("CollisionShape", [](ClassInfo& c) {
        c.property("polygon", &CollisionShape::polygon, &CollisionShape::setPolygon);
        c.property("size", &CollisionShape::size, &CollisionShape::setSize);
        c.property("disabled", &CollisionShape::isDisabled, &CollisionShape::setDisabled);
        c.property("outline_visible", &CollisionShape::outlineVisible, &CollisionShape::setOutlineVisible);
        c.property("color", &CollisionShape::color, &CollisionShape::setColor);
    });
    return info;
}

VariantList CollisionShape::polygon() const {
    return listFromPoints(polygon_);
}
void CollisionShape::setPolygon(VariantList points) {
    polygon_ = pointsFromList(points);
    markDirty();
}
void CollisionShape::setSize(Vec2 s) {
    size_ = s;
    markDirty();
}
void CollisionShape::setOutlineVisible(bool v) {
    outlineVisible_ = v;
    markDirty();
}
void CollisionShape::setColor(Color c) {
    color_ = c;
    markDirty();
}

std::vector<Vec2> CollisionShape::localPoints() const {
    if (polygon_.size() >= 3) return polygon_;
    // A width or height of zero or less gives no points, which polygonsOverlap takes as no
    // overlap. A size of {40, 20} gives corners from {-20, -10} to {20, 10}.
    if (size_.x <= 0 || size_.y <= 0) return {};
    const Vec2 h = size_ / 2.0;
    return {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
}

std::vector<Vec2> CollisionShape::pointsIn(const Transform2D& toSpace) const {
    std::vector<Vec2> pts = localPoints();
    for (Vec2& p : pts) p = toSpace.apply(p);
    return pts;
}

void CollisionShape::pointsInto(const Transform2D& toSpace, std::vector<Vec2>& out) const {
    // Clearing keeps the capacity, so repeated calls with one vector need not allocate. The choice
    // of shape below repeats localPoints, so the two must change together.
    out.clear();
    if (polygon_.size() >= 3) {
        for (const Vec2 p : polygon_) out.push_back(toSpace.apply(p));
        return;
    }
    if (size_.x <= 0 || size_.y <= 0) return;
    const Vec2 h = size_ / 2.0;
    for (const Vec2 p : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}})
        out.push_back(toSpace.apply(p));
}

void CollisionShape::draw(Painter& painter) const {
    if (!outlineVisible_ || color_.a <= 0.0) return;
    const auto pts = localPoints();
    if (pts.size() >= 2) painter.polyline(pts, true, 4.0, color_);
}

namespace {

bool segmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    // Each cross product's sign tells on which side of one segment an end of the other lies; both
    // pairs must differ. Segments on one line give four zeros and do not cross.
    const double d1 = (b - a).cross(c - a), d2 = (b - a).cross(d - a);
    const double d3 = (d - c).cross(a - c), d4 = (d - c).cross(b - c);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

}  // namespace

bool polygonsOverlap(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    if (a.size() < 3 || b.size() < 3) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            if (segmentsCross(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()])) return true;
    // With no edges crossing, one outline may still lie wholly inside the other, and then its
    // first point does too.
    return polygonContains(b, a[0]) || polygonContains(a, b[0]);
}

}  // namespace engine

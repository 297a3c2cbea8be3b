/*
 * Implements a pressable area whose hit test and picture are separate. Hits go by the polygon,
 * else the set size, else the normal picture's size. Drawing ignores the polygon, and lists are
 * turned into points and back for the shape property.
 */
#include "engine/canvas/touch_area.h"

#include "engine/canvas/painter.h"
#include "engine/canvas/sprite.h"

namespace engine {

bool polygonContains(const std::vector<Vec2>& poly, Vec2 p) {
    bool inside = false;
    // j trails i by one and starts at the last point, so the closing edge is tested too. With no
    // points the body never runs.
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vec2 a = poly[i], b = poly[j];
        // Flips for each edge that crosses p's height to its right. For (10,0) to (10,10) and p
        // (4,5) the crossing is at x = 10, so it flips. Level edges fail the first test, which
        // keeps the division from dividing by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

std::vector<Vec2> pointsFromList(const VariantList& list) {
    std::vector<Vec2> points;
    for (const Variant& v : list) {
        // Entries of neither form are dropped, so the result can be shorter than the list.
        if (v.type() == Variant::Type::Vector2)
            points.push_back(v.toVec2());
        else if (v.toList().size() == 2)
            points.push_back({v.toList()[0].toReal(), v.toList()[1].toReal()});
    }
    return points;
}

VariantList listFromPoints(const std::vector<Vec2>& points) {
    VariantList list;
    for (Vec2 p : points) list.emplace_back(p);
    return list;
}

const ClassInfo& TouchArea::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<TouchArea, BaseButton>("TouchArea", [](ClassInfo& c) {
        c.property("shape", &TouchArea::shape, &TouchArea::setShape);
        c.property("texture_normal", &TouchArea::textureNormal, &TouchArea::setTextureNormal);
        c.property("texture_pressed", &TouchArea::texturePressed, &TouchArea::setTexturePressed);
    });
    return info;
}

TouchArea::TouchArea(std::string name) : BaseButton(std::move(name)) {
    setActionMode("press");
}

VariantList TouchArea::shape() const {
    return listFromPoints(polygon_);
}

void TouchArea::setShape(VariantList points) {
    polygon_ = pointsFromList(points);
    markDirty();
}
void TouchArea::setTextureNormal(std::string p) {
    normal_ = std::move(p);
    markDirty();
}
void TouchArea::setTexturePressed(std::string p) {
    pressed_ = std::move(p);
    markDirty();
}

bool TouchArea::hasPoint(Vec2 local) const {
    // Fewer than three points enclose no area, so such a polygon is ignored.
    if (polygon_.size() >= 3) return polygonContains(polygon_, local);
    if (size().x > 0 && size().y > 0) return Control::hasPoint(local);
    return Rect{{0, 0}, imageSizeFor(*this, normal_)}.contains(local);
}

void TouchArea::draw(Painter& painter) const {
    const std::string& path = isDown() && !pressed_.empty() ? pressed_ : normal_;
    if (path.empty()) return;
    painter.image(path, {{0, 0}, imageSizeFor(*this, path)});
}

}  // namespace engine

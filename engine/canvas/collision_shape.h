#pragma once
// The hit region of an area: a polygon, or else a rectangle of `size` centred on the node.
// Its outline is drawn (in `color`) unless hidden, so areas can be seen while a room is built.

#include <vector>

#include "engine/canvas/node2d.h"

namespace engine {

class CollisionShape : public Node2D {
    ENGINE_CLASS(CollisionShape)
  public:
    explicit CollisionShape(std::string name = "CollisionShape") : Node2D(std::move(name)) {}

    VariantList polygon() const;
    void setPolygon(VariantList points);
    Vec2 size() const { return size_; }
    void setSize(Vec2 s);
    bool isDisabled() const { return disabled_; }
    void setDisabled(bool v) { disabled_ = v; }
    bool outlineVisible() const { return outlineVisible_; }
    void setOutlineVisible(bool v);
    Color color() const { return color_; }
    void setColor(Color c);

    // The outline in the node's own units (the rectangle's four corners when no polygon is set).
    std::vector<Vec2> localPoints() const;
    // The outline through `toSpace` (e.g. the shape's global transform).
    std::vector<Vec2> pointsIn(const Transform2D& toSpace) const;
    // The same into `out`, reusing its storage.
    void pointsInto(const Transform2D& toSpace, std::vector<Vec2>& out) const;

    void draw(Painter& painter) const override;

  private:
    std::vector<Vec2> polygon_;
    Vec2 size_;
    bool disabled_ = false;
    bool outlineVisible_ = true;
    Color color_{0.4, 0.8, 1.0, 0.7};
};

bool polygonsOverlap(const std::vector<Vec2>& a, const std::vector<Vec2>& b);

}  // namespace engine

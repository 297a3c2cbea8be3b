#pragma once
// A node with a place on the canvas: position, rotation, scale (negative x mirrors), draw order and tint.

#include "engine/core/math.h"
#include "engine/core/node.h"

namespace engine {

class Painter;

class Node2D : public Node {
    ENGINE_CLASS(Node2D)
  public:
    explicit Node2D(std::string name = "Node2D") : Node(std::move(name)) {}

    Vec2 position() const { return position_; }
    void setPosition(Vec2 p);
    double rotation() const { return rotation_; }  // radians
    void setRotation(double radians);
    double rotationDegrees() const;
    void setRotationDegrees(double degrees);
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 s);
    int zIndex() const { return zIndex_; }
    void setZIndex(int z);
    bool zAsRelative() const { return zRelative_; }
    void setZAsRelative(bool v);
    Color modulate() const { return modulate_; }
    void setModulate(Color c);

    Transform2D transform() const { return Transform2D::make(position_, rotation_, scale_); }
    // Through every Node2D ancestor up to the nearest layer boundary; kept until something that
    // places the node changes.
    Transform2D globalTransform() const;
    Vec2 globalPosition() const { return globalTransform().origin; }
    void setGlobalPosition(Vec2 p);
    // The z index that decides drawing order, with relative indices summed up the tree.
    int effectiveZIndex() const;
    // Tint through every ancestor.
    Color effectiveModulate() const;

    // Called when a layer boundary (a screen-space layer) stops the transform chain.
    virtual bool isLayerBoundary() const { return false; }

    // Draws the node itself (not its children) in its own coordinates; the draw list calls it
    // in drawing order with the painter set to this node's transform and tint.
    virtual void draw(Painter& /*painter*/) const {}

    void placementChanged() override;

  private:
    // The nearest Node2D ancestor whose placement passes to this node (none below a layer boundary).
    const Node2D* placingParent() const;

    Vec2 position_;
    double rotation_ = 0.0;
    Vec2 scale_{1.0, 1.0};
    int zIndex_ = 0;
    bool zRelative_ = true;
    Color modulate_;
    // A stale placement means every Node2D below it is stale too, so marking stops at a stale node.
    mutable Transform2D global_;
    mutable bool globalStale_ = true;
};

}  // namespace engine

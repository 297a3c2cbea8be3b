/*
 * Keeps a node's local placement and derives its global transform, drawing index and tint from its
 * ancestors. The placement setters store the value, call placementChanged() to make the cached
 * global transform stale, then mark the node dirty; globalTransform() rebuilds the cache on the
 * next read. Index and tint are not cached but summed or multiplied up the tree at each call.
 */
#include "engine/canvas/node2d.h"

#include <numbers>

namespace engine {

const ClassInfo& Node2D::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<Node2D, Node>("Node2D", [](ClassInfo& c) {
        c.property("position", &Node2D::position, &Node2D::setPosition);
        c.property("rotation", &Node2D::rotation, &Node2D::setRotation);
        c.property("rotation_degrees", &Node2D::rotationDegrees, &Node2D::setRotationDegrees);
        c.property("scale", &Node2D::scale, &Node2D::setScale);
        c.property("z_index", &Node2D::zIndex, &Node2D::setZIndex);
        c.property("z_as_relative", &Node2D::zAsRelative, &Node2D::setZAsRelative);
        c.property("modulate", &Node2D::modulate, &Node2D::setModulate);
        c.property("global_position", &Node2D::globalPosition, &Node2D::setGlobalPosition);
    });
    return info;
}

void Node2D::setPosition(Vec2 p) {
    if (p == position_) return;
    position_ = p;
    placementChanged();
    markDirty();
}

void Node2D::setRotation(double radians) {
    if (radians == rotation_) return;
    rotation_ = radians;
    placementChanged();
    markDirty();
}

double Node2D::rotationDegrees() const {
    return rotation_ * 180.0 / std::numbers::pi;
}
void Node2D::setRotationDegrees(double degrees) {
    setRotation(degrees * std::numbers::pi / 180.0);
}

void Node2D::setScale(Vec2 s) {
    if (s == scale_) return;
    scale_ = s;
    placementChanged();
    markDirty();
}

void Node2D::setZIndex(int z) {
    if (z == zIndex_) return;
    zIndex_ = z;
    markDirty();
}

void Node2D::setZAsRelative(bool v) {
    zRelative_ = v;
    markDirty();
}

void Node2D::setModulate(Color c) {
    if (c == modulate_) return;
    modulate_ = c;
    markDirty();
}

namespace {
const Node2D* asNode2D(const Node* n) {
    return n && n->classInfo().isA(Node2D::staticClassInfo()) ? static_cast<const Node2D*>(n) : nullptr;
}
}  // namespace

// Plain nodes in between are stepped over, so they do not break the chain. The search ends at the
// first Node2D, whether or not it is a boundary.
const Node2D* Node2D::placingParent() const {
    for (const Node* n = parent(); n; n = n->parent()) {
        const Node2D* p = asNode2D(n);
        if (!p) continue;
        return p->isLayerBoundary() ? nullptr : p;
    }
    return nullptr;
}

Transform2D Node2D::globalTransform() const {
    if (globalStale_) {
        const Node2D* p = placingParent();
        // Asking the parent first also refreshes its cache, so a fresh node does not hang below a
        // stale placing parent; placementChanged() depends on this.
        global_ = p ? p->globalTransform() * transform() : transform();
        globalStale_ = false;
    }
    return global_;
}

void Node2D::placementChanged() {
    if (globalStale_) return;
    globalStale_ = true;
    Node::placementChanged();
}

void Node2D::setGlobalPosition(Vec2 p) {
    const Node2D* parent = placingParent();
    // The point is taken back into the parent's space. With an unrotated parent at (100, 0) and
    // scale 2, a global (120, 0) becomes the local position (10, 0).
    setPosition(parent ? parent->globalTransform().inverse().apply(p) : p);
}

// The sum includes the first ancestor with an absolute index and stops there: 1 under a relative 2
// under an absolute 10 gives 13.
int Node2D::effectiveZIndex() const {
    int z = zIndex_;
    if (!zRelative_) return z;
    for (const Node* n = parent(); n; n = n->parent()) {
        const Node2D* p = asNode2D(n);
        if (!p || p->isLayerBoundary()) break;
        z += p->zIndex_;
        if (!p->zRelative_) break;
    }
    return z;
}

// Unlike the transform and the z index, tint passes through layer boundaries.
Color Node2D::effectiveModulate() const {
    Color c = modulate_;
    for (const Node* n = parent(); n; n = n->parent()) {
        if (const Node2D* p = asNode2D(n)) c = c * p->modulate_;
    }
    return c;
}

}  // namespace engine

/*
 * Works out which rectangle of the world is in view and the transform that brings it to the
 * canvas. The setters store the inputs, viewTopLeft() combines position, offset, zoom and limits,
 * and worldToCanvas() builds on its result. Only the camera's global position is used, so its own
 * rotation and scale do not affect the view.
 */
#include "engine/canvas/camera.h"

#include <functional>

#include "engine/core/scene_tree.h"

#include <algorithm>
#include <cmath>

namespace engine {

const ClassInfo& Camera::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<Camera, Node2D>("Camera", [](ClassInfo& c) {
        c.property("current", &Camera::isCurrent, &Camera::setCurrent);
        c.bind("make_current", &Camera::makeCurrent);
        c.bind("clear_current", &Camera::clearCurrent);
        c.property("offset", &Camera::offset, &Camera::setOffset);
        c.property("zoom", &Camera::zoom, &Camera::setZoom);
        c.property("centered", &Camera::isCentered, &Camera::setCentered);
        c.property("view_size", &Camera::viewSize, &Camera::setViewSize);
        c.property("limit_left", &Camera::limitLeft, &Camera::setLimitLeft);
        c.property("limit_top", &Camera::limitTop, &Camera::setLimitTop);
        c.property("limit_right", &Camera::limitRight, &Camera::setLimitRight);
        c.property("limit_bottom", &Camera::limitBottom, &Camera::setLimitBottom);
    });
    return info;
}

void Camera::setCurrent(bool v) {
    current_ = v;
    if (v && tree()) {
        // One camera leads the view: making this one current releases the others.
        std::function<void(Node&)> release = [&](Node& n) {
            if (&n != this && n.classInfo().isA(staticClassInfo())) static_cast<Camera&>(n).current_ = false;
            n.forEachChild(release);
        };
        release(tree()->root());
    }
    markDirty();
}
void Camera::setOffset(Vec2 v) {
    offset_ = v;
    markDirty();
}
void Camera::setZoom(Vec2 v) {
    // worldToCanvas() divides by the zoom, so zero and negative values are ignored and the old
    // zoom stays.
    if (v.x <= 0 || v.y <= 0) return;
    zoom_ = v;
    markDirty();
}
void Camera::setCentered(bool v) {
    centered_ = v;
    markDirty();
}
void Camera::setViewSize(Vec2 v) {
    viewSize_ = v;
    markDirty();
}
// viewTopLeft() reads 0 and 2 as the low and high limits in x, and 1 and 3 as those in y.
void Camera::setLimit(int index, int value) {
    limits_[index] = value;
    markDirty();
}

Vec2 Camera::viewTopLeft() const {
    // A larger zoom shows more of the world: a view 1920 wide at zoom 2 spans 3840 units, drawn at
    // half size.
    const Vec2 span = viewSize_ * zoom_;
    Vec2 topLeft = globalPosition() + offset_;
    if (centered_) topLeft -= span / 2.0;
    auto clampAxis = [](double v, double low, double high, double extent) {
        // A view wider than the limits keeps to the low limit.
        if (high - low <= extent) return low;
        return std::clamp(v, low, high - extent);
    };
    topLeft.x = clampAxis(topLeft.x, limits_[0], limits_[2], span.x);
    topLeft.y = clampAxis(topLeft.y, limits_[1], limits_[3], span.y);
    return topLeft;
}

Transform2D Camera::worldToCanvas() const {
    const Vec2 topLeft = viewTopLeft();
    // Chosen so that a world point p lands at (p - topLeft) / zoom.
    Vec2 origin{-topLeft.x / zoom_.x, -topLeft.y / zoom_.y};
    // In a window the view moves by whole pixels (a scroll then shifts the kept frame): what a tap
    // lands on is where the world is drawn.
    if (const double pixels = tree() ? tree()->services().windowPixelsPerUnit : 0.0; pixels > 0.0)
        origin = {std::round(origin.x * pixels) / pixels, std::round(origin.y * pixels) / pixels};
    return {{1.0 / zoom_.x, 0}, {0, 1.0 / zoom_.y}, origin};
}

}  // namespace engine

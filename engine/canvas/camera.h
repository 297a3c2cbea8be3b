#pragma once
// The view onto the world layer: where it looks, how far it may go (limits), offset and zoom.
// Screen-space layers are not moved by it.

#include "engine/canvas/node2d.h"
#include "engine/canvas/view_transform.h"

namespace engine {

class Camera : public Node2D {
    ENGINE_CLASS(Camera)
  public:
    explicit Camera(std::string name = "Camera") : Node2D(std::move(name)) {}

    bool isCurrent() const { return current_; }
    void setCurrent(bool v);
    void makeCurrent() { setCurrent(true); }
    void clearCurrent() { setCurrent(false); }
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 v);
    Vec2 zoom() const { return zoom_; }
    void setZoom(Vec2 v);
    // The camera's position is the centre of the view, or its top left when not centred.
    bool isCentered() const { return centered_; }
    void setCentered(bool v);
    Vec2 viewSize() const { return viewSize_; }
    void setViewSize(Vec2 v);
    int limitLeft() const { return limits_[0]; }
    int limitTop() const { return limits_[1]; }
    int limitRight() const { return limits_[2]; }
    int limitBottom() const { return limits_[3]; }
    void setLimitLeft(int v) { setLimit(0, v); }
    void setLimitTop(int v) { setLimit(1, v); }
    void setLimitRight(int v) { setLimit(2, v); }
    void setLimitBottom(int v) { setLimit(3, v); }

    // The world position shown at the top left of the view, after the limits.
    Vec2 viewTopLeft() const;
    // World to canvas (screen) units.
    Transform2D worldToCanvas() const;

  private:
    void setLimit(int index, int value);

    bool current_ = false;
    bool centered_ = true;
    Vec2 offset_;
    Vec2 zoom_{1.0, 1.0};
    Vec2 viewSize_ = kDesignCanvasSize;
    int limits_[4] = {-10000000, -10000000, 10000000, 10000000};
};

}  // namespace engine

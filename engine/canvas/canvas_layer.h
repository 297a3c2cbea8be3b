#pragma once
// A screen-space layer: its children are drawn by layer number, at the layer's own offset,
// and never moved by the camera.

#include "engine/canvas/node2d.h"

namespace engine {

class CanvasLayer : public Node2D {
    ENGINE_CLASS(CanvasLayer)
  public:
    explicit CanvasLayer(std::string name = "CanvasLayer") : Node2D(std::move(name)) {}

    int layer() const { return layer_; }
    void setLayer(int layer);
    Vec2 offset() const { return position(); }
    void setOffset(Vec2 offset) { setPosition(offset); }

    bool isLayerBoundary() const override { return true; }

  private:
    int layer_ = 1;
};

}  // namespace engine

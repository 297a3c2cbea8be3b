#pragma once
// The centre layer `GUI_Center`: its origin sits at the centre of the view, so close-ups, the
// desktop label and the bars can be placed around the middle of the screen.

#include "engine/canvas/canvas_layer.h"

namespace game {

class GuiCenter : public engine::CanvasLayer {
    ENGINE_CLASS(GuiCenter)
  public:
    explicit GuiCenter(std::string name = "GUI_Center") : CanvasLayer(std::move(name)) {}

    engine::Vec2 sentSize;  // sent_size: the view size of the last fit
    // Each fit of the window (the first and every resize) moves the origin to the new view's centre, so
    // that what stands here (an open close-up, a caption) is centred as a start at that size would be.
    void setSentSize(engine::Vec2 viewSize);

  protected:
    void ready() override;
};

}  // namespace game

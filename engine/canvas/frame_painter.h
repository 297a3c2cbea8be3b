#pragma once
// Draws the tree's frames for a window: only the rectangles that changed since the last frame
// when the renderer kept that frame, the whole picture when much changed, and nothing at all when
// nothing visible changed. The camera is placed at whole window pixels, so that a scroll moves the
// kept frame and draws only the strip it uncovered and what moved against the world.

#include "engine/canvas/damage_tracker.h"
#include "engine/canvas/draw_list.h"

namespace engine {

class ImageLibrary;
class TextMeasurer;

class FramePainter {
  public:
    // False when nothing had to be drawn (and nothing was shown anew).
    bool paint(const Node& root, Renderer& renderer, const ViewTransform& view, const ImageLibrary* images,
               Vec2 viewSize = kDesignCanvasSize, const TextMeasurer* text = nullptr);
    // The next frame is drawn whole: the window was uncovered or the renderer lost its picture.
    void forget() { tracker_.forget(); }

    // What the last paint() found changed.
    const Damage& lastDamage() const { return damage_; }

  private:
    DamageTracker tracker_;
    Damage damage_;
};

}  // namespace engine

#pragma once
// Which window rectangles changed since the last frame. It keeps the last frame's footprints and
// matches this frame's against them in drawing order: entries that appeared, went or changed
// damage their old and their new boxes. A pixel outside the damage is then covered by the same
// draws, in the same order, as before. A camera moved by whole pixels scrolls the kept picture:
// the world's entries match where they moved to, and the strip the scroll uncovered, the entries
// fixed to the screen (old and new places) and the bars around the view are damage. A changed
// camera zoom, view or window size, or a forgotten frame damage everything.

#include <vector>

#include "engine/canvas/draw_footprint.h"
#include "engine/canvas/view_transform.h"

namespace engine {

// Everything a frame depends on besides its entries.
struct FrameSetting {
    ViewTransform view;
    Vec2 outputSize;
    Vec2 viewSize;
    Transform2D camera;  // the world's transform to canvas units, without the camera's offset
    Vec2 cameraPixels;   // that offset in whole window pixels: the world's entries are drawn moved by it
};

struct Damage {
    bool everything = false;
    std::vector<Rect> rects;  // window pixels, whole, inside the window; the whole window when `everything`
    // Before the rects are drawn, the kept picture inside `scrollArea` moves by `scroll` window pixels
    // (whole ones); what moves out of the area is dropped, and what it uncovers is among the rects.
    Vec2 scroll;
    Rect scrollArea;

    bool scrolls() const { return scroll != Vec2{}; }
    bool empty() const { return !everything && rects.empty(); }
};

class DamageTracker {
  public:
    // Compares the frame with the last one and keeps it for the next comparison.
    Damage update(const std::vector<DrawFootprint>& frame, const FrameSetting& setting);
    // The next frame is drawn whole (the picture was lost or uncovered).
    void forget() { known_ = false; }

  private:
    std::vector<DrawFootprint> last_;
    FrameSetting setting_;
    bool known_ = false;
};

// Few rectangles covering all of `boxes` (clipped to the window): overlapping or close boxes are
// merged, many become their bounding box, and when they cover most of the window it is all of it.
Damage mergeDamage(std::vector<Rect> boxes, Vec2 outputSize);

}  // namespace engine

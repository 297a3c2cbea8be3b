#pragma once
// Draws the tree's frames for a window: only the rectangles that changed since the last frame
// when the renderer kept that frame, the whole picture when much changed, and nothing at all when
// nothing visible changed. The camera is placed at whole window pixels, so that a scroll moves the
// kept frame and draws only the strip it uncovered and what moved against the world. While a veil
// over the whole window changes (a fade), what lies below it is kept apart as an underlay: a frame
// is that picture, redrawn only where it changed, with the veil and what is above it drawn over it.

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
    void forget() {
        tracker_.forget();
        underlayTracker_.forget();
    }

    // What the last paint() found changed.
    const Damage& lastDamage() const { return damage_; }
    // Whether the last paint() drew the veil over the kept underlay (and what of the underlay changed).
    bool lastPaintedOverUnderlay() const { return overUnderlay_; }
    const Damage& lastUnderlayDamage() const { return underlayDamage_; }

  private:
    // The frame as an underlay with a veil over it; false when there is no veil to do it for.
    bool paintOverUnderlay(const std::vector<DrawEntry>& list, const std::vector<DrawFootprint>& footprints,
                           const FrameSetting& setting, Renderer& renderer, const ImageLibrary* images);

    DamageTracker tracker_;
    Damage damage_;
    DamageTracker underlayTracker_;  // the entries below the veil, as the underlay last kept them
    Damage underlayDamage_;
    bool overUnderlay_ = false;
};

}  // namespace engine

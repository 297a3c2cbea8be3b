#pragma once
// What each entry of a draw list puts on screen, found by drawing it into a renderer that only
// takes notes: the window-pixel box its draws can touch and a key of everything it asked for
// (pictures, texts, transforms, tints, video frames). Two frames whose entry has the same key
// look the same there.

#include <cstdint>
#include <vector>

#include "engine/canvas/draw_list.h"

namespace engine {

class ImageLibrary;
class TextMeasurer;

struct DrawFootprint {
    bool drawn = false;  // false: the entry drew nothing (hidden by its tint, or nothing to draw)
    Rect bounds;         // window pixels, whole, with a margin for filtering and antialiasing
    std::uint64_t look = 0;
    bool inWorld = false;  // moves with the camera
    Rect cover;            // window pixels the entry paints wholly opaque (empty: none)

    bool operator==(const DrawFootprint&) const = default;
};

// One footprint per entry, in list order. `text` measures label lines (a fixed advance without).
// World entries are drawn `worldShift` window pixels further (see paintFrame): their boxes move by it,
// their keys do not, so that a world entry keeps its key while the camera scrolls. `target`, the
// renderer the frame will be drawn with, says where it snaps pictures to pixels.
std::vector<DrawFootprint> footprintsOf(const std::vector<DrawEntry>& list, const Transform2D& toWindow,
                                        const ImageLibrary* images, const TextMeasurer* text, Vec2 outputSize,
                                        Vec2 worldShift = {}, Renderer* target = nullptr);

bool intersects(const Rect& a, const Rect& b);

}  // namespace engine

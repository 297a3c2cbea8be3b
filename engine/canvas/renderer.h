#pragma once
// What a backend draws with. Every call gets its geometry already in window pixels:
// the engine has applied the node, layer, camera and view transforms.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class ImageStyle {
    Normal,      // alpha blended
    Additive,    // light: adds to what is below
    Silhouette,  // the image's shape in white (outlines of items)
};

// A frame of pixels made at run time (a video frame): RGBA, 4 bytes a pixel, rows packed.
struct PixelFrame {
    int width = 0;
    int height = 0;
    std::uint64_t serial = 0;  // changes whenever the pixels change
    std::vector<std::uint8_t> rgba;
};

// Where a picture draw lands in a renderer that places pictures at whole window pixels.
struct PlacedPicture {
    std::uint64_t look = 0;  // the texture, its pixel rectangles, the flip and the tint, as drawn
    Rect pixels;             // the window pixels it covers
};

class Renderer {
  public:
    virtual ~Renderer() = default;

    virtual Vec2 outputSize() const = 0;  // pixels
    // How many window pixels one design unit covers: images are rasterised for it.
    virtual void setRasterScale(double pixelsPerUnit) = 0;

    virtual void beginFrame() = 0;  // clears to black
    virtual void endFrame() = 0;    // shows the frame

    // A frame that redraws only parts of the last one, which the renderer kept. False when it
    // keeps none (or lost it, or the size changed): the caller draws a whole frame instead.
    virtual bool beginPartialFrame() { return false; }
    // In a partial frame: from here on drawing changes only pixels inside the window rectangle,
    // which starts black. Each rectangle is drawn in full, back to front.
    virtual void clipTo(const Rect& /*windowRect*/) {}
    // In a partial frame, before the first clipTo: the kept pixels inside the window rectangle `area`
    // move by `by` (whole pixels); what moves out of it is dropped, what it uncovers keeps its old
    // pixels until redrawn. False when the renderer cannot: the caller draws a whole frame instead.
    virtual bool scrollKept(const Rect& /*area*/, Vec2 /*by*/) { return false; }

    // An underlay: the picture below a veil (a fade's black, a menu's dim) kept beside the frame, so
    // that while the veil changes and little below it does, a frame is that picture with the veil over it.
    virtual bool keepsUnderlay() const { return false; }
    // In a partial frame, before the first clipTo: the frame's pixels become the underlay's, and the
    // whole window is shown anew. False when none is kept at this size: the caller draws it anew.
    virtual bool restoreUnderlay() { return false; }
    // The frame's pixels inside the window rectangles (all of them when there are none) are kept as
    // the underlay's.
    virtual void storeUnderlay(std::span<const Rect> /*windowRects*/) {}
    // In a partial frame: drawing reaches the whole window again, over what is there.
    virtual void unclip() {}

    // The part `source` (in the image's design units) of an image, mapped by `toWindow` from
    // the image's design units to window pixels. A missing image draws a visible placeholder.
    virtual void drawImage(const std::string& path, const Rect& source, const Transform2D& toWindow,
                           Color modulate, ImageStyle style) = 0;
    virtual void drawPixels(const PixelFrame& frame, const Transform2D& toWindow, Color modulate) = 0;
    virtual void fillPolygon(std::span<const Vec2> windowPoints, Color color) = 0;
    virtual void drawPolyline(std::span<const Vec2> windowPoints, bool closed, double widthPixels,
                              Color color) = 0;
    // One line of text; `toWindow` maps from design units with the origin at the line's top left.
    virtual void drawText(std::string_view utf8, double fontSize, const Transform2D& toWindow,
                          Color color) = 0;
    virtual void fillRect(const Rect& windowRect, Color color) = 0;

    // What drawImage() with these arguments would put where, for a renderer that snaps pictures to
    // whole window pixels: a move or scale of less than a pixel then changes nothing on screen.
    // Nothing when the renderer draws where it is asked (or cannot tell without drawing).
    virtual std::optional<PlacedPicture> placedPicture(const std::string& /*path*/, const Rect& /*source*/,
                                                       const Transform2D& /*toWindow*/, Color /*modulate*/,
                                                       ImageStyle /*style*/) {
        return std::nullopt;
    }

    // The window pixels that drawImage() with these arguments surely paints over, every one fully
    // opaque, so that nothing drawn before shows there; nothing when it cannot tell (a picture not
    // made yet, one with clear or soft pixels, a fade, a turn).
    virtual std::optional<Rect> opaqueCover(const std::string& /*path*/, const Rect& /*source*/,
                                            const Transform2D& /*toWindow*/, Color /*modulate*/,
                                            ImageStyle /*style*/) {
        return std::nullopt;
    }

    // Starts rasterising an image on the loading thread, so that a later draw does not wait; `scale` is
    // that of the node that will draw it (1: the image's own size on the canvas).
    virtual void prepareImage(const std::string& /*path*/, double /*scale*/ = 1.0) {}
    // Makes sure the image's rasterised pixels wait in the picture cache on disk, on the loading thread,
    // without holding them in memory: a later first draw reads them back instead of rasterising. For
    // pictures that may be drawn (every pose of the hero), where prepareImage is for those that surely
    // are (the next room's).
    virtual void warmImage(const std::string& /*path*/, double /*scale*/ = 1.0) {}
};

}  // namespace engine

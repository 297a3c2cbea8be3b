#include "engine/canvas/frame_painter.h"

#include <cmath>

namespace engine {

bool FramePainter::paint(const Node& root, Renderer& renderer, const ViewTransform& view,
                         const ImageLibrary* images, Vec2 viewSize, const TextMeasurer* text) {
    // The world is drawn without the camera's offset, then moved by it in whole window pixels: a frame
    // after a scroll is the last one moved, pixel for pixel, and only what the scroll uncovered is new.
    Transform2D world = worldToCanvas(root);
    const Vec2 cameraPixels{std::round(world.origin.x * view.scale), std::round(world.origin.y * view.scale)};
    world.origin = {};
    const std::vector<DrawEntry> list = buildDrawList(root, world);
    const Transform2D toWindow = view.transform();
    Transform2D worldToWindow = toWindow;
    worldToWindow.origin += cameraPixels;
    const Vec2 output = renderer.outputSize();
    const std::vector<DrawFootprint> footprints =
        footprintsOf(list, toWindow, images, text, output, cameraPixels, &renderer);
    damage_ = tracker_.update(footprints, {view, output, viewSize, world, cameraPixels});
    if (damage_.empty()) return false;
    if (damage_.everything || !renderer.beginPartialFrame() ||
        (damage_.scrolls() && !renderer.scrollKept(damage_.scrollArea, damage_.scroll))) {
        paintFrame(list, renderer, view, images, viewSize, cameraPixels);
        return true;
    }
    const std::vector<Rect> bars = blackBars(view, output, viewSize);
    for (const Rect& region : damage_.rects) {
        renderer.clipTo(region);
        for (std::size_t i = 0; i < list.size(); ++i)
            if (footprints[i].drawn && intersects(footprints[i].bounds, region))
                drawEntry(list[i], renderer, list[i].inWorld ? worldToWindow : toWindow, images);
        for (const Rect& bar : bars)
            if (intersects(bar, region)) renderer.fillRect(bar, {0, 0, 0, 1});
    }
    renderer.endFrame();
    return true;
}

}  // namespace engine

#include "engine/canvas/frame_painter.h"

namespace engine {

bool FramePainter::paint(const Node& root, Renderer& renderer, const ViewTransform& view,
                         const ImageLibrary* images, Vec2 viewSize, const TextMeasurer* text) {
    const std::vector<DrawEntry> list = buildDrawList(root);
    const Transform2D toWindow = view.transform();
    const Vec2 output = renderer.outputSize();
    const std::vector<DrawFootprint> footprints =
        footprintsOf(list, toWindow, images, text, output, &renderer);
    damage_ = tracker_.update(footprints, {view, output, viewSize, worldToCanvas(root)});
    if (damage_.empty()) return false;
    if (damage_.everything || !renderer.beginPartialFrame()) {
        paintFrame(list, renderer, view, images, viewSize);
        return true;
    }
    const std::vector<Rect> bars = blackBars(view, output, viewSize);
    for (const Rect& region : damage_.rects) {
        renderer.clipTo(region);
        for (std::size_t i = 0; i < list.size(); ++i)
            if (footprints[i].drawn && intersects(footprints[i].bounds, region))
                drawEntry(list[i], renderer, toWindow, images);
        for (const Rect& bar : bars)
            if (intersects(bar, region)) renderer.fillRect(bar, {0, 0, 0, 1});
    }
    renderer.endFrame();
    return true;
}

}  // namespace engine

#include "engine/canvas/frame_painter.h"

#include <cmath>
#include <optional>

namespace engine {

namespace {

// The topmost entry fixed to the screen that veils the whole window: it is drawn over every pixel
// and lets what is below show through.
std::optional<std::size_t> veilOf(const std::vector<DrawEntry>& list,
                                  const std::vector<DrawFootprint>& footprints, Vec2 output) {
    for (std::size_t i = list.size(); i-- > 0;) {
        const DrawFootprint& f = footprints[i];
        const double alpha = list[i].modulate.a;
        if (!f.drawn || list[i].inWorld || alpha <= 0.0 || alpha >= 1.0) continue;
        if (f.bounds.position.x <= 0.0 && f.bounds.position.y <= 0.0 &&
            f.bounds.position.x + f.bounds.size.x >= output.x &&
            f.bounds.position.y + f.bounds.size.y >= output.y)
            return i;
    }
    return std::nullopt;
}

}  // namespace

bool FramePainter::paintOverUnderlay(const std::vector<DrawEntry>& list,
                                     const std::vector<DrawFootprint>& footprints,
                                     const FrameSetting& setting, Renderer& renderer,
                                     const ImageLibrary* images) {
    if (!renderer.keepsUnderlay()) return false;
    const std::optional<std::size_t> veil = veilOf(list, footprints, setting.outputSize);
    if (!veil) return false;
    const std::vector<DrawFootprint> below(footprints.begin(), footprints.begin() + static_cast<long>(*veil));
    underlayDamage_ = underlayTracker_.update(below, setting);
    const Transform2D toWindow = setting.view.transform();
    Transform2D worldToWindow = toWindow;
    worldToWindow.origin += setting.cameraPixels;
    const auto draw = [&](std::size_t i) {
        if (footprints[i].drawn)
            drawEntry(list[i], renderer, list[i].inWorld ? worldToWindow : toWindow, images);
    };
    // A scroll moves the underlay and the veil alike: drawn anew, as a frame after a new size is.
    const bool anew = underlayDamage_.everything || underlayDamage_.scrolls() ||
                      !renderer.beginPartialFrame() || !renderer.restoreUnderlay();
    if (anew) {
        renderer.beginFrame();
        for (std::size_t i = 0; i < *veil; ++i) draw(i);
        renderer.storeUnderlay({});
        underlayDamage_.everything = true;
    } else if (!underlayDamage_.rects.empty()) {
        for (const Rect& region : underlayDamage_.rects) {
            renderer.clipTo(region);
            for (std::size_t i = 0; i < *veil; ++i)
                if (intersects(footprints[i].bounds, region)) draw(i);
        }
        renderer.storeUnderlay(underlayDamage_.rects);
        renderer.unclip();
    }
    for (std::size_t i = *veil; i < list.size(); ++i) draw(i);
    for (const Rect& bar : blackBars(setting.view, setting.outputSize, setting.viewSize))
        renderer.fillRect(bar, {0, 0, 0, 1});
    renderer.endFrame();
    return true;
}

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
    const FrameSetting setting{view, output, viewSize, world, cameraPixels};
    damage_ = tracker_.update(footprints, setting);
    overUnderlay_ = false;
    if (damage_.empty()) return false;
    // A veil that changes damages the whole window: what is below it need not be drawn whole again.
    if (damage_.everything && paintOverUnderlay(list, footprints, setting, renderer, images)) {
        overUnderlay_ = true;
        return true;
    }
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

/*
 * Flattens the node tree into a sorted list of draw entries and paints that list. A depth-first
 * walk carries the layer number, the base transform and the world flag from parent to child and
 * records the 2D nodes it can place. Sorting then fixes the paint order, and painting multiplies
 * the window transform by each entry's own. Entries hold plain pointers to nodes, so a list must
 * not be used after its tree changes shape.
 */
#include "engine/canvas/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/camera.h"
#include "engine/canvas/canvas_layer.h"
#include "engine/canvas/painter.h"

namespace engine {

namespace {

// Preorder search: a current camera wins over any below it or later in the tree. Visibility is not
// asked, so a hidden camera still counts.
const Camera* findCurrentCamera(const Node& node) {
    if (node.classInfo().isA(Camera::staticClassInfo())) {
        const auto& camera = static_cast<const Camera&>(node);
        if (camera.isCurrent()) return &camera;
    }
    for (std::size_t i = 0; i < node.childCount(); ++i)
        if (const Camera* c = findCurrentCamera(*node.child(i))) return c;
    return nullptr;
}

bool isFinite(const Transform2D& t) {
    for (const double v : {t.xAxis.x, t.xAxis.y, t.yAxis.x, t.yAxis.y, t.origin.x, t.origin.y})
        if (!std::isfinite(v)) return false;
    return true;
}

struct Collector {
    std::vector<DrawEntry>& out;
    std::size_t order = 0;

    void visit(const Node& node, int layer, const Transform2D& base, bool inWorld) {
        if (!node.isVisible()) return;
        int childLayer = layer;
        Transform2D childBase = base;
        bool childInWorld = inWorld;
        if (node.classInfo().isA(Node2D::staticClassInfo())) {
            const auto& n2d = static_cast<const Node2D&>(node);
            // A layer gets no entry itself. Its transform replaces the base instead of multiplying
            // it, so neither the camera nor an outer layer moves what is inside.
            if (n2d.isLayerBoundary()) {
                const auto& canvasLayer = static_cast<const CanvasLayer&>(n2d);
                childLayer = canvasLayer.layer();
                childBase = canvasLayer.transform();
                childInWorld = false;
            } else {
                DrawEntry e;
                e.node = &n2d;
                e.layer = layer;
                e.z = n2d.effectiveZIndex();
                e.order = order++;
                e.base = base;
                e.canvas = base * n2d.globalTransform();
                e.modulate = n2d.effectiveModulate();
                e.inWorld = inWorld;
                // A node placed or scaled by no number has no place on the screen: drawing it would
                // round that non-number to pixels.
                if (isFinite(e.canvas)) out.push_back(e);
            }
        }
        // Children are visited even when this node was left out for its transform; each is tested
        // on its own.
        for (std::size_t i = 0; i < node.childCount(); ++i)
            visit(*node.child(i), childLayer, childBase, childInWorld);
    }
};

}  // namespace

Transform2D worldToCanvas(const Node& root) {
    const Camera* camera = findCurrentCamera(root);
    return camera ? camera->worldToCanvas() : Transform2D{};
}

Transform2D canvasTransformOf(const Node2D& node) {
    // The nearest layer above decides alone, matching how the walk replaces the base.
    for (const Node* n = node.parent(); n; n = n->parent()) {
        if (n->classInfo().isA(CanvasLayer::staticClassInfo()))
            return static_cast<const CanvasLayer*>(n)->transform() * node.globalTransform();
    }
    const Node* root = &node;
    while (root->parent()) root = root->parent();
    return worldToCanvas(*root) * node.globalTransform();
}

std::vector<DrawEntry> buildDrawList(const Node& root) {
    return buildDrawList(root, worldToCanvas(root));
}

std::vector<DrawEntry> buildDrawList(const Node& root, const Transform2D& world) {
    std::vector<DrawEntry> list;
    Collector collector{list};
    collector.visit(root, 0, world, true);
    // Z counts only within a layer: layer 1 with z -5 still paints above layer 0 with z 100.
    std::stable_sort(list.begin(), list.end(), [](const DrawEntry& a, const DrawEntry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.z != b.z) return a.z < b.z;
        return a.order < b.order;
    });
    return list;
}

void drawEntry(const DrawEntry& e, Renderer& renderer, const Transform2D& toWindow,
               const ImageLibrary* images) {
    if (e.modulate.a <= 0.0) return;
    Painter painter(renderer, images, toWindow * e.canvas, e.modulate);
    e.node->draw(painter);
}

void paintFrame(const std::vector<DrawEntry>& list, Renderer& renderer, const ViewTransform& view,
                const ImageLibrary* images, Vec2 canvasSize, Vec2 worldShift) {
    renderer.beginFrame();
    const Transform2D toWindow = view.transform();
    Transform2D worldToWindow = toWindow;
    // Added after scaling, so the shift is in window pixels: at scale 2, a shift of 10 moves the
    // world 10 pixels, not 20.
    worldToWindow.origin += worldShift;
    for (const DrawEntry& e : list) drawEntry(e, renderer, e.inWorld ? worldToWindow : toWindow, images);
    // Bars come last to cover whatever spilled outside the canvas.
    for (const Rect& bar : blackBars(view, renderer.outputSize(), canvasSize))
        renderer.fillRect(bar, {0, 0, 0, 1});
    renderer.endFrame();
}

}  // namespace engine

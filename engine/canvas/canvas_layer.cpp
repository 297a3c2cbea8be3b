/*
 * Registers the layer number and offset as named properties, and marks the node dirty only when
 * the number really changes; the offset is the node's own position.
 */
#include "engine/canvas/canvas_layer.h"

namespace engine {

const ClassInfo& CanvasLayer::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<CanvasLayer, Node2D>("CanvasLayer", [](ClassInfo& c) {
        c.property("layer", &CanvasLayer::layer, &CanvasLayer::setLayer);
        c.property("offset", &CanvasLayer::offset, &CanvasLayer::setOffset);
    });
    return info;
}

void CanvasLayer::setLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    markDirty();
}

}  // namespace engine

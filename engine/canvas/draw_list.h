#pragma once
// The drawing order of the tree: screen-space layers by layer number (the world is layer 0),
// then z index, then tree order. Hidden subtrees are left out. Input picking walks the same
// list from the top down.

#include <vector>

#include "engine/canvas/node2d.h"
#include "engine/canvas/renderer.h"
#include "engine/canvas/view_transform.h"

namespace engine {

class ImageLibrary;

struct DrawEntry {
    const Node2D* node = nullptr;
    int layer = 0;
    int z = 0;
    std::size_t order = 0;
    Transform2D base;    // the node's layer space to canvas units (camera or layer offset)
    Transform2D canvas;  // the node's own space to canvas units
    Color modulate;
    bool inWorld = true;  // under no screen-space layer: moved by the camera
};

std::vector<DrawEntry> buildDrawList(const Node& root);
// The same with `world` as the world's transform to canvas units in place of the camera's.
std::vector<DrawEntry> buildDrawList(const Node& root, const Transform2D& world);

// The current camera's world-to-canvas transform (identity without one).
Transform2D worldToCanvas(const Node& root);

// The node's own space to canvas units, through its layer (or the camera for the world).
Transform2D canvasTransformOf(const Node2D& node);

// One entry with its painter: what both whole and partial frames draw.
void drawEntry(const DrawEntry& entry, Renderer& renderer, const Transform2D& toWindow,
               const ImageLibrary* images);

// Draws a whole frame: the list, then black bars outside the canvas. World entries are drawn
// `worldShift` window pixels further (a list built without the camera's offset).
void paintFrame(const std::vector<DrawEntry>& list, Renderer& renderer, const ViewTransform& view,
                const ImageLibrary* images, Vec2 canvasSize = kDesignCanvasSize, Vec2 worldShift = {});

}  // namespace engine

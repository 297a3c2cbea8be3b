#pragma once
// A room's walkable area as a node: outlines written in the scene, or a polygon file of its own.

#include "engine/canvas/node2d.h"
#include "engine/nav/nav_polygon.h"

namespace engine::nav {

class NavRegion : public Node2D {
    ENGINE_CLASS(NavRegion)
  public:
    explicit NavRegion(std::string name = "NavRegion") : Node2D(std::move(name)) {}

    // [[[x, y], ...], ...] in canvas units, as in polygon files.
    const VariantList& outlines() const { return outlines_; }
    void setOutlines(VariantList outlines) { outlines_ = std::move(outlines); }
    // A polygon file under the asset root (Scenes/NavPoly/<name>.json); used when set.
    const std::string& file() const { return file_; }
    void setFile(std::string path) { file_ = std::move(path); }

    // The checked polygon, or the error that stops it.
    NavPolygonResult polygon() const;

  private:
    VariantList outlines_;
    std::string file_;
};

}  // namespace engine::nav

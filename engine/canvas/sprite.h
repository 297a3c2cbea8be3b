#pragma once
// A picture by path: offset, centring, mirroring, a region of the image, a white outline.

#include <string>

#include "engine/canvas/node2d.h"

namespace engine {

class Sprite : public Node2D {
    ENGINE_CLASS(Sprite)
  public:
    explicit Sprite(std::string name = "Sprite") : Node2D(std::move(name)) {}

    const std::string& texture() const { return texture_; }
    void setTexture(std::string path);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 v);
    bool isCentered() const { return centered_; }
    void setCentered(bool v);
    bool flipH() const { return flipH_; }
    void setFlipH(bool v);
    bool flipV() const { return flipV_; }
    void setFlipV(bool v);
    bool regionEnabled() const { return regionEnabled_; }
    void setRegionEnabled(bool v);
    Rect region() const { return region_; }
    void setRegion(Rect r);
    VariantList regionRect() const;  // [x, y, w, h]
    void setRegionRect(VariantList r);
    // Width of the white outline around the picture's shape, in design units (0: none).
    double outlineWidth() const { return outlineWidth_; }
    void setOutlineWidth(double w);

    // The picture's rectangle in the node's own units.
    Rect rect() const;
    Vec2 imageSize() const;

    void draw(Painter& painter) const override;

  private:
    std::string texture_;
    Vec2 offset_;
    bool centered_ = true;
    bool flipH_ = false;
    bool flipV_ = false;
    bool regionEnabled_ = false;
    Rect region_;
    double outlineWidth_ = 0.0;
};

// Draws `path` into `dest` with an optional silhouette outline; shared by the picture nodes.
void drawPicture(Painter& painter, const std::string& path, const Rect& dest, const Rect& source, bool flipH,
                 bool flipV, double outlineWidth);

// The size of an image as the tree's image library knows it; 64 x 64 for a missing one.
Vec2 imageSizeFor(const Node& node, const std::string& path);

}  // namespace engine

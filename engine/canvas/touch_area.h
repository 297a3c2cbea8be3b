#pragma once
// A touch frame: a pressable shape (a polygon, else its rectangle or its picture's) that tells
// "pressed" and "button_down" at the press and "released" and "button_up" at the release.

#include <vector>

#include "engine/canvas/base_button.h"

namespace engine {

class TouchArea : public BaseButton {
    ENGINE_CLASS(TouchArea)
  public:
    explicit TouchArea(std::string name = "TouchArea");

    VariantList shape() const;  // [[x, y], ...]
    void setShape(VariantList points);
    const std::vector<Vec2>& polygon() const { return polygon_; }
    const std::string& textureNormal() const { return normal_; }
    void setTextureNormal(std::string p);
    const std::string& texturePressed() const { return pressed_; }
    void setTexturePressed(std::string p);

    bool hasPoint(Vec2 local) const override;
    void draw(Painter& painter) const override;

  private:
    std::vector<Vec2> polygon_;
    std::string normal_, pressed_;
};

// Even-odd test of a point against a closed polygon.
bool polygonContains(const std::vector<Vec2>& polygon, Vec2 p);
std::vector<Vec2> pointsFromList(const VariantList& list);
VariantList listFromPoints(const std::vector<Vec2>& points);

}  // namespace engine

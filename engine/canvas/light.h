#pragma once
// A soft light: its texture (a mask, usually a radial gradient) added onto what lies below,
// tinted by its colour and scaled by its energy.

#include "engine/canvas/node2d.h"

namespace engine {

class Light : public Node2D {
    ENGINE_CLASS(Light)
  public:
    explicit Light(std::string name = "Light") : Node2D(std::move(name)) {}

    const std::string& texture() const { return texture_; }
    void setTexture(std::string p);
    double energy() const { return energy_; }
    void setEnergy(double e);
    Color color() const { return color_; }
    void setColor(Color c);
    double textureScale() const { return textureScale_; }
    void setTextureScale(double s);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 v);

    void draw(Painter& painter) const override;

  private:
    std::string texture_;
    static constexpr double kMaxEnergy = 16.0;  // each unit of energy is one more drawing pass
    double energy_ = 1.0;
    Color color_;
    double textureScale_ = 1.0;
    Vec2 offset_;
};

}  // namespace engine

#pragma once
// A frame stretched to any size from one picture: the corners keep their size, the edges stretch
// along, the centre both ways.

#include "engine/canvas/control.h"

namespace engine {

class NinePatch : public Control {
    ENGINE_CLASS(NinePatch)
  public:
    explicit NinePatch(std::string name = "NinePatch") : Control(std::move(name)) {}

    const std::string& texture() const { return texture_; }
    void setTexture(std::string p);
    int marginLeft() const { return margins_[0]; }
    int marginTop() const { return margins_[1]; }
    int marginRight() const { return margins_[2]; }
    int marginBottom() const { return margins_[3]; }
    void setMarginLeft(int v) { setMargin(0, v); }
    void setMarginTop(int v) { setMargin(1, v); }
    void setMarginRight(int v) { setMargin(2, v); }
    void setMarginBottom(int v) { setMargin(3, v); }
    bool drawCenter() const { return drawCenter_; }
    void setDrawCenter(bool v);

    void draw(Painter& painter) const override;

  private:
    void setMargin(int i, int v);

    std::string texture_;
    int margins_[4] = {0, 0, 0, 0};
    bool drawCenter_ = true;
};

}  // namespace engine

#pragma once
// A plain button: a rectangle of colour (transparent by default) with an optional centred caption.

#include "engine/canvas/base_button.h"

namespace engine {

class Button : public BaseButton {
    ENGINE_CLASS(Button)
  public:
    explicit Button(std::string name = "Button") : BaseButton(std::move(name)) {}

    const std::string& text() const { return text_; }
    void setText(std::string t);
    double fontSize() const { return fontSize_; }
    void setFontSize(double s);
    Color color() const { return color_; }
    void setColor(Color c);
    Color textColor() const { return textColor_; }
    void setTextColor(Color c);

    void draw(Painter& painter) const override;

  private:
    std::string text_;
    double fontSize_ = 48.0;
    Color color_{0, 0, 0, 0};
    Color textColor_;
};

}  // namespace engine

#pragma once
// What every button shares: "button_down" on the press, "button_up" and "released" on the release,
// and "pressed" on the release over the button (or at the press, in press mode). A disabled
// button still takes the pointer but tells nothing.

#include "engine/canvas/control.h"

namespace engine {

class BaseButton : public Control {
    ENGINE_CLASS(BaseButton)
  public:
    explicit BaseButton(std::string name = "BaseButton") : Control(std::move(name)) {}

    bool isDisabled() const { return disabled_; }
    void setDisabled(bool v);
    // "release" (the default) or "press": when "pressed" is told.
    std::string actionMode() const { return pressOnDown_ ? "press" : "release"; }
    void setActionMode(std::string mode) { pressOnDown_ = mode == "press"; }
    bool isDown() const { return down_; }
    bool isHovered() const { return hovered_; }

    void guiInput(InputEvent& event, Vec2 local) override;
    void pointerEntered() override;
    void pointerExited() override;

  protected:
    void exitTree() override;

  private:
    bool disabled_ = false;
    bool pressOnDown_ = false;
    bool down_ = false;
    bool hovered_ = false;
};

}  // namespace engine

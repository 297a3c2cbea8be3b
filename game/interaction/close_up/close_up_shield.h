#pragma once
// The close-up view's cover over the whole screen: while a close-up is shown, no button or hotspot
// under it takes a tap (the inventory button would close the view and leave the lock shown). Its
// pointer events go on to the walk controller as taps on the room, so a tap anywhere still dismisses
// what may be dismissed.

#include "engine/canvas/control.h"

namespace game {

class CloseUpShield : public engine::Control {
    ENGINE_CLASS(CloseUpShield)
  public:
    explicit CloseUpShield(std::string name = "TouchShield") : Control(std::move(name)) {}

    void guiInput(engine::InputEvent& event, engine::Vec2 local) override;
};

}  // namespace game

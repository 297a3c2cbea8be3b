#pragma once
// A button that stands in a room (a panel's push button, say): it tells its presses only in free play.
// While the input lock is shown its pointer events go on to the walk controller as taps on the room, so
// a tap on it ends a line or closes what is open exactly as a tap beside it would.

#include "engine/canvas/button.h"

namespace game {

class RoomButton : public engine::Button {
    ENGINE_CLASS(RoomButton)
  public:
    explicit RoomButton(std::string name = "RoomButton") : Button(std::move(name)) {}

    void guiInput(engine::InputEvent& event, engine::Vec2 local) override;
};

}  // namespace game

#pragma once
// The mall: the bare room template, the frame with nothing of its own. No room list names it and no
// room change reaches it; the room kit's tests load it directly to check the frame (its scene stands in
// tests/data/rooms). It hands over no floor, leaves the inventory button and the sound volume alone,
// sets only the camera's right limit, and sends the hero to the hallway on 4001.

#include "game/rooms/room_frame.h"

namespace game {

class Mall : public RoomFrame {
    ENGINE_CLASS(Mall)
  public:
    explicit Mall(std::string name = "BG_Mall");

    enum Code : long long { kToTheHallway = 4001, kLastCode = 4020 };

  protected:
    void story() override;
    void setUpScene() override;
    void setCameraLimits() override;
    bool handsOverWalkableArea() const override { return false; }
    bool hidesInventoryButtonAtSetUp() const override { return false; }
    bool setsSoundVolumeAtSetUp() const override { return false; }
};

}  // namespace game

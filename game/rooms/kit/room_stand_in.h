#pragma once
// A room that is not built yet: its scene is a painted backdrop with a note that the room is coming, a
// floor to walk on and a way back to the start screen, so that every exit of the story already leads
// somewhere. Entering it says so in the log.

#include "game/rooms/kit/room_frame.h"

namespace game {

class RoomStandIn : public RoomFrame {
    ENGINE_CLASS(RoomStandIn)
  public:
    explicit RoomStandIn(std::string name = "BG_Room") : RoomFrame(std::move(name)) {}

    enum Code : long long { kBackToStartScreen = 4001 };

  protected:
    void story() override;
    void setUpScene() override;
};

}  // namespace game

#pragma once
// The test hall: a small room that stands in for the first room until the tutorial is built.
// Its bag gives an item and disappears; everything else ends its step.

#include "game/rooms/room_frame.h"

namespace game {

class TestRoom : public RoomFrame {
    ENGINE_CLASS(TestRoom)
  public:
    explicit TestRoom(std::string name = "BG_Tutorial") : RoomFrame(std::move(name)) {}

    static constexpr int kBagItem = 84;

  protected:
    void runCode(long long code) override;
    void setUpScene() override;
};

}  // namespace game

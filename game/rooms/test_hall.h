#pragma once
// The test hall: a small room that exercises the room kit in tests and play scripts. It stands in the
// test asset root (tests/data/test_hall), where it takes the first room's place; the game's own
// assets never load it.

#include "game/rooms/room_frame.h"

namespace game {

class TestHall : public RoomFrame {
    ENGINE_CLASS(TestHall)
  public:
    explicit TestHall(std::string name = "BG_Tutorial") : RoomFrame(std::move(name)) {}

    enum Code : long long {
        kTakeBoneFromBag = 4001,
        kTryTheDoor = 4002,
        kGoThroughTheArch = 4003,
        kAimAtTheMirror = 4014
    };
    static constexpr ItemId kBone{84};
    static constexpr ItemId kLoadedCrossbow{54};
    static constexpr long long kMirrorLine = 16;
    // Whether the loaded crossbow was used on the mirror (the use gesture's end reports it).
    bool mirrorAimedAt = false;

  protected:
    void story() override;
    // The bag is there from the start, so the inventory can be tried at once.
    void setUpScene() override;
    void afterUseObject(int item) override;
};

}  // namespace game

#pragma once
// The mall: the bare room template, the frame with little of its own. No room list names it and no
// room change reaches it; the room kit's tests load it directly to check the frame (its scene stands in
// tests/data/test_hall). It sets only the camera's right limit and sends the hero to the hallway on 4001.

#include "game/rooms/kit/room_frame.h"

namespace roomkit {

class Mall : public game::RoomFrame {
    ENGINE_CLASS(Mall)
  public:
    explicit Mall(std::string name = "BG_Mall");

    enum Code : long long { kToTheHallway = 4001, kLastCode = 4020 };

    // The kit's chains and scene check, for the frame's tests.
    using RoomFrame::sequence;
    using RoomFrame::sounds;
    // What the mall's scene must hold; the tests add to it.
    game::SceneNeeds extraNeeds;

  protected:
    void story() override;
    void setUpScene() override;
    void setCameraLimits() override;
    void needs(game::SceneNeeds& scene) const override;
};

}  // namespace roomkit

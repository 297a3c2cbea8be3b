#pragma once
// The test hall: a small room that exercises the room kit in tests and play scripts. It stands in the
// test asset root (tests/data/test_hall), where it takes the first room's place; the game's own
// assets never load it.

#include "game/rooms/kit/room_frame.h"

namespace game {

class TestHall : public RoomFrame {
    ENGINE_CLASS(TestHall)
  public:
    explicit TestHall(std::string name = "BG_Tutorial") : RoomFrame(std::move(name)) {}

    enum Code : long long {
        kTakeBoneFromBag = 4001,
        kTryTheDoor = 4002,
        kGoThroughTheArch = 4003,
        kTalkToPortrait = 4004,
        kLookAtPainting = 4005,
        kReadTheBook = 4006,
        kAimAtTheMirror = 4014
    };
    static constexpr ItemId kBone{84};
    static constexpr ItemId kLoadedCrossbow{54};
    static constexpr long long kMirrorLine = 16;
    // The hall's topic menu is the first room's: three topics, under the first room's code for it.
    static constexpr long long kPortraitTopics = 4003;
    static constexpr int kPisaCloseUp = 5, kHowToPlayCloseUp = 1;
    // Whether the loaded crossbow was used on the mirror (the use gesture's end reports it).
    bool mirrorAimedAt = false;
    int closeUpsEnded = 0;  // how often a close-up handed control back here

    // After a close-up that hands control back: the how-to-play pages end the step.
    void startAfterZoom(int n) override;

  protected:
    void story() override;
    // The bag is there from the start, so the inventory can be tried at once.
    void setUpScene() override;
    void afterUseObject(int item) override;
};

}  // namespace game

#pragma once
// The grail room: the vault behind the grail door, where the Grail stands in the tentacles of Poppy,
// Dracula's giant pet octopus. The room draws the hero itself, close up and frightened, until its one
// cut-scene: with the holy relic (the chew toy) in hand he steps forward, takes it out and throws it;
// Poppy snatches it and crawls away down the stair with the Grail, and the hero follows him into the
// basement. Here a tap on the floor does not walk the hero.

#include <string>
#include <vector>

#include "game/rooms/kit/room_frame.h"

namespace game {

class CastleGraalRoom : public RoomFrame {
    ENGINE_CLASS(CastleGraalRoom)
  public:
    explicit CastleGraalRoom(std::string name = "BG_CastleGraalRoom") : RoomFrame(std::move(name)) {}

    enum Code : long long {
        kOfferTheToy = 4001,
        kLeaveForEndScene = 4002,
        kDareNotAfterFirstLook = 4003,
        kDareNotTakeTheGrail = 4005,
        kLeaveForHallway = 4006,
        kThrowTheToy = 4007,
        kFollowPoppy = 4008,
        kLastAdmittedCode = 4020
    };
    static constexpr ItemId kChewToy{72};
    static constexpr Row kFirstLookLine{195}, kDareNotLine{197}, kPoppyTookTheGrailLine{431};
    // Where the walkable area of the room lies once Poppy has left it.
    static constexpr const char* kAreaWithoutPoppy = "Scenes/NavPoly/Nav_CastleGraalRoom.json";

    // --- what the speech frame calls: the hero's lines animate the room's own picture of him ---
    void characterTalking(int speaker) override;
    void characterStopTalking() override;
    bool heroWalksOnFloor() const override { return false; }
    // While the room draws him, his lines stand over its picture of him.
    std::string heroLineMarker() const override;

    // --- callbacks of the scene's tracks and timers ---
    void startCrawlAway();
    void deletePoppySprite();
    void _on_anim_animation_finished(const std::string& name) override;

  protected:
    void story() override;
    void needs(SceneNeeds& scene) const override;
    void checkScene(std::vector<std::string>& problems) const override;
    void prepare() override;
    void setUpScene() override;

  private:
    void showRoomsHero(bool shown);
    void stepForward();
    void takeOutTheToy();
    void throwTheToy();
    void poppyHasGone();
    void followPoppy();

    bool crawledAway_ = false;
};

}  // namespace game

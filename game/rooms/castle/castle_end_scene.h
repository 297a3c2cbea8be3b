#pragma once
// The count's bedchamber at sunrise, the story's last room: one cut-scene from the grandson's arrival
// with the Grail to the credits. Franco hands the cup to the dying count, who drinks, bursts into a bat,
// flies a round of the room and turns back into his young self, reaches for his royal wig and finds it
// gone. While he rages the grandson remembers an errand in the city and escapes as a bat; his flight ends
// the game on the start screen with the credits rolling. No step of it releases the input lock.

#include <string>

#include "game/rooms/kit/room_frame.h"

namespace game {

class CastleEndScene : public RoomFrame {
    ENGINE_CLASS(CastleEndScene)
  public:
    explicit CastleEndScene(std::string name = "BG_CastleEndScene") : RoomFrame(std::move(name)) {}

    enum Code : long long {
        kHeroFliesOff = 4001,
        kCountDrinks = 4002,
        kCountLooksForWig = 4003,
        kWigIsGone = 4004,
        kCountShouts = 4005,
        kFrancoOffersGrail = 4006,
        kHeroShowsGrail = 4007,
        kCountWakes = 4008,
        kLastAdmittedCode = 4015
    };
    static constexpr ItemId kNoItem{10};
    static constexpr Row kArrivalLine{450}, kWellDoneLine{451}, kCountWakesLine{452}, kOfferLine{408},
        kRestoredLine{409}, kWhereIsWigLine{410}, kShoutLine{411}, kExcuseLine{412};
    // The count's mood for his talking: calm, angry, angrier.
    static constexpr int kCalm = 0, kAngry = 1, kAngrier = 2;

    int draculaDialogProgression = kCalm;
    int endtimer = 0;  // set when he drinks; nothing reads it

    // --- what the speech frame, the hero and the bats call ---
    void characterTalking(int speaker) override;
    void characterStopTalking() override;
    void afterUseObject(int item) override;
    void RollCredits() override;
    std::string speakerMarker(int speaker) const override;
    double companionBatSizeFacingLeft() const override { return 0.75; }

    // --- what the scene's tracks and timers call ---
    void draculaTalk(int progression);
    void turnVimble(bool lookRight);
    void turnFrancoStartDialog();
    void FrancoReceiveGraal();
    void turnDraculaLeft() {}
    void turnDraculaRight() {}
    void playSFX_slurp();
    void playSFX_POOF();
    void stopBGmusic();
    void _on_timerremove_timeout() override;
    void _on_timerEnd_timeout();

  protected:
    void story() override;
    void prepare() override;
    void setUpScene() override;
    void needs(SceneNeeds& scene) const override;
    void checkScene(std::vector<std::string>& problems) const override;

  private:
    void startEndMusic();
    void hideBossFightBat();
    void handTheGrailOver();
    void countTurnsIntoBat();
    void turnFrancoToTheCount();
    void countTalks();
    void countFallsSilent();
    bool lineOnScreen();
};

}  // namespace game

#pragma once
// The pub street, the city's hub. The hero arrives as a bat out of a small door in the castle wall.
// Along the street: the secret society's hideout, whose doorkeeper (an eye behind a hatch) wants a
// password and a membership robe; Lucy the courier boss and her movers, once the museum has sent
// them; the Garlic pub, which throws the hero out as a bat every time he walks in; the theatre with its
// poster; the lane to the market. A few things lie about: a number-8 sign, an old knife, hot sauce,
// and the ladle the pub throws after him.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/rooms/kit/room_frame.h"

namespace engine {
class Timer;
}

namespace game {

class CompanionBat;

class CityPub : public RoomFrame {
    ENGINE_CLASS(CityPub)
  public:
    explicit CityPub(std::string name = "BG_CityPub") : RoomFrame(std::move(name)) {}

    enum Code : long long {
        kLeaveForShop = 4001,
        kEnterHideout = 4002,
        kFlyIntoCastleDoor = 4003,
        kLeaveForTheatre = 4004,
        kPasswordOverheard = 4005,
        kKnockAtHideout = 4006,
        kAskForPassword = 4007,
        kWrongPassword = 4008,
        kRightPassword = 4009,
        kDoorkeeperShutsHatch = 4010,
        kRobeDemanded = 4011,
        kPutOnRobe = 4012,
        kTakeSign = 4013,
        kTakeKnife = 4014,
        kTakeLadle = 4015,
        kTakeHotSauce = 4016,
        kEnterPub = 4017,
        kTalkToLucy = 4018,
        kGiveLucyTheLetter = 4019,
        kCrewLeavesForMuseum = 4020,
        kTheatreSceneFades = 4021,
        kLookAtPoster = 4022,
        kGuestSawHero = 4023
    };
    static constexpr ItemId kHotSauce{83}, kLadle{85}, kSign8{86}, kOldKnife{87}, kRobe{94},
        kLetterOfComplaint{100};
    // The visit: the first one's cut-scene is due, free play, the theatre-door scene is due.
    static constexpr int kFirstVisit = 0, kVisited = 1, kTheatreSceneDue = 2;
    // The robe: none, carried, worn.
    static constexpr int kNoRobe = 0, kRobeCarried = 1, kRobeWorn = 2;

    // --- what the scene's animations call (besides the cues "useCastleDoor" and "showLadle") ---
    void startDialog257();
    void playSFX_knock();
    void playSFX_shoot();
    void playSFX_splash();
    void playSFX_klang();
    void playSFX_SplashAquarium();
    // --- what the speech frame and the shell call ---
    void closeEyesAnimation();
    void characterTalking(int speaker) override;
    void characterStopTalking() override;
    void restartStuff() override;
    void specialRules() override;
    void quickFadeChanges() override;
    std::optional<bool> showsExitMarker(const std::string& hotspotName) const override;
    // The hero's order at the bar is only the start of the pub's scene, which ends the step itself.
    bool holdsStepAfterRun(long long lastRow) override;
    void _on_dialogTimer_timeout();
    // The ladle thrown out of the pub, once, and only one never taken.
    void throwLadleOut();

  protected:
    void story() override;
    void prepare() override;
    void restoreLook() override;
    void entry() override;
    void needs(SceneNeeds& scene) const override;

  private:
    // --- set-up ---
    void settleStateNumbers();
    void enterByPreviousRoom();
    void showRatOnItsVisits();
    // --- the ways in ---
    void arriveAsBat();
    void playFirstVisit();
    void playTheatreDoorScene();
    // --- the first visit's cut-scene ---
    void slideToHideout();
    void eyeOpensForCultist();
    void cultistTriesPassword();
    void slideBackFromHideout();
    void heroResolvesToGetIn();
    // --- the pub gag ---
    void enterPub();
    void screamInPub();
    void barScene(const std::string& animation);
    void throwOutAsBat();
    void guestSawHero();
    // --- the hideout door ---
    void knockAtHideout();
    void askForPassword();
    void wrongPassword();
    void rightPassword();
    void doorkeeperShutsHatch();
    void robeDemanded();
    void putOnRobe();
    void walkIntoHideout();
    // --- Lucy ---
    void talkToLucy();
    void giveLucyTheLetter();
    void crewLeavesForMuseum();
    // --- the rest ---
    void takeSign();
    void lookAtPoster();
    void flyIntoCastleDoor();
    void leaveThroughCastleDoor();
    void theatreSceneFades();
    void endTheatreScene();

    // --- helpers ---
    void playEye(const std::string& animation);
    void shutHatch();
    void slideCamera(double distance, double seconds);
    void resetCameraAtOnce();
    void playSound(const char* file);
    // The room's second timer: `step` runs after `seconds`, for the move that asked for it.
    void afterOnDialogTimer(double seconds, std::function<void()> step);
    // Runs `then` once the bat has turned back into the hero and his turn back has ended; a bat
    // that never lands does not hold the scene for good.
    void onceHeroIsBack(std::function<void()> then);
    void pollHeroBack();
    bool heroIsBack();
    CompanionBat* bat();
    engine::Vec2 pointInWalkSpace(const std::string& marker);

    std::function<void()> dialogStep_;
    std::function<void()> whenHeroBack_;
    double heroBackWaited_ = 0.0;
    // The bat of this visit's arrival or throw-out has turned back (specialRules ran).
    bool batLanded_ = true;
    // The moments of the pub's scene still to come.
    bool ladleDue_ = false;
    bool insidePub_ = false;
    bool guestLineDue_ = false;
    bool guestLineSaid_ = false;
};

}  // namespace game

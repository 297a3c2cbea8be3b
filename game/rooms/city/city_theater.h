#pragma once
// Backstage of the old theatre, reached from the pub street once its door has opened. Victoria, who
// trims wigs and chases rats, sends the hero away until he brings Miss Barbette's jewels; the museum's
// necklace serves. Then the crank lies ready, the bat fetches the hook from the fly loft, the zombie rat
// at the cheese starts a brawl that leaves Barbette's perfume on the floor, and Victoria cuts any wig she
// is given into the latest fashion. A mannequin stands about for the hero's jokes.

#include <functional>
#include <random>
#include <string>

#include "game/rooms/kit/room_frame.h"

namespace game {

class CityTheater : public RoomFrame {
    ENGINE_CLASS(CityTheater)
  public:
    explicit CityTheater(std::string name = "BG_CityTheater") : RoomFrame(std::move(name)) {}

    enum Code : long long {
        kLeaveForPub = 4001,
        kHandOverJewels = 4002,
        kTakeCrank = 4003,
        kFetchHook = 4004,
        kLetOutRat = 4005,
        kBrawlFades = 4006,
        kTakePerfume = 4007,
        kGiveWig = 4008,
        kGiveBlackWig = 4009,
        kTakeNewWig = 4010,
        kGiveWigAtMannequin = 4011,
        kGiveBlackWigAtMannequin = 4012,
        kMannequinJoke = 4013,
        kLastAdmitted = 4020
    };
    static constexpr ItemId kRat{76}, kFancyWig{77}, kCrank{78}, kWig{81}, kBlackWig{95}, kBlackFancyWig{96},
        kNecklace{97}, kPerfume{99}, kHook{104};
    // The visit: free play with the jewels delivered, the first visit, sent away before.
    static constexpr int kJewelsDelivered = 0, kFirstVisit = 1, kSentAway = 2;
    // The jewels: none, the necklace in hand, delivered.
    static constexpr int kNoJewels = 0, kNecklaceInHand = 1, kDelivered = 2;
    // The wig Victoria was given last.
    static constexpr int kWhiteWigGiven = 1, kBlackWigGiven = 2;

    // --- what the speech frame, the shell and the scene's tracks call ---
    void afterUseObject(int item) override;
    void characterTalking(int speaker) override;
    void characterStopTalking() override;
    void restartStuff() override;
    void quickFadeChanges() override;
    void showBroom();
    void playCuttingSound();
    void showOldWig();
    void showNewWig();
    void showRat();
    void afterLetRatOut();
    void turnAroundBarbetteVictoria();
    void turnVictoriaRight();
    void turnVictoriaLeft();
    void cuttingAnimDone();
    void _on_timerVictoria_timeout();
    void _on_timerBarbette_timeout();
    void _barbetteIdleCut_done();
    void _victoriaIdleCut_done();

  protected:
    void story() override;
    void prepare() override;
    void restoreLook() override;
    void entry() override;
    void needs(SceneNeeds& scene) const override;

  private:
    void settleStateNumbers();
    // --- the ways in ---
    void playEntryScene();
    void victoriaExit();
    void victoriaGiveJewels();
    // --- the steps ---
    void handOverJewels();
    void fetchHook();
    void letOutRat();
    void brawlFades();
    void brawlAftermath();
    void giveWig(ItemId wig, bool atMannequin);
    void takeNewWig();
    void mannequinJoke();
    void runCuttingAnimation();
    // --- the two at rest ---
    void victoriaFaces(bool right);
    bool victoriaFacesLeft();
    void playVictoria(const char* animation);
    void playBarbette(const char* animation);
    void startBarbetteTimer(double seconds);
    void stopIdleTimers();
    void playIfThere(const std::string& playerPath, const std::string& animation);

    bool BarbetteRight = false;
    int mannequinVar = 0;
    std::function<void()> fadeChange_;
    // Barbette's pauses between the two's idle turns; seeded, so a visit plays the same way each time.
    std::mt19937 idlePauses_{0x7ea7e5u};
};

}  // namespace game

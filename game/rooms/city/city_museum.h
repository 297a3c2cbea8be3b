#pragma once
// The city museum, reached from the shop. On the first visit the hero walks in on George, the
// intendant, quarrelling with Lucy the courier boss over an urn her movers cracked; George has posted a
// letter of complaint. Once Lucy has read it in the pub, her thugs wreck the museum and leave George
// stuck head first in the urn, and the hero kindly looks after the exhibited key. The spiked mace
// smashes the urn: George stomps off to the police, an ankh rolls out, and the ankh opens the hatch of
// the sarcophagus, behind which a panel of nine switches guards a mummy and its necklace. A coupon, a
// holiday painting of grandpa and a cat statue complete the hall.

#include <functional>
#include <string>

#include "game/rooms/kit/room_frame.h"

namespace game {

class CityMuseum : public RoomFrame {
    ENGINE_CLASS(CityMuseum)
  public:
    explicit CityMuseum(std::string name = "BG_CityMuseum") : RoomFrame(std::move(name)) {}

    enum Code : long long {
        kLeaveForShop = 4001,
        kAskGeorgeAboutLetter = 4002,
        kRaidFades = 4003,
        kLookAtKey = 4004,
        kTakeKey = 4005,
        kLucyLeaves = 4006,
        kSmashUrn = 4007,
        kGeorgeLeaves = 4008,
        kPlaceAnkh = 4009,
        kOpenPanelAgain = 4010,
        kLookIntoSarcophagus = 4011,
        kTakeNecklace = 4012,
        kTakeAnkh = 4013,
        kLookAtPainting = 4014,
        kTakeCoupon = 4015,
        kLastAdmitted = 4020
    };
    static constexpr ItemId kAnkh{61}, kSunKey{75}, kCoupon{91}, kNecklace{97}, kSpikedMace{98};
    // The visit: the first one's quarrel is due, ordinary visits, the raid is due.
    static constexpr int kFirstVisit = 0, kVisited = 1, kRaidDue = 2;
    // The urn: untouched, George stuck in it, broken.
    static constexpr int kUrnWhole = 0, kGeorgeInUrn = 1;
    // The sarcophagus: closed, the ankh placed (the panel waits), opened.
    static constexpr int kSarcophagusClosed = 0, kAnkhPlaced = 1, kSarcophagusOpen = 2;
    static constexpr int kPanelCloseUp = 9, kPaintingCloseUp = 8;

    // --- what the speech frame, the close-up view and the hero call ---
    void afterUseObject(int item) override;
    void characterTalking(int speaker) override;
    void characterStopTalking() override;
    void quickFadeChanges() override;
    void breakVase(int moment) override;
    // George's lines stand over him wherever the raid has put him: at his post, in the urn, out of it.
    std::string speakerMarker(int speaker) const override;
    void intendentStop();
    void intendentTalk();
    void intendentIdle();
    void sarkofagRight();
    void sarkofagWrong();

  protected:
    void story() override;
    void prepare() override;
    void restoreLook() override;
    void entry() override;
    void needs(SceneNeeds& scene) const override;

  private:
    // --- set-up ---
    void settleStateNumbers();
    void restoreUrn();
    void restoreSarcophagus();
    void useFloor(const char* polygonFile);
    // --- the three stretches of the story ---
    void playQuarrel();
    void lucyLeaves();
    void playRaid();
    void raidFades();
    void afterTheRaid();
    void takeKey();
    void smashUrn();
    void urnBreaks();
    void georgeSpeaksUp();
    void georgeLeaves();
    void placeAnkh();
    void openPanel();
    void takeNecklace();
    void lookAtPainting();

    void playIfThere(const std::string& playerPath, const std::string& animation);
    // A quick fade whose black middle runs `change`.
    void fadeAndChange(QuickFade length, std::function<void()> change);

    std::function<void()> fadeChange_;
    int urnMomentsSeen_ = 0;  // the hero's blow (1) and its end (2) have reached the room
};

}  // namespace game

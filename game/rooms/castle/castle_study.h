#pragma once
// Grandpa's study in the castle, between the hallway and the balcony. The bellows lie by the hearth;
// the bat fetches the boar head from the wall and, once the cat has gone, the bird cage; a knock on
// the aquarium makes the octopus ink the water black, which dyes a wig; the zombie sent in from the
// balcony raises the dust that the bellows suck in; and the pierced piano roll makes the organ play a
// tune that scares the cat off her perch, so that the hero can take the skeleton key from her collar.

#include <string>

#include "game/rooms/kit/room_frame.h"

namespace game {

class CastleStudy : public RoomFrame {
    ENGINE_CLASS(CastleStudy)
  public:
    explicit CastleStudy(std::string name = "BG_CastleStudy") : RoomFrame(std::move(name)) {}

    enum Code : long long {
        kLeaveForHallway = 4001,
        kLeaveForBalcony = 4002,
        kTakeBellows = 4003,
        kFetchCage = 4005,
        kFetchBoarHead = 4007,
        kKnockOnAquarium = 4008,
        kKeyIntoInventory = 4009,
        kLookAtHolidayPainting = 4010,
        kBellowsOnDust = 4011,
        kPiercedRollIntoOrgan = 4014,
        kPlainRollIntoOrgan = 4015,
        kLookAtTemplarsPainting = 4016,
        kDipFancyWig = 4017,
        kDipWig = 4018,
        kPlayEmptyOrgan = 4019,
        kCallTheCat = 4020,
        kSeeTheKey = 4021
    };
    static constexpr ItemId kBellows{59}, kDustyBellows{60}, kBoarHead{62}, kBirdCage{63}, kSkeletonKey{73},
        kFancyWig{77}, kPianoRoll{79}, kPiercedRoll{80}, kWig{81}, kBlackWig{95}, kBlackFancyWig{96};
    static constexpr long long kOrganNeedsRoll = 28, kBellowsLine = 71, kCatHasKey = 72, kCannotGetClose = 73,
                               kBoarHeadLine = 74, kInkedLine = 78, kGreetOctopus = 79, kWigBlackLine = 80,
                               kCageLine = 112, kKeyLine = 113, kCallCatLine = 209;
    static constexpr int kHolidayCloseUp = 5, kTemplarsCloseUp = 6;

    // --- what the scene's animations call beside the cues its sequences wait on ---
    void run_scaredAnim();
    void removeCloud();
    void playBellowsIn();
    void playBellowsoOut();
    void catIdle();

    // --- what the shared components call ---
    void animationWaveAway() override;
    bool entersWithRestartFlagCleared() const override { return true; }

  protected:
    void story() override;
    void needs(SceneNeeds& scene) const override;
    void restoreLook() override;
    void entry() override;

  private:
    void restoreInk();
    void restoreOrgan();
    void restoreZombie();
    void settleUnfinishedKey();
    void knockOnTheGlass();
    void dyeWig(ItemId wig, ItemId blackWig);
    void suckInTheDust();
    void playEmptyOrgan();
    void putPiercedRollIn();
    void putPlainRollIn();
    void catchTheCatForTheKey();
    void fetchTheCage();
    void takeKey();
    void placeInHeroPose(const std::string& figure);
    void holdUpKey(bool shown);
    double organWait() const;
};

}  // namespace game

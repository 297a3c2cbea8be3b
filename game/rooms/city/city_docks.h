#pragma once
// The docks, down the lane from the market. The postmaster guards the mail, where George's letter of
// complaint waits, and his dog Sadie guards it once he has gone for water; a very hot hotdog sends him
// off, a bone wins the dog. A bird sits on the tar barrel until the ladle scares it away; a boat's
// sail is tied up tight; and the harbour water hides a love letter for a hero with a hooked rod. A fish
// jumps or a seagull flies, one visit each.

#include <string>

#include "game/rooms/kit/room_frame.h"

namespace game {

class CityDocks : public RoomFrame {
    ENGINE_CLASS(CityDocks)
  public:
    explicit CityDocks(std::string name = "BG_CityDocks") : RoomFrame(std::move(name)) {}

    enum Code : long long {
        kLeaveForShop = 4001,
        kGiveBone = 4002,
        kGiveBrokenBone = 4003,
        kFishWithoutHook = 4004,
        kStrayTar = 4005,
        kTakeLetter = 4006,
        kStraySailcloth = 4008,
        kGreetDog = 4009,
        kScoopTar = 4010,
        kPostmasterLeaves = 4011,
        kCutSail = 4012,
        kFish = 4013,
        kBirdFliesOff = 4014,
        kLastAdmitted = 4020
    };
    static constexpr ItemId kLoveLetter{66}, kBone{84}, kLadle{85}, kSharpKnife{88}, kBrokenBone{89},
        kTar{92}, kSailcloth{93}, kLetterOfComplaint{100}, kVeryHotHotdog{102}, kRodWithHook{105};
    // The mail: the postmaster guards it, the dog has its bone, the dog guards it, the letter taken.
    static constexpr int kPostmasterGuards = 0, kDogHasBone = 1, kDogGuards = 2, kLetterTaken = 3;
    static constexpr int kLoveLetterCloseUp = 10;

    // --- what the scene's tracks, timers and the speech frame call ---
    void dogGrowl();
    void birdTimer();
    void _on_birdtimer_timeout();
    void _on_Timer_timeout();
    void fishjump();
    // --- what the shell and the speech frame call ---
    void afterUseObject(int item) override;
    void characterTalking(int speaker) override;
    void characterStopTalking() override;
    void restartStuff() override;
    void startAfterZoom(int kind) override;
    int spokenRow(int row) const override;

    // The place of the fish's last jump (0 to 2); 0 at every entry, so the first is never the first place.
    int previousFishPlace() const { return previousFishPlace_; }

  protected:
    void story() override;
    void prepare() override;
    void restoreLook() override;
    void entry() override;
    void needs(SceneNeeds& scene) const override;

  private:
    void settleStateNumbers();
    // --- the mail ---
    void giveBone(ItemId bone);
    void greetDog();
    void postmasterLeaves();
    void takeLetter();
    // --- the barrel ---
    void scoopTar();
    void birdFliesOff();
    void afterBirdFly();
    // --- the sail and the water ---
    void cutSail();
    void fish();
    void fishingAnimDone();
    void fishWithoutHook();
    void fishingNoLetterDone();
    void refuseStrayItem(ItemId item);
    // --- the life on the water ---
    void fishPause();
    void playDogIdle();

    int drawBetween(int low, int high);  // a whole number from the game's seeded source

    int previousFishPlace_ = 0;
    bool fishingDue_ = false;  // the love letter's close-up is open, its pickup still to come
};

}  // namespace game

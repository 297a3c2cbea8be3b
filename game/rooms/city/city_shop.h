#pragma once
// The market street between the pub, the docks and the museum, one and a half screens wide. A sausage
// salesman at his hotdog wagon sharpens knives on the side; a tailor sews in her shop. A raven sits on
// one of the two shop signs and steals every sausage the salesman hands out, until tar on the tailor's
// sign holds it fast. The warehouse door, once the number-8 sign hangs beside it, fools a cultist into
// giving away the end of the hideout's password. A spider comes down now and then.

#include <functional>
#include <string>

#include "game/rooms/kit/room_frame.h"

namespace game {

class CityShop : public RoomFrame {
    ENGINE_CLASS(CityShop)
  public:
    explicit CityShop(std::string name = "BG_CityShop") : RoomFrame(std::move(name)) {}

    enum Code : long long {
        kLeaveForPub = 4001,
        kEnterWarehouse = 4002,
        kGreetSalesman = 4003,
        kAskForSausage = 4004,
        kHandOutSausage = 4005,
        kHangSign = 4006,
        kLeaveForDocks = 4007,
        kLeaveForMuseum = 4008,
        kTalkToTailor = 4009,
        kGiveSailcloth = 4010,
        kTailorSewsRobe = 4011,
        kGiveOldKnife = 4012,
        kSalesmanSharpens = 4013,
        kCultistSentAway = 4014,
        kHandOutAnother = 4015,
        kLookAtHotdogSign = 4016,
        kLookAtTailorSign = 4017,
        kTarOnHotdogSign = 4018,
        kTarOnTailorSign = 4019,
        kSetTarTrap = 4020,
        kWalkToTailorSign = 4021,
        kLookAtTheatrePoster = 4022,
        kCageOnHotdogSign = 4023,
        kCageOnTailorSign = 4024,
        kMuseumPoster = 4025
    };
    static constexpr ItemId kSign8{86}, kOldKnife{87}, kSharpKnife{88}, kCoupon{91}, kTar{92}, kSailcloth{93},
        kRobe{94}, kHotdog{101};
    // The raven's perch: the hotdog wagon's sign, the tailor's sign, caught.
    static constexpr int kLeftPerch = 0, kRightPerch = 1, kCaught = 10;
    // The salesman: no sausage stolen yet, one stolen, tar laid after a theft, the raven caught.
    static constexpr int kNoTheft = 0, kRobbed = 1, kTarLaid = 2, kRavenCaught = 3;
    // The tailor: not met, asked for robes, sailcloth handed over.
    static constexpr int kTailorNotMet = 0, kRobesAsked = 1, kClothGiven = 2;

    // --- what the scene's tracks call (besides the chains' cues) ---
    void removeSausage();
    void showPlayer();
    void playSFX_knock();
    void playDeliverAnim();
    void playSewingAnim();
    void playSharpenAnim();
    void playIdleAnim(int shopkeeper);
    void playMainCharDeliverAnim(int shopkeeper);
    void playMainCharPickupAnim(int shopkeeper);
    void playSpiderBlinkAnimation();
    // The scene may call it from a track: the flight from the right perch to the left one.
    void playSwoopLeft();
    void playSwoopRight();
    // --- what the shell and the speech frame call ---
    void afterUseObject(int item) override;
    void characterTalking(int speaker) override;
    void characterStopTalking() override;
    void restartStuff() override;
    void quickFadeChanges() override;
    std::optional<bool> showsExitMarker(const std::string& hotspotName) const override;
    // The raven shows only while free, the tar only once laid.
    std::string brokenRule() const override;

  protected:
    void story() override;
    void prepare() override;
    void restoreLook() override;
    void entry() override;
    void needs(SceneNeeds& scene) const override;
    void checkScene(std::vector<std::string>& problems) const override;

  private:
    // --- set-up ---
    void settleStateNumbers();
    void enterAndPlay(const std::string& marker, bool lookRight);
    void showSpiderOnItsVisits();
    // --- the salesman and the raven ---
    void greetSalesman();
    void askForSausage();
    void handOutSausage();
    void birdTakeSausage();
    void swoop(const std::string& flight, int perch);
    void ravenLands(int perch);
    void ravenCaught();
    // --- the tar ---
    void putTarOn(long long line);
    void setTarTrap();
    void walkToTailorSign();
    // --- the tailor and the knife ---
    void talkToTailor();
    void giveSailcloth();
    void giveOldKnife();
    void deliver(int shopkeeper, long long line);
    // --- the warehouse door ---
    void enterWarehouse();
    void insideDoor();
    void cultistSentAway();
    // --- the rest ---
    void hangSign();
    void lookAtSign(int perch, long long plainLine, long long ravenLine);
    void cageOnSign(int perch);
    void lookAtTheatrePoster();
    void museumPoster();

    // --- helpers ---
    void perchRaven();
    void showHanger();
    long long stockRemark();

    // The delivery of this visit whose pickup is still to come (0: none); its chain's end makes sure
    // the hero has the item, whatever the scene's track did.
    int deliveryDue_ = 0;
};

}  // namespace game

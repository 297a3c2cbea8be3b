#pragma once
// The tutorial: the hero's lodging in the city at night. He flies in as a bat and finds cultists, who
// shoot at him and flee; Franco, the castle's servant, is chained inside the hero's coffin. Freeing him
// teaches every kind of move: the meat from the bag goes on the plate so that Zara the fish can be
// caught in the bowl, the stake in the aquarium loads the cultists' crossbow, and the shot opens the
// coffin. Then the hero takes Zara home to the castle.

#include <string>

#include "game/rooms/kit/room_frame.h"

namespace engine {
class Node;
class Timer;
}  // namespace engine

namespace game {

class Tutorial : public RoomFrame {
    ENGINE_CLASS(Tutorial)
  public:
    explicit Tutorial(std::string name = "BG_Tutorial") : RoomFrame(std::move(name)) {}

    enum Code : long long {
        kCultistsStandUp = 4001,
        kTakeFishbowl = 4002,
        kTalkToFranco = 4003,
        kCultistsRunOff = 4004,
        kCultistsShoot = 4005,
        kHowToPlay = 4006,
        kCoffinOpens = 4007,
        kMeatFromBag = 4008,
        kTakeCrossbow = 4009,
        kMeatOnPlate = 4010,
        kBowlIntoAquarium = 4011,
        kBowlStep = 4012,
        kTakeStake = 4013,
        kShootTheLock = 4014,
        kTakeZaraAlong = 4015,
        kKnockOnCoffin = 4016,
        kGoHome = 4017,
        kNothing18 = 4018,
        kWhoIsInside = 4019,
        kNothing20 = 4020
    };
    static constexpr ItemId kLoadedCrossbow{54}, kCrossbow{55}, kStake{56}, kMeat{57}, kEmptyBowl{58},
        kZaraInBowl{70}, kWaterBowl{82};
    // The lines of the opening and the fishing.
    static constexpr Row kZaraTooQuick{12}, kZaraIntoTheBowl{13}, kKnockFromTheCoffin{17}, kWhoAreYou{19},
        kShootHim{20}, kYouMissed{21}, kWhatJustHappened{22};

    // The stage of the opening caption: 0 at load, 9 after its first tick, 10 after the second.
    int TextTimerVariation = 0;

    // --- callbacks of the scene's timers and tracks ---
    void _on_textTimer_timeout();
    void _on_Timer_timeout();
    void _on_timerKnock_timeout();
    void _on_timerDialog_timeout();
    void _on_afterLearnToPlay_timeout();
    void _on_timer_NewRoom_timeout();
    void showCrossbow();
    void showArrow();
    void showFranco();
    void pickupMeat();
    void removeFish();
    void swimAround();
    void fishSwimDone();
    void lookUpAfterFishing();
    void startTalking(bool haveFish);
    void playSFX_knock();
    void playSFX_shoot();
    void playSFX_splash();
    void playSFX_klang();
    void playSFX_SplashAquarium();

    // --- what the shared components ask of this room ---
    void characterTalking(int speaker) override;
    void characterStopTalking() override;
    void startAfterZoom(int n) override;
    void fireCrossbow() override;
    void topicMenuDismissed() override;
    // The captioned fade at the end leads to the castle bedroom.
    std::string roomAfterInterlude() const override { return "Nav_CastleBedroom"; }
    // The opening starts black and fades in its own way.
    bool fadesInOnEntry() const override { return false; }

  protected:
    void exitTree() override;
    void story() override;
    void setUpScene() override;
    // The tutorial keeps the room the hero came from.
    bool recordsPreviousRoom() const override { return false; }

  private:
    void setUpOpening();
    void setUpFreePlay();
    void putBackWhatIsMissing();
    void startIntroFlight();
    // Places the companion bat at a marker, in the walk controller's space.
    void placeBatAt(const std::string& marker);
    engine::Node* bat();
    void knock();
    // Franco's topic menu, with the code that asked for it.
    void talkThroughTheLid();
    void bowlStep();
    // The hero's own tutorial gestures (bag, shot, Zara's bowl); false when his scene lacks one.
    bool playHeroGesture(const std::string& name);
    void showNode(const std::string& path, bool shown);
    void playOn(const std::string& playerPath, const std::string& name);
    engine::Timer* roomTimer(const std::string& path);
    void playSound(const std::string& path);
};

}  // namespace game

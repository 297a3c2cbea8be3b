#pragma once
// The companion bat `nav/Bat`: the hero's bat form. It puffs up in smoke where the hero stood, flies
// one of the named flights of its scene (whose tracks call its poses, camera hand-overs and room
// callbacks), and at the landing turns back into the hero. One node for the whole run, hidden while
// not in use.
//
// Flights that bring the hero back land at the bat's own origin: the smoke of the turn back stands
// there, so a room places the bat where the hero reappears.

#include <string>

#include "engine/canvas/node2d.h"
#include "game/interaction/bat/bat_parts.h"
#include "game/shell/root/neighbours.h"

namespace engine {
class Tween;
}  // namespace engine

namespace game {

class CompanionBat : public engine::Node2D {
    ENGINE_CLASS(CompanionBat)
  public:
    explicit CompanionBat(std::string name = "Bat") : Node2D(std::move(name)) {}

    static constexpr int kDrawOrderInRoom = 100;
    static constexpr int kDrawOrderOverRoom = 1005;
    static constexpr double kShowAfter = 1.1;       // the bat shows inside the smoke
    static constexpr double kTakeOffAfter = 1.8;    // the smoke clears and the flight starts
    static constexpr double kHeroBackAfter = 0.6;   // the hero reappears
    static constexpr double kSmokeGoneAfter = 1.0;  // the smoke of the turn back clears
    static constexpr double kAlignSeconds = 1.0;

    // The running timers belong to a turn back (set) or to an appearance (clear).
    bool _turnBack = false;
    // The flight that the appearance starts when the smoke clears.
    std::string sentAnimation;
    // The room current at the last appearance: the one asked to wave the bat away.
    std::string currentBG;

    // --- called by the hero and the rooms ---
    void activate(const std::string& flight);
    virtual void flyIntro();
    virtual void flyIn();
    virtual void startRightAwayCutscene();
    virtual void startRightAwayCutscene2();
    void startRightAwayCutscene_Dungeon();
    void turnLeft();
    void turnRight();
    void deactivate();
    void activateCamera();
    void setLightMaterial(bool on);
    // The room it flies in is being left (a room change, the home button): a flight or turn under
    // way stops here and the hero is seen again, so nothing of it lands in the next room.
    void leaveRoom();
    // Whether an appearance, a flight or a turn back is under way.
    bool inUse() const;

    // --- called by the flights' tracks ---
    void turnBack();
    void sideFront() { parts_.setPose("SideFront"); }
    void sideFrontBig() { parts_.setPose("SideFrontBig"); }
    void sideBack() { parts_.setPose("SideBack"); }
    void fullFront() { parts_.setPose("FullFront"); }
    void fullFrontBig() { parts_.setPose("FullFrontBig"); }
    void fullBack() { parts_.setPose("FullBack"); }
    void fullSide() { parts_.setPose("FullSide"); }
    void quickFade();
    void deactivateCamera();
    void alignCamera();
    void startWaveAway();
    void endScene();
    void deactivateEndScene() { deactivate(); }

    // --- internal, bound for the scene's events and tracks ---
    void calculateCameraOffset();
    void batPlayer(const std::string& mode);
    void _on_timer_timeout();
    void _on_timer2_timeout();
    void _on_tweenCamera_tween_all_completed();

    // What tests and the play scripts look at.
    bool lightOnly() const { return lightOnly_; }
    std::string flightPlaying() const;
    std::string posePlaying() const { return parts_.posePlaying(); }

  protected:
    void ready() override;

    // What another bat built on this one does differently (the ending bat of the last room).
    // Before the smoke of an appearance: the companion bat goes above the room's figures.
    virtual void beforeAppearance();
    // The pose it shows inside the smoke.
    virtual std::string appearancePose() const { return "SideFront"; }
    // Where the turn back happens: the companion bat lands at its own origin, where the hero stands.
    virtual void placeTurnBack();
    // The form it turns back into shows up: the hero.
    virtual void formReturns();

    const BatParts& parts() const { return parts_; }
    void playFlight(const std::string& flight);
    Neighbours& neighbours() { return near_; }

  private:
    engine::Tween* cameraTween() const;

    void spriteToOrigin();
    void heroReappears();

    Neighbours near_{*this};
    BatParts parts_{*this, "the companion bat"};
    bool lightOnly_ = false;
    // alignCamera holds the flight while the sprite glides onto the hero; the flight goes on after.
    bool flightHeldForAlign_ = false;
};

}  // namespace game

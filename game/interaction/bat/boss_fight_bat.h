#pragma once
// The boss-fight bat `nav/BatBossFight`: the hero's form for the last fight. It flies in from the sky,
// waits at a home point, flies to the three gargoyles (landing there as a bat or turning back into the
// hero) or to Poppy, hands each landing to the fight room to draw Poppy's swing, escapes the swing and
// flies home, where input is free again until the fight is won. Then it carries the grail out. The
// basement's closing slide borrows it for one flight along the wall. One node for the whole run.
//
// Its smoke, timers, poses, wing sound and camera work as the companion bat's; its moves between the
// marker points under `BG` are tweens of the sprite, so each lasts a fixed time whatever the scene's
// animations do.

#include <string>

#include "engine/canvas/node2d.h"
#include "game/interaction/bat/bat_parts.h"
#include "game/shell/root/neighbours.h"

namespace engine {
class Tween;
}  // namespace engine

namespace game {

class RoomScript;

class BossFightBat : public engine::Node2D {
    ENGINE_CLASS(BossFightBat)
  public:
    explicit BossFightBat(std::string name = "BatBossFight") : Node2D(std::move(name)) {}

    static constexpr long long kOpeningRun = 425;
    static constexpr long long kFirstVisitRun = 428, kSecondVisitRun = 445;
    static constexpr double kFacingSize = 1.5;
    static constexpr double kLandSeconds = 1.0, kPoppySeconds = 1.0, kHomeSeconds = 1.0;
    static constexpr double kHeroBackAfter = 0.6, kSmokeGoneAfter = 1.0;     // turning into the hero
    static constexpr double kEscapeShowAfter = 0.5, kEscapeHomeAfter = 0.6;  // escaping as the bat
    static constexpr double kSlowShowAfter = 1.1, kSlowHomeAfter = 1.8;      // the slower twin
    static constexpr double kSmokeRaise = 50.0;
    static constexpr double kHeroTurnBackSpeed = 1.2;

    // The gargoyle ("Garg1" to "Garg3") and the form ("Vimble" or "Bat") of the last flight.
    std::string landingInformationFlight;
    std::string landingInformationForm;
    // A row the hero says on landing instead of drawing the swing (0: none); the room sets and clears it.
    long long playDialogBeforeAttack = 0;
    // Which of the two visits to Poppy comes next, for the whole run.
    bool flipSwitch = true;
    // Set by the room once the fight is won: the return home no longer frees input.
    bool puzzleDone = false;
    // The running timers belong to a turn back (set) or to an escape (clear).
    bool _turnBack = true;

    // --- called by the fight room ---
    void flyInBossFight();
    void flyToGargIdle(const std::string& garg, const std::string& form);
    void flyToGarg(const std::string& garg, const std::string& form);
    void flyToPoppy();
    void returnToSky();
    void activateBossFight(const engine::Variant& position);
    void activate(const engine::Variant& position);
    void startMonsterAttack();
    void outroAnimation();
    void showGrail();
    void activateCamera();
    // --- called by the basement's closing slide and by the end scene ---
    void flyWallPoppy();
    // Wing sound off, node hidden, and every flight, move and timer of the bat stopped, so that nothing
    // of it calls back later (the Home button, a room change, the end scene).
    void hideBat();
    void afterPuzzle() {}

    // --- called by the bat's animations ---
    void introFlightDone();
    void outroFlightDone();
    void afterSideFrontBossFightDip();
    void sideFront() { parts_.setPose("SideFront"); }
    void sideFrontBoss() { parts_.setPose("SideFrontBossfightLeft"); }
    void sideBack() { parts_.setPose("SideBack"); }
    void fullFront() { parts_.setPose("FullFront"); }
    void fullBack() { parts_.setPose("FullBack"); }
    void fullSide() { parts_.setPose("FullSide"); }

    // --- internal, bound for the scene's events ---
    void calculateCameraOffset();
    void batPlayer(const std::string& mode);
    void _on_timer_timeout();
    void _on_timer2_timeout();
    void _on_tweenIdle_tween_all_completed();
    void _on_tweenActivate_tween_all_completed();
    void _on_tweenBackToSky_tween_all_completed();
    void _on_animFlightPath_animation_finished(const std::string& flight);
    void _on_anim_animation_finished(const std::string& pose);

    // What tests and play scripts look at.
    enum class Move { None, ToIdlePoint, Landing, ToPoppy, Home };
    Move moving() const { return move_; }
    std::string flightPlaying() const;
    std::string posePlaying() const { return parts_.posePlaying(); }
    bool carriesGrail() const;
    // Whether a flight, a move or a timer of the bat is under way.
    bool busy() const;

  protected:
    void ready() override;

  private:
    engine::Tween* tween(const char* name) const;
    // The fight room, found each time it is needed: the room being played, never one left behind.
    RoomScript* bossNode() const;

    void playFlight(const std::string& flight);
    void flyTo(const char* tweenName, const std::string& marker, double seconds, Move move);
    void stopMoves();
    void turnBack();
    void attackOrSayLine();
    void appearAt(const std::string& garg, bool quick);
    void setDrawOrderFor(const std::string& garg);
    engine::Vec2 markerPosition(const std::string& marker) const;
    std::string activePoint(const std::string& garg, const std::string& form) const;

    Neighbours near_{*this};
    BatParts parts_{*this, "the boss-fight bat"};
    Move move_ = Move::None;
    // Each of the two flights that end in a call reports its end once, by its track or by its end.
    bool introReported_ = true;
    bool outroReported_ = true;
};

}  // namespace game

#pragma once
// The castle dungeon below the hallway. On the first visit cultists are at work here: while the hero
// talks to one, another clubs him from behind, and when he comes to they are gone, and so is the
// mended staff with Zara in it. Afterwards the dungeon holds an iron maiden with a pierced piano roll
// inside, a bone, a skeleton prisoner, a scribble on the wall, and a hole in the wall that takes the
// walking stick as a lever: pulling it raises the gate of a secret passage, through which the hero flies
// as a bat to the town's pub street and comes back the same way.

#include <string>
#include <vector>

#include "game/rooms/kit/room_frame.h"

namespace game {

class CompanionBat;

class CastleDungeon : public RoomFrame {
    ENGINE_CLASS(CastleDungeon)
  public:
    explicit CastleDungeon(std::string name = "BG_CastleDungeon") : RoomFrame(std::move(name)) {}

    enum Code : long long {
        kLeaveForHallway = 4001,
        kFlyThroughPassage = 4002,
        kTakeBone = 4003,
        kBoneBreaks = 4004,
        kPlaceRollInIronMaiden = 4005,
        kTakePianoRoll = 4006,
        kKnockOut = 4007,
        kStickIntoLeverHole = 4008,
        kPullLever = 4009,
        kPrisonerWalks = 4010,
        kOpenIronMaiden = 4011,
        // Admitted, and nothing happens for them here.
        kLastAdmittedCode = 4020
    };
    static constexpr ItemId kMendedStaff{68}, kPianoRoll{79}, kPiercedPianoRoll{80}, kBone{84},
        kBrokenBone{89}, kWalkingStick{90};
    static constexpr long long kFamiliarFigureLine = 206, kWakeUpLine = 208;

    // --- what the scene's animations call ---
    void darkness();
    void afterWakeup();
    void flipLever();
    void useEntrePub();
    void playSFX(const std::string& key);

    void afterUseObject(int item) override;
    void _on_anim_animation_finished(const std::string& name) override;

    // What the scene lacks of the players, animations, callbacks, timer and markers the script relies on;
    // each is logged as an error when the room loads.

  protected:
    void story() override;
    void prepare() override;
    void needs(SceneNeeds& scene) const override;
    void setUpScene() override;

  private:
    // The look of the room from the state numbers.
    void settleStateNumbers();
    void restoreIronMaiden();
    void restoreLever();
    void showGate(bool closed);
    // The ways in.
    void playFirstVisit();
    void arriveFromPub();
    // The beats.
    void knockOut();
    void wakeUp();
    void openIronMaiden();
    void placeRollInIronMaiden();
    void takePianoRoll();
    void setStickIntoLeverHole();
    void pullLever();
    void prisonerWalks();
    void flyThroughPassage();

    // A marker's point in the walk controller's space, where the hero and the bat stand.
    engine::Vec2 pointInWalkSpace(const std::string& marker);
    CompanionBat* bat();
    void setMusicSilenced(bool silenced);
    // The players whose ends close a step report them to the room, whether or not their tracks call.
    void connectStepEnds();

    // The moments of the scene that are still to come: each runs once, from its track or, should the
    // track not call it, from its animation's end.
    bool darknessDue_ = false;
    bool wakeUpDue_ = false;
    bool passageFlightDue_ = false;
    bool gateOpening_ = false;
    bool rollBeingPlaced_ = false;
};

}  // namespace game

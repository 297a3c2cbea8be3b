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
    void flipLever();

    void afterUseObject(int item) override;
    bool entersWithRestartFlagCleared() const override { return true; }

  protected:
    void story() override;
    void prepare() override;
    void needs(SceneNeeds& scene) const override;
    void restoreLook() override;
    void entry() override;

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
    void darkness();
    void wakeUp();
    void standUp();
    void openIronMaiden();
    void placeRollInIronMaiden();
    void takePianoRoll();
    void setStickIntoLeverHole();
    void pullLever();
    void prisonerWalks();
    void flyThroughPassage();
    void leaveForThePub();

    // A marker's point in the walk controller's space, where the hero and the bat stand.
    engine::Vec2 pointInWalkSpace(const std::string& marker);
    CompanionBat* bat();
    void setMusicSilenced(bool silenced);
};

}  // namespace game

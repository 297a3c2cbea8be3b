#pragma once
// The castle hallway, the hub of the castle: the bedroom door, the stairs up to the study, the grail
// door (and, once it is open, the way to the grail room) and the passage down to the dungeon, which a
// talking stone statue keeps shut for anyone but the master of the castle. The statue asks for the
// master's wig and glowing staff, and opens for the mended staff. A zombie maid guards the crown on the
// chandelier and waves the bat away, until dust blown onto the spotless armour sends her off to clean
// it. A miniature tree stands by the wall, and two paintings open close-ups.

#include <string>

#include "game/rooms/kit/room_frame.h"

namespace game {

class CastleHallway : public RoomFrame {
    ENGINE_CLASS(CastleHallway)
  public:
    explicit CastleHallway(std::string name = "BG_CastleHallway") : RoomFrame(std::move(name)) {}

    enum Code : long long {
        kGoDownToDungeon = 4001,
        kTakeTree = 4004,
        kCrownFlightPastTheMaid = 4005,
        kCrownFlightMaidGone = 4006,
        kMaidWalksOff = 4007,
        kHolidayPainting = 4008,
        kEnemiesPainting = 4009,
        kLeaveForBedroom = 4010,
        kClimbStairs = 4011,
        kStatueFallsSilent = 4012,
        kLeaveForGrailDoor = 4017,
        kStatueOpens = 4019,
        kLeaveForGrailRoom = 4020,
        kDustOnArmour = 4021,
        kLastAdmittedCode = 4022
    };
    // The rows that open the statue's four talks (each reaches the room when it is shown).
    static constexpr long long kStatueFirstTalk = 97, kStatueAskedAgain = 149, kBrokenStaffShown = 153,
                               kMendedStaffShown = 155;
    static constexpr long long kMaidWavesTheBatOff = 55, kArmourNeedsCleaning = 56, kEscapeLine = 51;
    static constexpr ItemId kDustyBellows{60}, kCrown{64}, kMiniatureTree{65}, kFancyWig{77};
    static constexpr int kHolidayCloseUp = 3, kEnemiesCloseUp = 4;
    static constexpr double kCrownFeedbackSeconds = 4.0;

    // --- what the shell, the bat and the scene call ---
    void animationWaveAway() override;
    void animationDustIdle();
    void playBellowsOut();
    void playWoman();
    void startDialogAfterMedallion();
    void pullupdoor();
    void cutsceneAfterDoor() {}
    void putMainBack();
    void showNewObj();
    void putWigAway();
    // The escape walk: the hero hurries, locked, to positions/escapeposition and says row 51 there.
    void moveCharacter();
    // For the scene's animations: the root's unlock (which also saves), or the end of a statue step.
    void unlockScene();
    // The stairs lead up to the study.
    std::string stairsDestination() const override { return "Nav_CastleStudy"; }
    bool entersWithRestartFlagCleared() const override { return true; }

  protected:
    void story() override;
    void needs(SceneNeeds& scene) const override;
    void restoreLook() override;
    void entry() override;
    // The hallway keeps the lock's restartStuff flag as the hero brought it in.
    bool setsRestartFlagAtSetUp() const override { return false; }

  private:
    void talkStatue();
    void statueFallsSilent();
    void openStatue();
    void blowDust();
    void maidWalksOff();
    void maidCleansTheArmour();
    void openCloseUp(int closeUp);

    void settleImpossibleStates();
    void restoreAmbience();
    void restoreGrailDoor();
    void restoreArmourAndMaid();
    void enterByPreviousRoom();
    void setAmbientActive(const std::string& holder, bool active);
};

}  // namespace game

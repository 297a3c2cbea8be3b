#pragma once
// The castle balcony, a night terrace over the city, reached only from the study. Three Templar knights
// hold out bowls: the crown, the boar head and the miniature tree in the right ones make the wizard's
// statue crumble and drop his staff, which breaks. Fireflies hover by the parapet: set down beside
// them, Zara eats all four and glows. And the zombie butler smokes out here until he is told to get
// back to work, when he flips his cigarette away and goes inside to clean the study's armour.

#include <array>
#include <string>

#include "game/rooms/kit/join.h"
#include "game/rooms/kit/room_frame.h"
#include "game/rooms/parts/castle_balcony_bowls.h"

namespace game {

class CastleBalcony : public RoomFrame {
    ENGINE_CLASS(CastleBalcony)
  public:
    explicit CastleBalcony(std::string name = "BG_CastleBalcony") : RoomFrame(std::move(name)) {}

    enum Code : long long {
        kBackToStudy = 4001,
        kTakeStaff = 4006,
        kButlerGoesInside = 4007,
        kTakeBackFromBowl1 = 4014,
        kTakeBackFromBowl2 = 4015,
        kTakeBackFromBowl3 = 4016,
        kFeedZara = 4017,
        kTakeGlowingZara = 4018,
        // No step sends it: it fills every bowl rightly, swallowing whatever a bowl held.
        kFillEveryBowl = 4019
    };
    static constexpr ItemId kBrokenStaff{67}, kGlowingZara{69}, kZara{70};
    static constexpr long long kButlerToldOff = 82, kStaffBrokeLine = 81, kZaraShinesLine = 95,
                               kNothingHappenedLine = 200;

    // --- what the hero, the speech frame and the scene call ---
    void afterUseObject(int item) override;
    void characterTalking(int speaker) override;
    bool holdsStepAfterRun(long long lastRow) override;
    void adjustSprites();
    void eatFly();

    int flyEaten = 0;  // the fireflies Zara has eaten since the room was loaded

  protected:
    void story() override;
    void needs(SceneNeeds& scene) const override;
    void restoreLook() override;
    void entry() override;

  private:
    std::array<int, balcony::kBowlCount> bowlStates();
    void setBowl(int bowl, int bowlState);
    void putIntoBowl(const balcony::BowlFilling& filling);
    void takeBackFromBowl(int bowl);
    void judgeTheBowls();
    void solveThePuzzle();
    void sendButlerInside();
    void feedZara();
    void eatTheFlies();
    void takeGlowingZara();

    Join bowlStep_;  // one item put into a bowl: the use gesture and the knight's dip
    Join feeding_;   // the eating and the hero's remark
    bool biteTaken_ = false;
};

}  // namespace game

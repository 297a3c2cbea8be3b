#pragma once
// The castle balcony, a night terrace over the city, reached only from the study. Three Templar knights
// hold out bowls: the crown, the boar head and the miniature tree in the right ones make the wizard's
// statue crumble and drop his staff, which breaks. Fireflies hover by the parapet: set down beside
// them, Zara eats all four and glows. And the zombie butler smokes out here until he is told to get
// back to work, when he flips his cigarette away and goes inside to clean the study's armour.

#include <array>
#include <string>
#include <vector>

#include "game/rooms/castle/castle_balcony_bowls.h"
#include "game/rooms/kit/room_frame.h"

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
    void checkForMerlin();
    void pickupSun();
    void pickupHead();
    void pickupTree();
    void staffFalldown();
    void afterFalldown();
    void doneFlipCig();
    void doneWalkIn();
    void eatFly();
    void playFishIdle();
    void playSFX(const std::string& key);
    // The ends of the knights', the butler's and the fish's animations, for a track that never came.
    void knightAnimationFinished(const std::string& name);
    void butlerAnimationFinished(const std::string& name);
    void fishAnimationFinished(const std::string& name);

    // What the scene lacks of the tracks and pictures the story waits on; empty when it is whole.
    std::vector<std::string> sceneWiringProblems() const;

    int flyEaten = 0;  // the fireflies Zara has eaten since the room was loaded

  protected:
    void story() override;
    void prepare() override;
    void setUpScene() override;

  private:
    // One item put into a bowl: the step ends once both the use gesture and the knight's dip are over.
    struct BowlStep {
        bool running = false;
        bool gestureOver = false;
        bool knightDone = false;
    };
    // The feeding: the step ends once both the eating and the hero's remark are over.
    struct Feeding {
        bool running = false;
        bool eatingOver = false;
        bool remarkOver = false;
    };
    // The butler's walk inside, from the flip of his cigarette to the door.
    struct ButlerExit {
        bool flipped = false;
        bool inside = false;
    };

    std::array<int, balcony::kBowlCount> bowlStates();
    void setBowl(int bowl, int bowlState);
    void putIntoBowl(const balcony::BowlFilling& filling);
    void takeBackFromBowl(int bowl);
    void finishBowlStep();
    void judgeTheBowls();
    void solveThePuzzle();
    void sendButlerInside();
    void feedZara();
    void finishFeeding();
    void takeGlowingZara();
    void leaveForStudy();
    void showNode(const std::string& path, bool shown);
    void connectFinished(const std::string& player, const std::string& handler);

    BowlStep bowlStep_;
    Feeding feeding_;
    ButlerExit butler_;
    bool eatenThisPass_ = false;
};

}  // namespace game

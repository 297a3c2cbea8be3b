#pragma once
// The ending basement: the chase after Poppy, who has the Grail, through a small maze under the castle.
// One scene shows two pictures in turn: the corridor where Poppy is seen fleeing at the start of each
// stage (a spear, an axe, a sword on its wall), and a mysterious room of four passages, one closed by a
// door and one marked by Poppy's goo. Twice in a row the goo shows the way; any other passage leads
// back to the stage's corridor. After three stages the corridor's exit leads to the slide down which
// Poppy withdraws, with the boss-fight bat after him, into the boss fight. Nothing is picked up here,
// and the chase lives only while the scene is loaded: every entry starts it afresh.

#include <array>
#include <string>
#include <vector>

#include "game/rooms/kit/room_frame.h"
#include "game/rooms/parts/basement_maze.h"

namespace game {

class EndingBasement : public RoomFrame {
    ENGINE_CLASS(EndingBasement)
  public:
    explicit EndingBasement(std::string name = "BG_EndingBasement") : RoomFrame(std::move(name)) {}

    enum Code : long long {
        kFirstPassage = 4001,  // 4001 to 4004: Mysterious_Passageway0 to 3
        kLastPassage = 4004,
        kPoppyTurnsAway = 4005,
        kLeaveCorridor = 4006,
        kPoppyCornered = 4007,
        kLastAdmittedCode = 4020
    };
    static constexpr Row kFirstStageLine{432}, kSecondStageLine{433}, kThirdStageLine{434},
        kCorneredLine{435}, kWrongTurnLine{438};
    static constexpr int kSlide = 3;  // the stage after the last: the closing slide

    // --- the chase (the room's own variables; they start afresh with each load of the scene) ---
    int puzzleStep = 0;   // the stage 0 to 2, or the slide
    int iterationNR = 0;  // 0: the stage's corridor; 1, 2: its first and second mysterious room
    int correctWay = 0;   // the goo-marked passage of the current mysterious room
    int previousWay = 0;  // the goo-marked passage of the mysterious room before it
    basement::Passages doorArray{0, 1, 2, 3};             // the last element is the closed passage
    std::array<bool, 3> firstVisitDue{true, true, true};  // cutscene0 to cutscene2
    int variationNR = 0;                                  // the place in the cycle of decor variants

    // --- what the shell and the speech frame call ---
    void quickFadeChanges() override;
    // The passage a player who follows the goo takes.
    std::string clueLeadsTo() const override;

    // --- callbacks of the scene's tracks ---
    void poppyTurnAnimDone();
    void poppyAnimationDone();
    // The boss-fight bat takes the hero's place and flies its flight along the wall.
    void startBatFlyWall();
    void stopPoppySound();
    void poppySlideAnimDone();

  protected:
    void story() override;
    void needs(SceneNeeds& scene) const override;
    void checkScene(std::vector<std::string>& problems) const override;
    void setUpScene() override;

  private:
    // --- the set-up of the current stage and place ---
    void setUpPlace();
    void placeHero();
    void setUpCorridor();
    void setUpMysteriousRoom();
    void setUpLastCorridor();
    void rerunFrameSetUp();
    // --- pictures and dressing ---
    void showBGimg(int value);
    void hideAllWeapons();
    void showAxeArm(bool shown);
    void showSwordArm(bool shown);
    void showPoppy();
    void hidePoppy();
    void showSlimeIterationBoth();
    void hideSlimeIterations();
    void variationSprites();
    void hideAllVariationSprites();
    // --- the exits ---
    void showEntreProgress();
    void hideEntreProgress();
    void showEntreMysterious();
    void hideEntreMysterious();
    void randomizeExitpath();
    void spawnDoors();
    void spawnGoo();
    void hideGoo();
    void adjustEntreClickers(int closed);
    void offer(const std::string& hotspotName, bool offered);
    // --- the moves ---
    void takePassage(int passage);
    void passageCorrect();
    void passageWrong();
    void useEntreProgress();
    void move();
    void poppyTurns();
    void activateSlidingPoppyBalcony();
    void flyBossFightBatAlongTheWall();

    bool leaving_ = false;
};

}  // namespace game

#pragma once
// The secret society's hideout, behind the hatch door of the pub street; the hero gets in only in the
// membership robe and wears it all the while he is here. Around a blueprint of the castle the leader
// plans the invasion with a middle and a big cultist; while she is busy with the map the hero may try the
// lockbox at her side, whose bars hide the moon key, until she notices. Brother Andrew guards the holy
// relic (a chew toy) with a spiked mace, and later preens at his mirror for Miss Barbette: her perfumed
// letter and a black fancy wig send him off, and the relic lies free. A fishing rod leans in the corner
// and a holiday painting hangs on the wall.

#include <string>
#include <vector>

#include "game/rooms/kit/room_frame.h"

namespace game {

class CitySecret : public RoomFrame {
    ENGINE_CLASS(CitySecret)
  public:
    explicit CitySecret(std::string name = "BG_CitySecret") : RoomFrame(std::move(name)) {}

    enum Code : long long {
        kLeaveForPub = 4001,
        kTalkToAndrew = 4002,
        kTakeRelic = 4003,
        kOpenLockbox = 4004,
        kAndrewGuardsTheRelic = 4005,
        kDistractTheLeader = 4006,
        kTakeMoonKey = 4007,
        kKeyFound = 4008,
        kLookAtPainting = 4009,
        kTakeMace = 4010,
        kTakeRod = 4011,
        kShowLoveLetter = 4012,
        kGivePerfumedLetter = 4013,
        kGiveBlackFancyWig = 4014,
        kAndrewTakesLetter = 4015,
        kAndrewWearsWig = 4016,
        kAndrewLeaves = 4017,
        kOfferWig = 4018,
        kOfferBlackWig = 4019,
        kOfferFancyWig = 4020,
        kSecretPassageMarked = 4021
    };
    static constexpr ItemId kChewToy{72}, kMoonKey{74}, kSpikedMace{98}, kFishingRod{103},
        kPerfumedLetter{71}, kBlackFancyWig{96};
    // Andrew: guarding the relic, at the mirror (then gone, kDone).
    static constexpr int kGuarding = 0, kAtTheMirror = 1;
    // The lockbox: the leader watches, she is busy with the map (then opened, kDone).
    static constexpr int kWatched = 0, kLeaderDistracted = 1;
    // How often the leader breaks the puzzle off before she no longer looks.
    static constexpr int kLastInterruption = 3;

    // --- what the shell, the speech frame and the lockbox call ---
    void characterTalking(int speaker) override;
    void characterStopTalking() override;
    void restartStuff() override;
    void quickFadeChanges() override;
    void interruption() override;
    void puzzleSolved() override;
    void showWigSprite();
    bool heroWearsRobe() const override { return true; }

    // --- what the scene's animation tracks call ---
    void leader_idle();
    void leader_idle_repeat();
    void leader_talk_left();
    void leader_talk_right();
    void leader_talk_left_distracted();
    void playAnimAfterArm();
    void changeMainCharImage(int pose);

  protected:
    void story() override;
    void restoreLook() override;
    void entry() override;
    void needs(SceneNeeds& scene) const override;
    void checkScene(std::vector<std::string>& problems) const override;

  private:
    // --- set-up ---
    void settleStateNumbers();
    void playFirstVisit();
    // --- the leader and the lockbox ---
    void distractTheLeader();
    void secretPassageMarked();
    void openLockbox();
    void keyFound();
    void takeMoonKey();
    void leader_get_ready();
    void playLeader(const std::string& posture);
    void playLeaderTransition(const std::string& transition);
    std::string leaderPosture() const;
    void cultistsLookAtHero(bool look);
    // --- Andrew ---
    void talkToAndrew();
    void showLoveLetter();
    void givePerfumedLetter();
    void giveBlackFancyWig();
    void andrewTakesLetter();
    void andrewWearsWig();
    void andrewLeaves();
    void offerWrongWig(Row answer);
    void playAndrewIdle();
    void makeAndrewIdle();
    void andrewTalk();
    void giveAndrewLetters(int which);
    void showLetterSprite();
    void checkActivateDialogHelper();
    std::string andrewAnimation(const char* guarding, const char* wig, const char* noWig);
    void mirrorAndrewsHead(bool mirrored);
    // --- the rest ---
    void lookAtPainting();
    void playIfThere(const std::string& playerPath, const std::string& animation, bool backwards = false);

    // 0 while the first visit's scene runs; 1 from its first release on, and on every later entry.
    int intialCutsceneLocal = 1;
    long long lastLeaderRow_ = 0;  // the row the leader spoke last (her stop after it)
    long long lastAndrewRow_ = 0;
    long long lastMiddleRow_ = 0;
};

}  // namespace game

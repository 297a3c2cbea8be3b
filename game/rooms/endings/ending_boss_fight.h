#pragma once
// The rooftop: the last fight. Poppy, the giant octopus, has fled up here with the grail and swings
// whatever he holds (the grail, a sword, a rubber duck, an axe) at anything that sits on one of the
// three gargoyles of the parapet. The hero, as the boss-fight bat, flies to a gargoyle and lands there
// as the bat or in his own form; in the one right place and form Poppy's blow misses and that weapon
// sticks in the stone. With sword, duck and axe lost, Poppy throws the grail; the bat catches it and
// flies home to the castle.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "game/rooms/kit/room_frame.h"
#include "game/rooms/parts/boss_fight_rules.h"

namespace game {

class BossFightBat;

class EndingBossFight : public RoomFrame {
    ENGINE_CLASS(EndingBossFight)
  public:
    explicit EndingBossFight(std::string name = "BG_EndingBossFight") : RoomFrame(std::move(name)) {}

    enum Code : long long {
        kShieldGargoyle = 4001,
        kPrayingGargoyle = 4002,
        kSpearGargoyle = 4003,
        kVisitPoppy = 4004,
        kPoppySwatsTheBat = 4005,
        kAttackAfterLine = 4006,
        kFlyHome = 4007,
        kThrowGrail = 4008,
        kJeerDone = 4009,
        kLastCode = 4020
    };
    static constexpr long long kLineBeforeFirstAttack = 444, kFirstJeer = 441, kSecondJeer = 442,
                               kNoWeaponsLeft = 436, kGotTheGrail = 447;

    // --- what the topic menu, the hero, the bat and the speech frame call ---
    void Touch1(const std::string& garg) override;
    void Touch2(const std::string& garg) override;
    void returnToSky() override;
    void specialRules() override;
    void startMonsterAttack(const std::string& garg, const std::string& form) override;
    void homeButtonKillBat() override;
    void afterUseObject(int) override {}
    // After every release of the lock: notes the saves asked for once the fight runs, for its rule.
    void restartStuff() override;
    bool heroWalksOnFloor() const override { return false; }
    bool heroShownInFreePlay() const override { return false; }
    // His lines stand over the form he is seen in: the bat, or his own figure on a gargoyle.
    std::string heroLineMarker() const override;
    std::string roomAfterBatOutro() const override { return "Nav_CastleEndScene"; }
    // Closing the form menu sends the bat home; its arrival frees input.
    bool dismissedMenuReleasesLock() const override { return false; }
    std::string brokenRule() const override;

    // --- what the scene's animations and timers call ---
    void _on_anim_animation_finished(const std::string& name) override;
    void loadNewWeaponMiddleChangeWeapon();
    void startEscapeVimble();
    void afterThrowingGraal();
    void playImpactSFX(int value);
    void changePoppyClickerToBig(bool big);
    void _on_timerStartDialogInt_timeout();
    void _on_timerEscapeAfterTransform_timeout();
    void _on_timerEscape_timeout() {}
    void _on_timerEscapeIdle_timeout() {}

    // What tests and play scripts read.
    bossfight::Weapon currentWeapon() const { return currentWeapon_; }
    const bossfight::LostWeapons& lostWeapons() const { return lost_; }
    bool puzzleDone() const { return puzzleDone_; }

  protected:
    void story() override;
    void prepare() override;
    void restoreLook() override;
    void entry() override;
    void needs(SceneNeeds& scene) const override;

  private:
    void approachGargoyle(long long code);
    void playFirstDialogOnlyOnce();
    void visitPoppy();
    void attackAfterLine();
    void endEscape();
    void checkUpdateProgression();
    void missedMeDialog();
    void checkForSuccess();
    void setNewWeaponValue();
    void equip(bossfight::Weapon weapon);
    void equipGraal();
    void throwGraal();
    void flyHome();
    void playArm(const std::string& animation);
    void playFace(const std::string& animation);
    void startRoomTimer(const char* name, double seconds, std::function<void()> then);
    void roomTimerFired(const char* name);
    BossFightBat* bat();
    int savesAsked() const;

    // The thing in Poppy's arm, what he has lost, and the fight's end.
    bossfight::Weapon currentWeapon_ = bossfight::Weapon::Grail;
    bossfight::LostWeapons lost_;
    bool puzzleDone_ = false;
    bool firstTimeDialog_ = true;
    int missedValue_ = 0;
    bool sacredSound_ = false;
    // The swing under way: where, in which form, and what Poppy held when he struck.
    int attackGargoyle_ = 0;
    bossfight::Form attackForm_ = bossfight::Form::Bat;
    bossfight::Weapon attackWeapon_ = bossfight::Weapon::Grail;
    bool escapeDue_ = false;
    bool newWeaponDue_ = false;
    bool grailThrowDue_ = false;
    // The gargoyle the bat was last sent to (the hero lands there).
    int targetGargoyle_ = 0;
    std::map<std::string, std::function<void()>, std::less<>> timerSteps_;
    // The saves asked for when input was first free in the running fight; none may follow until it ends.
    std::optional<int> savesWhenFightRan_;
};

}  // namespace game

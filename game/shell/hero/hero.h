#pragma once
// The hero, Vimble: his drawn parts and their players, depth scale and draw order, facing,
// walk and idle animations, idle arm gestures, talking face and camera.

#include <optional>
#include <string>

#include "engine/canvas/node2d.h"
#include "engine/core/animation.h"
#include "game/shell/root/neighbours.h"

namespace game {

class Hero : public engine::Node2D {
    ENGINE_CLASS(Hero)
  public:
    explicit Hero(std::string name = "MainChar") : Node2D(std::move(name)) {}

    // Depth range, set by each room on entry.
    double minY = 1130.0;
    double maxY = 1860.0;
    double minDepth = 0.6;
    double maxDepth = 1.6;
    double localDiff = (1.6 - 0.6) / (1860.0 - 1130.0);  // _localDiff
    std::optional<bool> lookRight;                       // LookRight: applied at the next checkFlip
    std::string animation;                               // the walk asked for last
    std::string nextIdle = "IdleSideFront";
    std::string currentAnimation = "IdleSideFront";
    bool initialization = true;
    // What the end of the next pickup or use gesture does: 0 ends the step, 1 leaves the step to the
    // room, any other value is the dialogue row the hero then says.
    int talkafterAnim = 0;

    void animations(const std::string& walkName);
    void arrived();
    // An item dropped on the inventory's bat: the inspect frame describes it.
    void startDialogInspect(int item);
    void next_anim(int n);
    double checkFlip();
    void calculateScale();
    // The hero takes the current room as his room (rooms call it first in their set-up).
    void calculatelocalBG();
    // The hero's parts in a spoken line and its end are virtual, so that a test can stand in for him.
    virtual void playIdleAnim();
    virtual void playIdleAnimRobe();
    // Starts the dialogue run from `row` at the hero.
    void startDialog(long long row);
    // "up"/"down": the pickup gesture with the new-item feedback; "try": the failing grab, no feedback;
    // any other word: the feedback alone. The gesture's end ends the step by talkafterAnim.
    virtual void pickupObject(const std::string& direction, const engine::Variant& item);
    // The use gesture; the item leaves the inventory (10 and 11 are gestures without an item). At its
    // end the room's afterUseObject runs, then talkafterAnim decides.
    void useObject(int item);
    void animationDone();
    void animationDoneUseObject();
    // Leaves for the room: a fade to black, at whose middle the room is loaded.
    void useEntre(const std::string& room);
    // The middle of the fade to a room: pose names back to the front idle, walking stops, the room loads.
    void enterRoomAtMidFade(const std::string& room);
    // Turns into the companion bat for a flight; `left` (true/false/null) is the bat's facing.
    void turnToBat(const std::string& flight, const engine::Variant& left);
    // The front idle (the robe one where the hero wears it), the unlock and the idle gestures.
    void _unlock();
    // The body's and the robed arm's animation ends: the gestures' ends.
    void _on_anim_animation_finished(const std::string& name);
    void readyPlayerOne();
    void showMe();
    // Back in his own look after a turn into a bat, which fades his parts out and hides his face.
    void restoreOwnLook();
    void hideMe();
    void turnCharRight();
    virtual void talking();
    virtual void stopTalking();
    virtual void runArmsAnimation(int gesture);
    virtual void start_idle_timer();
    void reset_idle_timer();
    virtual void stop_idle_timer();
    void resetArmsTimers();
    void hideArms();
    void idleArms();
    void idleLeft();
    void idleRight();
    void playRobeHands();
    void showHead();
    void showHeadNoFlip();
    void turnHeadLeft();
    void turnHeadRight();
    void turnHead();
    void activateCamera();
    void deactivateCamera();
    void deactivateCameraNoBat();
    void moveCamera(double dx, double seconds);
    void moveCameraBack(double seconds);
    void controlCamera(const std::string& name);

    // --- story hooks: operations single rooms call and the callbacks of the hero's animations ---
    void pickupNewObj(const engine::Variant& item);
    void walkStairsAnim();
    void turnToBatBossfight(const std::string& flight, const engine::Variant& left);
    void specialRules();
    void stopEverythingHomeButton();
    void turnAroundSecretSocietyTalking();
    void forcedTalkingSecretSociety();
    void changeMainCharImage(int pose);
    void playBirdAnim();
    void playBirdAnim2();
    void playWigAnim();
    void playWigAnimRemove();
    void playBreakVaseAnim();
    void playPubEnterAnim();
    void arms_robed_hide();
    void bird_hide();
    void animationDoneRobedInteract();
    void animationDoneBossUnlock();
    void afterPlayBreakVaseAnim(int moment);
    void afterPlayPubEnterAnim();
    void fireCrossbow();
    void afterTakeOutBird();
    void EndGameTutorial();
    void SFXbat();
    void SFX_PaperBag();
    void SFX_Shoot();
    void openObject();
    void removeHead();
    void turnCharLeft();
    void showHeadNoArms();
    void showHeadFlip();
    void backToNormal();
    void goBackToIdle(const std::string& name);
    void goBackToIdleRight(const std::string& name);
    void fadeMiddle();
    // Callbacks some animations make that change nothing.
    void animationDoneBoss() {}
    void fadeDone() {}
    void grabCatAnim() {}
    void afterOpenEntre() {}
    // Rooms send their code 4000 here after an inspection; the hero has nothing to do for it.
    void afterInspect() {}

    // Timer and arm-player handlers.
    void _on_timerTalk_timeout();
    void _on_animArm_animation_finished(const std::string& name);
    void _on_animArmRight_animation_finished(const std::string& name);

    // The facing: 1 looks left (the drawings' own way), -1 looks right.
    double facing() const;  // 1 when no LightNode exists
    void setFacing(double scaleX);
    bool inRobedRoom() const;
    engine::Node* localBG() const { return localBG_.get(); }

    engine::AnimationPlayer* bodyPlayer() const;
    engine::AnimationPlayer* facePlayer() const;
    engine::AnimationPlayer* leftArmPlayer() const;
    engine::AnimationPlayer* rightArmPlayer() const;

  protected:
    void ready() override;
    void process(double dt) override;

  private:
    static void bindStoryHooks(engine::ClassInfo& c);
    void turnIntoBat(const std::string& flight, const engine::Variant& left, double speed);
    engine::Node* walkController() const { return parent(); }
    engine::Node* gameRoot() const;
    bool lockShown() const;
    void playIfPresent(engine::AnimationPlayer* player, const std::string& name, double speed = 1.0);
    // An arm's idle sway, on the body's beat.
    void playArmIdle(engine::AnimationPlayer* arm, const std::string& name);
    // The arms' sways, already playing, take the body's beat again after its idle started anew.
    void keepArmsInStep();
    // Once this frame's steps are done, the arm's sway (the one it plays now) takes the body's place.
    void keepSwayInStep(engine::AnimationPlayer& arm);
    void seekSwayToTheBody(engine::AnimationPlayer* arm, const std::string& name) const;
    // Plays a gesture on the body; without that animation its end comes at the end of this frame.
    void playGesture(const std::string& name, double speed);
    void newItemFeedback(const engine::Variant& item);
    engine::AnimationPlayer* robedArmPlayer() const;

    engine::NodeRef<engine::Node> localBG_;
    Neighbours near_{*this};
    int usedItem_ = 0;
    bool inBatForm_ = false;
};

}  // namespace game

#pragma once
// The hero, Vimble: his drawn parts and their players, depth scale and draw order, facing,
// walk and idle animations, idle arm gestures, talking face and camera.

#include <optional>
#include <string>

#include "engine/canvas/node2d.h"
#include "engine/core/animation.h"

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

    void animations(const std::string& walkName);
    void arrived();
    void next_anim(int n);
    double checkFlip();
    void calculateScale();
    engine::Node* calculatelocalBG();
    void readyPlayerOne();
    void showMe();
    void hideMe();
    void turnCharRight();
    void talking();
    void stopTalking();
    void runArmsAnimation(int gesture);
    void start_idle_timer();
    void reset_idle_timer();
    void stop_idle_timer();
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
    engine::Node* walkController() const { return parent(); }
    engine::Node* gameRoot() const;
    bool lockShown() const;
    void playIfPresent(engine::AnimationPlayer* player, const std::string& name);

    engine::NodeRef<engine::Node> localBG_;
};

}  // namespace game

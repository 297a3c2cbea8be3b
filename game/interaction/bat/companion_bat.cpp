/*
 * Turns the hero into a bat, plays one named flight and turns him back. activate() stores the
 * flight and starts the smoke with two timers: the first shows the sprite, the second takes off.
 * turnBack() runs the same timers the other way, with _turnBack telling the shared handlers to
 * bring the hero back and end the smoke. Cutscene flights skip the smoke and start directly. Near
 * a landing, alignCamera() can pause the flight, glide the sprite to the hero and hand him the
 * view; flightHeldForAlign_ marks that pause for every method that stops or reports a flight.
 */
#include "game/interaction/bat/companion_bat.h"

#include "engine/canvas/animated_sprite.h"
#include "engine/canvas/camera.h"
#include "engine/core/animation.h"
#include "engine/core/log.h"
#include "engine/core/timer.h"
#include "engine/core/tween.h"
#include "engine/media/audio_player.h"
#include "game/interaction/bat/bat_camera_limits.h"
#include "game/rooms/kit/room_script.h"
#include "game/shell/hero/hero.h"
#include "game/shell/hero/walk_controller.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/screen_fader.h"
#include "game/shell/root/tree_paths.h"
#include "game/shell/screen/screen_fit_node.h"
#include "game/shell/state/game_state.h"

namespace game {

namespace {
constexpr const char* kTween = "tweenCamera";
constexpr const char* kBackground = "BG";
constexpr const char* kPoofSound = "Sounds/GameSFX/Poof.ogg";
// Goes only into the log line of setLightMaterial(); the visible effect comes from the tint below.
constexpr const char* kLightOnlyMaterial = "Scenes/Shaders/lightOnlyBatMaterial";
constexpr int kSmokeFrameAppear = 0;
constexpr int kSmokeFrameTurnBack = 3;
constexpr double kFacingRightSize = 1.5;
constexpr double kHeroTurnBackSpeed = 1.2;
// The engine draws no light-only material: the bat is dimmed to the room's darkness instead.
constexpr engine::Color kLightOnlyTint{0.42, 0.4, 0.55, 1.0};
}  // namespace

const engine::ClassInfo& CompanionBat::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<CompanionBat, engine::Node2D>("CompanionBat", [](engine::ClassInfo& c) {
            c.bind("activate", &CompanionBat::activate);
            c.bind("flyIntro", &CompanionBat::flyIntro);
            c.bind("flyIn", &CompanionBat::flyIn);
            c.bind("startRightAwayCutscene", &CompanionBat::startRightAwayCutscene);
            c.bind("startRightAwayCutscene2", &CompanionBat::startRightAwayCutscene2);
            c.bind("startRightAwayCutscene_Dungeon", &CompanionBat::startRightAwayCutscene_Dungeon);
            c.bind("turnLeft", &CompanionBat::turnLeft);
            c.bind("turnRight", &CompanionBat::turnRight);
            c.bind("deactivate", &CompanionBat::deactivate);
            c.bind("activateCamera", &CompanionBat::activateCamera);
            c.bind("setLightMaterial", &CompanionBat::setLightMaterial);
            c.bind("turnBack", &CompanionBat::turnBack);
            c.bind("sideFront", &CompanionBat::sideFront);
            c.bind("sideFrontBig", &CompanionBat::sideFrontBig);
            c.bind("sideBack", &CompanionBat::sideBack);
            c.bind("fullFront", &CompanionBat::fullFront);
            c.bind("fullFrontBig", &CompanionBat::fullFrontBig);
            c.bind("fullBack", &CompanionBat::fullBack);
            c.bind("fullSide", &CompanionBat::fullSide);
            c.bind("quickFade", &CompanionBat::quickFade);
            c.bind("deactivateCamera", &CompanionBat::deactivateCamera);
            c.bind("alignCamera", &CompanionBat::alignCamera);
            c.bind("startWaveAway", &CompanionBat::startWaveAway);
            c.bind("endScene", &CompanionBat::endScene);
            c.bind("deactivateEndScene", &CompanionBat::deactivateEndScene);
            c.bind("calculateCameraOffset", &CompanionBat::calculateCameraOffset);
            c.bind("batPlayer", &CompanionBat::batPlayer);
            c.bind("_on_timer_timeout", &CompanionBat::_on_timer_timeout);
            c.bind("_on_timer2_timeout", &CompanionBat::_on_timer2_timeout);
            c.bind("_on_tweenCamera_tween_all_completed", &CompanionBat::_on_tweenCamera_tween_all_completed);
            c.field("_turnBack", &CompanionBat::_turnBack);
            c.field("sentAnimation", &CompanionBat::sentAnimation);
            c.field("currentBG", &CompanionBat::currentBG);
            // Read by play scripts: the flight and the pose under way (empty: none).
            c.property(
                "flight", +[](const CompanionBat& b) { return engine::Variant(b.flightPlaying()); },
                +[](CompanionBat&, engine::Variant) {});
            // The empty setter makes the property read-only in effect: a script can look at the
            // pose but writing changes nothing.
            c.property(
                "pose", +[](const CompanionBat& b) { return engine::Variant(b.posePlaying()); },
                +[](CompanionBat&, engine::Variant) {});
        });
    return info;
}

void CompanionBat::ready() {
    _turnBack = false;
    if (Node* background = findChild(kBackground)) background->hide();
    parts_.wireTimers();
    // If the tween is absent nothing is connected, and alignCamera() then gives the hero the view
    // without a glide.
    if (engine::Tween* tween = cameraTween())
        tween->connect("tween_all_completed", *this, "_on_tweenCamera_tween_all_completed");
    parts_.reportMissing({BatParts::kSprite, BatParts::kSmoke, BatParts::kPoses, BatParts::kFlights, kTween,
                          BatParts::kWingSound});
}

// --- children ---

engine::Tween* CompanionBat::cameraTween() const {
    return getNodeAs<engine::Tween>(kTween);
}
// A flight paused for the camera glide is still reported by name although its player is not
// playing, so a script waiting for the flight's end does not take the pause for it.
std::string CompanionBat::flightPlaying() const {
    const engine::AnimationPlayer* player = parts_.flights();
    return player && (player->isPlaying() || flightHeldForAlign_) ? player->currentAnimation()
                                                                  : std::string();
}

// --- appearance and turn back ---

void CompanionBat::beforeAppearance() {
    // Puts the node back into the room's order, which flyIntro() may have raised above it.
    setZIndex(kDrawOrderInRoom);
    engine::logInfo("BAT");
}

void CompanionBat::placeTurnBack() {
    spriteToOrigin();
}

void CompanionBat::formReturns() {
    heroReappears();
}

void CompanionBat::activate(const std::string& flight) {
    beforeAppearance();
    currentBG = near_.state().BGimgNR.value_or("");
    // Kept until the second timer fires, which is when the flight really starts.
    sentAnimation = flight;
    // A flight still under way belongs to the last use: it must not land during this one.
    if (engine::AnimationPlayer* player = parts_.flights()) player->stop();
    if (engine::Tween* tween = cameraTween()) tween->removeAll();
    // Left set, the flag would make inUse() and flightPlaying() go on reporting a flight that has
    // just been stopped.
    flightHeldForAlign_ = false;
    spriteToOrigin();
    _turnBack = false;
    if (engine::Node2D* s = parts_.sprite()) s->hide();
    show();
    parts_.startSmoke("default", kSmokeFrameAppear);
    // Both handlers read _turnBack, so it is cleared before the timers start. The first timeout
    // shows the sprite and the second only starts the flight, without showing anything itself.
    if (engine::Timer* t = parts_.timer(BatParts::kTimer)) t->start(kShowAfter);
    if (engine::Timer* t = parts_.timer(BatParts::kTimer2)) t->start(kTakeOffAfter);
}

void CompanionBat::turnBack() {
    _turnBack = true;
    parts_.startSmoke("default", kSmokeFrameTurnBack);
    near_.root().playSFX(kPoofSound);
    if (engine::Node2D* s = parts_.sprite()) s->hide();
    if (engine::AnimationPlayer* player = parts_.poses()) player->stop();
    if (engine::AnimationPlayer* player = parts_.flights()) player->stop();
    if (engine::Tween* tween = cameraTween()) tween->removeAll();
    flightHeldForAlign_ = false;
    // Comes after the flight and the glide are stopped, as either would otherwise move the sprite
    // away from the origin again.
    placeTurnBack();
    if (engine::Timer* t = parts_.timer(BatParts::kTimer)) t->start(kHeroBackAfter);
    if (engine::Timer* t = parts_.timer(BatParts::kTimer2)) t->start(kSmokeGoneAfter);
    batPlayer("stop");
}

// Serves both directions: after turnBack() the hero is brought back, after activate() the bat gets
// its pose, becomes visible and starts its wing sound.
void CompanionBat::_on_timer_timeout() {
    if (_turnBack) return formReturns();
    parts_.setPose(appearancePose());
    if (engine::Node2D* s = parts_.sprite()) s->show();
    batPlayer("start");
}

void CompanionBat::_on_timer2_timeout() {
    parts_.stopSmoke();
    // After a turn back only the smoke ends here. If the scene lacks the stored flight,
    // playFlight() calls turnBack(), which sets _turnBack and restarts both timers, so the next
    // round returns the hero instead of trying the flight again.
    if (!_turnBack) playFlight(sentAnimation);
}

void CompanionBat::heroReappears() {
    Hero& hero = near_.hero();
    // A room may have hidden him while the bat flew in (the tutorial's opening): he turns back seen.
    if (!hero.isVisible()) hero.showMe();
    hero.specialRules();
    hero.hideArms();
    if (Node* face = hero.getNode("LightNode/Face")) face->hide();
    if (engine::AnimationPlayer* face = hero.facePlayer()) face->play("IdleFront");
    engine::AnimationPlayer* body = hero.bodyPlayer();
    // The return keeps the finish call below from ending the step while the gesture is still
    // playing.
    if (body && body->hasAnimation("TurnToMan")) {
        body->play("TurnToMan", kHeroTurnBackSpeed);
        return;
    }
    // A hero without the gesture is back at once; his end of an action still ends the step.
    hero._on_anim_animation_finished("TurnToMan");
}

// --- flights that start at once ---

void CompanionBat::flyIntro() {
    spriteToOrigin();
    playFlight("FlightIntroIntro");
    activateCamera();
    show();
    _turnBack = false;
    // Stays in force after the flight; the next activate() lowers it again through
    // beforeAppearance().
    setZIndex(kDrawOrderOverRoom);
}

void CompanionBat::flyIn() {
    // The hero's camera lets go first, then the bat's is made current and gets its limits.
    near_.hero().deactivateCamera();
    activateCamera();
    turnRight();
    playFlight("FlightIntro");
    show();
    _turnBack = true;
}

void CompanionBat::startRightAwayCutscene() {
    parts_.setPose("FullSide");
    turnLeft();
    show();
    // The sprite has to be shown as well as the node, because turnBack() and deactivate() hide
    // only the sprite. No smoke timer does it for these direct flights.
    if (engine::Node2D* s = parts_.sprite()) s->show();
    playFlight("FlightPub");
    batPlayer("start");
}

void CompanionBat::startRightAwayCutscene2() {
    parts_.setPose("FullSide");
    turnRight();
    show();
    if (engine::Node2D* s = parts_.sprite()) s->show();
    playFlight("FlightOutGarlicPub");
    batPlayer("start");
}

void CompanionBat::startRightAwayCutscene_Dungeon() {
    parts_.setPose("SideFront");
    turnRight();
    // Shown as its sister flights are: the bat may not have been seen since the game started.
    show();
    if (engine::Node2D* s = parts_.sprite()) s->show();
    playFlight("FlightPub_intoDungeon");
    batPlayer("start");
}

void CompanionBat::deactivate() {
    // Hides the sprite but not the node, and leaves the timers and the smoke running; leaveRoom()
    // deals with those before calling this.
    if (engine::Node2D* s = parts_.sprite()) s->hide();
    if (engine::AnimationPlayer* player = parts_.poses()) player->stop();
    if (engine::AnimationPlayer* player = parts_.flights()) player->stop();
    if (engine::Tween* tween = cameraTween()) tween->removeAll();
    flightHeldForAlign_ = false;
    spriteToOrigin();
    batPlayer("stop");
}

// The timers cover the smoke before take-off and after landing, when no flight is playing, and the
// flag covers a flight paused for the glide. A sprite that is merely visible does not count.
bool CompanionBat::inUse() const {
    const auto running = [this](const char* name) {
        const engine::Timer* t = parts_.timer(name);
        return t && !t->isStopped();
    };
    const engine::AnimationPlayer* player = parts_.flights();
    return running(BatParts::kTimer) || running(BatParts::kTimer2) || flightHeldForAlign_ ||
           (player && player->isPlaying());
}

void CompanionBat::leaveRoom() {
    // For an idle bat nothing may happen here, least of all the reset of the hero's look at the
    // end, since he is not in the middle of a change.
    if (!inUse()) return;
    // A timer left running would fire in the next room and show the sprite, start the stored
    // flight or bring the hero back there.
    for (const char* name : {BatParts::kTimer, BatParts::kTimer2})
        if (engine::Timer* t = parts_.timer(name)) t->stop();
    parts_.stopSmoke();
    deactivate();
    _turnBack = false;
    // The hero faded out into the bat; the next room shows him in his own form.
    near_.hero().restoreOwnLook();
}

// --- orientation ---

void CompanionBat::turnLeft() {
    // The size comes from the current room, so the bat can be larger or smaller when it faces
    // left; facing right uses a fixed 1.5.
    const double size = currentRoomHooks(*this).companionBatSizeFacingLeft();
    parts_.setSpriteScale(size, size);
}

void CompanionBat::turnRight() {
    // The x scale is negated to mirror the sprite, while turnLeft() uses one sign for both axes.
    parts_.setSpriteScale(-kFacingRightSize, kFacingRightSize);
}

// --- camera ---

void CompanionBat::activateCamera() {
    if (engine::Camera* c = parts_.camera()) c->makeCurrent();
    calculateCameraOffset();
}

void CompanionBat::calculateCameraOffset() {
    engine::Camera* c = parts_.camera();
    const auto* fit = isInsideTree() ? getNodeAs<ScreenFitNode>(kScreenFitPath) : nullptr;
    if (!c) return;
    // With no fit node the limits are worked out as for an uncropped screen with no offset. Only
    // left and right are set on the camera.
    const BatCameraLimits limits =
        fit ? batCameraLimits(fit->cropped(), fit->offsetXY().x) : batCameraLimits(false, 0.0);
    c->setLimitLeft(limits.left);
    c->setLimitRight(limits.right);
}

void CompanionBat::deactivateCamera() {
    near_.hero().activateCamera();
}

void CompanionBat::alignCamera() {
    engine::Node2D* s = parts_.sprite();
    engine::Tween* tween = cameraTween();
    // Without a sprite or a tween there is nothing to glide, so the view passes to the hero at
    // once and the flight is not paused.
    if (!s || !tween) return deactivateCamera();
    const engine::Vec2 from = s->position();
    // The global distance to the hero is added to the sprite's local position: from (300, -200),
    // with the hero 50 right and 80 down, the goal is (350, -120). This holds as long as the
    // sprite's parents are neither scaled nor rotated.
    const engine::Vec2 to = from + (near_.hero().globalPosition() - s->globalPosition());
    // The flight would hold the sprite at its landing point while the tween moves it: the flight
    // waits for the glide and goes on (to its turn back) once the hero has the view.
    if (engine::AnimationPlayer* player = parts_.flights(); player && player->isPlaying()) {
        // The false argument keeps the place in the flight, which resume() needs to go on from
        // there after the glide.
        player->stop(false);
        flightHeldForAlign_ = true;
    }
    // A second call during a glide drops the old one and starts from the present position. The
    // player is not playing then, so the flag keeps its value and the flight still resumes
    // afterwards.
    tween->removeAll();
    tween->interpolateProperty(*s, "position", from, to, kAlignSeconds);
    tween->start();
}

void CompanionBat::_on_tweenCamera_tween_all_completed() {
    near_.hero().activateCamera();
    // A glide that began with no flight under way ends with the change of camera. Otherwise the
    // flag is cleared before resuming, so that it marks only the pause itself.
    if (!flightHeldForAlign_) return;
    flightHeldForAlign_ = false;
    if (engine::AnimationPlayer* player = parts_.flights()) player->resume();
}

// --- room callbacks ---

void CompanionBat::quickFade() {
    if (auto* fader = near_.root().getNodeAs<ScreenFader>(kFadePath)) fader->quickFade();
}

void CompanionBat::startWaveAway() {
    // The room of the last appearance, even if another one is current by now.
    const Node* roomNode = currentBG.empty() ? nullptr : near_.walker().findChild(currentBG);
    // Only the room node's first child is considered. The type test has to come before the
    // static_cast, which checks nothing at run time, and a null or other script is passed over.
    Node* script = roomNode ? roomNode->firstChild() : nullptr;
    if (script && script->classInfo().isA(RoomScript::staticClassInfo()))
        static_cast<RoomScript*>(script)->animationWaveAway();
}

void CompanionBat::endScene() {
    // With no current room the call does nothing.
    if (RoomScript* room = currentRoom(*this)) room->RollCredits();
}

// --- wing sound, poses, smoke, light ---

void CompanionBat::batPlayer(const std::string& mode) {
    parts_.wings(mode, near_);
}

void CompanionBat::playFlight(const std::string& flight) {
    // A flight the scene lacks would leave the hero a bat for good: he turns back at once.
    if (!parts_.playFlight(flight)) turnBack();
}

void CompanionBat::spriteToOrigin() {
    if (engine::Node2D* s = parts_.sprite()) s->setPosition({0.0, 0.0});
}

void CompanionBat::setLightMaterial(bool on) {
    lightOnly_ = on;
    engine::logInfo(on ? std::string("material ") + kLightOnlyMaterial : std::string("material none"));
    // Switching off sets plain white, which multiplies the sprite's colours by 1 and so restores
    // them.
    if (engine::Node2D* s = parts_.sprite())
        s->setModulate(on ? kLightOnlyTint : engine::Color{1.0, 1.0, 1.0, 1.0});
}

}  // namespace game

/*
 * Drives the hero's body, face, arms, head and camera through named animations on separate
 * players, with robed or plain names chosen by the room. A walk stores its animation name, which
 * process() plays until arrived() settles him into the idle that next_anim() chose. Pick-up and
 * use gestures run until their animation ends; that end leads to animationDone(), which unlocks
 * the scene or starts a spoken line as talkafterAnim says. The robe check asks a cached room
 * first, and calculateScale() and calculatelocalBG() refresh that cache.
 */
#include "game/shell/hero/hero.h"
#include "game/shell/hero/hero_parts.h"

#include <cmath>

#include "engine/canvas/camera.h"
#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "engine/core/tween.h"
#include "game/interaction/bat/companion_bat.h"
#include "game/interaction/inspect_frame.h"
#include "game/interaction/speech_frame.h"
#include "game/rooms/kit/room_script.h"
#include "game/shell/hero/walk_controller.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/input_lock.h"
#include "game/shell/root/room_calls.h"
#include "game/shell/root/screen_fader.h"
#include "game/shell/root/tree_paths.h"

namespace game {

using engine::AnimationPlayer;
using engine::ClassInfo;
using engine::Node;
using engine::Variant;
using engine::Vec2;

using namespace heroparts;

namespace {

bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}
// The match is exact, so "IdleSideFrontRobe_NoArm", which the robed gestures play, does not count
// as a front idle.
bool isFrontIdle(const std::string& idle) {
    return idle == "IdleSideFront" || idle == "IdleSideFrontRobe";
}
bool isBackIdle(const std::string& idle) {
    return idle == "IdleSideBack" || idle == "IdleSideBackRobe";
}
}  // namespace

// The strings are the names by which scenes and signals reach the hero. ready() connects its
// handlers by these same strings, so a renamed handler has to change in both places.
const ClassInfo& Hero::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<Hero, engine::Node2D>("Player", [](ClassInfo& c) {
        bindStoryHooks(c);
        c.field("minY", &Hero::minY);
        c.field("maxY", &Hero::maxY);
        c.field("minDepth", &Hero::minDepth);
        c.field("maxDepth", &Hero::maxDepth);
        c.field("_localDiff", &Hero::localDiff);
        c.field("animation", &Hero::animation);
        c.field("next_idle", &Hero::nextIdle);
        c.field("current_animation", &Hero::currentAnimation);
        c.field("initialization", &Hero::initialization);
        c.field("talkafterAnim", &Hero::talkafterAnim);
        // LookRight has three states: true and false ask for a turn, null means that none is
        // pending. checkFlip() carries the turn out and puts it back to null.
        c.property(
            "LookRight", +[](const Hero& h) { return h.lookRight ? Variant(*h.lookRight) : Variant(); },
            +[](Hero& h, Variant v) {
                h.lookRight = v.isNull() ? std::nullopt : std::optional<bool>(v.toBool());
            });
        c.bind("animations", &Hero::animations);
        c.bind("arrived", &Hero::arrived);
        c.bind("startDialogInspect", &Hero::startDialogInspect);
        c.bind("next_anim", &Hero::next_anim);
        c.bind("checkFlip", &Hero::checkFlip);
        c.bind("calculateScale", &Hero::calculateScale);
        c.bind("readyPlayerOne", &Hero::readyPlayerOne);
        c.bind("calculatelocalBG", &Hero::calculatelocalBG);
        c.bind("playIdleAnim", &Hero::playIdleAnim);
        c.bind("playIdleAnimRobe", &Hero::playIdleAnimRobe);
        c.bind("startDialog", &Hero::startDialog);
        c.bind("pickupObject", &Hero::pickupObject);
        c.bind("useObject", &Hero::useObject);
        c.bind("animationDone", &Hero::animationDone);
        c.bind("animationDoneUseObject", &Hero::animationDoneUseObject);
        c.bind("useEntre", &Hero::useEntre);
        c.bind("enterRoomAtMidFade", &Hero::enterRoomAtMidFade);
        c.bind("turnToBat", &Hero::turnToBat);
        c.bind("_unlock", &Hero::_unlock);
        c.bind("_on_anim_animation_finished", &Hero::_on_anim_animation_finished);
        c.bind("showMe", &Hero::showMe);
        c.bind("hideMe", &Hero::hideMe);
        c.bind("turnCharRight", &Hero::turnCharRight);
        c.bind("talking", &Hero::talking);
        c.bind("stopTalking", &Hero::stopTalking);
        c.bind("runArmsAnimation", &Hero::runArmsAnimation);
        c.bind("start_idle_timer", &Hero::start_idle_timer);
        c.bind("reset_idle_timer", &Hero::reset_idle_timer);
        c.bind("stop_idle_timer", &Hero::stop_idle_timer);
        c.bind("resetArmsTimers", &Hero::resetArmsTimers);
        c.bind("hideArms", &Hero::hideArms);
        c.bind("idleArms", &Hero::idleArms);
        c.bind("idleLeft", &Hero::idleLeft);
        c.bind("idleRight", &Hero::idleRight);
        c.bind("playRobeHands", &Hero::playRobeHands);
        c.bind("showHead", &Hero::showHead);
        c.bind("showHeadNoFlip", &Hero::showHeadNoFlip);
        c.bind("turnHeadLeft", &Hero::turnHeadLeft);
        c.bind("turnHeadRight", &Hero::turnHeadRight);
        c.bind("turnHead", &Hero::turnHead);
        c.bind("activateCamera", &Hero::activateCamera);
        c.bind("deactivateCamera", &Hero::deactivateCamera);
        c.bind("deactivateCameraNoBat", &Hero::deactivateCameraNoBat);
        c.bind("moveCamera", &Hero::moveCamera);
        c.bind("moveCameraBack", &Hero::moveCameraBack);
        c.bind("controlCamera", &Hero::controlCamera);
        c.bind("_on_timerTalk_timeout", &Hero::_on_timerTalk_timeout);
        c.bind("_on_animArm_animation_finished", &Hero::_on_animArm_animation_finished);
        c.bind("_on_animArmRight_animation_finished", &Hero::_on_animArmRight_animation_finished);
    });
    return info;
}

AnimationPlayer* Hero::bodyPlayer() const {
    return getNodeAs<AnimationPlayer>(kBody);
}
AnimationPlayer* Hero::facePlayer() const {
    return getNodeAs<AnimationPlayer>(kFace);
}
AnimationPlayer* Hero::leftArmPlayer() const {
    return getNodeAs<AnimationPlayer>(kLeftArm);
}
AnimationPlayer* Hero::rightArmPlayer() const {
    return getNodeAs<AnimationPlayer>(kRightArm);
}

Node* Hero::gameRoot() const {
    return findGameRoot(*this);
}

// The lock counts as shown only while the walk controller's CutStop node is visible; without a
// controller or that node the answer is false.
bool Hero::lockShown() const {
    const Node* nav = walkController();
    const Node* lock = nav ? nav->findChild("CutStop") : nullptr;
    return lock && lock->isVisible();
}

bool Hero::inRobedRoom() const {
    const Node* room = localBG_.get();
    // The class test guards the static_cast, since the cached node may be of another class. In
    // that case, or with no cached room, the hooks of the current room decide.
    if (room && room->classInfo().isA(RoomScript::staticClassInfo()))
        return static_cast<const RoomScript*>(room)->heroWearsRobe();
    return currentRoomHooks(*this).heroWearsRobe();
}

// A missing player or animation is passed over and whatever was playing goes on. Callers that wait
// for an animation's end therefore cannot rely on this alone; playGesture() covers that case.
void Hero::playIfPresent(AnimationPlayer* player, const std::string& name, double speed) {
    if (player && player->hasAnimation(name)) player->play(name, speed);
}

AnimationPlayer* Hero::robedArmPlayer() const {
    return getNodeAs<AnimationPlayer>(kRobedArm);
}

void Hero::ready() {
    if (Node* light = getNode("LightNode/Light")) light->hide();
    if (Node* robed = getNode("LightNode/Arms_Robed")) robed->hide();
    if (Node* bird = getNode("LightNode/Bird")) bird->hide();
    playIfPresent(bodyPlayer(), "IdleSideFront");
    if (auto* timer = getNodeAs<engine::Timer>(kIdleTimer))
        engine::wireOneShot(*timer, *this, "_on_timerTalk_timeout");
    if (auto* left = leftArmPlayer())
        left->connect("animation_finished", *this, "_on_animArm_animation_finished");
    if (auto* right = rightArmPlayer())
        right->connect("animation_finished", *this, "_on_animArmRight_animation_finished");
    // The gestures end by their animations' ends, never by a track the scene must remember.
    if (auto* body = bodyPlayer()) body->connect("animation_finished", *this, "_on_anim_animation_finished");
    // Body and robed arm report to one handler, which tells them apart by animation name:
    // "PickupObj" comes from the body, "Pickup" from the robed arm.
    if (auto* robed = robedArmPlayer())
        robed->connect("animation_finished", *this, "_on_anim_animation_finished");
    // The first frame computes the scale once and then switches the step off.
    setProcess(true);
}

// Size and draw order are refreshed before anything else, so they follow the hero's position on
// each frame of a walk. The first call stops after that, and the step stays off until something
// switches it on again.
void Hero::process(double) {
    calculateScale();
    if (initialization) {
        initialization = false;
        setProcess(false);
        return;
    }
    AnimationPlayer* body = bodyPlayer();
    if (!body || animation.empty()) return;
    // A walk animation that already runs is left alone; only a different one is replaced. A body
    // that has stopped is started again only while bossPuzzleStart is 0.
    if (body->isPlaying() && body->currentAnimation() != animation) {
        playIfPresent(body, animation);
    } else if (!body->isPlaying() && rootState(*this, "bossPuzzleStart").toInt() == 0) {
        playIfPresent(body, animation);
    }
}

// Only the name is stored here; process() plays it on its next step. In a robed room the name is
// translated to its robed counterpart, and a name outside the list is kept as it is.
void Hero::animations(const std::string& walkName) {
    if (!inRobedRoom()) {
        animation = walkName;
        return;
    }
    // The sideways walks have no robed name of their own here and borrow a diagonal by the sign of
    // the angle: "WalkLeft" at 0.0 becomes "WalkUpLeftRobe", at -0.5 "WalkDownLeftRobe". Without a
    // walk controller the angle counts as 0.0, so the upward one is taken.
    const double angle = walkController() ? walkController()->get("angle").toReal() : 0.0;
    if (walkName == "WalkDownLeft")
        animation = "WalkDownLeftRobe";
    else if (walkName == "WalkDownRight")
        animation = "WalkDownRightRobe";
    else if (walkName == "WalkUpLeft")
        animation = "WalkUpLeftRobe";
    else if (walkName == "WalkUpRight")
        animation = "WalkUpRightRobe";
    else if (walkName == "WalkLeft")
        animation = angle >= 0.0 ? "WalkUpLeftRobe" : "WalkDownLeftRobe";
    else if (walkName == "WalkRight")
        animation = angle >= 0.0 ? "WalkUpRightRobe" : "WalkDownRightRobe";
    else
        animation = walkName;
}

void Hero::arrived() {
    // The per-frame step goes off first; left on, it would put the stored walk animation back over
    // the idle.
    setProcess(false);
    checkFlip();
    playIfPresent(bodyPlayer(), nextIdle);
    const AnimationPlayer* body = bodyPlayer();
    // The face follows what the body really plays: if the scene lacks the chosen idle, the body
    // keeps its old animation and the face is matched to that one.
    const std::string bodyNow = body ? body->currentAnimation() : nextIdle;
    playIfPresent(facePlayer(), contains(bodyNow, "Back") ? "IdleBack" : "IdleFront");
    if (isFrontIdle(nextIdle)) start_idle_timer();
    currentAnimation = nextIdle;
}

void Hero::next_anim(int n) {
    static const char* const kIdles[] = {"IdleSideFront", "IdleSideBack", "IdleSideFrontRobe",
                                         "IdleSideBackRobe"};
    // An index outside 0 to 3 leaves the idle chosen before in force.
    if (n < 0 || n >= 4) return;
    // Where the hero wears the robe, a hotspot's plain idle is its robed one: he keeps the robe on
    // wherever he stops.
    constexpr int kRobedIdles = 2;
    // The robed names stand two places after the plain ones: in a robed room 1, "IdleSideBack",
    // becomes 3, "IdleSideBackRobe". Indexes 2 and 3 are robed already and must not be shifted, or
    // they would run past the table.
    if (n < kRobedIdles && inRobedRoom()) n += kRobedIdles;
    nextIdle = kIdles[n];
}

double Hero::facing() const {
    const auto* holder = getNodeAs<engine::Node2D>("LightNode");
    return holder && holder->scale().x < 0.0 ? -1.0 : 1.0;
}

// Only the sign of scaleX matters. The holder keeps its own width, so at a scale of 0.8 a call
// with -1 gives -0.8, and a repeated call gives -0.8 again instead of flipping back.
void Hero::setFacing(double scaleX) {
    if (auto* holder = getNodeAs<engine::Node2D>("LightNode")) {
        const Vec2 s = holder->scale();
        holder->setScale({std::abs(s.x) * (scaleX < 0.0 ? -1.0 : 1.0), s.y});
    }
}

// Carries out a pending LookRight once and clears it, so later calls do not turn him again.
// Looking right is the mirrored side, -1. With nothing pending it only reports the present facing.
double Hero::checkFlip() {
    if (lookRight) {
        setFacing(*lookRight ? -1.0 : 1.0);
        lookRight.reset();
    }
    return facing();
}

// The size grows linearly with the distance below minY, and the draw order is a hundred times the
// size. With minY 400, localDiff 0.0025 and minDepth 0.5, standing at y 500 gives 100 * 0.0025 +
// 0.5 = 0.75 and a z index of 75. The room cache is refreshed even when the size is then rejected.
void Hero::calculateScale() {
    localBG_ = engine::NodeRef<Node>(currentRoomScript(*this));
    const double s = (position().y - minY) * localDiff + minDepth;
    // A broken depth range gives no number: the hero keeps his last size and draw order.
    if (!std::isfinite(s) || std::abs(s) > 1e6) return;
    setScale({s, s});
    setZIndex(static_cast<int>(std::trunc(s * 100.0)));
}

void Hero::calculatelocalBG() {
    localBG_ = engine::NodeRef<Node>(currentRoomScript(*this));
}

// Stops both the walk controller's step and his own, so no walk moves or animates him until they
// are switched on again.
void Hero::readyPlayerOne() {
    if (Node* nav = walkController()) nav->setProcess(false);
    setProcess(false);
    turnHeadLeft();
}

// Size and pending turn are settled while he is still hidden, so he does not appear at his old
// size or facing.
void Hero::showMe() {
    calculateScale();
    checkFlip();
    show();
}

void Hero::restoreOwnLook() {
    if (auto* light = getNodeAs<engine::Node2D>("LightNode")) light->setModulate({1.0, 1.0, 1.0, 1.0});
    if (Node* face = getNode("LightNode/Face")) face->show();
}

void Hero::hideMe() {
    hide();
}

// Turns at once and leaves a pending LookRight untouched, so a later checkFlip() may still turn
// him the other way.
void Hero::turnCharRight() {
    setFacing(-1.0);
}

// The side is judged by currentAnimation, the idle he last arrived in, not by what the body plays
// now. Seen from behind in the robe, the face gets no talking animation at all.
void Hero::talking() {
    if (contains(currentAnimation, "Back")) {
        if (!contains(currentAnimation, "Robe")) playIfPresent(facePlayer(), "TalkBack");
    } else {
        playIfPresent(facePlayer(), "TalkFront");
    }
}

// Keeps the same cases as talking(), so each talking animation started there has its idle here.
void Hero::stopTalking() {
    if (contains(currentAnimation, "Back")) {
        if (!contains(currentAnimation, "Robe")) playIfPresent(facePlayer(), "IdleBack");
    } else {
        playIfPresent(facePlayer(), "IdleFront");
    }
}

// The number picks the arm as well as the animation: 3 plays "Talk3Left", 7 plays "Talk7Right",
// with "Robe" added in a robed room. The idle timer restarts first, so that the idle gesture does
// not break in on this one soon after.
void Hero::runArmsAnimation(int gesture) {
    reset_idle_timer();
    const std::string robe = inRobedRoom() ? "Robe" : "";
    if (gesture <= 5)
        playIfPresent(leftArmPlayer(), "Talk" + std::to_string(gesture) + "Left" + robe);
    else
        playIfPresent(rightArmPlayer(), "Talk" + std::to_string(gesture) + "Right" + robe);
}

void Hero::start_idle_timer() {
    // This also refreshes the cached room, which idleArms() needs next to choose between sleeves
    // and plain arms.
    calculateScale();
    idleArms();
    reset_idle_timer();
}

void Hero::reset_idle_timer() {
    auto* timer = getNodeAs<engine::Timer>(kIdleTimer);
    if (!timer || !tree()) return;
    // The wait varies from 3 to 11 seconds so that the idle gesture does not come at a fixed beat;
    // a draw of 0.5 gives 3 + 8 * 0.5 = 7 seconds. Starting again replaces the wait still running.
    timer->start(3.0 + 8.0 * tree()->random().unit());
}

void Hero::stop_idle_timer() {
    if (auto* timer = getNodeAs<engine::Timer>(kIdleTimer)) timer->stop();
}

void Hero::resetArmsTimers() {
    stop_idle_timer();
    idleArms();
}

void Hero::hideArms() {
    // The timer stops before the arms are hidden, so no idle gesture is due while they are out of
    // sight.
    resetArmsTimers();
    if (Node* arms = getNode(kArms)) arms->hide();
}

void Hero::idleArms() {
    idleLeft();
    idleRight();
}

// The two arms name their sways differently: the left one carries "Left" in the name, the right
// one is plain "Idle" or "IdleRobe".
void Hero::idleLeft() {
    playArmIdle(leftArmPlayer(), inRobedRoom() ? "IdleLeftRobe" : "IdleLeft");
}
void Hero::idleRight() {
    playArmIdle(rightArmPlayer(), inRobedRoom() ? "IdleRobe" : "Idle");
}

void Hero::playArmIdle(AnimationPlayer* arm, const std::string& name) {
    if (!arm || !arm->hasAnimation(name)) return;
    arm->play(name);
    keepSwayInStep(*arm);
}

// Called after the body's idle has been started anew, so that arms still moving take up its beat.
// An arm that has stopped is not started by this.
void Hero::keepArmsInStep() {
    for (AnimationPlayer* arm : {leftArmPlayer(), rightArmPlayer()})
        if (arm && arm->isPlaying()) keepSwayInStep(*arm);
}

void Hero::keepSwayInStep(AnimationPlayer& arm) {
    // An arm's sway restarted when a gesture ends (or the body's idle restarted) would step on a beat
    // of its own, and each beat is a frame drawn: it takes the body's place in the sway instead. After
    // this frame's steps, when the body has taken its own.
    if (!isInsideTree()) return;
    // The arm is held by a node reference and the animation by name, because by the time the
    // deferred call runs the arm may be gone or playing something else.
    callDeferred([this, held = engine::NodeRef<AnimationPlayer>(&arm), name = arm.currentAnimation()] {
        seekSwayToTheBody(held.get(), name);
    });
}

void Hero::seekSwayToTheBody(AnimationPlayer* arm, const std::string& name) const {
    const AnimationPlayer* body = bodyPlayer();
    // Everything is tested again here because the call comes late: an arm that has since begun a
    // gesture must not be moved within it.
    if (!arm || !body || !arm->isPlaying() || arm->currentAnimation() != name || !body->isPlaying()) return;
    const engine::Animation* bodyIdle = body->animation(body->currentAnimation());
    const engine::Animation* armIdle = arm->animation(name);
    // Only two sways of one length keep one beat; a gesture of the body has no beat to share.
    if (!bodyIdle || !armIdle || !bodyIdle->loop || !armIdle->loop || bodyIdle->length != armIdle->length)
        return;
    // With two loops of 2 seconds and the body at 1.3, the arm jumps to 1.3 and both then run on
    // together.
    arm->seek(body->position(), true);
}

// Puts both arms into the robed sway whatever the room says, unlike idleArms(), which asks
// inRobedRoom().
void Hero::playRobeHands() {
    playArmIdle(leftArmPlayer(), "IdleLeftRobe");
    playArmIdle(rightArmPlayer(), "IdleRobe");
}

void Hero::showHead() {
    if (Node* face = getNode(kFaceSprite)) face->show();
    if (Node* arms = getNode(kArms)) {
        // The arms follow the idle to come: shown for a front one, hidden for a back one. Any
        // other name leaves them as they were.
        if (isFrontIdle(nextIdle))
            arms->show();
        else if (isBackIdle(nextIdle))
            arms->hide();
    }
}

// Takes the head's side from the body picture's flip_h instead of keeping the head's last one;
// without a body picture the head goes left.
void Hero::showHeadNoFlip() {
    const Node* body = getNode("LightNode/MainSprite");
    if (body && body->get("flip_h").toBool())
        turnHeadRight();
    else
        turnHeadLeft();
    if (Node* face = getNode(kFaceSprite)) face->show();
}

namespace {
// The parts drawn on the face (mouth, eyes, wig) turn with the head picture.
void mirrorFaceParts(Node& face, bool mirrored) {
    face.forEachChild([&](Node& part) {
        // Asking for "." as a Node2D works as a cast to itself: children without a scale are
        // skipped.
        if (auto* p = part.getNodeAs<engine::Node2D>(".")) {
            // The absolute value makes repeated turns to one side harmless; a part 0.5 wide stays
            // 0.5 or -0.5 wide.
            const Vec2 s = p->scale();
            p->setScale({std::abs(s.x) * (mirrored ? -1.0 : 1.0), s.y});
        }
    });
}
}  // namespace

void Hero::turnHeadLeft() {
    if (Node* face = getNode(kFaceSprite)) {
        face->set("offset", Vec2{1.068, -0.246});
        face->set("flip_h", false);
        mirrorFaceParts(*face, false);
    }
}

void Hero::turnHeadRight() {
    if (Node* face = getNode(kFaceSprite)) {
        // Only x is replaced, so y stays as last set: after turnHeadLeft() the offset becomes
        // (10.0, -0.246). Turning left writes both values and so fully undoes this.
        const Vec2 offset = face->get("offset").toVec2();
        face->set("offset", Vec2{10.0, offset.y});
        face->set("flip_h", true);
        mirrorFaceParts(*face, true);
    }
}

void Hero::turnHead() {
    const Node* face = getNode(kFaceSprite);
    if (face && face->get("flip_h").toBool())
        turnHeadLeft();
    else
        turnHeadRight();
}

void Hero::activateCamera() {
    if (auto* camera = getNodeAs<engine::Camera>(kCamera)) camera->makeCurrent();
}

// Hands the view to the companion bat's camera. If no bat is there, nothing changes and the hero's
// camera stays current; deactivateCameraNoBat() is the one that gives the view up without a
// successor.
void Hero::deactivateCamera() {
    const Node* nav = walkController();
    if (auto* bat = nav ? nav->getNodeAs<CompanionBat>("Bat") : nullptr) bat->activateCamera();
}

void Hero::deactivateCameraNoBat() {
    if (auto* camera = getNodeAs<engine::Camera>(kCamera)) camera->clearCurrent();
}

void Hero::moveCamera(double dx, double seconds) {
    auto* camera = getNodeAs<engine::Node2D>(kCamera);
    auto* tween = getNodeAs<engine::Tween>("tween");
    if (!camera || !tween) return;
    // The move is relative to where the camera stands now, so moves add up: from x 40, dx 100
    // leads to 140, and the same call after that to 240.
    const Vec2 from = camera->position();
    tween->interpolateProperty(*camera, "position", from, from + Vec2{dx, 0.0}, seconds);
    tween->start();
}

void Hero::moveCameraBack(double seconds) {
    auto* camera = getNodeAs<engine::Node2D>(kCamera);
    auto* tween = getNodeAs<engine::Tween>("tween");
    if (!camera || !tween) return;
    // The target is the fixed origin of the camera under the hero, not the start of the last move,
    // so one call undoes any number of moves.
    tween->interpolateProperty(*camera, "position", camera->position(), Vec2{0.0, 0.0}, seconds);
    tween->start();
}

void Hero::controlCamera(const std::string& name) {
    playIfPresent(getNodeAs<AnimationPlayer>("Camera/anim"), name);
}

void Hero::playIdleAnim() {
    nextIdle = "IdleSideFront";
    playIfPresent(bodyPlayer(), "IdleSideFront");
    playIfPresent(facePlayer(), "IdleFront");
    keepArmsInStep();
}

void Hero::playIdleAnimRobe() {
    nextIdle = "IdleSideFrontRobe";
    playIfPresent(bodyPlayer(), "IdleSideFrontRobe");
    playIfPresent(facePlayer(), "IdleFront");
    keepArmsInStep();
}

// The row is stored first because displayDialog receives only positions: his own within his
// parent, and the global one of talkpos, or his global position where the scene has no talkpos.
void Hero::startDialog(long long row) {
    SpeechFrame& speech = near_.speech();
    speech.row = row;
    const auto* talkpos = getNodeAs<engine::Node2D>("talkpos");
    speech.displayDialog(position(), talkpos ? talkpos->globalPosition() : globalPosition());
}

// A step that waits for a gesture goes on only from the animation's end, so that end has to come
// even when the gesture is missing.
void Hero::playGesture(const std::string& name, double speed) {
    AnimationPlayer* body = bodyPlayer();
    if (body && body->hasAnimation(name)) {
        body->play(name, speed);
        return;
    }
    // No such gesture in this hero's scene: it ends at once, after the caller has finished its step.
    callDeferred([this, name] { _on_anim_animation_finished(name); });
}

void Hero::newItemFeedback(const Variant& item) {
    GameRoot& root = near_.root();
    // A value that is not a number, such as null, shows no item, but the sound still plays.
    if (item.isNumber()) root.showNewObj(static_cast<int>(item.toInt()));
    root.playSFX(kPickupSound);
}

// Unrobed, "up" and "down" play the gesture and announce the item, and "try" plays its gesture
// without item or sound. Any other word announces the item with no gesture, so no animation end
// follows from here.
void Hero::pickupObject(const std::string& direction, const Variant& item) {
    checkFlip();
    const bool robed = inRobedRoom();
    if (robed) {
        // In the robe the arm under it reaches out, whatever the word.
        playIfPresent(bodyPlayer(), "IdleSideFrontRobe_NoArm");
        if (AnimationPlayer* arm = robedArmPlayer(); arm && arm->hasAnimation("Pickup")) {
            if (Node* arms = getNode("LightNode/Arms_Robed")) arms->show();
            arm->play("Pickup");
        } else {
            // Deferred so that animationDone() runs after the feedback and nextIdle below, the
            // same order as when a real gesture ends.
            callDeferred([this] { animationDone(); });
        }
        newItemFeedback(item);
    } else if (direction == "up" || direction == "down") {
        playGesture("PickupObj", kGestureSpeed);
        newItemFeedback(item);
    } else if (direction == "try") {
        playGesture("PickupObjTry", kGestureSpeed);
    } else {
        newItemFeedback(item);
    }
    nextIdle = robed ? "IdleSideFrontRobe" : "IdleSideFront";
}

void Hero::useObject(int item) {
    // Kept because the animation's end carries only a name; animationDoneUseObject() needs the
    // item to tell the room what was used.
    usedItem_ = item;
    checkFlip();
    const bool robed = inRobedRoom();
    if (robed) {
        playIfPresent(bodyPlayer(), "IdleSideFrontRobe_NoArm");
        if (AnimationPlayer* arm = robedArmPlayer(); arm && arm->hasAnimation("Use")) {
            if (Node* arms = getNode("LightNode/Arms_Robed")) arms->show();
            arm->play("Use");
        } else {
            callDeferred([this] { animationDoneUseObject(); });
        }
    } else {
        playGesture("UseObj", kGestureSpeed);
    }
    GameRoot& root = near_.root();
    root.playSFX(kUseSound);
    // A used item leaves the inventory at once, not at the gesture's end; items 10 and 11 stay in
    // it.
    if (item != 10 && item != 11) root.removeInvObj(item);
    nextIdle = robed ? "IdleSideFrontRobe" : "IdleSideFront";
}

void Hero::_on_anim_animation_finished(const std::string& name) {
    if (name == "PickupObj" || name == "PickupObjTry" || name == "Pickup") {
        animationDone();
    } else if (name == "UseObj" || name == "Use") {
        animationDoneUseObject();
    } else if (name == "TurnToBat" && inBatForm_) {
        // No companion bat flies here: the hero turns straight back.
        playGesture("TurnToMan", kGestureSpeed);
    } else if (name == "TurnToMan") {
        // Back in his own form, whether a bat flew or not: the end of an action, by talkafterAnim.
        inBatForm_ = false;
        animationDone();
    }
}

void Hero::animationDoneUseObject() {
    // The room hears of the use before animationDone() reads talkafterAnim, so a value it sets
    // there already decides how this step ends.
    if (RoomScript* room = currentRoom(*this)) room->afterUseObject(usedItem_);
    animationDone();
}

void Hero::animationDone() {
    if (Node* arms = getNode("LightNode/Arms_Robed")) arms->hide();
    const bool drawnByRoom = near_.speech().SpriteVimbleIsVisible;
    // While the room draws the hero in its own picture, the body's idle is not started; face and
    // arms are still put back.
    if (!drawnByRoom) playIfPresent(bodyPlayer(), inRobedRoom() ? "IdleSideFrontRobe" : "IdleSideFront");
    playIfPresent(facePlayer(), "IdleFront");
    if (Node* face = getNode(kFaceSprite)) face->show();

    // talkafterAnim decides what follows: 0 unlocks the scene, 1 leaves it to others to end the
    // step, and any other value is the row to speak. A value of 230 starts row 230.
    const int after = talkafterAnim;
    if (after == 0) {
        // A line still waiting out its delay ends the step itself.
        if (near_.speech().phase() != SpeechFrame::Phase::Waiting) _unlock();
    } else if (after == 1) {
        talkafterAnim = 0;
    } else {
        // Cleared before the line starts, so that the end of the next gesture does not speak it
        // again; the row lives on in the local copy.
        talkafterAnim = 0;
        startDialog(after);
    }
}

void Hero::useEntre(const std::string& room) {
    // The room being left is asked, so this has to come before the change, while it is still the
    // current one.
    if (currentRoomHooks(*this).clearsRestartFlagLeavingFor(room)) near_.lock().setRestartStuffFlag(false);
    // The fader fades to black and loads the room at its black point; without one the room changes at once.
    if (auto* fader = near_.root().getNodeAs<ScreenFader>(kFadePath)) return fader->fadeIN(room);
    enterRoomAtMidFade(room);
}

// The old path is dropped and both per-frame steps are stopped before the new room loads;
// otherwise a walk begun in the old room could carry on in the new one.
void Hero::enterRoomAtMidFade(const std::string& room) {
    currentAnimation = "IdleSideFront";
    nextIdle = "IdleSideFront";
    near_.walker().path.clear();
    readyPlayerOne();
    near_.root().loadRoom(room);
}

void Hero::turnToBat(const std::string& flight, const Variant& left) {
    turnIntoBat(flight, left, kGestureSpeed);
}

// Puts him back into the front idle before control returns, then starts the idle wait, which also
// refreshes his size and cached room.
void Hero::_unlock() {
    const bool robed = inRobedRoom();
    playIfPresent(bodyPlayer(), robed ? "IdleSideFrontRobe" : "IdleSideFront");
    playIfPresent(facePlayer(), "IdleFront");
    nextIdle = robed ? "IdleSideFrontRobe" : "IdleSideFront";
    near_.root().unlockScene();
    start_idle_timer();
}

// Plays the idle gesture on both arms. The timer fires once per start, so the next wait begins
// only when something starts it again, as the left arm's handler does.
void Hero::_on_timerTalk_timeout() {
    const bool robed = inRobedRoom();
    playIfPresent(leftArmPlayer(), robed ? "InFrontLeftRobe" : "InFrontLeft");
    playIfPresent(rightArmPlayer(), robed ? "InFrontRobe" : "InFront");
}

void Hero::_on_animArm_animation_finished(const std::string& name) {
    if (name == "Idle" || name == "IdleLeft") return;
    // With the lock hidden, the end of the left arm's idle gesture brings both arms back and
    // begins the next wait. While the lock shows, the arm only returns to its sway and no new wait
    // starts.
    if (!lockShown() && name == "InFrontLeft") {
        idleArms();
        start_idle_timer();
        return;
    }
    idleLeft();
}

// The right arm only goes back to its sway; starting the wait is left to the left arm, so one
// gesture of both arms does not start it twice.
void Hero::_on_animArmRight_animation_finished(const std::string& name) {
    if (name == "Idle" || name == "IdleLeft") return;
    idleRight();
}

void Hero::startDialogInspect(int item) {
    auto* frame = getNodeAs<InspectFrame>("../dialogframe_Inspect");
    if (!frame) return;
    // Rows count from item 55: item 55 gives row 0 and item 60 row 5, while showSprite takes the
    // item number itself.
    frame->row = item - 55;
    frame->displayDialog({0, 0}, {0, 0});
    frame->showSprite(item);
}

}  // namespace game

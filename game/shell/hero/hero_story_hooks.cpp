// The hero's story hooks: the operations single rooms call on him, and the callbacks his own
// animations make at their key frames into the room script.

#include "engine/core/scene_tree.h"
#include "game/interaction/bat/companion_bat.h"
#include "game/interaction/speech_frame.h"
#include "game/rooms/kit/room_script.h"
#include "game/shell/hero/hero.h"
#include "game/shell/hero/hero_parts.h"
#include "game/shell/hero/walk_controller.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/tree_paths.h"
#include "game/shell/screen/screen_fit_node.h"

namespace game {

using namespace heroparts;
using engine::Node;
using engine::Variant;

namespace {
// Both routes of turnToBatBossfight pass this speed to the TurnToBat gesture, so the fade keeps
// the same pace during and outside the boss fight.
constexpr double kBossBatSpeed = 2.0;
constexpr const char* kBatSound = "Sounds/GameSFX/Poof.ogg";
constexpr const char* kPaperBagSound = "Sounds/GameSFX/PaperBag.ogg";
constexpr const char* kShootSound = "Sounds/GameSFX/Shoot.ogg";
constexpr long long kBirdLine = 400;
constexpr long long kTutorialEndLine = 15;
}  // namespace

// The string is the name by which a hook is called or connected, as with call("unlockScene") on
// the root, and it does not follow a rename of the C++ method. Change one only together with every
// place that uses it.
void Hero::bindStoryHooks(engine::ClassInfo& c) {
    c.bind("pickupNewObj", &Hero::pickupNewObj);
    c.bind("walkStairsAnim", &Hero::walkStairsAnim);
    c.bind("turnToBatBossfight", &Hero::turnToBatBossfight);
    c.bind("specialRules", &Hero::specialRules);
    c.bind("stopEverythingHomeButton", &Hero::stopEverythingHomeButton);
    c.bind("turnAroundSecretSocietyTalking", &Hero::turnAroundSecretSocietyTalking);
    c.bind("forcedTalkingSecretSociety", &Hero::forcedTalkingSecretSociety);
    c.bind("changeMainCharImage", &Hero::changeMainCharImage);
    c.bind("playBirdAnim", &Hero::playBirdAnim);
    c.bind("playBirdAnim2", &Hero::playBirdAnim2);
    c.bind("playWigAnim", &Hero::playWigAnim);
    c.bind("playWigAnimRemove", &Hero::playWigAnimRemove);
    c.bind("playBreakVaseAnim", &Hero::playBreakVaseAnim);
    c.bind("playPubEnterAnim", &Hero::playPubEnterAnim);
    c.bind("arms_robed_hide", &Hero::arms_robed_hide);
    c.bind("bird_hide", &Hero::bird_hide);
    c.bind("animationDoneRobedInteract", &Hero::animationDoneRobedInteract);
    c.bind("animationDoneBossUnlock", &Hero::animationDoneBossUnlock);
    c.bind("afterPlayBreakVaseAnim", &Hero::afterPlayBreakVaseAnim);
    c.bind("afterPlayPubEnterAnim", &Hero::afterPlayPubEnterAnim);
    c.bind("fireCrossbow", &Hero::fireCrossbow);
    c.bind("afterTakeOutBird", &Hero::afterTakeOutBird);
    c.bind("EndGameTutorial", &Hero::EndGameTutorial);
    c.bind("SFXbat", &Hero::SFXbat);
    c.bind("SFX_PaperBag", &Hero::SFX_PaperBag);
    c.bind("SFX_Shoot", &Hero::SFX_Shoot);
    c.bind("openObject", &Hero::openObject);
    c.bind("removeHead", &Hero::removeHead);
    c.bind("turnCharLeft", &Hero::turnCharLeft);
    c.bind("showHeadNoArms", &Hero::showHeadNoArms);
    c.bind("showHeadFlip", &Hero::showHeadFlip);
    c.bind("backToNormal", &Hero::backToNormal);
    c.bind("goBackToIdle", &Hero::goBackToIdle);
    c.bind("goBackToIdleRight", &Hero::goBackToIdleRight);
    c.bind("fadeMiddle", &Hero::fadeMiddle);
    c.bind("animationDoneBoss", &Hero::animationDoneBoss);
    c.bind("fadeDone", &Hero::fadeDone);
    c.bind("grabCatAnim", &Hero::grabCatAnim);
    c.bind("afterOpenEntre", &Hero::afterOpenEntre);
    c.bind("afterInspect", &Hero::afterInspect);
}

void Hero::pickupNewObj(const Variant& item) {
    checkFlip();
    newItemFeedback(item);
}

void Hero::walkStairsAnim() {
    // The room with the stairs says where they lead (the hallway's go up to the study).
    const std::string destination = currentRoomHooks(*this).stairsDestination();
    // An empty destination means the room has no stairs to offer, and the hero then stays where he
    // is.
    if (!destination.empty()) useEntre(destination);
}

void Hero::turnToBatBossfight(const std::string& flight, const Variant& left) {
    // While the fight runs its own bat takes over at once: the hero only fades into it, and nothing
    // turns him back until that bat lands him again.
    if (near_.state().bossPuzzleStart != 0) return playGesture("TurnToBat", kBossBatSpeed);
    turnIntoBat(flight, left, kBossBatSpeed);
}

// The full path sets inBatForm_ for the length of this call only: it is true while the gesture
// starts and the bat is placed and launched, and false on return. The early return, taken when
// there is no bat or the boss fight is on, leaves it true.
void Hero::turnIntoBat(const std::string& flight, const Variant& left, double speed) {
    inBatForm_ = true;
    playGesture("TurnToBat", speed);
    auto* bat = near_.walker().getNodeAs<CompanionBat>("Bat");
    if (!bat || near_.state().bossPuzzleStart != 0) return;
    if (const auto* at = getNodeAs<engine::Node2D>("batpos")) {
        // The bat flies in the walk controller's space, which the screen fitting shifts with the root:
        // the offset is taken off when the canvas is cropped or shifted left, and added when it is
        // shifted right, which turns the global point into a position in that space.
        engine::Vec2 place = at->globalPosition();
        // With a global point of (300, 200) and an offset of (40, 0), an uncropped canvas puts the
        // bat at (340, 200) and a cropped one at (260, 200). Without a fit node the global point
        // is used unchanged.
        if (const auto* fit = getNodeAs<ScreenFitNode>(kScreenFitPath)) {
            const bool subtract = fit->cropped() || fit->offsetX() < 0;
            place = subtract ? place - fit->offsetXY() : place + fit->offsetXY();
        }
        // The position is set before activate, so the bat already stands at batpos when its flight
        // begins. If the hero has no batpos node, the bat starts from wherever it was last.
        bat->setPosition(place);
    }
    bat->activate(flight);
    // The side is optional: a value of any type other than Bool, null included, calls neither turn
    // and leaves the bat's direction to activate.
    if (left.type() == Variant::Type::Bool) {
        if (left.toBool())
            bat->turnLeft();
        else
            bat->turnRight();
    }
    inBatForm_ = false;  // the bat's own turn back ends the gesture
}

void Hero::specialRules() {
    // Only the rooms that act on the hero's return from the bat override the hook.
    if (RoomScript* room = currentRoom(*this)) room->specialRules();
}

// The fight's bat is ended only when bossPuzzleStart is exactly 1, a narrower test than the "not
// 0" that turnToBatBossfight and turnIntoBat use. At 2, for example, the idle timer and both arms
// stop but the room is not told.
void Hero::stopEverythingHomeButton() {
    stop_idle_timer();
    if (auto* left = leftArmPlayer()) left->stop();
    if (auto* right = rightArmPlayer()) right->stop();
    if (near_.state().bossPuzzleStart == 1)
        if (RoomScript* room = currentRoom(*this)) room->homeButtonKillBat();
}

void Hero::turnAroundSecretSocietyTalking() {
    playIfPresent(bodyPlayer(), "IdleSideFrontRobe");
    // The pose just started and nextIdle carry the same name, so change them together or the hero
    // leaves this stance at his next idle.
    nextIdle = "IdleSideFrontRobe";
    playIfPresent(facePlayer(), "IdleFront");
}

// Only the face is touched; the body and nextIdle stay as the previous hook left them.
void Hero::forcedTalkingSecretSociety() {
    playIfPresent(facePlayer(), "Talk");
}

// Pose 0 picks the armless picture and every other value, negative ones included, the one with the
// arm.
void Hero::changeMainCharImage(int pose) {
    playIfPresent(bodyPlayer(), pose == 0 ? "IdleSideBackRobe_NoArm" : "IdleSideBackRobe");
}

void Hero::playBirdAnim() {
    nextIdle = "IdleSideFront";
    playIfPresent(bodyPlayer(), "Bird_TakeOut");
    playIfPresent(facePlayer(), "IdleFront");
    hideArms();
}

// Plays the body alone, relying on playBirdAnim to have set the face, the hidden arms and nextIdle
// beforehand.
void Hero::playBirdAnim2() {
    playIfPresent(bodyPlayer(), "Bird_Throw");
}

void Hero::playWigAnim() {
    // The wig has its own player, so this runs beside whatever the body and face players are
    // doing.
    playIfPresent(getNodeAs<engine::AnimationPlayer>(kWigPlayer), "putOnWig");
}

void Hero::playWigAnimRemove() {
    playIfPresent(getNodeAs<engine::AnimationPlayer>(kWigPlayer), "removeWig");
    nextIdle = "IdleSideFront";
}

void Hero::playBreakVaseAnim() {
    playIfPresent(bodyPlayer(), "BreakVase");
    nextIdle = "IdleSideFront";
}

void Hero::playPubEnterAnim() {
    playIfPresent(bodyPlayer(), "WalkInPub");
}

void Hero::arms_robed_hide() {
    if (Node* arms = getNode(kRobedArms)) arms->hide();
}

void Hero::bird_hide() {
    if (Node* bird = getNode(kBird)) bird->hide();
}

void Hero::animationDoneRobedInteract() {
    animationDone();
}

// The face is shown explicitly because removeHead may have hidden it, and starting its animation
// does not make it visible. Input is released last, once the idle pose is in place.
void Hero::animationDoneBossUnlock() {
    playIfPresent(bodyPlayer(), "IdleSideFront");
    playIfPresent(facePlayer(), "IdleFront");
    if (Node* face = getNode(kFaceSprite)) face->show();
    _unlock();
}

// The moment goes to the room unchanged, so one hook can serve several key frames and the room
// alone decides what each number means.
void Hero::afterPlayBreakVaseAnim(int moment) {
    if (RoomScript* room = currentRoom(*this)) room->breakVase(moment);
}

void Hero::afterPlayPubEnterAnim() {
    hide();
    // White at full alpha is the neutral tint: it clears any colour or fade left on the light.
    if (auto* light = getNodeAs<engine::Node2D>(kLight)) light->setModulate({1, 1, 1, 1});
}

void Hero::fireCrossbow() {
    if (RoomScript* room = currentRoom(*this)) room->fireCrossbow();
}

void Hero::afterTakeOutBird() {
    startDialog(kBirdLine);
}

void Hero::EndGameTutorial() {
    startDialog(kTutorialEndLine);
}

void Hero::SFXbat() {
    near_.root().playSFX(kBatSound);
}

void Hero::SFX_PaperBag() {
    near_.root().playSFX(kPaperBagSound);
}

void Hero::SFX_Shoot() {
    near_.root().playSFX(kShootSound);
}

void Hero::openObject() {
    checkFlip();
    playIfPresent(bodyPlayer(), "OpenObj");
}

void Hero::removeHead() {
    // The face player is stopped only if the head is still showing, so a repeated call does
    // nothing. The arms are tested separately and go even when the head was already hidden.
    if (auto* face = getNodeAs<engine::Node2D>(kFaceSprite); face && face->isVisible()) {
        if (auto* anim = facePlayer()) anim->stop();
        face->hide();
    }
    if (Node* arms = getNode(kArms); arms && arms->isVisible()) hideArms();
}

void Hero::turnCharLeft() {
    setFacing(1.0);
}

void Hero::showHeadNoArms() {
    if (Node* face = getNode(kFaceSprite)) face->show();
}

void Hero::showHeadFlip() {
    // The head looks against the body's mirroring, then shows.
    if (auto* face = getNodeAs<engine::Node2D>(kFaceSprite)) {
        // The flip is relative to the current scale: (0.5, 0.5) becomes (-0.5, 0.5), and a second
        // call turns it back. Call it once per turn; showHeadNoArms shows the head without
        // restoring the sign.
        const engine::Vec2 scale = face->scale();
        face->setScale({-scale.x, scale.y});
        face->show();
    }
}

// Releases the lock without touching pose or face, unlike animationDoneBossUnlock.
void Hero::backToNormal() {
    _unlock();
}

// The argument is ignored, but the caller still has to pass one; goBackToIdleRight works the same
// way.
void Hero::goBackToIdle(const std::string&) {
    idleLeft();
}

void Hero::goBackToIdleRight(const std::string&) {
    idleRight();
}

void Hero::fadeMiddle() {
    playIfPresent(facePlayer(), "IdleFront");
    playIfPresent(bodyPlayer(), "SideFront");
}

}  // namespace game

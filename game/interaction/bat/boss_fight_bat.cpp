/*
 * Moves the hero's bat form through the last fight and turns its arrivals into the fight's next
 * steps. A marker move records itself in move_ and starts a tween; the completion handler acts
 * only if move_ still names that move, then goes on to a swing, a dialog, the hero's turn back or
 * freed input. Two timers pace the smoke, and _turnBack tells their shared handlers whether the
 * hero is returning or the bat is escaping. Intro, outro and wall are recorded flights; the first
 * two report their end once. ready() connects the signals these steps wait on.
 */
#include "game/interaction/bat/boss_fight_bat.h"

#include "engine/canvas/animated_sprite.h"
#include "engine/canvas/camera.h"
#include "engine/core/animation.h"
#include "engine/core/log.h"
#include "engine/core/timer.h"
#include "engine/core/tween.h"
#include "engine/media/audio_player.h"
#include "game/interaction/bat/bat_camera_limits.h"
#include "game/rooms/kit/room_script.h"
#include "game/rooms/parts/boss_fight_rules.h"
#include "game/shell/hero/hero.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/tree_paths.h"
#include "game/shell/screen/screen_fit_node.h"
#include "game/shell/state/game_state.h"

namespace game {

using bossfight::gargoyleNumber;

namespace {
constexpr const char* kGrail = "Sprite/GrailSprite";
// The three tween names are node names and also the middle part of the handler names that ready()
// builds, so renaming one means renaming its bound handler too.
constexpr const char* kTweenIdle = "tweenIdle";
constexpr const char* kTweenActivate = "tweenActivate";
constexpr const char* kTweenBackToSky = "tweenBackToSky";
constexpr const char* kMarkers = "BG";
constexpr const char* kPoofSound = "Sounds/GameSFX/Poof.ogg";
constexpr const char* kSmokeNormal = "default";
constexpr const char* kSmokeFast = "fast";
constexpr const char* kIntro = "BossIntro";
constexpr const char* kOutro = "BossOutro";
constexpr const char* kWall = "Wall";
constexpr const char* kDip = "SideFrontBossfight_dip";
constexpr const char* kHeld = "SideFrontBossfight";
constexpr const char* kFormHero = "Vimble";
constexpr int kSmokeFrameAppear = 0;
constexpr int kSmokeFrameTurnBack = 3;
// On a narrow (cropped) screen the fight's view ends this far along the canvas, less the offset.
constexpr double kCroppedViewRight = 3363.0;

// The bat shows up behind the shield gargoyle's stone and in front of the other two.
int drawOrderAt(int gargoyle) {
    // The result becomes the z index of the whole node: "Garg1" gives -15, "Garg3" gives 20, and a
    // name that is no gargoyle falls to 0.
    switch (gargoyle) {
        case 1:
            return -15;
        case 2:
            return 10;
        case 3:
            return 20;
        default:
            return 0;
    }
}

// The hover before the choice takes a little longer the farther the gargoyle.
double idleFlightSeconds(int gargoyle) {
    // Gargoyle 1 takes 1.0 s, gargoyle 2 takes 1.1 s and gargoyle 3 takes 1.2 s; flyToGargIdle()
    // rejects number 0 before asking.
    return 0.9 + 0.1 * gargoyle;
}
}  // namespace

// The table is built on the first call and kept. ready() connects signals by these strings, so a
// handler has to be bound here under the exact name it is connected with.
const engine::ClassInfo& BossFightBat::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<BossFightBat, engine::Node2D>("BossFightBat", [](engine::ClassInfo& c) {
            c.bind("flyInBossFight", &BossFightBat::flyInBossFight);
            c.bind("flyToGargIdle", &BossFightBat::flyToGargIdle);
            c.bind("flyToGarg", &BossFightBat::flyToGarg);
            c.bind("flyToPoppy", &BossFightBat::flyToPoppy);
            c.bind("returnToSky", &BossFightBat::returnToSky);
            c.bind("activateBossFight", &BossFightBat::activateBossFight);
            c.bind("activate", &BossFightBat::activate);
            c.bind("startMonsterAttack", &BossFightBat::startMonsterAttack);
            c.bind("outroAnimation", &BossFightBat::outroAnimation);
            c.bind("showGrail", &BossFightBat::showGrail);
            c.bind("activateCamera", &BossFightBat::activateCamera);
            c.bind("flyWallPoppy", &BossFightBat::flyWallPoppy);
            c.bind("hideBat", &BossFightBat::hideBat);
            c.bind("afterPuzzle", &BossFightBat::afterPuzzle);
            c.bind("introFlightDone", &BossFightBat::introFlightDone);
            c.bind("outroFlightDone", &BossFightBat::outroFlightDone);
            c.bind("afterSideFrontBossFightDip", &BossFightBat::afterSideFrontBossFightDip);
            c.bind("sideFront", &BossFightBat::sideFront);
            c.bind("sideFrontBoss", &BossFightBat::sideFrontBoss);
            c.bind("sideBack", &BossFightBat::sideBack);
            c.bind("fullFront", &BossFightBat::fullFront);
            c.bind("fullBack", &BossFightBat::fullBack);
            c.bind("fullSide", &BossFightBat::fullSide);
            c.bind("calculateCameraOffset", &BossFightBat::calculateCameraOffset);
            c.bind("batPlayer", &BossFightBat::batPlayer);
            c.bind("_on_timer_timeout", &BossFightBat::_on_timer_timeout);
            c.bind("_on_timer2_timeout", &BossFightBat::_on_timer2_timeout);
            c.bind("_on_tweenIdle_tween_all_completed", &BossFightBat::_on_tweenIdle_tween_all_completed);
            c.bind("_on_tweenActivate_tween_all_completed",
                   &BossFightBat::_on_tweenActivate_tween_all_completed);
            c.bind("_on_tweenBackToSky_tween_all_completed",
                   &BossFightBat::_on_tweenBackToSky_tween_all_completed);
            c.bind("_on_animFlightPath_animation_finished",
                   &BossFightBat::_on_animFlightPath_animation_finished);
            c.bind("_on_anim_animation_finished", &BossFightBat::_on_anim_animation_finished);
            c.field("landingInformationFlight", &BossFightBat::landingInformationFlight);
            c.field("landingInformationForm", &BossFightBat::landingInformationForm);
            c.field("playDialogBeforeAttack", &BossFightBat::playDialogBeforeAttack);
            c.field("flipSwitch", &BossFightBat::flipSwitch);
            c.field("puzzleDone", &BossFightBat::puzzleDone);
            c.field("_turnBack", &BossFightBat::_turnBack);
            // Read by play scripts: the flight and the pose under way (empty: none), the grail carried.
            c.property(
                "flight", +[](const BossFightBat& b) { return engine::Variant(b.flightPlaying()); },
                +[](BossFightBat&, engine::Variant) {});
            // The setter has an empty body, as for the other two properties here, so writing to it
            // from a script changes nothing.
            c.property(
                "pose", +[](const BossFightBat& b) { return engine::Variant(b.posePlaying()); },
                +[](BossFightBat&, engine::Variant) {});
            c.property(
                "carriesGrail", +[](const BossFightBat& b) { return engine::Variant(b.carriesGrail()); },
                +[](BossFightBat&, engine::Variant) {});
        });
    return info;
}

void BossFightBat::ready() {
    _turnBack = true;
    // Hiding the markers does not disturb the moves, since markerPosition() only reads where they
    // stand.
    if (Node* markers = findChild(kMarkers)) markers->hide();
    if (Node* grail = getNode(kGrail)) grail->hide();
    parts_.wireTimers();
    for (const char* name : {kTweenIdle, kTweenActivate, kTweenBackToSky}) {
        engine::Tween* t = tween(name);
        // One missing tween does not keep the others from being connected; flyTo() later treats a
        // move on the missing one as already arrived.
        if (!t) {
            engine::logError(std::string("the boss-fight bat has no tween '") + name + "'");
            continue;
        }
        // For "tweenIdle" this yields "_on_tweenIdle_tween_all_completed", which must match a name
        // bound in staticClassInfo().
        const std::string handler = std::string("_on_") + name + "_tween_all_completed";
        t->connect("tween_all_completed", *this, handler);
    }
    // A flight or the grail's dip whose track lacks its closing call still ends where it should.
    if (engine::AnimationPlayer* p = parts_.flights())
        p->connect("animation_finished", *this, "_on_animFlightPath_animation_finished");
    if (engine::AnimationPlayer* p = parts_.poses())
        p->connect("animation_finished", *this, "_on_anim_animation_finished");
    parts_.reportMissing({BatParts::kSprite, BatParts::kSmoke, BatParts::kPoses, BatParts::kFlights,
                          BatParts::kWingSound, kMarkers});
}

// --- children ---

engine::Tween* BossFightBat::tween(const char* name) const {
    return getNodeAs<engine::Tween>(name);
}
// Returns null outside the tree or when no room is current, so callers test the result before
// using it.
RoomScript* BossFightBat::bossNode() const {
    return isInsideTree() ? currentRoom(*this) : nullptr;
}

std::string BossFightBat::flightPlaying() const {
    return parts_.flightPlaying();
}

// The bat's own visibility counts as well, because hideBat() hides the node and leaves the grail's
// flag as it was.
bool BossFightBat::carriesGrail() const {
    const Node* grail = getNode(kGrail);
    return grail && grail->isVisible() && isVisible();
}

// During a turn back move_ is already None and the flights are stopped, so the timers alone keep
// this true. A dialog started on landing does not count as busy.
bool BossFightBat::busy() const {
    const auto running = [this](const char* name) {
        const engine::Timer* t = parts_.timer(name);
        return t && !t->isStopped();
    };
    return running(BatParts::kTimer) || running(BatParts::kTimer2) || move_ != Move::None ||
           !flightPlaying().empty();
}

// The position is local to the marker parent but is used as the sprite's local position, so the
// two agree only while that parent sits unshifted and unscaled in the bat. For an unknown marker
// the sprite's present position is returned: a move there stands still for its full time and still
// completes.
engine::Vec2 BossFightBat::markerPosition(const std::string& marker) const {
    if (const auto* point = getNodeAs<engine::Node2D>(std::string(kMarkers) + "/" + marker))
        return point->position();
    engine::logError("the boss-fight bat has no marker '" + marker + "'");
    const engine::Node2D* s = parts_.sprite();
    return s ? s->position() : engine::Vec2{};
}

// "Garg2" with "Vimble" gives "Garg_Active2"; with "Bat", or any other form, it gives
// "Garg_Active2B". The two forms therefore land at separate markers.
std::string BossFightBat::activePoint(const std::string& garg, const std::string& form) const {
    const std::string point = "Garg_Active" + std::to_string(gargoyleNumber(garg));
    return form == kFormHero ? point : point + "B";
}

// --- the intro ---

void BossFightBat::flyInBossFight() {
    // A marker move still under way would pull on the sprite during the recorded flight, and its
    // arrival would set off a step that no longer belongs.
    stopMoves();
    // The markers and the flights are drawn in the room's own space.
    setPosition({0.0, 0.0});
    parts_.setPose("FullSide");
    show();
    if (engine::Node2D* s = parts_.sprite()) s->show();
    parts_.setSpriteScale(kFacingSize, kFacingSize);
    // Has to be cleared before playFlight(): if the scene lacks the flight, introFlightDone() runs
    // inside that call and would return early on a set flag, leaving the fight unstarted.
    introReported_ = false;
    playFlight(kIntro);
    batPlayer("start");
}

// Can be reached by the flight's own track, by the finished signal or by playFlight() for a
// missing flight. The first caller sets the flag and later ones return, so the dialog cannot start
// twice.
void BossFightBat::introFlightDone() {
    if (introReported_) return;
    introReported_ = true;
    GameState& state = near_.state();
    // A value of 1 means the opening dialog was already given, so the hero is unlocked straight
    // away. Otherwise dialog 425 starts and the flag is set, which makes the next intro take the
    // short way.
    if (state.bossPuzzleInitDialog == 1) {
        // Input is free at once; the save it writes comes before the fight is running.
        near_.hero()._unlock();
        state.bossPuzzleStart = 1;
        return;
    }
    near_.hero().startDialog(kOpeningRun);
    state.bossPuzzleStart = 1;
    state.bossPuzzleInitDialog = 1;
}

// --- to a gargoyle and onto it ---

void BossFightBat::flyToGargIdle(const std::string& garg, const std::string& form) {
    // Target and form are stored because later steps take no arguments for them: the landing
    // handler, the turn back, the escape and the swing all read these two fields.
    landingInformationFlight = garg;
    landingInformationForm = form;
    parts_.setPose("SideFront");
    const int n = gargoyleNumber(garg);
    // Returns before flyTo(), so no move starts and one already running is not interrupted.
    if (n == 0) return engine::logError("the boss-fight bat was sent to no gargoyle: '" + garg + "'");
    flyTo(kTweenIdle, "Garg_Idle" + std::to_string(n), idleFlightSeconds(n), Move::ToIdlePoint);
}

void BossFightBat::flyToGarg(const std::string& garg, const std::string& form) {
    landingInformationFlight = garg;
    landingInformationForm = form;
    parts_.setPose("SideFront");
    const int n = gargoyleNumber(garg);
    // Unlike the idle flight, a landing is what the fight waits for. Going home instead gives it
    // an end, since arriving there unlocks the hero while the puzzle is not done.
    if (n == 0) {
        engine::logError("the boss-fight bat was sent to land on no gargoyle: '" + garg + "'");
        return returnToSky();
    }
    // The order is changed at take-off, so the bat already passes behind or in front of the stone
    // while it approaches.
    setDrawOrderFor(garg);
    flyTo(kTweenActivate, activePoint(garg, form), kLandSeconds, Move::Landing);
}

void BossFightBat::_on_tweenActivate_tween_all_completed() {
    if (move_ != Move::Landing) return;
    // Cleared before the next step runs, because that step may start a new move; clearing
    // afterwards would wipe it and its arrival would be ignored.
    move_ = Move::None;
    if (landingInformationForm == kFormHero) return turnBack();
    attackOrSayLine();
}

// A nonzero row replaces the swing rather than preceding it here: the dialog starts and
// startMonsterAttack() is not called from this method.
void BossFightBat::attackOrSayLine() {
    if (playDialogBeforeAttack == 0) return startMonsterAttack();
    near_.hero().startDialog(playDialogBeforeAttack);
}

void BossFightBat::startMonsterAttack() {
    if (RoomScript* room = bossNode())
        room->startMonsterAttack(landingInformationFlight, landingInformationForm);
}

// The bat turns back into the hero on the gargoyle.
void BossFightBat::turnBack() {
    // Set before the timers start, since both timeout handlers choose their branch by it.
    _turnBack = true;
    if (engine::AnimatedSprite* puff = parts_.smoke()) {
        // The puff goes to the hero's landing marker, 50 units up: a marker at y 700 puts it at y
        // 650. appearAt() relies on this place and does not set it again.
        puff->setPosition(markerPosition(activePoint(landingInformationFlight, kFormHero)) -
                          engine::Vec2{0.0, kSmokeRaise});
        puff->setScale({1.0, 1.0});
    }
    parts_.startSmoke(kSmokeNormal, kSmokeFrameTurnBack);
    near_.root().playSFX(kPoofSound);
    if (engine::Node2D* s = parts_.sprite()) s->hide();
    if (engine::AnimationPlayer* player = parts_.poses()) player->stop();
    if (engine::AnimationPlayer* player = parts_.flights()) player->stop();
    // The hero is brought back at 0.6 s, while the puff still covers the spot, and the puff ends
    // at 1.0 s, when the swing or the dialog follows.
    if (engine::Timer* t = parts_.timer(BatParts::kTimer)) t->start(kHeroBackAfter);
    if (engine::Timer* t = parts_.timer(BatParts::kTimer2)) t->start(kSmokeGoneAfter);
    batPlayer("stop");
}

// --- escaping a swing ---

void BossFightBat::activateBossFight(const engine::Variant& /*position*/) {
    // The position argument is ignored; the escape begins at the gargoyle stored by the last
    // flight.
    appearAt(landingInformationFlight, /*quick*/ true);
}

void BossFightBat::activate(const engine::Variant& /*position*/) {
    appearAt(landingInformationFlight, /*quick*/ false);
}

void BossFightBat::appearAt(const std::string& garg, bool quick) {
    stopMoves();
    if (engine::Node2D* s = parts_.sprite()) s->setPosition(markerPosition(activePoint(garg, kFormHero)));
    setDrawOrderFor(garg);
    // Selects the escape branch in both timeout handlers, where a leftover true would bring the
    // hero back instead of the bat.
    _turnBack = false;
    if (engine::Node2D* s = parts_.sprite()) s->hide();
    show();
    // The smoke stands where the last turn back left it, above the same gargoyle.
    parts_.startSmoke(quick ? kSmokeFast : kSmokeNormal, kSmokeFrameAppear);
    // The quick escape shows the sprite at 0.5 s and leaves at 0.6 s, the slow one at 1.1 s and
    // 1.8 s. Showing must stay the earlier of the two, because returnToSky() does not show the
    // sprite.
    if (engine::Timer* t = parts_.timer(BatParts::kTimer))
        t->start(quick ? kEscapeShowAfter : kSlowShowAfter);
    if (engine::Timer* t = parts_.timer(BatParts::kTimer2))
        t->start(quick ? kEscapeHomeAfter : kSlowHomeAfter);
}

void BossFightBat::_on_timer_timeout() {
    if (!_turnBack) {
        parts_.setPose("FullSide");
        if (engine::Node2D* s = parts_.sprite()) s->show();
        batPlayer("start");
        return;
    }
    // The hero reappears on the gargoyle; the room places him there.
    Hero& hero = near_.hero();
    if (!hero.isVisible()) hero.showMe();
    hero.specialRules();
    hero.hideArms();
    // If the hero lacks this animation he simply stands there; the swing does not wait for its end
    // but for the second timer.
    if (engine::AnimationPlayer* body = hero.bodyPlayer(); body && body->hasAnimation("TurnToManBoss"))
        body->play("TurnToManBoss", kHeroTurnBackSpeed);
    if (Node* face = hero.getNode("LightNode/Face")) face->hide();
}

void BossFightBat::_on_timer2_timeout() {
    parts_.stopSmoke();
    // An escape ends here by flying home; only a turn back goes on to the hero's face and the
    // swing.
    if (!_turnBack) return returnToSky();
    // The hero stands whole on the gargoyle: his face, hidden for the turn, is back with him.
    Hero& hero = near_.hero();
    if (Node* face = hero.getNode("LightNode/Face")) face->show();
    if (engine::AnimationPlayer* face = hero.facePlayer()) face->play("IdleFront");
    attackOrSayLine();
}

// --- home, Poppy, the grail and the outro ---

void BossFightBat::returnToSky() {
    parts_.setPose("SideFront");
    parts_.setSpriteScale(kFacingSize, kFacingSize);
    // A second call while on the way simply flies on from where the bat is; it arrives once.
    flyTo(kTweenBackToSky, "HomePos", kHomeSeconds, Move::Home);
}

void BossFightBat::_on_tweenBackToSky_tween_all_completed() {
    // An arrival that comes after hideBat() or after a newer move finds another value here and
    // must not unlock the hero.
    if (move_ != Move::Home) return;
    move_ = Move::None;
    // The negative x scale mirrors the sprite, so at home it faces the opposite way from the
    // flight there.
    parts_.setSpriteScale(-kFacingSize, kFacingSize);
    if (!puzzleDone) near_.hero()._unlock();
}

void BossFightBat::flyToPoppy() {
    parts_.setPose("SideFront");
    flyTo(kTweenIdle, "PoppyPos", kPoppySeconds, Move::ToPoppy);
    // The dialog starts together with the flight, not on arrival. The runs alternate: 428 first,
    // then 445, then 428 again.
    near_.hero().startDialog(flipSwitch ? kFirstVisitRun : kSecondVisitRun);
    flipSwitch = !flipSwitch;
}

void BossFightBat::_on_tweenIdle_tween_all_completed() {
    // At the idle point or at Poppy the bat hovers until its next move.
    if (move_ == Move::ToIdlePoint || move_ == Move::ToPoppy) move_ = Move::None;
}

void BossFightBat::showGrail() {
    // The grail appears before the dip pose begins; when the dip ends, by its track or by the
    // finished signal, the held pose takes over.
    if (Node* grail = getNode(kGrail)) grail->show();
    parts_.setPose(kDip);
}

void BossFightBat::afterSideFrontBossFightDip() {
    parts_.setPose(kHeld);
}

void BossFightBat::_on_anim_animation_finished(const std::string& pose) {
    if (pose == kDip) afterSideFrontBossFightDip();
}

void BossFightBat::outroAnimation() {
    stopMoves();
    parts_.setSpriteScale(kFacingSize, kFacingSize);
    // Cleared ahead of playFlight() for the same reason as in the intro: a missing flight reports
    // its end from within that call.
    outroReported_ = false;
    playFlight(kOutro);
}

void BossFightBat::outroFlightDone() {
    if (outroReported_) return;
    outroReported_ = true;
    // The fight's room says where the Grail is flown to.
    if (const RoomScript* room = bossNode())
        if (const std::string home = room->roomAfterBatOutro(); !home.empty()) near_.hero().useEntre(home);
    // The fight is marked as not running even when the room named no place to go.
    near_.state().bossPuzzleStart = 0;
}

void BossFightBat::_on_animFlightPath_animation_finished(const std::string& flight) {
    // The wall flight matches neither name, so its end has no follow-up and flyWallPoppy() touches
    // no report flag.
    if (flight == kIntro) introFlightDone();
    if (flight == kOutro) outroFlightDone();
}

// --- the basement's wall, hiding ---

void BossFightBat::flyWallPoppy() {
    stopMoves();
    parts_.setPose("FullSide");
    show();
    if (engine::Node2D* s = parts_.sprite()) s->show();
    parts_.setSpriteScale(kFacingSize, kFacingSize);
    playFlight(kWall);
    batPlayer("start");
}

void BossFightBat::hideBat() {
    batPlayer("stop");
    stopMoves();
    for (const char* name : {BatParts::kTimer, BatParts::kTimer2})
        if (engine::Timer* t = parts_.timer(name)) t->stop();
    parts_.stopSmoke();
    if (engine::AnimationPlayer* player = parts_.flights()) player->stop();
    if (engine::AnimationPlayer* player = parts_.poses()) player->stop();
    // With both flags set, a finish call that still comes in after the stop is dropped; a late
    // outro end would otherwise send the hero to another room.
    introReported_ = true;
    outroReported_ = true;
    hide();
}

// --- helpers ---

void BossFightBat::flyTo(const char* tweenName, const std::string& marker, double seconds, Move move) {
    engine::Node2D* s = parts_.sprite();
    engine::Tween* t = tween(tweenName);
    // Must come before move_ is set, because stopMoves() resets it to None and the arrival would
    // then be ignored.
    stopMoves();
    move_ = move;
    if (!s || !t) {
        engine::logError(std::string("the boss-fight bat cannot fly with '") + tweenName + "'");
        // No move can run: it counts as arrived, so the fight goes on.
        if (move == Move::Landing) return _on_tweenActivate_tween_all_completed();
        // The handler is called directly and passes its own check because move_ was set above. The
        // idle point and Poppy need no step after arrival, so for them clearing move_ is enough.
        if (move == Move::Home) return _on_tweenBackToSky_tween_all_completed();
        move_ = Move::None;
        return;
    }
    // Starting from the current position lets a new order redirect the bat in mid-air without a
    // jump. The time is fixed, so a shorter way is flown more slowly.
    t->interpolateFromCurrent(*s, "position", markerPosition(marker), seconds);
    t->start();
}

// All three tweens drive the same sprite position, so a new move has to empty every one of them,
// not just its own. Recorded flights and timers are left alone.
void BossFightBat::stopMoves() {
    for (const char* name : {kTweenIdle, kTweenActivate, kTweenBackToSky})
        if (engine::Tween* t = tween(name)) t->removeAll();
    move_ = Move::None;
}

void BossFightBat::setDrawOrderFor(const std::string& garg) {
    setZIndex(drawOrderAt(gargoyleNumber(garg)));
}

void BossFightBat::activateCamera() {
    if (engine::Camera* c = parts_.camera()) c->makeCurrent();
    calculateCameraOffset();
}

void BossFightBat::calculateCameraOffset() {
    engine::Camera* c = parts_.camera();
    const auto* fit = isInsideTree() ? getNodeAs<ScreenFitNode>(kScreenFitPath) : nullptr;
    if (!c) return;
    const bool cropped = fit && fit->cropped();
    // Without a fit node the offset is 0 and the screen counts as uncropped. On a cropped screen
    // an offset of 100.5 gives a right limit of 3262.5, cut to 3262.
    const double o = fit ? fit->offsetXY().x : 0.0;
    BatCameraLimits limits = batCameraLimits(cropped, o);
    // The fight's view on a narrow screen keeps to the part of the rooftop that holds the whole fight.
    if (cropped) limits.right = static_cast<int>(kCroppedViewRight - o);
    c->setLimitLeft(limits.left);
    c->setLimitRight(limits.right);
}

void BossFightBat::batPlayer(const std::string& mode) {
    parts_.wings(mode, near_);
}

void BossFightBat::playFlight(const std::string& flight) {
    // A flight the scene lacks ends at once, so that what waits on it goes on.
    if (!parts_.playFlight(flight)) _on_animFlightPath_animation_finished(flight);
}

}  // namespace game

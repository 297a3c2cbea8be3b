#include "game/rooms/endings/ending_boss_fight.h"

#include "engine/canvas/sprite.h"
#include "engine/core/log.h"
#include "engine/core/timer.h"
#include "game/interaction/bat/boss_fight_bat.h"
#include "game/shell/hero/hero.h"
#include "game/shell/hero/walk_controller.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/input_lock.h"
#include "game/shell/root/room_calls.h"
#include "game/shell/root/tree_paths.h"
#include "game/shell/save/save_node.h"
#include "game/shell/state/game_state.h"

namespace game {

using bossfight::Form;
using bossfight::Weapon;

namespace {
constexpr const char* kFace = "sprites/Poppy/Face/anim";
constexpr const char* kArm = "sprites/Poppy/SwingArm/anim";
constexpr const char* kWeapon = "sprites/Poppy/SwingArm/Weapon";
constexpr const char* kSmallTap = "Monster/area2/shape/TouchButton";
constexpr const char* kBigTap = "Monster/area2/shape/TouchButtonBig";
constexpr const char* kStuckWeapons = "sprites/Stuck";
constexpr const char* kBatPath = "BatBossFight";

constexpr const char* kTimerMenu = "timerStartDialogInt";
constexpr const char* kTimerEscape = "timerEscape";
constexpr const char* kTimerEscapeEnd = "timerEscapeAfterTransform";
constexpr const char* kTimerEscapeIdle = "timerEscapeIdle";
// Until the escape ends: the bat is quick out of a swing at it, the hero first turns into the bat.
constexpr double kBatEscapes = 0.2, kHeroEscapes = 0.8;
constexpr double kMenuAfter = 1.0, kEscapeTimerSeconds = 1.0;

constexpr const char* kFaceTowards[] = {"LookAtShield", "LookAtPraying", "LookAtSpear"};
constexpr const char* kSwings[] = {
    "HighAttack_ShieldGargoyle", "HighAttack_PrayingGargoyle", "HighAttack_SpearGargoyle",
    "SideAttack_ShieldGargoyle", "SideAttack_PrayingGargoyle", "SideAttack_SpearGargoyle",
    "FinalAttack_Sword",         "FinalAttack_Duck",           "FinalAttack_Axe"};

bool contains(const std::string& name, const char* part) {
    return name.find(part) != std::string::npos;
}
}  // namespace

const engine::ClassInfo& EndingBossFight::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<EndingBossFight, RoomFrame>("EndingBossFight", [](engine::ClassInfo& c) {
            c.bind("Touch1", &EndingBossFight::Touch1);
            c.bind("Touch2", &EndingBossFight::Touch2);
            c.bind("returnToSky", &EndingBossFight::returnToSky);
            c.bind("startMonsterAttack", &EndingBossFight::startMonsterAttack);
            c.bind("loadNewWeaponMiddleChangeWeapon", &EndingBossFight::loadNewWeaponMiddleChangeWeapon);
            c.bind("startEscapeVimble", &EndingBossFight::startEscapeVimble);
            c.bind("afterThrowingGraal", &EndingBossFight::afterThrowingGraal);
            c.bind("playImpactSFX", &EndingBossFight::playImpactSFX);
            c.bind("changePoppyClickerToBig", &EndingBossFight::changePoppyClickerToBig);
            c.bind("unlockGame", &EndingBossFight::unlockGame);
            c.bind("_on_timerStartDialogInt_timeout", &EndingBossFight::_on_timerStartDialogInt_timeout);
            c.bind("_on_timerEscapeAfterTransform_timeout",
                   &EndingBossFight::_on_timerEscapeAfterTransform_timeout);
            c.bind("_on_timerEscape_timeout", &EndingBossFight::_on_timerEscape_timeout);
            c.bind("_on_timerEscapeIdle_timeout", &EndingBossFight::_on_timerEscapeIdle_timeout);
            // Read by play scripts: what Poppy holds and whether the fight is won.
            c.property(
                "currentWeapon",
                +[](const EndingBossFight& r) {
                    static constexpr const char* kNames[] = {"grail", "sword", "toy", "axe"};
                    return engine::Variant(std::string(kNames[static_cast<int>(r.currentWeapon())]));
                },
                +[](EndingBossFight&, engine::Variant) {});
            c.property(
                "puzzleDone", +[](const EndingBossFight& r) { return engine::Variant(r.puzzleDone()); },
                +[](EndingBossFight&, engine::Variant) {});
        });
    return info;
}

// The fight's story: the gargoyles and Poppy as places to fly to, the swing at the bat, the line
// before the first swing, and the grail's throw and the flight home.
void EndingBossFight::story() {
    sounds({{"boing", "Sounds/GameSFX/Boing.ogg"},
            {"pop", "Sounds/GameSFX/balloon_pop.ogg"},
            {"stone", "Sounds/GameSFX/sword_in_stone.ogg"},
            {"squeak", "Sounds/GameSFX/RubberDuckSqueak_short.ogg"},
            {"chant", "Sounds/GameSFX/In_Nomine_Patris.ogg"},
            {"klonk", "Sounds/GameSFX/klonk_metallic.ogg"}});
    on(kShieldGargoyle, [this] { approachGargoyle(kShieldGargoyle); });
    on(kPrayingGargoyle, [this] { approachGargoyle(kPrayingGargoyle); });
    on(kSpearGargoyle, [this] { approachGargoyle(kSpearGargoyle); });
    on(kVisitPoppy, [this] { visitPoppy(); });
    on(kPoppySwatsTheBat, [this] { playArm("attackBat"); });
    on(kAttackAfterLine, [this] { attackAfterLine(); });
    on(kFlyHome, [this] { flyHome(); });
    on(kThrowGrail, [this] { throwGraal(); });
    // The jeers end with the bat on its way home, whose arrival frees input.
    on(kJeerDone, [] {});
    admit(kLastCode);
    for (long long row : {79, 1020, 1021}) admit(row);
}

// --- set-up --------------------------------------------------------------------------------------

void EndingBossFight::prepare() {
    for (const char* name : {kTimerMenu, kTimerEscape, kTimerEscapeEnd, kTimerEscapeIdle})
        if (auto* t = getNodeAs<engine::Timer>(name))
            engine::wireOneShot(*t, *this, handlerName(name, "timeout"));
    if (auto* arm = getNodeAs<engine::AnimationPlayer>(kArm))
        arm->connect("animation_finished", *this, "_on_anim_animation_finished");
}

void EndingBossFight::restoreLook() {
    // Every fight starts afresh: Poppy with the grail, nothing in the stone, nothing lost yet, even when
    // a fight of this run was fought before (the bat and the root keep their marks for the whole run).
    GameState& s = state();
    s.boss_sword_Done = 0;
    s.boss_axe_Done = 0;
    s.boss_toy_Done = 0;
    if (BossFightBat* b = bat()) {
        b->puzzleDone = false;
        b->playDialogBeforeAttack = 0;
    }
    if (auto* stuck = getNode(kStuckWeapons))
        stuck->forEachChild([](engine::Node& weapon) {
            if (auto* n = dynamic_cast<engine::Node2D*>(&weapon)) n->hide();
        });
    equip(Weapon::Grail);
    changePoppyClickerToBig(true);
    playFace("Idle_Bat");
    playArm("Idle_attack");
}

void EndingBossFight::entry() {
    // The fight's opening holds the lock itself; the end of the bat's intro frees it.
    lock().showStop();
    root().adjustInvSymbol(false);
    if (BossFightBat* b = bat()) {
        b->flyInBossFight();
        b->activateCamera();
    }
    // The hero is the bat from here on; his own figure shows only on a gargoyle.
    placeHeroAt("startposition1");
    hero().hideMe();
    hero().calculateScale();
}

void EndingBossFight::needs(SceneNeeds& scene) const {
    scene.plays(kFace, "Idle_Bat")
        .plays(kFace, "LookAtShield")
        .plays(kFace, "LookAtPraying")
        .plays(kFace, "LookAtSpear");
    scene.plays(kArm, "Idle_attack").plays(kArm, "Idle_weapon").plays(kArm, "Idle_no_weapon");
    scene.waitsOn(kArm, "attackBat").waitsOn(kArm, "loadNewWeapon", {"loadNewWeaponMiddleChangeWeapon"});
    scene.waitsOn(kArm, "ThrowGraal", {"afterThrowingGraal"});
    for (const char* swing : kSwings) scene.waitsOn(kArm, swing, {"playImpactSFX", "startEscapeVimble"});
    for (const char* t : {kTimerMenu, kTimerEscape, kTimerEscapeEnd, kTimerEscapeIdle}) scene.timer(t);
    for (const char* m : {"startposition1", "GargLand1", "GargLand2", "GargLand3", "dialogFrame", "poschar1",
                          "DialogPos", "DialogPos2", "DialogPos3"})
        scene.marker(m);
    for (const char* h : {"Garg1", "Garg2", "Garg3", "Monster"}) scene.hotspot(h);
    scene.node(kWeapon).node(kSmallTap).node(kBigTap);
    for (const char* stuck : {"sprites/Stuck/Sword", "sprites/Stuck/Duck", "sprites/Stuck/Axe"})
        scene.node(stuck);
}

std::string EndingBossFight::heroLineMarker() const {
    // As the bat, his lines stand on the point over its ears, which flies with it; turned back into
    // himself on a gargoyle (the bat's picture hidden), in the ordinary place over his head; with neither
    // shown, at the sky's fixed point. The bat is asked first: his own figure is left shown, out of sight,
    // once the bat has escaped a swing.
    const std::string nav = std::string(kGameRootPath) + "/" + std::string(kNavPath) + "/";
    const auto* flier = getNodeAs<engine::Node2D>(nav + kBatPath + "/Sprite");
    if (flier && flier->isVisibleInTree()) return nav + kBatPath + "/Sprite/LineAnchor";
    const auto* figure =
        getNodeAs<engine::Node2D>(std::string(kGameRootPath) + "/" + std::string(kMainCharPath));
    if (figure && figure->isVisibleInTree()) return {};
    return "positions/dialogFrame";
}

BossFightBat* EndingBossFight::bat() {
    auto* b = walker().getNodeAs<BossFightBat>(kBatPath);
    if (!b) engine::logError(path() + ": the boss-fight bat is missing");
    return b;
}

// --- to a gargoyle: the form menu ------------------------------------------------------------------

void EndingBossFight::approachGargoyle(long long code) {
    const int garg = static_cast<int>(code - kShieldGargoyle) + 1;
    // At the spear gargoyle Poppy's small tap shape leaves the gargoyle free to tap.
    if (code == kSpearGargoyle) changePoppyClickerToBig(false);
    playFace(kFaceTowards[garg - 1]);
    targetGargoyle_ = garg;
    if (BossFightBat* b = bat()) b->flyToGargIdle("Garg" + std::to_string(garg), "Vimble");
    startRoomTimer(kTimerMenu, kMenuAfter, [this, code] { openTopicMenu(code); });
    playFirstDialogOnlyOnce();
}

void EndingBossFight::_on_timerStartDialogInt_timeout() {
    roomTimerFired(kTimerMenu);
}

void EndingBossFight::playFirstDialogOnlyOnce() {
    if (!firstTimeDialog_) return;
    if (BossFightBat* b = bat()) b->playDialogBeforeAttack = kLineBeforeFirstAttack;
}

void EndingBossFight::Touch1(const std::string& garg) {
    const int n = bossfight::gargoyleNumber(garg);
    if (n == 0) return;
    targetGargoyle_ = n;
    if (BossFightBat* b = bat()) b->flyToGarg(garg, "Bat");
}

void EndingBossFight::Touch2(const std::string& garg) {
    const int n = bossfight::gargoyleNumber(garg);
    if (n == 0) return;
    targetGargoyle_ = n;
    if (BossFightBat* b = bat()) b->flyToGarg(garg, "Vimble");
}

void EndingBossFight::returnToSky() {
    playFace("Idle_Bat");
    if (BossFightBat* b = bat()) b->returnToSky();
    changePoppyClickerToBig(true);
}

void EndingBossFight::changePoppyClickerToBig(bool big) {
    show(kBigTap, big);
    show(kSmallTap, !big);
}

// The bat has turned back into the hero on the gargoyle: he stands on it, facing Poppy.
void EndingBossFight::specialRules() {
    if (targetGargoyle_ < 1 || targetGargoyle_ > 3) return;
    placeHeroAt("GargLand" + std::to_string(targetGargoyle_));
    hero().lookRight = true;
    hero().checkFlip();
    hero().calculateScale();
}

// --- Poppy -----------------------------------------------------------------------------------------

void EndingBossFight::visitPoppy() {
    playFace("Idle_Bat");
    if (BossFightBat* b = bat()) b->flyToPoppy();
}

void EndingBossFight::attackAfterLine() {
    firstTimeDialog_ = false;
    if (BossFightBat* b = bat()) {
        b->playDialogBeforeAttack = 0;
        b->startMonsterAttack();
    }
}

// --- the swing and the escape ----------------------------------------------------------------------

void EndingBossFight::startMonsterAttack(const std::string& garg, const std::string& form) {
    const int n = bossfight::gargoyleNumber(garg);
    const std::optional<Form> f = bossfight::formNamed(form);
    if (n == 0 || !f) {
        engine::logError(path() + ": no swing at '" + garg + "' in the form '" + form + "'");
        if (BossFightBat* b = bat()) b->returnToSky();
        return;
    }
    // The swing is judged by what Poppy held when he struck, not by what he holds when it is judged.
    attackGargoyle_ = n;
    attackForm_ = *f;
    attackWeapon_ = currentWeapon_;
    escapeDue_ = true;
    playArm(bossfight::swingFor(*f, n, currentWeapon_));
    startRoomTimer(kTimerEscape, kEscapeTimerSeconds, nullptr);
}

void EndingBossFight::startEscapeVimble() {
    if (!std::exchange(escapeDue_, false)) return;
    double delay = kBatEscapes;
    if (attackForm_ == Form::Vimble) {
        delay = kHeroEscapes;
        hero().turnToBatBossfight("EscapeBoss", engine::Variant());
        if (BossFightBat* b = bat()) b->activateBossFight(engine::Variant(hero().position()));
    }
    startRoomTimer(kTimerEscapeEnd, delay, [this] { endEscape(); });
}

void EndingBossFight::_on_timerEscapeAfterTransform_timeout() {
    roomTimerFired(kTimerEscapeEnd);
}

void EndingBossFight::endEscape() {
    startRoomTimer(kTimerEscapeIdle, kEscapeTimerSeconds, nullptr);
    checkUpdateProgression();
    checkForSuccess();
    if (BossFightBat* b = bat()) b->returnToSky();
}

void EndingBossFight::checkUpdateProgression() {
    const std::optional<Weapon> lost = bossfight::weaponLostBy(attackWeapon_, attackGargoyle_, attackForm_);
    if (!lost || lost_.has(*lost)) return;
    lost_.add(*lost);
    GameState& s = state();
    if (*lost == Weapon::Toy) s.boss_toy_Done = 1;
    if (*lost == Weapon::Axe) s.boss_axe_Done = 1;
    if (*lost == Weapon::Sword) s.boss_sword_Done = 1;
    missedMeDialog();
}

// The first two lost weapons are jeered at; the third is met by the line before the grail.
void EndingBossFight::missedMeDialog() {
    missedValue_ += 1;
    if (missedValue_ == 1) {
        say(Row{kFirstJeer});
        missedValue_ = 2;
    } else if (missedValue_ == 3) {
        say(Row{kSecondJeer});
        missedValue_ = 4;
    }
}

// Won once sword, duck and axe are lost: the grail's sequence starts here, not at a reload that a
// swing may never come to.
void EndingBossFight::checkForSuccess() {
    if (puzzleDone_ || !lost_.all()) return;
    puzzleDone_ = true;
    if (BossFightBat* b = bat()) b->puzzleDone = true;
    equipGraal();
}

// --- the swing arm's cycle and the next weapon -------------------------------------------------------

void EndingBossFight::_on_anim_animation_finished(const std::string& name) {
    if (name == "attackBat") {
        // Poppy's swat at the bat ends the visit: the bat flies home, which frees input.
        returnToSky();
        playArm("loadNewWeapon");
    } else if (name == "Idle_weapon" || name == "Idle_no_weapon" || name == "Idle_beforeLoadWeapon") {
        playArm("loadNewWeapon");
    } else if (name == "loadNewWeapon") {
        // A reload whose track missed its middle still takes up the next weapon.
        if (newWeaponDue_) loadNewWeaponMiddleChangeWeapon();
        playArm("Idle_attack");
    } else if (contains(name, "High") || contains(name, "Side") || contains(name, "Final")) {
        // A swing whose track missed the blow still lets the hero escape.
        startEscapeVimble();
        playArm(contains(name, "Final") ? "Idle_no_weapon" : "Idle_weapon");
    } else if (name == "ThrowGraal") {
        afterThrowingGraal();
    }
}

void EndingBossFight::loadNewWeaponMiddleChangeWeapon() {
    newWeaponDue_ = false;
    setNewWeaponValue();
}

void EndingBossFight::setNewWeaponValue() {
    checkForSuccess();
    // Once won Poppy keeps the grail he has taken up to throw.
    if (puzzleDone_) return;
    equip(bossfight::nextWeapon(currentWeapon_, lost_));
}

void EndingBossFight::equip(Weapon weapon) {
    currentWeapon_ = weapon;
    if (auto* picture = getNodeAs<engine::Sprite>(kWeapon))
        picture->setTexture(bossfight::weaponPicture(weapon));
}

void EndingBossFight::equipGraal() {
    equip(Weapon::Grail);
    show(kWeapon, true);
    say(Row{kNoWeaponsLeft});
}

// --- the grail and the flight home -----------------------------------------------------------------

void EndingBossFight::throwGraal() {
    grailThrowDue_ = true;
    playArm("ThrowGraal");
}

void EndingBossFight::afterThrowingGraal() {
    if (!std::exchange(grailThrowDue_, false)) return;
    show(kWeapon, false);
    if (BossFightBat* b = bat()) b->showGrail();
    say(Row{kGotTheGrail});
}

void EndingBossFight::flyHome() {
    if (BossFightBat* b = bat()) b->outroAnimation();
}

void EndingBossFight::homeButtonKillBat() {
    if (BossFightBat* b = bat()) b->hideBat();
}

void EndingBossFight::playImpactSFX(int value) {
    switch (value) {
        case 1:
            return playSFX("boing");
        case 2:
            return playSFX("pop");
        case 3:
            return playSFX("stone");
        case 4:
            break;
        default:
            return;
    }
    switch (attackWeapon_) {
        case Weapon::Toy:
            return playSFX("squeak");
        case Weapon::Grail:
            return playSFX(std::exchange(sacredSound_, true) ? "klonk" : "chant");
        case Weapon::Axe:
        case Weapon::Sword:
            return playSFX("klonk");
    }
}

// --- the room's rule, for the monkey runs ------------------------------------------------------------

void EndingBossFight::restartStuff() {
    if (state().bossPuzzleStart == 1 && !savesWhenFightRan_) savesWhenFightRan_ = savesAsked();
}

int EndingBossFight::savesAsked() const {
    const auto* saves = getNodeAs<SaveNode>(std::string(kSavePath));
    return saves ? saves->savesAsked() : 0;
}

std::string EndingBossFight::brokenRule() const {
    if (puzzleDone_ && !lost_.all()) return "the fight is won with a weapon still in Poppy's arm";
    const GameRoot* game = dynamic_cast<const GameRoot*>(findGameRoot(*this));
    const bool running = game && game->state().bossPuzzleStart == 1;
    if (running && savesWhenFightRan_ && savesAsked() != *savesWhenFightRan_)
        return "the game was saved while the fight runs";
    return {};
}

// --- helpers -----------------------------------------------------------------------------------------

void EndingBossFight::playArm(const std::string& animation) {
    if (animation == "loadNewWeapon") newWeaponDue_ = true;
    auto* arm = getNodeAs<engine::AnimationPlayer>(kArm);
    if (arm && arm->hasAnimation(animation)) return arm->play(animation);
    // A swing the scene lacks ends at once, so that the fight goes on.
    engine::logError(path() + ": Poppy's arm has no animation '" + animation + "'");
    callDeferred([this, animation] { _on_anim_animation_finished(animation); });
}

void EndingBossFight::playFace(const std::string& animation) {
    if (auto* face = getNodeAs<engine::AnimationPlayer>(kFace); face && face->hasAnimation(animation))
        face->play(animation);
}

void EndingBossFight::startRoomTimer(const char* name, double seconds, std::function<void()> then) {
    auto* t = getNodeAs<engine::Timer>(name);
    timerSteps_[name] = std::move(then);
    if (t) {
        t->start(seconds);
        return;
    }
    engine::logError(path() + ": no timer '" + name + "'; its step runs at once");
    roomTimerFired(name);
}

void EndingBossFight::roomTimerFired(const char* name) {
    auto step = timerSteps_.find(name);
    if (step == timerSteps_.end() || !step->second) return;
    std::function<void()> run = std::move(step->second);
    step->second = nullptr;
    run();
}

}  // namespace game

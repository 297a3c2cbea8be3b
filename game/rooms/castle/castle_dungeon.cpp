#include "game/rooms/castle/castle_dungeon.h"

#include "engine/core/log.h"
#include "engine/core/timer.h"
#include "game/interaction/bat/companion_bat.h"
#include "game/shell/hero/hero.h"
#include "game/shell/hero/walk_controller.h"
#include "game/shell/music/main_music.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/input_lock.h"
#include "game/shell/state/game_state.h"

namespace game {

namespace {
// The iron maiden: closed, open with the roll inside, open and empty.
constexpr int kMaidenClosed = 0, kMaidenWithRoll = 1, kMaidenEmpty = 2;
// The lever hole: empty, the walking stick set in, pulled.
constexpr int kHoleEmpty = 0, kStickIn = 1;
// The passage exit behind the gate.
constexpr int kPassageOpen = 0;
// The dark moment of the knock-out, when the scene gives its timer no positive wait.
constexpr double kDarknessSeconds = 2.5;
// The roll is gone from the iron maiden once the hero's hand has reached it.
constexpr double kRollTakenAfter = 0.5;

constexpr const char* kGate = "sprites/gate/anim";
constexpr const char* kWall = "sprites/wallSprite/anim";
constexpr const char* kClubber = "sprites/CultistRight/anim";
constexpr const char* kWakingHero = "sprites/CatVimble/anim";
constexpr const char* kRollPlacing = "sprites/anim";
}  // namespace

const engine::ClassInfo& CastleDungeon::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<CastleDungeon, RoomFrame>("CastleDungeon", [](engine::ClassInfo& c) {
            // The moments of the knock-out and of the passage flight, from their tracks or their ends.
            bindCues(c, {"darkness", "afterWakeup", "useEntrePub"});
            c.bind("flipLever", &CastleDungeon::flipLever);
        });
    return info;
}

// The dungeon's story: the two ways out, the knock-out, the bone, the iron maiden and its roll, and the
// lever that opens the secret passage.
void CastleDungeon::story() {
    sounds({{"hitBehind", "Sounds/GameSFX/Dungeon_HitBehind.ogg"},
            {"pullLever", "Sounds/GameSFX/PullLever.ogg"},
            {"gateSlide", "Sounds/GameSFX/MetalGateOpenClose.ogg"}});
    exitTo("Entre1", "Nav_CastleHallway");
    exitTo("Entre2", "Nav_CityPub");
    on(kLeaveForHallway, [this] { leaveFor("Nav_CastleHallway"); });
    on(kFlyThroughPassage, [this] { flyThroughPassage(); });
    on(kTakeBone, [this] { pickUp(kBone, "bone", Gesture::Down); });
    on(kBoneBreaks, [this] {
        root().changeOneObject(kBone.value, kBrokenBone.value);
        unlockGame();
    });
    on(kPlaceRollInIronMaiden, [this] { placeRollInIronMaiden(); });
    on(kTakePianoRoll, [this] { takePianoRoll(); });
    on(kKnockOut, [this] { knockOut(); });
    on(kStickIntoLeverHole, [this] { setStickIntoLeverHole(); });
    on(kPullLever, [this] { pullLever(); });
    on(kPrisonerWalks, [this] { prisonerWalks(); });
    on(kOpenIronMaiden, [this] { openIronMaiden(); });
    // Codes that other rooms' lines may bring here; they change nothing.
    for (long long code : {79LL, 1020LL, 1021LL, static_cast<long long>(kLastAdmittedCode)}) admit(code);
}

// --- set-up --------------------------------------------------------------------------------------

void CastleDungeon::prepare() {
    // The passage wall is drawn in the room's own order before the light is laid.
    if (auto* wall = getNodeAs<engine::Node2D>("sprites/wallSprite")) wall->setZIndex(0);
}

void CastleDungeon::restoreLook() {
    settleStateNumbers();
    restoreIronMaiden();
    restoreLever();
}

// The knock-out on the first visit; afterwards by the stairs, or out of the passage from the pub.
void CastleDungeon::entry() {
    if (state().BG_CastleDungeon_start == 0) return playFirstVisit();

    for (const char* figure : {"sprites/CultistLeft", "sprites/CultistRight", "sprites/cultistLever"})
        show(figure, false);
    showGate(/*closed*/ state().BG_CastleDungeon_Entre2 == kDone);
    if (state().DEBUG_MODE) {
        enterAt("debugposition", /*lookRight*/ false);
        unlockGame();
    } else if (state().BGimgNRprevious.value_or("") == "Nav_CityPub") {
        arriveFromPub();
    } else {
        enterAt("startposition1", /*lookRight*/ false);
        unlockGame();
    }
}

// A save holds only numbers the story can reach; one that holds others (an edited or damaged file)
// plays on from the nearest state the story knows.
void CastleDungeon::settleStateNumbers() {
    GameState& s = state();
    if (s.BG_CastleDungeon_start != 0) s.BG_CastleDungeon_start = 1;
    if (s.BG_CastleDungeon_ironLady < kMaidenClosed) s.BG_CastleDungeon_ironLady = kMaidenClosed;
    if (s.BG_CastleDungeon_ironLady > kMaidenEmpty) s.BG_CastleDungeon_ironLady = kMaidenEmpty;
    if (s.BG_CastleDungeon_lever < kHoleEmpty) s.BG_CastleDungeon_lever = kHoleEmpty;
    if (s.BG_CastleDungeon_lever > kStickIn && s.BG_CastleDungeon_lever < kDone)
        s.BG_CastleDungeon_lever = kStickIn;
    if (s.BG_CastleDungeon_lever > kDone) s.BG_CastleDungeon_lever = kDone;
    // The pulled lever has raised the gate: the passage stands open.
    if (s.BG_CastleDungeon_lever == kDone) {
        s.BG_CastleDungeon_Entre2 = kPassageOpen;
        s.BG_CastleDungeon_gate = kDone;
    }
    if (s.BG_CastleDungeon_Entre2 != kDone) s.BG_CastleDungeon_Entre2 = kPassageOpen;
    // The hotspots read their numbers before the room's set-up: they take the settled ones.
    for (const char* spot : {"ironLady", "lever", "gate", "Entre2"}) refresh(spot);
}

void CastleDungeon::restoreIronMaiden() {
    const int maiden = state().BG_CastleDungeon_ironLady;
    show("ironLady/doorClosed", maiden == kMaidenClosed);
    show("ironLady/doorOpenLeft", maiden != kMaidenClosed);
    show("sprites/pianorulle", maiden == kMaidenWithRoll);
    if (maiden == kMaidenWithRoll) anim("sprites/pianorulle/anim").play("image2");
}

void CastleDungeon::restoreLever() {
    const int lever = state().BG_CastleDungeon_lever;
    show("sprites/leverSprite", lever == kDone);
    if (lever == kHoleEmpty) anim("lever/anim").play("Empty");
    if (lever == kStickIn) anim("lever/anim").play("Up");
}

void CastleDungeon::showGate(bool closed) {
    anim(kGate).play(closed ? "Closed" : "Open");
}

// --- the first visit: the knock-out ---------------------------------------------------------------

void CastleDungeon::playFirstVisit() {
    // The scene plays under the lock, whichever way the room was entered.
    root().lockScene();
    setMusicSilenced(true);
    root().adjustInvSymbol(false);
    root().invButton("hide");
    show("sprites/cultistLever", true);
    show("sprites/CultistLeft", true);
    show("sprites/CultistRight", false);
    show("sprites/CatVimble", false);
    enterAt("cutscenePos", /*lookRight*/ false);
    showGate(/*closed*/ false);
    say(Row{kFamiliarFigureLine});
}

// The hero has asked what they are doing here: one turns to him, the other clubs him from behind.
void CastleDungeon::knockOut() {
    if (root().checkInvForObject(kMendedStaff.value)) root().removeInvObj(kMendedStaff.value);
    anim("sprites/CultistLeft/anim").play("Turn");
    sequence().play(kClubber, "Club", "darkness").then([this] { darkness(); });
}

// The club lands: black at once, and the cultists are gone through the gate while the hero lies there.
void CastleDungeon::darkness() {
    playSFX("hitBehind");
    root().fade("instaBlack");
    const auto* dark = getNodeAs<engine::Timer>("timerCutscene");
    const double seconds = dark && dark->waitTime() > 0.0 ? dark->waitTime() : kDarknessSeconds;
    after(seconds, [this] { wakeUp(); });
    show("sprites/cultistLever", false);
    showGate(/*closed*/ true);
}

void CastleDungeon::wakeUp() {
    show("sprites/CultistLeft", false);
    show("sprites/CultistRight", false);
    state().BG_CastleDungeon_start = 1;
    root().fade("fadeOut");
    Hero& vimble = hero();
    vimble.hideMe();
    if (auto* waking = getNodeAs<engine::Node2D>("sprites/CatVimble")) {
        const auto* body = vimble.getNodeAs<engine::Node2D>("LightNode/MainSprite");
        const double bodyHeight = body ? body->position().y : 0.0;
        waking->setGlobalPosition(vimble.globalPosition() + engine::Vec2{0.0, bodyHeight - 200.0});
        // Drawn at the hero's own size where he fell.
        waking->setScale(vimble.scale());
        waking->show();
    }
    sequence().play(kWakingHero, "PickupCat", "afterWakeup").then([this] { standUp(); });
}

// He is on his feet again: his head hurts, and the staff and Zara are gone.
void CastleDungeon::standUp() {
    Hero& vimble = hero();
    vimble.lookRight = false;
    vimble.showMe();
    vimble.playIdleAnim();
    anim(kWakingHero).stop();
    show("sprites/CatVimble", false);
    say(Row{kWakeUpLine});
    setMusicSilenced(false);
}

// --- the iron maiden ------------------------------------------------------------------------------

void CastleDungeon::openIronMaiden() {
    state().BG_CastleDungeon_ironLady = kMaidenWithRoll;
    restoreIronMaiden();
    refresh("ironLady");
    unlockGame();
}

void CastleDungeon::placeRollInIronMaiden() {
    state().BG_CastleDungeon_ironLady = kMaidenWithRoll;
    useItem(kPianoRoll, 0, /*keepStep*/ true);
    sequence()
        .play(kRollPlacing, "placeRulle")
        .then([this] {
            show("sprites/pianorulle", true);
            anim("sprites/pianorulle/anim").play("image2");
        })
        .unlock();
    refresh("ironLady");
}

void CastleDungeon::takePianoRoll() {
    invObj = kPiercedPianoRoll.value;
    root().addInvObj(kPiercedPianoRoll.value);
    endStepAfterGesture();
    hero().pickupObject("up", kPiercedPianoRoll.value);
    state().BG_CastleDungeon_ironLady = kMaidenEmpty;
    refresh("ironLady");
    after(kRollTakenAfter, [this] { show("sprites/pianorulle", false); });
}

// --- the lever and the gate -----------------------------------------------------------------------

void CastleDungeon::setStickIntoLeverHole() {
    state().BG_CastleDungeon_lever = kStickIn;
    refresh("lever");
    useItem(kWalkingStick, 0, /*keepStep*/ true);
}

void CastleDungeon::afterUseObject(int item) {
    if (item != kWalkingStick.value) return;
    anim("lever/anim").play("Up");
    unlockGame();
}

void CastleDungeon::flipLever() {
    anim("lever/anim").play("flip");
}

// The lever comes down and the gate slides up; the step ends when the gate is open.
void CastleDungeon::pullLever() {
    state().BG_CastleDungeon_lever = kDone;
    playSFX("pullLever");
    anim("lever/anim").play("Empty");
    show("sprites/leverSprite", true);
    sequence().play(kGate, "SlideOpen").unlock();
    state().BG_CastleDungeon_Entre2 = kPassageOpen;
    state().BG_CastleDungeon_gate = kDone;
    for (const char* spot : {"Entre2", "gate", "lever"}) refresh(spot);
}

void CastleDungeon::prisonerWalks() {
    anim("prisoner/anim").play("Walk");
    state().BG_CastleDungeon_Entre2 = kPassageOpen;
    refresh("Entre2");
    unlockGame();
}

// --- the secret passage ---------------------------------------------------------------------------

// Out as a bat: the flight ends behind the passage wall, and the wall's animation leaves for the pub.
void CastleDungeon::flyThroughPassage() {
    keepStepAfterGesture();
    hero().turnToBat("FlightPub_outDungeon", true);
    sequence().play(kWall, "FlyOut", "useEntrePub").then([this] { leaveForThePub(); });
}

void CastleDungeon::leaveForThePub() {
    // The demo ends where the castle is left for the city.
    if (state().DemoBuild) return root().showDemoEnding();
    leaveFor("Nav_CityPub");
}

// Back from the pub: the bat flies in out of the passage and turns back into the hero, whose return
// ends the step. Nothing is left over from an earlier gesture to keep the lock.
void CastleDungeon::arriveFromPub() {
    Hero& vimble = hero();
    placeHeroAt("startposition2");
    vimble.lookRight = true;
    endStepAfterGesture();
    CompanionBat* companion = bat();
    if (!companion) {
        engine::logError(path() + ": no companion bat to fly in with; the hero walks in");
        enterAt("startposition2", /*lookRight*/ true);
        unlockGame();
        return;
    }
    root().lockScene();
    vimble.hideMe();
    companion->setPosition(pointInWalkSpace("batposition"));
    companion->startRightAwayCutscene_Dungeon();
    anim(kWall).play("FlyIn");
}

// --- helpers --------------------------------------------------------------------------------------

engine::Vec2 CastleDungeon::pointInWalkSpace(const std::string& marker) {
    const auto* at = getNodeAs<engine::Node2D>("positions/" + marker);
    if (!at) {
        engine::logWarning(path() + ": no marker positions/" + marker);
        return hero().position();
    }
    const WalkController& nav = walker();
    return nav.isInsideTree() ? nav.globalTransform().inverse().apply(at->globalPosition())
                              : at->globalPosition();
}

CompanionBat* CastleDungeon::bat() {
    return root().getNodeAs<CompanionBat>("nav/Bat");
}

void CastleDungeon::setMusicSilenced(bool silenced) {
    auto* music = root().getNodeAs<MainMusic>("MainMusic");
    if (!music) return;
    if (silenced)
        music->removeVolumeTemporarily();
    else
        music->restoreVolume();
}

// What the script relies on: the animations it plays and the calls that end their steps, the knock-out's
// timer and the markers.
void CastleDungeon::needs(SceneNeeds& scene) const {
    scene.plays("sprites/CultistLeft/anim", "Turn")
        .waitsOn(kClubber, "Club", {"darkness"})
        .waitsOn(kWakingHero, "PickupCat", {"afterWakeup"})
        .plays(kGate, "Open")
        .plays(kGate, "Closed")
        .waitsOn(kGate, "SlideOpen")
        .plays(kWall, "FlyIn")
        .waitsOn(kWall, "FlyOut", {"useEntrePub"})
        .waitsOn(kRollPlacing, "placeRulle")
        .plays("sprites/pianorulle/anim", "image2")
        .plays("lever/anim", "Empty")
        .plays("lever/anim", "Up")
        .plays("lever/anim", "flip")
        .plays("prisoner/anim", "Walk")
        .timer("timerCutscene");  // the knock-out's darkness
    for (const char* marker :
         {"startposition1", "startposition2", "cutscenePos", "batposition", "debugposition"})
        scene.marker(marker);
}

}  // namespace game

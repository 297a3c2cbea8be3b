#include "game/rooms/castle/castle_graal_door.h"

#include <algorithm>

#include "engine/canvas/base_button.h"
#include "engine/core/log.h"
#include "engine/core/timer.h"
#include "game/interaction/speech_frame.h"
#include "game/shell/hero/hero.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/input_lock.h"
#include "game/shell/state/game_state.h"

namespace game {

using engine::ClassInfo;

namespace {
constexpr int kFranco = 1;
constexpr const char* kGatePlayer = "Security_Gate/anim";
constexpr const char* kLeverPlayer = "Security_Gate/Door/CogContainer/lever/anim";
constexpr const char* kCogsPlayer = "Security_Gate/Door/CogContainer/CogsContainer/anim";
constexpr const char* kDoorPlayer = "Door/anim";
constexpr const char* kArmPlayer = "ExtraArm/anim";
constexpr const char* kFrancoPlayer = "FrancoContainer/Franco/anim";
constexpr const char* kPanel = "Door/HexContain";
constexpr const char* kPuzzleTimer = "Door/TimerPuzzel";
constexpr const char* kFirstVisitTimer = "Timer1";
// Should the scene lack the first visit's timer, the gate's line still follows after this long.
constexpr double kFirstVisitFallbackWait = 2.0;
// How long the gate's bars take to fall onto the floor in "GateClose".
constexpr double kBarsLand = 0.55;
constexpr const char* kSounds = "Sounds/GameSFX/";
// Where the hero's shoulder is, from his feet, at his full size.
constexpr engine::Vec2 kShoulder{-20.0, -500.0};

std::string sound(const char* name) {
    return std::string(kSounds) + name + ".ogg";
}

std::string numbered(const char* stem, int n) {
    return stem + std::to_string(n);
}
}  // namespace

const ClassInfo& CastleGraalDoor::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<CastleGraalDoor, RoomFrame>("CastleGraalDoor", [](ClassInfo&
                                                                                                        c) {
        c.field("justClicked", &CastleGraalDoor::justClicked);
        c.field("solveClick", &CastleGraalDoor::solveClick);
        c.bind("characterStopTalking", &CastleGraalDoor::characterStopTalking);
        // The moments the scene's tracks call to end the steps that wait on them.
        bindCues(c, {"activateSecurity", "failedUnlock1", "failedUnlock2", "unlockFinalDone", "changeRoom"});
        c.bind("lockGate", &CastleGraalDoor::lockGate);
        c.bind("unlockGate", &CastleGraalDoor::unlockGate);
        c.bind("playSpin", &CastleGraalDoor::playSpin);
        c.bind("activateDoorPuzzle", &CastleGraalDoor::activateDoorPuzzle);
        c.bind("playSFX_SecurityDoor", &CastleGraalDoor::playSFX_SecurityDoor);
        c.bind("playSFXcogwheel", &CastleGraalDoor::playSFXcogwheel);
        c.bind("playSFXdoorUp", &CastleGraalDoor::playSFXdoorUp);
        c.bind("_on_Timer1_timeout", &CastleGraalDoor::_on_Timer1_timeout);
        c.bind("_on_TimerPuzzel_timeout", &CastleGraalDoor::_on_TimerPuzzel_timeout);
        c.bind("_on_HexButton1_button_up", &CastleGraalDoor::_on_HexButton1_button_up);
        c.bind("_on_HexButton2_button_up", &CastleGraalDoor::_on_HexButton2_button_up);
        c.bind("_on_HexButton3_button_up", &CastleGraalDoor::_on_HexButton3_button_up);
        c.bind("_on_HexButton4_button_up", &CastleGraalDoor::_on_HexButton4_button_up);
        c.bind("_on_HexButton5_button_up", &CastleGraalDoor::_on_HexButton5_button_up);
    });
    return info;
}

// The grail door's story: the way out, the first visit's two runs, the three keys and the closed gate.
void CastleGraalDoor::story() {
    exitTo("Entre1", "Nav_CastleHallway");
    on(kLeaveForHallway, [this] { leaveFor("Nav_CastleHallway"); });
    on(kTryTheButtons, [this] { pressTheButtons(); });
    on(kFrancoGoesToRead, [this] { leaveFor("Nav_CastleHallway"); });
    on(kSkeletonKeyInGate, [this] { turnKey(kSkeletonKey, "BG_CastleGraalDoor_Key1"); });
    on(kMoonKeyInGate, [this] { turnKey(kMoonKey, "BG_CastleGraalDoor_Key2"); });
    on(kSunKeyInGate, [this] { turnKey(kSunKey, "BG_CastleGraalDoor_Key3"); });
    on(kGateNeedsKeys, [this] { say(Row{kNeedAllKeysLine}); });
    // The rest of the room's range and a few rows that may reach it need nothing here.
    admit(kLastAdmittedCode);
    for (long long row : {79, 1020, 1021}) admit(row);
}

// --- set-up --------------------------------------------------------------------------------------

void CastleGraalDoor::prepare() {
    connectScene();
}

void CastleGraalDoor::restoreLook() {
    settleSavedState();
    showKeysAndLever();
    showGateAndPanel();
    show("OrderSprite", state().QuickNav);
    show("Door", state().BG_CastleGraalDoor_DoorPuzzle != 1);
    show("FrancoContainer", state().BG_CastleGraalDoor_start == 0);
    show("ExtraArm", false);
}

void CastleGraalDoor::entry() {
    enterAt("startposition1", /*lookRight*/ false);
    if (state().BG_CastleGraalDoor_start == 0)
        playFirstVisit();
    else
        unlockGame();
}

// A save holds only what play can write; anything else is read as the nearest state play can reach,
// so that no hostile file can hide a button or a keyhole for good.
void CastleGraalDoor::settleSavedState() {
    GameState& s = state();
    for (int* key : {&s.BG_CastleGraalDoor_Key1, &s.BG_CastleGraalDoor_Key2, &s.BG_CastleGraalDoor_Key3})
        if (*key != kDone) *key = 1;
    // Nothing in the game changes the pieces: any other value would hide its hexagon for good.
    for (int* piece :
         {&s.BG_CastleGraalDoor_Piece1, &s.BG_CastleGraalDoor_Piece2, &s.BG_CastleGraalDoor_Piece3,
          &s.BG_CastleGraalDoor_Piece4, &s.BG_CastleGraalDoor_Piece5})
        *piece = 0;
    const int keys = keysInGate();
    if (s.BG_CastleGraalDoor_DoorPuzzle != 0) s.BG_CastleGraalDoor_DoorPuzzle = 1;
    const bool sceneHasRun = s.BG_CastleGraalDoor_start != 0 || keys > 0 ||
                             s.BG_CastleGraalDoor_Security_Gate == 0 || s.BG_CastleGraalDoor_DoorPuzzle == 1;
    s.BG_CastleGraalDoor_start = sceneHasRun ? 1 : 0;
    // The gate is up before the first visit's scene, after the third key and once the door is open.
    const bool gateUp = !sceneHasRun || keys == 3 || s.BG_CastleGraalDoor_DoorPuzzle == 1;
    s.BG_CastleGraalDoor_Security_Gate = gateUp ? 1 : 0;
    s.BG_CastleGraalDoor_Keyprogression = std::min(keys, 2);
}

int CastleGraalDoor::keysInGate() {
    const GameState& s = state();
    return (s.BG_CastleGraalDoor_Key1 != kDone) + (s.BG_CastleGraalDoor_Key2 != kDone) +
           (s.BG_CastleGraalDoor_Key3 != kDone);
}

// Each keyhole shows the key turned in it; the lever rests where the keys turned it.
void CastleGraalDoor::showKeysAndLever() {
    const GameState& s = state();
    const int keys[] = {s.BG_CastleGraalDoor_Key1, s.BG_CastleGraalDoor_Key2, s.BG_CastleGraalDoor_Key3};
    for (int n = 1; n <= 3; ++n)
        show(numbered("Security_Gate/Door/LockContainer/Lock", n), keys[n - 1] != kDone);
}

void CastleGraalDoor::showGateAndPanel() {
    const GameState& s = state();
    const int turned = keysInGate();
    anim(kLeverPlayer).play(turned == 0 ? "Start" : turned == 1 ? "Move2Pos" : "Move1Pos");
    const bool gateUp = s.BG_CastleGraalDoor_Security_Gate == 1;
    anim(kGatePlayer).play(gateUp ? "GateOpen" : "GateLocked");
    lightPanel();
}

// The gems are lit while the gate is up and dark behind the shut gate, on every visit alike: the set-up,
// the gate coming down and the gate going up all show the panel by this one rule.
void CastleGraalDoor::lightPanel() {
    const GameState& s = state();
    const bool gateUp = s.BG_CastleGraalDoor_Security_Gate == 1;
    show(kPanel, gateUp);
    for (int n = 1; n <= kButtons; ++n) show(numbered("Door/HexContain/Hex", n), gateUp);
    // The panel is live whenever the gate is up over an unsolved door, on every visit, not only after
    // the third key or a failed attempt re-armed it.
    armPanel(gateUp && s.BG_CastleGraalDoor_DoorPuzzle == 0);
}

// --- the first visit -----------------------------------------------------------------------------

void CastleGraalDoor::playFirstVisit() {
    // The scene plays under the lock, whichever way the room was entered.
    root().lockScene();
    root().adjustInvSymbol(false);
    anim(kFrancoPlayer).play("FrancoIdle");
    say(Row{kFirstVisitLine});
}

// "Just try all the combinations": the hero turns to the panel and presses away until the gate falls.
void CastleGraalDoor::pressTheButtons() {
    heroFaces("IdleSideBack", "IdleBack");
    // The pointing arm grows from the hero's shoulder, at his size, wherever he stands.
    if (auto* arm = getNodeAs<engine::Node2D>("ExtraArm")) {
        const Hero& vimble = hero();
        const double size = vimble.scale().y;
        arm->setGlobalPosition(vimble.globalPosition() +
                               engine::Vec2{kShoulder.x * size, kShoulder.y * size});
        arm->setScale({size, size});
    }
    sequence().play(kDoorPlayer, "PressButtons", "activateSecurity").then([this] { bringTheGateDown(); });
    anim(kArmPlayer).play("Point");
}

// The gate comes down (at the track's call, or else at the pressing's end): its state is set here, in
// code, and only now does the first visit's timer start, so the gate's line can never come before the
// gate.
void CastleGraalDoor::bringTheGateDown() {
    root().playSFX(sound("GraalDoor_close"));
    state().BG_CastleGraalDoor_start = 1;
    state().BG_CastleGraalDoor_Security_Gate = 0;
    anim(kGatePlayer).play("GateClose");
    refresh("Security_Gate");
    // The gems go dark as the bars land, as they stay on every later visit until the gate is up again.
    after(kBarsLand, [this] { lightPanel(); });
    if (engine::Timer* wait = roomTimer(kFirstVisitTimer); wait && wait->waitTime() > 0.0)
        wait->start();
    else
        after(kFirstVisitFallbackWait, [this] { _on_Timer1_timeout(); });
}

void CastleGraalDoor::_on_Timer1_timeout() {
    heroFaces("IdleSideFront", "IdleFront");
    say(Row{kGateShutLine});
}

void CastleGraalDoor::lockGate() {
    anim(kLeverPlayer).play("StartAnimation");
}

// --- the keys ------------------------------------------------------------------------------------

void CastleGraalDoor::turnKey(ItemId key, const char* keyState) {
    useItem(key, 0, /*keepStep*/ true);
    state().set(keyState, 1);
}

// The key is in: the lever turns one step, and with the third key all the way, which raises the gate.
void CastleGraalDoor::afterUseObject(int item) {
    if (item != kSkeletonKey.value && item != kMoonKey.value && item != kSunKey.value) return;
    showKeysAndLever();
    root().playSFX(sound("DeadBoltLockKey"));
    const int turned = keysInGate();
    state().BG_CastleGraalDoor_Keyprogression = std::min(turned, 2);
    if (turned < 3) {
        // The first and second keys' lever move ends the step.
        const bool first = turned == 1;
        sequence()
            .play(kLeverPlayer, first ? "Move_2" : "Move_1", first ? "failedUnlock1" : "failedUnlock2")
            .unlock();
        return;
    }
    // The third key's opening: the gate is up over the door (should the track not have raised it), and
    // the hero says what comes now; that line ends the step.
    sequence()
        .play(kLeverPlayer, "Move_Full", "unlockFinalDone")
        .then([this] {
            if (state().BG_CastleGraalDoor_Security_Gate != 1) activateDoorPuzzle();
        })
        .say(Row{kButtonsNowLine});
}

void CastleGraalDoor::unlockGate() {
    anim(kLeverPlayer).play("Move_Full");
}

void CastleGraalDoor::playSpin() {
    anim(kCogsPlayer).play("Spin");
}

// The gate is up again over the door: the panel is shown whole and live.
void CastleGraalDoor::activateDoorPuzzle() {
    root().playSFX(sound("MetalGateOpenClose"));
    state().BG_CastleGraalDoor_Security_Gate = 1;
    refresh("Security_Gate");
    lightPanel();
}

// --- the panel -----------------------------------------------------------------------------------

void CastleGraalDoor::pressButton(int button) {
    if (state().BG_CastleGraalDoor_start == 0 || lock().isLocked()) return;
    // A line on screen: the press only ends it.
    if (speech().isVisible()) {
        speech().CheckremoveTextruta();
        return;
    }
    if (!hexagonShown(button)) return;
    if (state().BG_CastleGraalDoor_Security_Gate == 1) checkPress(button);
    root().playSFX(sound("pressButtonSingle"));
    show(numbered("Door/HexContain/Hex", button), false);
}

// The order is checked press by press, but a wrong press only shows after the fifth.
void CastleGraalDoor::checkPress(int button) {
    justClicked = numbered("Hex", button);
    if (!solvePage) {
        // A new attempt starts clean: a failure recorded on an earlier visit does not count against it.
        solvePage = 0;
        state().BG_CastleGraalDoor_PuzzleFailed = 0;
    } else {
        ++*solvePage;
    }
    solveClick = kSolveArray[*solvePage];
    if (justClicked != solveClick) state().BG_CastleGraalDoor_PuzzleFailed = 1;
    if (*solvePage < kButtons - 1) return;
    if (solveClick == "Hex1" && state().BG_CastleGraalDoor_PuzzleFailed == 0)
        solveDoor();
    else
        failAttempt();
}

void CastleGraalDoor::failAttempt() {
    state().BG_CastleGraalDoor_PuzzleFailed = 0;
    root().lockScene();
    say(Row{kWrongOrderLine});
    armPanel(false);
    if (engine::Timer* rearm = roomTimer(kPuzzleTimer); rearm && rearm->waitTime() > 0.0)
        rearm->start();
    else
        after(1.0, [this] { _on_TimerPuzzel_timeout(); });
    solvePage.reset();
}

void CastleGraalDoor::_on_TimerPuzzel_timeout() {
    if (state().BG_CastleGraalDoor_Security_Gate != 1 || state().BG_CastleGraalDoor_DoorPuzzle != 0) return;
    for (int n = 1; n <= kButtons; ++n) show(numbered("Door/HexContain/Hex", n), true);
    armPanel(true);
}

// The vault opens: the castle and the city move on, and the hero goes back to the hallway.
void CastleGraalDoor::solveDoor() {
    root().lockScene();
    armPanel(false);
    GameState& s = state();
    s.BG_CastleHallway_EntreGraalDoor = 1;
    s.BG_CastleGraalDoor_Security_Gate = 1;
    s.BG_CastleGraalDoor_DoorPuzzle = 1;
    s.BG_CastleBedroom_franco = 1;
    s.BG_CastleBedroom_wig = 2;
    s.BG_CastleBedroom_dracula2 = kDone;
    s.BG_CastleBedroom_dracula3 = 0;
    s.BG_CastleBedroom_paintingCenter = kDone;
    s.BG_CityPub_start = 2;
    sequence().play(kDoorPlayer, "DoorUp", "changeRoom").then([this] { leaveFor("Nav_CastleHallway"); });
}

void CastleGraalDoor::armPanel(bool live) {
    for (int n = 1; n <= kButtons; ++n)
        if (auto* button = getNodeAs<engine::BaseButton>(numbered("Door/HexContain/HexButton", n)))
            button->setDisabled(!live);
}

bool CastleGraalDoor::hexagonShown(int button) {
    const auto* hexagon = getNodeAs<engine::Node2D>(numbered("Door/HexContain/Hex", button));
    return hexagon && hexagon->isVisible();
}

// --- talk and sounds -----------------------------------------------------------------------------

void CastleGraalDoor::characterTalking(int speaker) {
    whoIsTalking = speaker;
    if (speaker == kFranco) anim(kFrancoPlayer).play("FrancoTalk");
}

void CastleGraalDoor::characterStopTalking() {
    if (whoIsTalking == kFranco) anim(kFrancoPlayer).play("FrancoIdle");
}

void CastleGraalDoor::playSFX_SecurityDoor() {
    root().playSFX(sound("MetalGateOpenClose"));
}

void CastleGraalDoor::playSFXcogwheel() {
    root().playSFX(sound("GearsTurning"));
}

void CastleGraalDoor::playSFXdoorUp() {
    root().playSFX(sound("SlidingStoneDoor"));
}

// --- helpers -------------------------------------------------------------------------------------

void CastleGraalDoor::heroFaces(const char* bodyIdle, const char* face) {
    Hero& vimble = hero();
    vimble.nextIdle = bodyIdle;
    vimble.currentAnimation = bodyIdle;
    if (engine::AnimationPlayer* body = vimble.bodyPlayer(); body && body->hasAnimation(bodyIdle))
        body->play(bodyIdle);
    if (engine::AnimationPlayer* faces = vimble.facePlayer(); faces && faces->hasAnimation(face))
        faces->play(face);
}

// The timers and the buttons are wired here, whether or not the scene wires them too.
void CastleGraalDoor::connectScene() {
    if (engine::Timer* t = roomTimer(kFirstVisitTimer)) engine::wireOneShot(*t, *this, "_on_Timer1_timeout");
    if (engine::Timer* t = roomTimer(kPuzzleTimer)) engine::wireOneShot(*t, *this, "_on_TimerPuzzel_timeout");
    for (int n = 1; n <= kButtons; ++n) {
        const std::string button = numbered("HexButton", n);
        if (Node* hex = getNode(std::string("Door/HexContain/") + button))
            hex->connect("button_up", *this, handlerName(button, "button_up"));
    }
}

// Each animation the story plays, and the callbacks some of them must make; its timers, buttons,
// hexagons, keyholes and markers.
void CastleGraalDoor::needs(SceneNeeds& scene) const {
    scene.waitsOn(kDoorPlayer, "PressButtons", {"activateSecurity"})
        .waitsOn(kDoorPlayer, "DoorUp", {"playSFXdoorUp", "changeRoom"})
        .plays(kArmPlayer, "Point")
        .plays(kGatePlayer, "GateOpen")
        .plays(kGatePlayer, "GateLocked")
        .plays(kGatePlayer, "GateClose")
        .plays(kLeverPlayer, "Start")
        .plays(kLeverPlayer, "Move2Pos")
        .plays(kLeverPlayer, "Move1Pos")
        .waitsOn(kLeverPlayer, "Move_2", {"failedUnlock1"})
        .waitsOn(kLeverPlayer, "Move_1", {"failedUnlock2"})
        .waitsOn(kLeverPlayer, "Move_Full", {"activateDoorPuzzle", "unlockFinalDone"})
        .plays(kLeverPlayer, "StartAnimation")
        .plays(kCogsPlayer, "Spin")
        .plays(kFrancoPlayer, "FrancoTalk")
        .plays(kFrancoPlayer, "FrancoIdle")
        .timer(kFirstVisitTimer)
        .timer(kPuzzleTimer)
        .hotspot("Entre1")
        .marker("startposition1")
        .marker("poschar1");
    for (int n = 1; n <= kButtons; ++n)
        scene.node(numbered("Door/HexContain/HexButton", n)).node(numbered("Door/HexContain/Hex", n));
    for (int n = 1; n <= 3; ++n) scene.node(numbered("Security_Gate/Door/LockContainer/Lock", n));
}

// The exit is the only way out, since the floor does not walk: every one of its steps must leave.
void CastleGraalDoor::checkScene(std::vector<std::string>& problems) const {
    if (const auto* exit = getNodeAs<HotspotBase>("Entre1"))
        for (int step = 1; step <= 5; ++step)
            if (exit->get(numbered("Story_", step)).toInt() != kLeaveForHallway)
                problems.push_back(numbered("the exit Entre1 does not leave in its step Story_", step));
    const auto* gate = getNodeAs<HotspotBase>("Security_Gate");
    if (!gate || gate->get("Story_1").toInt() != kGateNeedsKeys)
        problems.push_back("the gate Security_Gate does not say it needs the keys in its first step");
}

engine::Timer* CastleGraalDoor::roomTimer(const std::string& timerPath) {
    return getNodeAs<engine::Timer>(timerPath);
}

}  // namespace game

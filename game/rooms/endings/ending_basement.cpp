#include "game/rooms/endings/ending_basement.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/nav/nav_region.h"
#include "game/interaction/bat/boss_fight_bat.h"
#include "game/shell/hero/hero.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/input_lock.h"
#include "game/shell/state/game_state.h"

namespace game {

using engine::ClassInfo;

namespace {
constexpr const char* kCorridor = "BGimg";
constexpr const char* kMysteriousRoom = "BGimg2";
constexpr const char* kSlidePicture = "BGimg3";
constexpr const char* kCorridorFloor = "Scenes/NavPoly/Nav_EndingBasement1.json";
constexpr const char* kMysteriousFloor = "Scenes/NavPoly/Nav_EndingBasement2.json";
constexpr const char* kPoppy = "sprites/PoppyContainer";
constexpr const char* kPoppyAnim = "sprites/PoppyContainer/anim";
constexpr const char* kPoppyMovement = "sprites/PoppyContainer/anim_movement";
constexpr const char* kWallPoppy = "sprites/PoppyWallContainer";
constexpr const char* kWallPoppyAnim = "sprites/PoppyWallContainer/PoppyContainer2/anim";
constexpr const char* kWallPoppyMovement = "sprites/PoppyWallContainer/PoppyContainer2/anim_movement";
constexpr const char* kExit = "Entre_ProgressRight";
constexpr const char* kWeapons[] = {"sprites/WeaponContainer/SpearNode", "sprites/WeaponContainer/AxeNode",
                                    "sprites/WeaponContainer/SwordNode"};
constexpr const char* kDecor[] = {"sprites/VariationSprites/Torch", "sprites/VariationSprites/Torch2",
                                  "sprites/VariationSprites/FL", "sprites/VariationSprites/FR"};
constexpr const char* kSlime[] = {"sprites/SlimeNode/Iteration1", "sprites/SlimeNode/Iteration2"};
// The boss-fight bat, seen from the room script (nav/Nav_EndingBasement/BG_EndingBasement).
constexpr const char* kBossFightBat = "../../BatBossFight";

std::string passageName(int passage) {
    return "Mysterious_Passageway" + std::to_string(passage);
}
std::string doorName(int passage) {
    return "sprites/DoorContainer/Door" + std::to_string(passage);
}
std::string gooName(int passage) {
    return "sprites/GooContainer/MysteryGoo_" + std::to_string(passage);
}
}  // namespace

const ClassInfo& EndingBasement::staticClassInfo() {
    static const ClassInfo info =
        ClassInfo::make<EndingBasement, RoomFrame>("EndingBasement", [](ClassInfo& c) {
            c.field("puzzleStep", &EndingBasement::puzzleStep);
            c.field("iterationNR", &EndingBasement::iterationNR);
            c.field("correctWay", &EndingBasement::correctWay);
            c.field("previousWay", &EndingBasement::previousWay);
            c.field("variationNR", &EndingBasement::variationNR);
            c.bind("poppyTurnAnimDone", &EndingBasement::poppyTurnAnimDone);
            c.bind("poppyAnimationDone", &EndingBasement::poppyAnimationDone);
            c.bind("startBatFlyWall", &EndingBasement::startBatFlyWall);
            c.bind("stopPoppySound", &EndingBasement::stopPoppySound);
            c.bind("poppySlideAnimDone", &EndingBasement::poppySlideAnimDone);
        });
    return info;
}

// The chase's story: the four passages, Poppy turning away at each stage, the corridor's exit.
void EndingBasement::story() {
    sounds({{"1", "Sounds/GameSFX/PoppyMove.ogg"}});
    exitTo(kExit, "Nav_EndingBossFight");
    for (long long code = kFirstPassage; code <= kLastPassage; ++code)
        on(code, [this, code] { takePassage(static_cast<int>(code - kFirstPassage)); });
    on(kPoppyTurnsAway, [this] { poppyTurns(); });
    on(kLeaveCorridor, [this] { useEntreProgress(); });
    on(kPoppyCornered, [this] {
        poppyTurns();
        say(kCorneredLine);
    });
    admit(kLastAdmittedCode);
    for (long long row : {79, 1020, 1021}) admit(row);
}

// --- set-up --------------------------------------------------------------------------------------

void EndingBasement::setUpScene() {
    hero().calculatelocalBG();
    playRoomMusic();
    show(kSlidePicture, false);
    show(kWallPoppy, false);
    state().BG_EndingBasement_start = 1;
    placeHero();
    lock().setRestartStuffFlag(true);
    show(kPoppy, false);
    setUpPlace();
    if (const auto* room = getNodeAs<engine::Node2D>(kMysteriousRoom); !room || !room->isVisible())
        hideAllVariationSprites();
}

// At the black middle of each move's fade: the slide, or the next place set up as if entered.
void EndingBasement::quickFadeChanges() {
    Hero& vimble = hero();
    vimble.currentAnimation = "IdleSideFront";
    vimble.showHead();
    if (puzzleStep == kSlide) return activateSlidingPoppyBalcony();
    rerunFrameSetUp();
    setUpScene();
}

// The frame's part of the set-up once more, without what is done once per load (the story table,
// the timers and their wiring): the room the hero was in, the floor, the camera.
void EndingBasement::rerunFrameSetUp() {
    if (const engine::Node* roomNode = parent()) {
        root().set("BGimgNRprevious", root().get("BGimgNR"));
        root().set("BGimgNR", roomNode->name());
    }
    root().hideInvButton();
    setCameraLimits();
}

void EndingBasement::placeHero() {
    const bool stageOpens =
        (puzzleStep < 2 && firstVisitDue[static_cast<std::size_t>(puzzleStep)] && iterationNR == 0) ||
        puzzleStep == 2;
    const char* marker = state().DEBUG_MODE ? "debugposition"
                         : stageOpens       ? "startposition1"
                                            : "startposition2";
    enterAt(marker, /*lookRight*/ true);
}

void EndingBasement::setUpPlace() {
    if (puzzleStep == 2) return setUpLastCorridor();
    showAxeArm(puzzleStep == 1);
    showSwordArm(false);
    if (iterationNR == 0)
        setUpCorridor();
    else
        setUpMysteriousRoom();
}

// A stage's corridor: at its first visit Poppy is there and the hero calls after him; on a return after
// a wrong turn only his slime is left.
void EndingBasement::setUpCorridor() {
    showBGimg(1);
    bool& due = firstVisitDue[static_cast<std::size_t>(puzzleStep)];
    root().lockScene();
    if (due) {
        due = false;
        root().adjustInvSymbol(false);
        say(puzzleStep == 0 ? kFirstStageLine : kSecondStageLine);
        showPoppy();
    } else {
        say(kWrongTurnLine);
        showSlimeIterationBoth();
    }
    showEntreProgress();
    hideEntreMysterious();
}

void EndingBasement::setUpMysteriousRoom() {
    hideAllWeapons();
    showBGimg(2);
    hideEntreProgress();
    showEntreMysterious();
    unlockGame();
}

// The last corridor: Poppy, with all his arms, is cornered; its only way on is the slide.
void EndingBasement::setUpLastCorridor() {
    showAxeArm(true);
    showSwordArm(true);
    showBGimg(1);
    if (firstVisitDue[2]) {
        root().lockScene();
        root().adjustInvSymbol(false);
        say(kThirdStageLine);
        showPoppy();
    } else {
        unlockGame();
    }
    showEntreProgress();
    hideEntreMysterious();
}

// --- pictures and dressing -----------------------------------------------------------------------

// 1: the corridor with the stage's weapon on its wall; anything else: the mysterious room. The walk
// controller takes the picture's floor at once.
void EndingBasement::showBGimg(int value) {
    const bool corridor = value == 1;
    show(kCorridor, corridor);
    show(kMysteriousRoom, !corridor);
    if (auto* floor = dynamic_cast<engine::nav::NavRegion*>(parent())) {
        floor->setFile(corridor ? kCorridorFloor : kMysteriousFloor);
        setup_navserver();
    }
    if (corridor) {
        hideAllWeapons();
        show(kWeapons[std::min(puzzleStep, 2)], true);
    }
    hideSlimeIterations();
}

void EndingBasement::hideAllWeapons() {
    for (const char* weapon : kWeapons) show(weapon, false);
}

void EndingBasement::showAxeArm(bool shown) {
    show("sprites/PoppyContainer/AxeArm", shown);
}

void EndingBasement::showSwordArm(bool shown) {
    show("sprites/PoppyContainer/SwordArm", shown);
}

void EndingBasement::showPoppy() {
    show(kPoppy, true);
    anim(kPoppyAnim).play("Idle");
    anim(kPoppyMovement).play("Idle");
}

void EndingBasement::hidePoppy() {
    show(kPoppy, false);
    anim(kPoppyAnim).play("Idle");
    anim(kPoppyMovement).play("Idle");
}

void EndingBasement::showSlimeIterationBoth() {
    for (const char* slime : kSlime) show(slime, true);
}

void EndingBasement::hideSlimeIterations() {
    for (const char* slime : kSlime) show(slime, false);
}

// The mysterious room never looks quite the same twice: its torches and floor stones cycle.
void EndingBasement::variationSprites() {
    hideAllVariationSprites();
    enum { kTorch, kTorch2, kFL, kFR };
    static constexpr std::array<std::array<int, 3>, 4> kCycle{
        {{kTorch, kFL, kFR}, {kTorch2, kFR, kFL}, {kFR, kTorch, kTorch2}, {kTorch, kFR, kFL}}};
    for (int variant : kCycle[static_cast<std::size_t>(variationNR % 4)]) show(kDecor[variant], true);
    variationNR = (variationNR + 1) % 4;
}

void EndingBasement::hideAllVariationSprites() {
    for (const char* decor : kDecor) show(decor, false);
}

// --- the exits -----------------------------------------------------------------------------------

// The passages and the exit keep their state on the hotspot node itself (0 offered, 10 hidden).
void EndingBasement::offer(const std::string& hotspotName, bool offered) {
    ItemTouch& spot = hotspot(hotspotName);
    spot.variableNR = offered ? 0 : kDone;
    if (engine::Node* area = spot.getNode("area2")) area->set("monitorable", offered);
    spot.setVisible(offered);
}

void EndingBasement::showEntreProgress() {
    offer(kExit, true);
}

void EndingBasement::hideEntreProgress() {
    offer(kExit, false);
}

void EndingBasement::hideEntreMysterious() {
    show("sprites/DoorContainer", false);
    hideGoo();
    for (int passage = 0; passage < basement::kPassages; ++passage) offer(passageName(passage), false);
}

void EndingBasement::showEntreMysterious() {
    randomizeExitpath();
    hidePoppy();
    show("sprites/DoorContainer", true);
}

// A new room of the maze: its passages drawn from the game's seeded source, the decor one step on for
// every shuffle, and the goo never on the previous room's way.
void EndingBasement::randomizeExitpath() {
    engine::SceneTree* game = tree();
    if (!game) return;
    const basement::PassageDraw draw =
        basement::drawPassages(game->random(), doorArray, previousWay, [this] { variationSprites(); });
    doorArray = draw.passages;
    correctWay = draw.marked;
    previousWay = correctWay;
    spawnDoors();
    spawnGoo();
    adjustEntreClickers(basement::closedPassage(doorArray));
}

void EndingBasement::spawnDoors() {
    for (int passage = 0; passage < basement::kAlwaysOpen; ++passage)
        show(doorName(passage), passage == basement::closedPassage(doorArray));
}

void EndingBasement::spawnGoo() {
    hideGoo();
    show(gooName(correctWay), true);
}

void EndingBasement::hideGoo() {
    for (int passage = 0; passage < basement::kPassages; ++passage) show(gooName(passage), false);
}

void EndingBasement::adjustEntreClickers(int closed) {
    for (int passage = 0; passage < basement::kPassages; ++passage)
        offer(passageName(passage), passage != closed);
}

std::string EndingBasement::clueLeadsTo() const {
    const auto* room = getNodeAs<engine::Node2D>(kMysteriousRoom);
    if (!room || !room->isVisible() || iterationNR == 0 || puzzleStep >= 2) return {};
    return passageName(correctWay);
}

// --- the moves -----------------------------------------------------------------------------------

void EndingBasement::takePassage(int passage) {
    if (passage == correctWay)
        passageCorrect();
    else
        passageWrong();
}

// On to the second mysterious room, or after it to the next stage's corridor.
void EndingBasement::passageCorrect() {
    if (iterationNR == 2) {
        iterationNR = 0;
        ++puzzleStep;
    } else {
        ++iterationNR;
    }
    move();
}

// Back to the stage's corridor: the stage needs two right passages in a row again.
void EndingBasement::passageWrong() {
    iterationNR = 0;
    move();
}

void EndingBasement::useEntreProgress() {
    if (puzzleStep == 2)
        puzzleStep = kSlide;
    else
        ++iterationNR;
    move();
}

// Each move is a quick fade; the new place is set up at its black middle.
void EndingBasement::move() {
    quickFade(QuickFade::Short);
}

void EndingBasement::poppyTurns() {
    anim(kPoppyAnim).play("Turn");
}

// Poppy has turned his back: he slides away out of the corridor.
void EndingBasement::poppyTurnAnimDone() {
    anim(kPoppyMovement).play("Movement");
    anim(kPoppyAnim).play("SlowlyWithdraw");
}

// He is gone; in the last stage the hero's plea (row 435) ends the step instead.
void EndingBasement::poppyAnimationDone() {
    if (puzzleStep != 2) unlockGame();
}

// --- the slide -----------------------------------------------------------------------------------

// The hero is the boss-fight bat from here on: the view leaves him, and Poppy slides slowly down the
// wall with the bat after him.
void EndingBasement::activateSlidingPoppyBalcony() {
    Hero& vimble = hero();
    vimble.hideMe();
    vimble.deactivateCamera();
    // The slide's picture lies under the boss-fight bat, which flies over it from the nav.
    show(kCorridor, false);
    show(kMysteriousRoom, false);
    hideAllVariationSprites();
    show(kSlidePicture, true);
    hideSlimeIterations();
    hideAllWeapons();
    hideEntreProgress();
    hideEntreMysterious();
    show(kPoppy, false);
    show(kWallPoppy, true);
    anim(kWallPoppyAnim).play("SlowlyWithdraw");
    anim(kWallPoppyMovement).play("Movement");
}

void EndingBasement::startBatFlyWall() {
    flyBossFightBatAlongTheWall();
}

void EndingBasement::flyBossFightBatAlongTheWall() {
    if (auto* bat = getNodeAs<BossFightBat>(kBossFightBat))
        bat->flyWallPoppy();
    else
        engine::logWarning(path() + ": no boss-fight bat at nav/BatBossFight; the slide goes on without it");
}

void EndingBasement::stopPoppySound() {
    anim(kWallPoppyAnim).stop();
}

void EndingBasement::poppySlideAnimDone() {
    if (leaving_) return;
    leaving_ = true;
    leaveFor("Nav_EndingBossFight");
}

// --- the scene check -----------------------------------------------------------------------------

void EndingBasement::needs(SceneNeeds& scene) const {
    scene.plays(kPoppyAnim, "Idle")
        .waitsOn(kPoppyAnim, "Turn", {"poppyTurnAnimDone"})
        .waitsOn(kPoppyAnim, "SlowlyWithdraw", {"poppyAnimationDone"})
        .plays(kPoppyMovement, "Idle")
        .plays(kPoppyMovement, "Movement")
        // The slide's Poppy stops his own player (and its sound) on the way down; the slide itself
        // ends on the movement's track.
        .plays(kWallPoppyAnim, "SlowlyWithdraw", {"startBatFlyWall", "playSFX", "stopPoppySound"})
        .waitsOn(kWallPoppyMovement, "Movement", {"poppySlideAnimDone"})
        .marker("startposition1")
        .marker("startposition2")
        .marker("debugposition")
        .hotspot(kExit)
        .node(kCorridor)
        .node(kMysteriousRoom)
        .node(kSlidePicture)
        .node(kPoppy)
        .node("sprites/PoppyContainer/AxeArm")
        .node("sprites/PoppyContainer/SwordArm")
        .node(kWallPoppy)
        .node("sprites/DoorContainer");
    for (int passage = 0; passage < basement::kPassages; ++passage)
        scene.hotspot(passageName(passage)).node(gooName(passage));
    for (int passage = 0; passage < basement::kAlwaysOpen; ++passage) scene.node(doorName(passage));
    for (const char* path : kWeapons) scene.node(path);
    for (const char* path : kDecor) scene.node(path);
    for (const char* path : kSlime) scene.node(path);
}

// Beyond the list: each passage sends its own number and the exit always leads on, so that no step can
// send anything that skips the chase or the fight.
void EndingBasement::checkScene(std::vector<std::string>& problems) const {
    const auto stepOf = [this](const std::string& spot, int step) {
        const auto* node = getNodeAs<HotspotBase>(spot);
        return node ? node->get("Story_" + std::to_string(step)).toInt() : 0;
    };
    std::vector<std::pair<std::string, long long>> expected{{kExit, kLeaveCorridor}};
    for (int passage = 0; passage < basement::kPassages; ++passage)
        expected.emplace_back(passageName(passage), kFirstPassage + passage);
    for (const auto& [spot, code] : expected)
        for (int step = 1; step <= 5; ++step) {
            const long long sent = stepOf(spot, step);
            if (sent != code)
                problems.push_back(spot + " sends " + std::to_string(sent) + " in its step Story_" +
                                   std::to_string(step) + ", not " + std::to_string(code));
        }
}

}  // namespace game

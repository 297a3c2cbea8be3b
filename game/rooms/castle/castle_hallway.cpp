#include "game/rooms/castle/castle_hallway.h"

#include "engine/core/log.h"
#include "game/interaction/speech_frame.h"
#include "game/shell/hero/hero.h"
#include "game/shell/music/ambient_area.h"
#include "game/shell/root/game_root.h"

namespace game {

namespace {
constexpr const char* kStatuePlayer = "SpriteStatue/anim";
constexpr const char* kDustPlayer = "DustVimble/DustVimble/anim";
constexpr const char* kMaidArmPlayer = "zombielady1/arm/anim";
constexpr const char* kMaidWalkPlayer = "zombielady1/animWalkdown";
constexpr const char* kMaidHandPlayer = "zombielady2/hand/anim";
constexpr const char* kArmourPlayer = "shelf/anim";
// Every ambient area stands under a holder node of the room and hears the hero twice as far.
constexpr int kAmbientReach = 2;
}  // namespace

const engine::ClassInfo& CastleHallway::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<CastleHallway, RoomFrame>("CastleHallway", [](engine::ClassInfo& c) {
            c.bind("animationWaveAway", &CastleHallway::animationWaveAway);
            c.bind("animationDustIdle", &CastleHallway::animationDustIdle);
            c.bind("playBellowsOut", &CastleHallway::playBellowsOut);
            // The ends of the dust's and the maid's steps, should their tracks call them.
            bindCues(c, {"removeGlow", "doneWalkDown"});
            c.bind("playWoman", &CastleHallway::playWoman);
            c.bind("startDialogAfterMedallion", &CastleHallway::startDialogAfterMedallion);
            c.bind("pullupdoor", &CastleHallway::pullupdoor);
            c.bind("cutsceneAfterDoor", &CastleHallway::cutsceneAfterDoor);
            c.bind("putMainBack", &CastleHallway::putMainBack);
            c.bind("showNewObj", &CastleHallway::showNewObj);
            c.bind("putWigAway", &CastleHallway::putWigAway);
            c.bind("moveCharacter", &CastleHallway::moveCharacter);
            c.bind("unlockScene", &CastleHallway::unlockScene);
        });
    return info;
}

// The hallway's story: the exits, the statue's four talks, the tree, the crown's two flights, the dust
// that sends the maid off, and the two paintings.
void CastleHallway::story() {
    sounds({{"bellowsOut", "Sounds/GameSFX/bellows_out.ogg"},
            {"hallway_statueTurn", "Sounds/GameSFX/hallway_statueTurn.ogg"},
            {"hallway_statueArms", "Sounds/GameSFX/hallway_statueArms.ogg"},
            {"doorsqueak", "Sounds/GameSFX/Door_Wooden_Squeak.ogg"}});
    exitTo("Entre1", "Nav_CastleDungeon");
    exitTo("Entre3", "Nav_CastleBedroom");
    exitTo("EntreStairs", "Nav_CastleStudy");
    exitTo("EntreGraalDoor", "Nav_CastleGraalDoor");
    exitTo("EntreGraalDoor", "Nav_CastleGraalRoom");
    on(kGoDownToDungeon, [this] { leaveFor("Nav_CastleDungeon"); });
    on(kLeaveForBedroom, [this] { leaveFor("Nav_CastleBedroom"); });
    on(kClimbStairs, [this] { hero().walkStairsAnim(); });
    on(kLeaveForGrailDoor, [this] { leaveFor("Nav_CastleGraalDoor"); });
    on(kLeaveForGrailRoom, [this] { leaveFor("Nav_CastleGraalRoom"); });

    // The statue turns to speak with the first line of each talk; the talk's end lets it fall silent
    // or, for the mended staff, open.
    for (long long firstLine : {kStatueFirstTalk, kStatueAskedAgain, kBrokenStaffShown, kMendedStaffShown})
        on(firstLine, [this] { talkStatue(); });
    on(kStatueFallsSilent, [this] { statueFallsSilent(); });
    on(kStatueOpens, [this] { openStatue(); });

    on(kTakeTree, [this] { pickUp(kMiniatureTree, "tree", Gesture::Up); });
    on(kCrownFlightPastTheMaid, [this] {
        sayAfterGesture(Row{kMaidWavesTheBatOff});
        hero().turnToBat("FlightChandelier1", false);
    });
    on(kCrownFlightMaidGone, [this] {
        fetchWithBat("FlightChandelier2", false, kCrown, "crown", kCrownFeedbackSeconds);
        state().BG_CastleHallway_statue = 0;
        refresh("statue");
    });
    on(kDustOnArmour, [this] { blowDust(); });
    on(kMaidWalksOff, [this] { maidWalksOff(); });
    on(kHolidayPainting, [this] { openCloseUp(kHolidayCloseUp); });
    on(kEnemiesPainting, [this] { openCloseUp(kEnemiesCloseUp); });

    // Admitted, nothing to do: lines of other rooms' talks that may reach the hallway, and the last
    // code of the room's range.
    for (long long code : {17, 31, 35, 38, 1020, 1021}) admit(code);
    admit(kLastAdmittedCode);
}

// --- set-up --------------------------------------------------------------------------------------

// Every animation the story plays or waits on, the markers it enters at and the hotspots it refreshes.
void CastleHallway::needs(SceneNeeds& scene) const {
    scene.plays(kStatuePlayer, "DoorClosedIdle")
        .plays(kStatuePlayer, "DoorOpenIdle")
        .plays(kStatuePlayer, "Talk")
        .waitsOn(kStatuePlayer, "TalkReturn")
        .waitsOn(kStatuePlayer, "Open")
        .plays(kArmourPlayer, "Glow")
        .plays(kArmourPlayer, "Idle")
        .plays(kMaidArmPlayer, "Idle")
        .plays(kMaidArmPlayer, "WaveAway")
        .waitsOn(kMaidWalkPlayer, "walkdown")
        .plays(kMaidWalkPlayer, "LookLeft")
        .plays(kMaidHandPlayer, "hand")
        .waitsOn(kDustPlayer, "BlowOut", {"playBellowsOut"})
        .plays("anim", "fadeInWoman")
        .plays("EntreGraal/amuletdoor/anim", "updoor");
    for (const char* marker :
         {"startposition1", "startposition2", "startposition3", "startposition4", "escapeposition"})
        scene.marker(marker);
    for (const char* spot :
         {"Entre1", "crown", "statue", "stonestatue", "zombielady1", "zombielady2", "shelf"})
        scene.hotspot(spot);
}

void CastleHallway::restoreLook() {
    // The hallway draws no sprite for the hero's lines (the grail room may have left the flag set).
    speech().SpriteVimbleIsVisible = false;
    settleImpossibleStates();
    restoreAmbience();
    anim(kStatuePlayer)
        .play(state().BG_CastleHallway_stonestatue == kDone ? "DoorOpenIdle" : "DoorClosedIdle");
    // The balcony's zombie can be sent down again and again: every entry but one while he is on his
    // way sets him back on the balcony and the study's dust back to be made.
    if (state().BG_CastleBalcony_zombie != 1) {
        state().BG_CastleBalcony_zombie = 0;
        state().BG_CastleStudy_zombie1 = kDone;
        state().BG_CastleStudy_cupboard = 0;
        state().BG_CastleStudy_dustcloud = kDone;
    }
    restoreGrailDoor();
    restoreArmourAndMaid();
    show("DustVimble", false);
}

void CastleHallway::entry() {
    enterByPreviousRoom();
    unlockGame();
}

// A saved game holds only states that play reaches; a file that holds others is read as the nearest
// state the room can play on from, so that no way on is closed.
void CastleHallway::settleImpossibleStates() {
    GameState& s = state();
    // An open statue always leaves the passage open.
    if (s.BG_CastleHallway_stonestatue == kDone) s.set("BG_CastleHallway_Entre1", 0);
    const long long crown = s.BG_CastleHallway_crown;
    const bool maidAtHerPlace = s.BG_CastleHallway_zombielady1 != kDone;
    if (crown == 0 && !maidAtHerPlace) s.set("BG_CastleHallway_crown", 1);
    if (crown == 1 && maidAtHerPlace) {
        // The dust has been blown: the maid is at the armour.
        s.BG_CastleHallway_zombielady1 = kDone;
        s.BG_CastleHallway_zombielady2 = 0;
        s.BG_CastleHallway_shelf = kDone;
    }
    if (crown == kDone) s.set("BG_CastleHallway_statue", 0);
    // The hotspots read their states when the scene was built, before this.
    for (const char* spot : {"Entre1", "crown", "statue", "zombielady1", "zombielady2", "shelf"})
        refresh(spot);
}

void CastleHallway::restoreAmbience() {
    // The servant wipes, the maid dusts under the chandelier and polishes the armour.
    static const std::pair<const char*, const char*> kLoops[] = {{"SFXSkeleton", "hallway_skeletonWipe"},
                                                                 {"SFXMaid1", "hallway_maidDusting"},
                                                                 {"SFXMaid2", "hallway_maidPolishing"}};
    for (const auto& [holder, sound] : kLoops) {
        if (auto* area = getNodeAs<SFXArea>(std::string(holder) + "/SFXArea")) {
            area->loadSFX(sound);
            area->setSize(kAmbientReach);
        }
    }
    const bool maidAtHerPlace = state().BG_CastleHallway_zombielady1 != kDone;
    setAmbientActive("SFXMaid1", maidAtHerPlace);
    if (maidAtHerPlace) anim(kMaidArmPlayer).play("Idle");
    const bool maidAtArmour = state().BG_CastleHallway_zombielady2 != kDone;
    setAmbientActive("SFXMaid2", maidAtArmour);
    if (maidAtArmour) anim(kMaidHandPlayer).play("hand");
}

// The grail door as its own room left it: the security gate with the keys turned in it while the gate
// is down, the stone door until the button puzzle is solved.
void CastleHallway::restoreGrailDoor() {
    const bool gateDown = state().BG_CastleGraalDoor_Security_Gate == 0;
    show("EntreGraalDoor/securitydoor", gateDown);
    show("SpriteKeys", gateDown);
    // The key pictures are numbered one off from the keys they show: the first picture shows the
    // second key, the second the third, the third the first. Each picture sits in its key's keyhole.
    show("SpriteKeys/Key1", state().BG_CastleGraalDoor_Key2 != kDone);
    show("SpriteKeys/Key2", state().BG_CastleGraalDoor_Key3 != kDone);
    show("SpriteKeys/Key3", state().BG_CastleGraalDoor_Key1 != kDone);
    show("EntreGraalDoor/puzzledoor", state().BG_CastleGraalDoor_DoorPuzzle == 0);
}

void CastleHallway::restoreArmourAndMaid() {
    if (state().BG_CastleHallway_shelf == 0) {
        anim(kArmourPlayer).play("Glow");
    } else {
        anim(kArmourPlayer).play("Idle");
        anim(kMaidHandPlayer).play("hand");
    }
}

void CastleHallway::enterByPreviousRoom() {
    const std::string from = root().get("BGimgNRprevious").toString();
    if (from == "Nav_CastleBedroom")
        enterAt("startposition2", false);
    else if (from == "Nav_CastleDungeon")
        enterAt("startposition3", true);
    else if (from == "Nav_CastleGraalDoor" || from == "Nav_CastleGraalRoom")
        enterAt("startposition4", false);
    else
        enterAt("startposition1", false);  // the study, and any other way in (a continued game)
}

// --- the stone statue ----------------------------------------------------------------------------

void CastleHallway::talkStatue() {
    anim(kStatuePlayer).play("Talk");
}

// A refusal or the first description: the statue knows the hero now and turns back into its niche.
// Its track's call of unlockScene, or else the animation's end, ends the step.
void CastleHallway::statueFallsSilent() {
    hero().nextIdle = "IdleSideFront";
    if (state().BG_CastleHallway_stonestatue == 0) state().BG_CastleHallway_stonestatue = 1;
    refresh("stonestatue");
    sequence()
        .playBackwards(kStatuePlayer, "TalkReturn", "unlockScene")
        .then([this] { anim(kStatuePlayer).play("DoorClosedIdle"); })
        .unlock();
}

// The mended staff glows: the statue steps aside and the passage down opens.
void CastleHallway::openStatue() {
    state().BG_CastleHallway_stonestatue = kDone;
    refresh("stonestatue");
    state().BG_CastleHallway_Entre1 = 0;
    refresh("Entre1");
    sequence()
        .play(kStatuePlayer, "Open", "unlockScene")
        .then([this] { anim(kStatuePlayer).play("DoorOpenIdle"); })
        .unlock();
}

// --- the dust, the maid and the crown ------------------------------------------------------------

void CastleHallway::animationWaveAway() {
    anim(kMaidArmPlayer).play("WaveAway");
}

void CastleHallway::animationDustIdle() {
    anim(kMaidArmPlayer).play("Idle");
}

// The dust-filled bellows on the spotless armour: the hero blows the dust over it. The states move on
// at once; they are saved only when the maid has reached the armour.
void CastleHallway::blowDust() {
    root().removeInvObj(kDustyBellows.value);
    hero().hideMe();
    show("DustVimble", true);
    state().BG_CastleHallway_crown = 1;
    state().BG_CastleHallway_shelf = 1;
    // The blowing is over: the hero stands again and tells the maid of the dirt.
    sequence()
        .playBackwards(kDustPlayer, "BlowOut", "removeGlow")
        .then([this] {
            hero().showMe();
            show("DustVimble", false);
            anim(kArmourPlayer).play("Idle");
            anim(kMaidArmPlayer).stop();
            anim(kMaidWalkPlayer).play("LookLeft");
        })
        .say(Row{kArmourNeedsCleaning});
}

void CastleHallway::playBellowsOut() {
    playSFX("bellowsOut");
}

// Told of the dirt, the maid leaves the chandelier for the armour.
void CastleHallway::maidWalksOff() {
    if (state().BG_CastleHallway_zombielady1 == kDone) {
        unlockGame();  // she is at the armour already
        return;
    }
    setAmbientActive("SFXMaid1", false);
    sequence()
        .play(kMaidWalkPlayer, "walkdown", "doneWalkDown")
        .then([this] { maidCleansTheArmour(); })
        .unlock();
}

// The maid has reached the armour: she cleans it from now on.
void CastleHallway::maidCleansTheArmour() {
    state().BG_CastleHallway_zombielady1 = kDone;
    state().BG_CastleHallway_zombielady2 = 0;
    state().BG_CastleHallway_shelf = kDone;
    refresh("zombielady1");
    refresh("shelf");
    refresh("zombielady2");
    anim("anim").play("fadeInWoman");
    anim(kMaidHandPlayer).play("hand");
    setAmbientActive("SFXMaid2", true);
    if (auto* area = getNodeAs<SFXArea>("SFXMaid2/SFXArea")) area->startPlaying();
}

void CastleHallway::playWoman() {
    anim(kMaidHandPlayer).play("hand");
}

void CastleHallway::unlockScene() {
    // A statue step waits on this call or its animation's end, whichever comes first; any other track's
    // call ends its step.
    if (!cue("unlockScene")) unlockGame();
}

// --- the scene's other callbacks -----------------------------------------------------------------

void CastleHallway::openCloseUp(int closeUp) {
    hero().nextIdle = "IdleSideFront";
    root().openZoom(closeUp);
}

void CastleHallway::startDialogAfterMedallion() {
    pullupdoor();
}

void CastleHallway::pullupdoor() {
    anim("EntreGraal/amuletdoor/anim").play("updoor");
}

void CastleHallway::putMainBack() {
    hero().showMe();
    unlockGame();
}

void CastleHallway::showNewObj() {
    root().showNewObj(kFancyWig.value);
}

void CastleHallway::putWigAway() {
    hero().playWigAnimRemove();
}

void CastleHallway::moveCharacter() {
    hero().next_anim(0);
    hero().lookRight = true;
    root().lockScene();
    cutsceneWalk("escapeposition", kEscapeLine);
}

// --- helpers -------------------------------------------------------------------------------------

void CastleHallway::setAmbientActive(const std::string& holder, bool active) {
    if (auto* area = getNodeAs<SFXArea>(holder + "/SFXArea")) {
        area->setActive(active);
        if (!active) area->stopPlaying();
    } else {
        engine::logWarning(path() + ": no ambient area under " + holder);
    }
}

}  // namespace game

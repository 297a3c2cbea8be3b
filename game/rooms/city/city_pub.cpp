#include "game/rooms/city/city_pub.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/timer.h"
#include "engine/core/tween.h"
#include "game/interaction/bat/companion_bat.h"
#include "game/interaction/speech_frame.h"
#include "game/rooms/kit/room_exceptions.h"
#include "game/shell/hero/hero.h"
#include "game/shell/hero/walk_controller.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/input_lock.h"
#include "game/shell/state/game_state.h"

namespace game {

namespace {
constexpr int kPasswordAccepted = 1;
constexpr int kRobeFromBehind = 3;  // the hotspot's idle posture: the robe seen from behind
constexpr int kPosterCloseUp = 7;

constexpr long long kCultistAtTheDoor = 221, kHeroResolves = 226, kDoorkeeperAsks = 239, kNoEntry = 242,
                    kWearTheRobe = 247, kWhereIsARobe = 249, kOnlyCarried = 250, kMayEnter = 251,
                    kGuestSeesHero = 257, kStayAwayFromPub = 258, kThreatToLucy = 303, kLucyReads = 330,
                    kLucyCallsCrew = 331, kVictoriaTurnsAndrewAway = 343, kOrderAtTheBar = 443;

// The eye behind the hatch, the castle door, the pub's insides, Lucy and the people of the scenes.
constexpr const char* kEye = "sprites/DoorEye/EyeAnim";
constexpr const char* kCastleDoor = "sprites/DoorCastle/anim";
constexpr const char* kBar = "sprites/barAnim/anim";
constexpr const char* kLucy = "moving_crew/anim";
constexpr const char* kCrew = "sprites/Thugs/anim";
constexpr const char* kCultist = "sprites/Cultist/anim";
constexpr const char* kVictoria = "sprites/VictoriaFight/anim";
constexpr const char* kAndrew = "sprites/AndrewFight/anim";
constexpr const char* kRat = "ExtraAnimations/Rat/anim";

// The first visit's cut-scene: when it starts, how long the camera slides, the pauses between.
constexpr double kFirstVisitStarts = 3.5;
constexpr double kSlideToHideout = -2000.0, kSlideSeconds = 2.0;
constexpr double kEyeOpensAfter = 2.0, kCultistSpeaksAfter = 2.0, kHeroSpeaksAfter = 2.5;
// The pub: the scream, the bar scenes, the throw-out.
constexpr double kScreamAfter = 1.0, kFirstBarSceneAfter = 7.5, kLaterBarSceneAfter = 3.0;
constexpr double kThrowOutAfter = 1.0, kThrowOutSlide = 1650.0, kThrowOutSlideSeconds = 4.0;
// The hideout door.
constexpr double kMenuAfter = 0.5, kIdleAfterRobeDemand = 1.0, kIntoHideoutAfter = 1.1;
constexpr double kSignGoneAfter = 0.5, kUnlockAfterTheatreFade = 1.0;
// How often the room looks whether the hero is back from the bat, and how long it waits at most.
constexpr double kHeroBackPoll = 0.25, kHeroBackAtMost = 15.0;

constexpr const char* kKnockSound = "Sounds/GameSFX/Knock2.ogg";
constexpr const char* kShootSound = "Sounds/GameSFX/Shoot.ogg";
constexpr const char* kSplashSound = "Sounds/GameSFX/Splash2.ogg";
constexpr const char* kKlangSound = "Sounds/GameSFX/MetalKlang.ogg";
constexpr const char* kAquariumSound = "Sounds/GameSFX/Splash.ogg";
constexpr const char* kFirstScream = "Sounds/GameSFX/ScreamPub_Vimble1.ogg";
constexpr const char* kLaterScream = "Sounds/GameSFX/ScreamPub_Vimble2.ogg";

}  // namespace

const engine::ClassInfo& CityPub::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<CityPub, RoomFrame>("CityPub", [](engine::ClassInfo& c) {
            bindCues(c, {"useCastleDoor", "showLadle"});
            c.bind("startDialog257", &CityPub::startDialog257);
            c.bind("playSFX_knock", &CityPub::playSFX_knock);
            c.bind("playSFX_shoot", &CityPub::playSFX_shoot);
            c.bind("playSFX_splash", &CityPub::playSFX_splash);
            c.bind("playSFX_klang", &CityPub::playSFX_klang);
            c.bind("playSFX_SplashAquarium", &CityPub::playSFX_SplashAquarium);
            c.bind("closeEyesAnimation", &CityPub::closeEyesAnimation);
            c.bind("characterStopTalking", &CityPub::characterStopTalking);
            c.bind("_on_dialogTimer_timeout", &CityPub::_on_dialogTimer_timeout);
            c.bind("pollHeroBack", &CityPub::pollHeroBack);
        });
    return info;
}

// The street's story: the ways out, the first visit's password, the pub, the hideout door, the things
// lying about, Lucy, the poster and the theatre-door scene.
void CityPub::story() {
    exitTo("Entre1", "Nav_CityShop");
    exitTo("EntreDungeon", "Nav_CastleDungeon");
    exitTo("EntreTheater", "Nav_CityTheater");
    exitTo("strange_door", "Nav_CitySecret");
    on(kLeaveForShop, [this] { leaveFor("Nav_CityShop"); });
    on(kEnterHideout, [this] { leaveFor("Nav_CitySecret"); });
    on(kFlyIntoCastleDoor, [this] { flyIntoCastleDoor(); });
    on(kLeaveForTheatre, [this] { leaveFor("Nav_CityTheater"); });
    on(kPasswordOverheard, [this] { slideBackFromHideout(); });
    on(kKnockAtHideout, [this] { knockAtHideout(); });
    on(kAskForPassword, [this] { askForPassword(); });
    on(kWrongPassword, [this] { wrongPassword(); });
    on(kRightPassword, [this] { rightPassword(); });
    on(kDoorkeeperShutsHatch, [this] { doorkeeperShutsHatch(); });
    on(kRobeDemanded, [this] { robeDemanded(); });
    on(kPutOnRobe, [this] { putOnRobe(); });
    on(kTakeSign, [this] { takeSign(); });
    on(kTakeKnife, [this] { pickUp(kOldKnife, "knife"); });
    on(kTakeLadle, [this] { pickUp(kLadle, "ladle"); });
    on(kTakeHotSauce, [this] { pickUp(kHotSauce, "hot_sauce"); });
    on(kEnterPub, [this] { enterPub(); });
    on(kTalkToLucy, [this] { talkToLucy(); });
    on(kGiveLucyTheLetter, [this] { giveLucyTheLetter(); });
    on(kCrewLeavesForMuseum, [this] { crewLeavesForMuseum(); });
    on(kTheatreSceneFades, [this] { theatreSceneFades(); });
    on(kLookAtPoster, [this] { lookAtPoster(); });
    on(kGuestSawHero, [this] { guestSawHero(); });
}

// --- set-up --------------------------------------------------------------------------------------

void CityPub::prepare() {
    if (auto* t = getNodeAs<engine::Timer>("dialogTimer"))
        engine::wireOneShot(*t, *this, "_on_dialogTimer_timeout");
    engine::wireOneShot(addChild<engine::Timer>("heroBackTimer"), *this, "pollHeroBack");
}

// The theatre's door and the rat need no exemption from the light: the street's light only adds a glow
// and darkens nothing.
void CityPub::restoreLook() {
    // The street's camera is the hero's, whichever camera led the room before.
    hero().activateCamera();
    settleStateNumbers();
    const GameState& s = state();
    show("sprites/Sign8", s.BG_CityPub_sign8 == 0);
    show("sprites/Thugs", s.BG_CityPub_moving_crew == 0);
    if (s.BG_CityPub_strange_doorVAR == kPasswordAccepted && s.BG_CityPub_robeInventory == kRobeWorn)
        hotspot("strange_door").idleAnim = kRobeFromBehind;
    show("sprites/AndrewFight", false);
    show("sprites/VictoriaFight", false);
    show("ExtraAnimations", false);
    shutHatch();
    showRatOnItsVisits();
    state().BG_CityPub_timesVisited += 1;
}

void CityPub::entry() {
    const int start = state().BG_CityPub_start;
    if (start == kFirstVisit) {
        playFirstVisit();
    } else if (start == kTheatreSceneDue) {
        playTheatreDoorScene();
    } else {
        show("sprites/Cultist", false);
        if (state().DEBUG_MODE) {
            enterAt("debugposition", /*lookRight*/ false);
            anim(kCastleDoor).play("Idle");
            unlockGame();
        } else {
            enterByPreviousRoom();
        }
    }
    if (state().BG_CityPub_start == kFirstVisit) state().BG_CityPub_start = kVisited;
}

// A save holds only numbers the story can reach; one that holds others (an edited or damaged file)
// plays on from the nearest state the story knows.
void CityPub::settleStateNumbers() {
    GameState& s = state();
    s.BG_CityPub_start = settled(s.BG_CityPub_start, {kFirstVisit, kVisited, kTheatreSceneDue}, kVisited);
    s.BG_CityPub_sign8 = s.BG_CityPub_sign8 == 0 ? 0 : 1;
    for (int* taken : {&s.BG_CityPub_knife, &s.BG_CityPub_hot_sauce, &s.BG_CityPub_ladle})
        *taken = *taken == 0 ? 0 : kDone;
    s.BG_CityPub_robeInventory =
        settled(s.BG_CityPub_robeInventory, {kNoRobe, kRobeCarried, kRobeWorn}, kNoRobe);
    // The robe is only worn at a door that took the password.
    if (s.BG_CityPub_robeInventory == kRobeWorn) s.BG_CityPub_strange_doorVAR = kPasswordAccepted;
    s.BG_CityPub_strange_doorVAR = s.BG_CityPub_strange_doorVAR == 0 ? 0 : kPasswordAccepted;
    s.BG_CityPub_strange_door = s.BG_CityPub_strange_doorVAR;
    s.BG_CityPub_moving_crew = s.BG_CityPub_moving_crew == 0 ? 0 : kDone;
    s.BG_CityPub_the_pub = s.BG_CityPub_the_pub == 0 ? 0 : 1;
    if (s.BG_CityPub_timesVisited < 0) s.BG_CityPub_timesVisited = 0;
    // The theatre-door scene opens the theatre for good.
    const bool theatreOpen = s.BG_CityPub_EntreTheater == 0 || s.BG_CityPub_the_theaterDoor == kDone;
    s.BG_CityPub_EntreTheater = theatreOpen ? 0 : kDone;
    s.BG_CityPub_the_theaterDoor = theatreOpen ? kDone : 0;
    // The hotspots read their numbers before the room's set-up: they take the settled ones.
    for (const char* spot : {"sign8", "knife", "hot_sauce", "ladle", "strange_door", "moving_crew", "the_pub",
                             "EntreTheater", "the_theaterDoor"})
        refresh(spot);
}

// The hatch is shut: the first frame of its opening, held.
void CityPub::shutHatch() {
    if (auto* eye = getNodeAs<engine::AnimationPlayer>(kEye)) {
        eye->play("Open");
        eye->seek(0.0, true);
        eye->stop(false);
    }
}

void CityPub::enterByPreviousRoom() {
    const std::string previous = previousRoom();
    if (previous == "Nav_CastleDungeon") {
        // Back from the castle: the bat's turn back ends the step, nothing earlier keeps the lock.
        root().lockScene();
        hero().hideMe();
        endStepAfterGesture();
        arriveAsBat();
        return;
    }
    if (previous == "Nav_CitySecret")
        enterAt("startposition", /*lookRight*/ true);
    else if (previous == "Nav_CityTheater")
        enterAt("startposition4", /*lookRight*/ false);
    else  // the shop, or a resumed game
        enterAt("startposition2", /*lookRight*/ false);
    anim(kCastleDoor).play("Idle");
    unlockGame();
}

// The rat runs along the gutter on the 4th, 7th, 10th … visit, but not through the theatre-door scene.
void CityPub::showRatOnItsVisits() {
    const int visits = state().BG_CityPub_timesVisited;
    if (visits < 3 || visits % 3 != 0 || state().BG_CityPub_start == kTheatreSceneDue) return;
    show("ExtraAnimations", true);
    anim(kRat).play("Rat");
}

// --- the ways in ---------------------------------------------------------------------------------

// Out of the castle door as a bat, which lands where the hero stands again.
void CityPub::arriveAsBat() {
    placeHeroAt("startposition3");
    anim(kCastleDoor).play("FlyOut");
    CompanionBat* companion = bat();
    if (!companion) {
        engine::logError(path() + ": no companion bat to fly in with; the hero walks in");
        enterAt("startposition3", /*lookRight*/ false);
        if (hero().talkafterAnim == 0) unlockGame();
        return;
    }
    batLanded_ = false;
    companion->setPosition(pointInWalkSpace("batposition"));
    companion->startRightAwayCutscene();
}

void CityPub::playFirstVisit() {
    root().lockScene();
    root().adjustInvSymbol(false);
    hero().hideMe();
    show("sprites/Cultist", true);
    keepStepAfterGesture();
    arriveAsBat();
    after(kFirstVisitStarts, [this] { slideToHideout(); });
}

// After the grail door has opened: Victoria turns Andrew away at the theatre door, and the theatre is
// open from then on.
void CityPub::playTheatreDoorScene() {
    root().lockScene();
    root().adjustInvSymbol(false);
    show("sprites/Cultist", false);
    GameState& s = state();
    s.BG_CityPub_the_theaterDoor = kDone;
    s.BG_CityPub_EntreTheater = 0;
    refresh("the_theaterDoor");
    refresh("EntreTheater");
    show("sprites/AndrewFight", true);
    show("sprites/VictoriaFight", true);
    hero().hideMe();
    keepStepAfterGesture();
    arriveAsBat();
    say(Row{kVictoriaTurnsAndrewAway});
    s.BG_CitySecret_spiked_mace = 0;
    s.BG_CitySecret_andrew = 1;
    s.dialogInt_AndrewTalk = 1;
}

// The bat has turned back into the hero, at the castle door.
void CityPub::specialRules() {
    batLanded_ = true;
    insidePub_ = false;
    placeHeroAt("startposition3");
    resetCameraAtOnce();
    Hero& vimble = hero();
    if (state().BG_CityPub_start == kTheatreSceneDue) {
        vimble.lookRight = true;
        state().BG_CityPub_start = kVisited;
    } else {
        vimble.lookRight = false;
    }
    vimble.checkFlip();
    // Thrown out of the pub while the guest's line still runs: its end says the hero's answer.
    if (guestLineDue_ && !guestLineSaid_) keepStepAfterGesture();
}

// --- the first visit's cut-scene -----------------------------------------------------------------

void CityPub::slideToHideout() {
    onceHeroIsBack([this] {
        slideCamera(kSlideToHideout, kSlideSeconds);
        after(kEyeOpensAfter, [this] { eyeOpensForCultist(); });
    });
}

void CityPub::eyeOpensForCultist() {
    playEye("Open");
    after(kCultistSpeaksAfter, [this] { cultistTriesPassword(); });
}

// The cultist and the doorkeeper trade the password; it has changed, and the hatch shuts on row 225.
void CityPub::cultistTriesPassword() {
    say(Row{kCultistAtTheDoor});
}

void CityPub::closeEyesAnimation() {
    playEye("Close");
}

void CityPub::slideBackFromHideout() {
    hero().moveCameraBack(kSlideSeconds);
    after(kHeroSpeaksAfter, [this] { heroResolvesToGetIn(); });
}

// The hero resolves to get into that building; the run's end ends the cut-scene.
void CityPub::heroResolvesToGetIn() {
    say(Row{kHeroResolves});
    show("sprites/Cultist", false);
    shutHatch();
}

// --- the pub gag -----------------------------------------------------------------------------------

void CityPub::enterPub() {
    const bool firstTime = state().BG_CityPub_the_pub == 0;
    // Only the first time's bar scene throws the ladle out, and only a ladle never taken.
    ladleDue_ = firstTime && state().BG_CityPub_ladle == kDone && !root().checkInvForObject(kLadle.value);
    insidePub_ = true;
    guestLineDue_ = false;
    guestLineSaid_ = false;
    endStepAfterGesture();
    afterOnDialogTimer(kScreamAfter, [this, firstTime] {
        playSound(firstTime ? kFirstScream : kLaterScream);
        if (firstTime) state().BG_CityPub_the_pub = 1;
    });
    hero().playPubEnterAnim();
    if (firstTime) {
        say(Row{kOrderAtTheBar});
        after(kFirstBarSceneAfter, [this] { barScene("BarAnim"); });
    } else {
        after(kLaterBarSceneAfter, [this] { barScene("BarAnim2"); });
    }
}

void CityPub::barScene(const std::string& animation) {
    // He has walked in by now: gone from the street until the bat brings him back.
    hero().afterPlayPubEnterAnim();
    if (ladleDue_)
        sequence().play(kBar, animation, "showLadle").then([this] { throwLadleOut(); });
    else
        anim(kBar).play(animation);
    after(kThrowOutAfter, [this] { throwOutAsBat(); });
}

void CityPub::startDialog257() {
    // Only while the hero is inside: a bar scene replayed later says nothing.
    if (!insidePub_ || guestLineDue_ || guestLineSaid_) return;
    guestLineDue_ = true;
    say(Row{kGuestSeesHero});
}

void CityPub::throwLadleOut() {
    if (!ladleDue_) return;
    ladleDue_ = false;
    if (state().BG_CityPub_ladle != kDone || root().checkInvForObject(kLadle.value)) return;
    state().BG_CityPub_ladle = 0;
    refresh("ladle");
}

// Out of the pub as a bat, over the street to the castle door, where he turns back.
void CityPub::throwOutAsBat() {
    Hero& vimble = hero();
    vimble.currentAnimation = "IdleSideFront";
    vimble.playIdleAnim();
    CompanionBat* companion = bat();
    if (!companion) {
        engine::logError(path() + ": no companion bat to throw out; the hero walks out");
        guestLineDue_ = false;
        insidePub_ = false;
        enterAt("startposition3", /*lookRight*/ false);
        unlockGame();
        return;
    }
    batLanded_ = false;
    companion->setPosition(pointInWalkSpace("batposition2"));
    slideCamera(kThrowOutSlide, kThrowOutSlideSeconds);
    companion->startRightAwayCutscene2();
}

// The guest's line has ended: the hero answers once he is back, or now if he already is.
void CityPub::guestSawHero() {
    guestLineSaid_ = true;
    if (!guestLineDue_) return;
    guestLineDue_ = false;
    if (batLanded_)
        say(Row{kStayAwayFromPub});
    else
        sayAfterGesture(Row{kStayAwayFromPub});
}

// --- the hideout door ------------------------------------------------------------------------------

void CityPub::knockAtHideout() {
    playEye("Open");
    const GameState& s = state();
    if (s.BG_CityPub_strange_doorVAR != kPasswordAccepted) return say(Row{kDoorkeeperAsks});
    if (s.BG_CityPub_robeInventory == kRobeWorn) {
        playEye("OpenClose");
        afterOnDialogTimer(kIntoHideoutAfter, [this] { walkIntoHideout(); });
        return;
    }
    if (s.BG_CityPub_robeInventory == kRobeCarried) return say(Row{kOnlyCarried});
    say(Row{kWearTheRobe});
}

void CityPub::askForPassword() {
    afterOnDialogTimer(kMenuAfter, [this] { openTopicMenu(kAskForPassword); });
}

void CityPub::wrongPassword() {
    say(Row{kNoEntry});
}

void CityPub::rightPassword() {
    state().BG_CityPub_strange_door = kPasswordAccepted;
    state().BG_CityPub_strange_doorVAR = kPasswordAccepted;
    refresh("strange_door");
    say(Row{state().BG_CityPub_robeInventory == kNoRobe ? kWearTheRobe : kOnlyCarried});
}

void CityPub::doorkeeperShutsHatch() {
    hero().nextIdle = "IdleSideFront";
    playEye("Close");
    unlockGame();
}

void CityPub::robeDemanded() {
    hero().nextIdle = "IdleSideFront";
    playEye("Close");
    afterOnDialogTimer(kIdleAfterRobeDemand, [this] {
        hero().currentAnimation = "IdleSideFront";
        hero().playIdleAnim();
    });
    say(Row{kWhereIsARobe});
}

// He puts the robe on at the door, seen from behind, and the hatch opens for him.
void CityPub::putOnRobe() {
    Hero& vimble = hero();
    if (engine::AnimationPlayer* body = vimble.bodyPlayer()) {
        body->stop();
        if (body->hasAnimation("IdleSideBackRobe")) body->play("IdleSideBackRobe");
    }
    vimble.nextIdle = "IdleSideBackRobe";
    vimble.currentAnimation = "IdleSideBackRobe";
    playEye("Open");
    state().BG_CityPub_robeInventory = kRobeWorn;
    hotspot("strange_door").idleAnim = kRobeFromBehind;
    say(Row{kMayEnter});
    root().removeInvObj(kRobe.value);
}

void CityPub::walkIntoHideout() {
    leaveFor("Nav_CitySecret");
}

// --- Lucy ------------------------------------------------------------------------------------------

void CityPub::talkToLucy() {
    playIfThere(kLucy, "IdleStop");
    playIfThere(kCrew, "Talk");
    say(Row{kThreatToLucy});
}

void CityPub::giveLucyTheLetter() {
    playIfThere(kLucy, "IdleStop");
    playIfThere(kCrew, "Talk");
    state().BG_CityPub_giveLetter = 1;
    useItem(kLetterOfComplaint, kLucyReads);
}

void CityPub::crewLeavesForMuseum() {
    state().BG_CityMuseum_start = 2;
    leaveFor("Nav_CityMuseum");
}

// --- the rest --------------------------------------------------------------------------------------

// The sign comes off its post; the post stays, with a word of its own.
void CityPub::takeSign() {
    state().BG_CityPub_sign8 = 1;
    refresh("sign8");
    pickUp(kSign8, Gesture::Up);
    nodeName = "sprites/Sign8";
    afterOnDialogTimer(kSignGoneAfter, [this] { show("sprites/Sign8", false); });
}

void CityPub::lookAtPoster() {
    hero().nextIdle = "IdleSideFront";
    root().openZoom(kPosterCloseUp);
}

// Into the castle door as a bat; the door's closing takes him to the dungeon.
void CityPub::flyIntoCastleDoor() {
    keepStepAfterGesture();
    hero().turnToBat("FlightOutPub", false);
    sequence().play(kCastleDoor, "FlyIn", "useCastleDoor").then([this] { leaveThroughCastleDoor(); });
}

void CityPub::leaveThroughCastleDoor() {
    leaveFor("Nav_CastleDungeon");
    if (CompanionBat* companion = bat()) companion->deactivate();
}

void CityPub::theatreSceneFades() {
    quickFade(QuickFade::Short);
}

void CityPub::quickFadeChanges() {
    show("sprites/AndrewFight", false);
    show("sprites/VictoriaFight", false);
    afterOnDialogTimer(kUnlockAfterTheatreFade, [this] { endTheatreScene(); });
}

// The lines may be over before the bat has landed: the scene ends when both are.
void CityPub::endTheatreScene() {
    onceHeroIsBack([this] { unlockGame(); });
}

// --- the speakers ----------------------------------------------------------------------------------

void CityPub::characterTalking(int speaker) {
    whoIsTalking = speaker;
    switch (speaker) {
        case 3:
            return playIfThere(kCultist, "Talk");
        case 4:
            return playIfThere(kLucy, speech().row == kLucyCallsCrew ? "TalkLetter" : "Talk");
        case 5:
            return playIfThere(kVictoria, "Talk");
        case 6:
            return playIfThere(kAndrew, "Talk");
        default:
            return;
    }
}

void CityPub::characterStopTalking() {
    switch (whoIsTalking) {
        case 3:
            return playIfThere(kCultist, "Idle");
        case 4:
            return playIfThere(kLucy, "IdleStop");
        case 5:
            return playIfThere(kVictoria, "Idle");
        case 6:
            return playIfThere(kAndrew, "Idle");
        default:
            return;
    }
}

// After every release: a menu dismissed without a choice shuts the hatch; Lucy and her crew idle on.
void CityPub::restartStuff() {
    if (passON == kAskForPassword) {
        const auto* eye = getNodeAs<engine::Node2D>("sprites/DoorEye/eye");
        if (!eye || eye->isVisible()) playEye("Close");
    }
    playIfThere(kLucy, "Idle");
    playIfThere(kCrew, "Idle");
}

bool CityPub::holdsStepAfterRun(long long lastRow) {
    return lastRow == kOrderAtTheBar;
}

std::optional<bool> CityPub::showsExitMarker(const std::string& hotspotName) const {
    return strangeDoorShowsExit(*this, hotspotName);
}

// --- sounds ----------------------------------------------------------------------------------------

void CityPub::playSFX_knock() {
    if (!speech().isVisible()) playSound(kKnockSound);
}
void CityPub::playSFX_shoot() {
    playSound(kShootSound);
}
void CityPub::playSFX_splash() {
    playSound(kSplashSound);
}
void CityPub::playSFX_klang() {
    playSound(kKlangSound);
}
void CityPub::playSFX_SplashAquarium() {
    playSound(kAquariumSound);
}
void CityPub::playSound(const char* file) {
    root().playSFX(file);
}

// --- the scene's events ----------------------------------------------------------------------------

void CityPub::afterOnDialogTimer(double seconds, std::function<void()> step) {
    dialogStep_ = std::move(step);
    if (auto* t = getNodeAs<engine::Timer>("dialogTimer")) {
        t->start(seconds);
        return;
    }
    engine::logError(path() + ": no dialogTimer; its step runs at once");
    _on_dialogTimer_timeout();
}

void CityPub::_on_dialogTimer_timeout() {
    std::function<void()> step = std::move(dialogStep_);
    dialogStep_ = nullptr;
    if (step) step();
}

void CityPub::onceHeroIsBack(std::function<void()> then) {
    whenHeroBack_ = std::move(then);
    heroBackWaited_ = 0.0;
    pollHeroBack();
}

void CityPub::pollHeroBack() {
    if (!whenHeroBack_) return;
    if (!heroIsBack() && heroBackWaited_ < kHeroBackAtMost) {
        heroBackWaited_ += kHeroBackPoll;
        if (auto* t = getNodeAs<engine::Timer>("heroBackTimer")) return t->start(kHeroBackPoll);
    }
    if (!heroIsBack()) engine::logError(path() + ": the bat never turned back; the scene goes on");
    std::function<void()> then = std::move(whenHeroBack_);
    whenHeroBack_ = nullptr;
    then();
}

bool CityPub::heroIsBack() {
    if (!batLanded_) return false;
    if (const CompanionBat* companion = bat(); companion && companion->inUse()) return false;
    const engine::AnimationPlayer* body = hero().bodyPlayer();
    return !(body && body->isPlaying() && body->currentAnimation() == "TurnToMan");
}

// --- helpers ---------------------------------------------------------------------------------------

void CityPub::playEye(const std::string& animation) {
    auto* eye = getNodeAs<engine::AnimationPlayer>(kEye);
    if (!eye) return;
    // The hatch always starts from its first frame.
    eye->stop();
    eye->play(animation);
}

// The camera hangs on the hero and takes his depth scale: the slide is measured on the street.
void CityPub::slideCamera(double distance, double seconds) {
    const double scale = std::abs(hero().scale().x);
    hero().moveCamera(scale > 0.0 ? distance / scale : distance, seconds);
}

void CityPub::resetCameraAtOnce() {
    Hero& vimble = hero();
    if (auto* tween = vimble.getNodeAs<engine::Tween>("tween")) tween->removeAll();
    if (auto* camera = vimble.getNodeAs<engine::Node2D>("Camera")) camera->setPosition({0.0, 0.0});
}

CompanionBat* CityPub::bat() {
    return root().getNodeAs<CompanionBat>("nav/Bat");
}

engine::Vec2 CityPub::pointInWalkSpace(const std::string& marker) {
    const auto* at = getNodeAs<engine::Node2D>("positions/" + marker);
    if (!at) {
        engine::logWarning(path() + ": no marker positions/" + marker);
        return hero().position();
    }
    const WalkController& nav = walker();
    return nav.isInsideTree() ? nav.globalTransform().inverse().apply(at->globalPosition())
                              : at->globalPosition();
}

void CityPub::needs(SceneNeeds& scene) const {
    scene.waitsOn(kCastleDoor, "FlyIn", {"useCastleDoor"})
        .waitsOn(kBar, "BarAnim", {"startDialog257", "showLadle"})
        .plays(kBar, "BarAnim2")
        .plays(kCastleDoor, "Idle")
        .plays(kCastleDoor, "FlyOut");
    for (const char* eye : {"Open", "Close", "OpenClose"}) scene.plays(kEye, eye);
    for (const char* lucy : {"Idle", "IdleStop", "Talk", "TalkLetter"}) scene.plays(kLucy, lucy);
    for (const char* speaker : {kCrew, kCultist, kVictoria, kAndrew})
        scene.plays(speaker, "Idle").plays(speaker, "Talk");
    scene.plays(kRat, "Rat").timer("timerCutscene").timer("dialogTimer");
    for (const char* marker : {"startposition", "startposition2", "startposition3", "startposition4",
                               "debugposition", "batposition", "batposition2", "poschar2", "poschar3",
                               "poschar4", "poschar5", "poschar6", "DialogPos"})
        scene.marker(marker);
    for (const char* spot :
         {"moving_crew", "strange_door", "sign8", "knife", "ladle", "hot_sauce", "the_pub", "the_garlic",
          "the_theater", "poster", "the_theaterDoor", "Entre1", "EntreTheater", "EntreDungeon"})
        scene.hotspot(spot);
    for (const char* node : {"sprites/Sign8", "sprites/Thugs", "sprites/Cultist", "sprites/AndrewFight",
                             "sprites/VictoriaFight", "sprites/DoorEye/eye", "ExtraAnimations"})
        scene.node(node);
    for (const char* file :
         {kKnockSound, kShootSound, kSplashSound, kKlangSound, kAquariumSound, kFirstScream, kLaterScream})
        scene.sound(file);
}

}  // namespace game

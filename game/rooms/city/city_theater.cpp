/*
 * Runs the backstage room: story() ties numeric codes to steps, and the steps move items, write
 * the BG_CityTheater_ numbers in the shared game state and start animations. Timers and animation
 * tracks call back by the names bound in staticClassInfo(), so much of the control flow passes
 * through the scene rather than through direct calls. The state numbers, once settleStateNumbers()
 * has made them agree, decide what restoreLook() shows and whether entry() opens free play or
 * Victoria's entry scene. BarbetteRight and whoIsTalking pick the two women's poses during speech;
 * at rest, the end of one's idle turn leads to the other's.
 */
#include "game/rooms/city/city_theater.h"

#include <initializer_list>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/timer.h"
#include "game/shell/hero/hero.h"
#include "game/shell/root/game_root.h"
#include "game/shell/state/game_state.h"

namespace game {

namespace {

// Numbers of speech rows: some go straight to say() as a Row, others travel with useItem() or
// fetchWithBat().
constexpr long long kWantsTheJewels = 338, kJewelsBroughtThisTime = 346, kHereAreTheJewels = 353,
                    kBigIronHook = 359, kRatDisgustsBarbette = 366, kModernTouch = 404,
                    kFirstMannequinJoke = 421, kSecondMannequinJoke = 422;

// The first path is the animation player that playVictoria() uses; the second is the node above
// it, whose scale turns her.
constexpr const char* kVictoria = "victoria/sprite/anim";
constexpr const char* kVictoriaFigure = "victoria/sprite";
constexpr const char* kBarbette = "barbette/head/anim";
constexpr const char* kWigPlayer = "sprites/Wig/anim";
constexpr const char* kCutting = "sprites/VictoriaCutanimation/anim";
constexpr const char* kRatPlayer = "UseRat/anim";
constexpr const char* kRatEats = "sprites/RatAnimHolder/Rat/anim";
constexpr const char* kVictoriaTimer = "victoria/timerVictoria";
constexpr const char* kBarbetteTimer = "barbette/timerBarbette";

// Victoria's facing is her picture's horizontal scale: her rest pose faces left.
constexpr double kFacingLeft = 2.0, kFacingRight = -2.0;
// The hook is in the inventory at once; the feedback comes when the bat is back with it.
constexpr double kHookFeedbackAfter = 5.0;
// Counted from the start of the fade, not from its black middle, so it has to outlast the change
// made there.
constexpr double kUnlockAfterBrawl = 3.5;
// Runs from playCuttingSound() to the moment Victoria's cutting animation replaces her.
constexpr double kCuttingStartsAfter = 3.0;
constexpr double kWigGoneAfter = 0.5;
// Barbette waits this long, drawn afresh each time, before her idle answers Victoria's.
constexpr double kBarbetteWaitsAtLeast = 0.4, kBarbetteWaitsAtMost = 1.5;

}  // namespace

// Built once, at the first call, and shared by later ones. The strings are how the scene reaches
// these methods: prepare() wires the timeouts by name and needs() lists track calls by name, so a
// renamed method has to be renamed there and in the animation tracks as well.
const engine::ClassInfo& CityTheater::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<CityTheater, RoomFrame>("CityTheater", [](engine::ClassInfo& c) {
            c.bind("showBroom", &CityTheater::showBroom);
            c.bind("playCuttingSound", &CityTheater::playCuttingSound);
            c.bind("showOldWig", &CityTheater::showOldWig);
            c.bind("showNewWig", &CityTheater::showNewWig);
            c.bind("showRat", &CityTheater::showRat);
            c.bind("afterLetRatOut", &CityTheater::afterLetRatOut);
            c.bind("turnAroundBarbetteVictoria", &CityTheater::turnAroundBarbetteVictoria);
            c.bind("turnVictoriaRight", &CityTheater::turnVictoriaRight);
            c.bind("turnVictoriaLeft", &CityTheater::turnVictoriaLeft);
            c.bind("cuttingAnimDone", &CityTheater::cuttingAnimDone);
            c.bind("characterStopTalking", &CityTheater::characterStopTalking);
            c.bind("_on_timerVictoria_timeout", &CityTheater::_on_timerVictoria_timeout);
            c.bind("_on_timerBarbette_timeout", &CityTheater::_on_timerBarbette_timeout);
            c.bind("_barbetteIdleCut_done", &CityTheater::_barbetteIdleCut_done);
            c.bind("_victoriaIdleCut_done", &CityTheater::_victoriaIdleCut_done);
            c.field("BarbetteRight", &CityTheater::BarbetteRight);
            c.field("mannequinVar", &CityTheater::mannequinVar);
        });
    return info;
}

// The theatre's story: the way out, the jewels, the crank and the hook, the rat and its brawl, the
// wigs, and the mannequin.
void CityTheater::story() {
    exitTo("Entre1", "Nav_CityPub");
    sounds({{"cutWig", "Sounds/GameSFX/scissors_wig.ogg"},
            {"shotgun", "Sounds/GameSFX/ShotgunPump.ogg"},
            {"brawl", "Sounds/GameSFX/TheaterBrawl.ogg"}});
    // The lambdas hold this, so the steps work on this room instance and must not outlive it.
    on(kLeaveForPub, [this] { leaveFor("Nav_CityPub"); });
    on(kHandOverJewels, [this] { handOverJewels(); });
    on(kTakeCrank, [this] { pickUp(kCrank, "vev", Gesture::Up); });
    on(kFetchHook, [this] { fetchHook(); });
    on(kLetOutRat, [this] { letOutRat(); });
    on(kBrawlFades, [this] { brawlFades(); });
    on(kTakePerfume, [this] { pickUp(kPerfume, "perfumeFloor", Gesture::Down); });
    // The same two wigs can be given from two places; the flag only decides whether Victoria first
    // turns towards the mannequin.
    on(kGiveWig, [this] { giveWig(kWig, false); });
    on(kGiveBlackWig, [this] { giveWig(kBlackWig, false); });
    on(kTakeNewWig, [this] { takeNewWig(); });
    on(kGiveWigAtMannequin, [this] { giveWig(kWig, true); });
    on(kGiveBlackWigAtMannequin, [this] { giveWig(kBlackWig, true); });
    on(kMannequinJoke, [this] { mannequinJoke(); });
    // The codes 4014 to 4020 are admitted without a step of their own. A new step that takes one
    // of them has to move the start of this loop.
    for (long long code = kMannequinJoke + 1; code <= kLastAdmitted; ++code) admit(code);
    for (long long row : {79, 1020, 1021}) admit(row);
}

// --- set-up --------------------------------------------------------------------------------------

void CityTheater::prepare() {
    // The handler names must match the strings bound in staticClassInfo().
    const std::pair<const char*, const char*> timers[] = {{kVictoriaTimer, "_on_timerVictoria_timeout"},
                                                          {kBarbetteTimer, "_on_timerBarbette_timeout"}};
    for (const auto& [timerPath, handler] : timers) {
        // A missing timer is named by the scene check.
        if (auto* t = getNodeAs<engine::Timer>(timerPath)) engine::wireOneShot(*t, *this, handler);
    }
}

// A save holds only numbers the story can reach; one that holds others (an edited or damaged file)
// plays on from the nearest state the story knows.
void CityTheater::settleStateNumbers() {
    GameState& s = state();
    // This number is settled before the visit number, because the two checks below rely on it
    // being one of the three known values.
    s.BG_CityTheater_giveJewels =
        settled(s.BG_CityTheater_giveJewels, {kNoJewels, kNecklaceInHand, kDelivered}, kNoJewels);
    s.BG_CityTheater_start =
        settled(s.BG_CityTheater_start, {kJewelsDelivered, kFirstVisit, kSentAway}, kSentAway);
    // Free play is the jewels delivered, and only that.
    if (s.BG_CityTheater_giveJewels == kDelivered) s.BG_CityTheater_start = kJewelsDelivered;
    // For example, a save with visit 0 and jewels 1 becomes visit 2 with jewels 1: Victoria then
    // receives the necklace in the entry scene instead of the room opening in free play.
    if (s.BG_CityTheater_start == kJewelsDelivered && s.BG_CityTheater_giveJewels != kDelivered)
        s.BG_CityTheater_start = kSentAway;
    // Any value but 0 counts as taken, so an odd number cannot bring the crank back; the hook
    // follows the same rule.
    s.BG_CityTheater_vev = s.BG_CityTheater_vev == 0 ? 0 : kDone;
    s.BG_CityTheater_hook = s.BG_CityTheater_hook == 0 ? 0 : kDone;
    // The brawl happened once or not at all.
    const bool brawled = s.BG_CityTheater_perfume == kDone || s.BG_CityTheater_cheese == 1;
    // Either mark is proof enough and sets both: cheese 1 with perfume 0 turns into cheese 1 with
    // perfume kDone.
    s.BG_CityTheater_perfume = brawled ? kDone : 0;
    s.BG_CityTheater_cheese = brawled ? 1 : 0;
    // Without a brawl there is no bottle on the floor, so its hotspot is marked done even if the
    // save says 0. This has to come before the next line, which keeps 0 as the one value that
    // still offers the bottle.
    if (!brawled) s.BG_CityTheater_perfumeFloor = kDone;
    s.BG_CityTheater_perfumeFloor = s.BG_CityTheater_perfumeFloor == 0 ? 0 : kDone;
    // Runs last, once the numbers agree, as the hotspots follow them.
    for (const char* spot : {"vev", "hook", "cheese", "perfume", "perfumeFloor", "barbette", "mannequin"})
        refresh(spot);
}

// Settling comes first because the pictures below are chosen from the settled numbers.
void CityTheater::restoreLook() {
    settleStateNumbers();
    const GameState& s = state();
    // These four belong to scenes in progress, which no state number records, so they start
    // hidden.
    show("sprites/Wig", false);
    show("UseRat", false);
    show("sprites/RatAnimHolder", false);
    show("sprites/VictoriaCutanimation", false);
    const bool hookTaken = s.BG_CityTheater_hook == kDone;
    // Rope and hanging hook are opposites: one of the two is shown, as in fetchHook() after the
    // bat's flight.
    show("sprites/rope", hookTaken);
    show("sprites/HookHanging", !hookTaken);
    show("sprites/BroomUsed", s.BG_CityTheater_cheese == 1);
    show("sprites/PerfumeTable", s.BG_CityTheater_perfume == kDone);
}

// Visit number 0 means the jewels are delivered, so the necklace is on show and the hero is free
// at once. The other two values lead to the entry scene, which locks the scene and does not unlock
// it here.
void CityTheater::entry() {
    if (state().BG_CityTheater_start == kJewelsDelivered) {
        enterAt(state().DEBUG_MODE ? "debugposition" : "startposition1", /*lookRight*/ true);
        show("sprites/Necklace", true);
        unlockGame();
        return;
    }
    playEntryScene();
}

// --- the ways in ---------------------------------------------------------------------------------

// Victoria meets the hero at the stage door: without the jewels she sends him back to the pub.
void CityTheater::playEntryScene() {
    root().lockScene();
    root().adjustInvSymbol(false);
    show("sprites/Necklace", false);
    placeHeroAt("startposition1");
    if (state().BG_CityTheater_giveJewels == kNecklaceInHand)
        victoriaGiveJewels();
    else
        victoriaExit();
    enterAt("startposition1", /*lookRight*/ true);
}

// The first line is spoken once: the visit number moves from 1 to 2 with it, so the next entry
// without the necklace gets the other line.
void CityTheater::victoriaExit() {
    if (state().BG_CityTheater_start == kFirstVisit) {
        say(Row{kWantsTheJewels});
        state().BG_CityTheater_start = kSentAway;
    } else {
        say(Row{kJewelsBroughtThisTime});
    }
}

// Both numbers change together, since settleStateNumbers() treats delivered jewels and free play
// as one fact. They are written before the line is spoken, not when the necklace leaves the hero's
// hand.
void CityTheater::victoriaGiveJewels() {
    state().BG_CityTheater_giveJewels = kDelivered;
    state().BG_CityTheater_start = kJewelsDelivered;
    say(Row{kHereAreTheJewels});
}

// --- the steps -----------------------------------------------------------------------------------

void CityTheater::handOverJewels() {
    useItem(kNecklace);
}

// The picture appears only after the item has been used. The rat also goes through useItem() but
// needs nothing here, as its own animation shows it.
void CityTheater::afterUseObject(int item) {
    if (item == kWig.value || item == kBlackWig.value) showOldWig();
    if (item == kNecklace.value) show("sprites/Necklace", true);
}

// The bat fetches the hook from the fly loft. Taken is taken: the hotspot goes at once, the picture of
// the hook when the bat has it.
void CityTheater::fetchHook() {
    // The flight and the delayed picture change share kHookFeedbackAfter; give them different
    // times and the hook would vanish before or after its feedback.
    fetchWithBat("FlightHook", /*batFacesLeft*/ true, kHook, "hook", kHookFeedbackAfter, kBigIronHook);
    refresh("hook");
    after(kHookFeedbackAfter, [this] {
        show("sprites/HookHanging", false);
        show("sprites/rope", true);
    });
}

// The hero lets the zombie rat out by the cheese; Barbette shrieks, Victoria fetches her broom.
void CityTheater::letOutRat() {
    useItem(kRat, kRatDisgustsBarbette);
    // The animation under UseRat stands in for the hero, so he is hidden while it is shown;
    // afterLetRatOut() swaps them back.
    hero().hideMe();
    show("UseRat", true);
    sequence().play(kRatPlayer, "LetOutRat", "afterLetRatOut").then([this] { afterLetRatOut(); });
}

void CityTheater::afterLetRatOut() {
    hero().showMe();
    show("UseRat", false);
}

// Reached from a track of the LetOutRat animation. The new poses end the idle turns, and stopping
// the timers keeps a waiting Barbette from starting her Idle in the middle of the rat's scene.
void CityTheater::showRat() {
    show("sprites/RatAnimHolder", true);
    playIfThere(kRatEats, "ratEat");
    playVictoria("StopTalking");
    playBarbette("StartPosition");
    stopIdleTimers();
}

void CityTheater::showBroom() {
    playSFX("shotgun");
    playVictoria("broomIdle");
}

void CityTheater::brawlFades() {
    // Stored before the fade starts, because quickFadeChanges() takes it from here when the
    // picture is black.
    fadeChange_ = [this] { brawlAftermath(); };
    quickFade(QuickFade::Medium);
    after(kUnlockAfterBrawl, [this] { unlockGame(); });
}

// Unseen, at the black middle of the fade: the rat chased off, the broom down, the perfume on the floor.
void CityTheater::brawlAftermath() {
    // Ends the broom poses: from here on speech uses talk and StopTalking again instead of
    // broomTalk and broomIdle.
    BarbetteRight = false;
    playSFX("brawl");
    GameState& s = state();
    s.BG_CityTheater_perfume = kDone;
    refresh("perfume");
    show("sprites/PerfumeTable", true);
    // Zero offers the bottle on the floor; until now settleStateNumbers() has kept it at kDone.
    s.BG_CityTheater_perfumeFloor = 0;
    refresh("perfumeFloor");
    show("sprites/RatAnimHolder", false);
    s.BG_CityTheater_cheese = 1;
    refresh("cheese");
    show("sprites/BroomUsed", true);
    victoriaFaces(/*right*/ false);
    playVictoria("StopTalking");
    playBarbette("StartPosition");
}

void CityTheater::quickFadeChanges() {
    // The change is taken out and the member emptied before the call, so a later fade, such as one
    // on leaving, does not repeat the brawl, and a change could itself store a new one. A fade
    // with nothing stored does nothing.
    std::function<void()> change = std::move(fadeChange_);
    fadeChange_ = nullptr;
    if (change) change();
}

// Victoria takes the wig to cut it; the cut one is the hero's from the moment he hands it over. The old
// wig leaves the inventory before the new one enters, so a full inventory has room for it.
void CityTheater::giveWig(ItemId wig, bool atMannequin) {
    if (atMannequin) turnVictoriaRight();
    const bool white = wig.value == kWig.value;
    root().removeInvObj(wig.value);
    root().addInvObj(white ? kFancyWig.value : kBlackFancyWig.value);
    // Must be set before useItem(), because afterUseObject() leads to showOldWig(), which picks
    // its animation from this number. Giving item 81 removes it, adds 77, stores 1 and shows
    // old_white, later new_white; item 95 gives 96, 2 and the black pair.
    state().BG_CityTheater_giveWig = white ? kWhiteWigGiven : kBlackWigGiven;
    playVictoria("StopTalking");
    useItem(wig, kModernTouch);
}

void CityTheater::showOldWig() {
    show("sprites/Wig", true);
    playIfThere(kWigPlayer, state().BG_CityTheater_giveWig == kWhiteWigGiven ? "old_white" : "old_black");
}

// Called from a track of the Cutting animation, so the picture changes while Victoria is at work.
void CityTheater::showNewWig() {
    show("sprites/Wig", true);
    playIfThere(kWigPlayer, state().BG_CityTheater_giveWig == kWhiteWigGiven ? "new_white" : "new_black");
}

// Only starts the three second wait on Victoria's timer; its timeout runs the cutting, and the
// sound comes from a playSFX call in that animation's track.
void CityTheater::playCuttingSound() {
    if (auto* t = getNodeAs<engine::Timer>(kVictoriaTimer)) t->start(kCuttingStartsAfter);
}

void CityTheater::_on_timerVictoria_timeout() {
    if (victoriaFacesLeft()) victoriaFaces(/*right*/ true);
    runCuttingAnimation();
}

// The cutting picture takes Victoria's place, so exactly one of the two is visible;
// cuttingAnimDone() reverses the swap.
void CityTheater::runCuttingAnimation() {
    show("victoria", false);
    show("sprites/VictoriaCutanimation", true);
    sequence().play(kCutting, "Cutting", "cuttingAnimDone").then([this] { cuttingAnimDone(); });
}

void CityTheater::cuttingAnimDone() {
    show("victoria", true);
    show("sprites/VictoriaCutanimation", false);
}

void CityTheater::takeNewWig() {
    // The colour comes from the last wig given, the same number that chose the picture on show.
    pickUp(state().BG_CityTheater_giveWig == kWhiteWigGiven ? kFancyWig : kBlackFancyWig, Gesture::Down);
    after(kWigGoneAfter, [this] { show("sprites/Wig", false); });
}

// Two jokes in turn, the first one first after every entry.
void CityTheater::mannequinJoke() {
    say(Row{mannequinVar == 0 ? kFirstMannequinJoke : kSecondMannequinJoke});
    mannequinVar = mannequinVar == 0 ? 1 : 0;
}

// --- the speakers and the two at rest --------------------------------------------------------------

void CityTheater::characterTalking(int speaker) {
    // Kept for characterStopTalking(), which is not told who has finished.
    whoIsTalking = speaker;
    // A pending idle turn would otherwise break into the speech. This happens for any speaker,
    // while poses change only for 1, Victoria, and 2, Barbette.
    if (auto* t = getNodeAs<engine::Timer>(kBarbetteTimer)) t->stop();
    if (speaker == 1) {
        playVictoria(BarbetteRight ? "broomTalk" : "talk");
        playBarbette(BarbetteRight ? "FaceForwardRight" : "StartPosition");
    } else if (speaker == 2) {
        playVictoria("StopTalking");
        playBarbette(BarbetteRight ? "talkRight" : "talk");
    }
}

// Returns the last speaker to a resting pose that fits the way she faces; after any other speaker
// both women stay as they are. The idle turns do not resume here but in restartStuff().
void CityTheater::characterStopTalking() {
    if (whoIsTalking == 1) {
        playVictoria(BarbetteRight ? "broomIdle" : "StopTalking");
    } else if (whoIsTalking == 2) {
        if (auto* t = getNodeAs<engine::Timer>(kBarbetteTimer)) t->stop();
        playBarbette(BarbetteRight ? "FaceForwardRight" : "FaceForward");
    }
}

// After every release the two take up their turns again: Victoria trims, then Barbette preens.
void CityTheater::restartStuff() {
    // Starts the idle round: the end of IdleCut calls _victoriaIdleCut_done(), which sets
    // Barbette's timer; its timeout plays Idle, whose end calls _barbetteIdleCut_done() and so
    // IdleCut again. Another animation or a stopped timer breaks the round until the next release.
    victoriaFaces(/*right*/ false);
    playVictoria("IdleCut");
    playBarbette("StartPosition");
}

void CityTheater::_victoriaIdleCut_done() {
    // The generator is a member, so each turn draws the next number; a local one with a fixed seed
    // would give the same pause every time.
    std::uniform_real_distribution<double> pause(kBarbetteWaitsAtLeast, kBarbetteWaitsAtMost);
    startBarbetteTimer(pause(idlePauses_));
}

void CityTheater::_on_timerBarbette_timeout() {
    playBarbette("Idle");
}

void CityTheater::_barbetteIdleCut_done() {
    playVictoria("IdleCut");
}

// Called during LetOutRat. The flag stays set until brawlAftermath(), so lines spoken in between
// use the broom and right-facing poses.
void CityTheater::turnAroundBarbetteVictoria() {
    BarbetteRight = true;
    victoriaFaces(/*right*/ true);
    playBarbette("TurnAround");
}

void CityTheater::turnVictoriaRight() {
    victoriaFaces(true);
}

void CityTheater::turnVictoriaLeft() {
    victoriaFaces(false);
}

void CityTheater::victoriaFaces(bool right) {
    if (auto* figure = getNodeAs<engine::Node2D>(kVictoriaFigure)) {
        // Only the horizontal scale changes; the height is carried over from the current scale.
        const engine::Vec2 scale = figure->scale();
        figure->setScale({right ? kFacingRight : kFacingLeft, scale.y});
    }
}

bool CityTheater::victoriaFacesLeft() {
    const auto* figure = getNodeAs<engine::Node2D>(kVictoriaFigure);
    // A positive scale is left: 2.0 gives true, -2.0 gives false. A missing figure counts as
    // facing left, and the turn that follows then does nothing.
    return !figure || figure->scale().x > 0.0;
}

void CityTheater::playVictoria(const char* animation) {
    playIfThere(kVictoria, animation);
}

void CityTheater::playBarbette(const char* animation) {
    playIfThere(kBarbette, animation);
}

void CityTheater::startBarbetteTimer(double seconds) {
    if (auto* t = getNodeAs<engine::Timer>(kBarbetteTimer)) t->start(seconds);
}

// Victoria's timer serves the wig cutting, so a cut still waiting is dropped too.
void CityTheater::stopIdleTimers() {
    for (const char* timerPath : {kVictoriaTimer, kBarbetteTimer})
        if (auto* t = getNodeAs<engine::Timer>(timerPath)) t->stop();
}

// A missing player or animation is passed over silently, which leaves the current pose running;
// needs() is where such gaps are declared.
void CityTheater::playIfThere(const std::string& playerPath, const std::string& animation) {
    auto* player = getNodeAs<engine::AnimationPlayer>(playerPath);
    if (player && player->hasAnimation(animation)) player->play(animation);
}

void CityTheater::needs(SceneNeeds& scene) const {
    // The names in braces are calls the tracks have to make. Without _victoriaIdleCut_done or
    // _barbetteIdleCut_done the idle round would stop after one turn.
    scene.waitsOn(kRatPlayer, "LetOutRat", {"showRat", "turnAroundBarbetteVictoria", "afterLetRatOut"})
        .waitsOn(kCutting, "Cutting", {"playSFX", "showNewWig", "cuttingAnimDone"})
        .waitsOn(kVictoria, "IdleCut", {"_victoriaIdleCut_done"})
        .waitsOn(kBarbette, "Idle", {"_barbetteIdleCut_done"});
    // These lists repeat the names used in the methods above; a new pose has to be added in both
    // places.
    for (const char* pose : {"talk", "StopTalking", "broomTalk", "broomIdle"}) scene.plays(kVictoria, pose);
    for (const char* pose :
         {"StartPosition", "talk", "talkRight", "FaceForward", "FaceForwardRight", "TurnAround"})
        scene.plays(kBarbette, pose);
    for (const char* wig : {"old_white", "old_black", "new_white", "new_black"}) scene.plays(kWigPlayer, wig);
    scene.plays(kRatEats, "ratEat");
    for (const char* timerPath : {"timer", "timerCutscene", kVictoriaTimer, kBarbetteTimer})
        scene.timer(timerPath);
    for (const char* marker : {"startposition1", "debugposition", "poschar1", "poschar2"})
        scene.marker(marker);
    for (const char* spot :
         {"vev", "hook", "barbette", "victoria", "cheese", "perfume", "perfumeFloor", "mannequin", "Entre1"})
        scene.hotspot(spot);
    for (const char* node :
         {"sprites/rope", "sprites/HookHanging", "sprites/BroomUsed", "sprites/PerfumeTable",
          "sprites/Necklace", "sprites/Wig", "sprites/VictoriaCutanimation", "sprites/RatAnimHolder",
          "UseRat", "UseRat/Main", "UseRat/Main2", kVictoriaFigure})
        scene.node(node);
}

}  // namespace game

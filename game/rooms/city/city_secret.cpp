/*
 * Runs the secret society's hideout room, from the first visit's cut-scene to the lockbox,
 * Andrew's gifts and the things to take. story() ties step codes to handlers; a handler typically
 * moves numbers in the game state, refreshes the hotspots concerned and says a row. The row comes
 * back through characterTalking and characterStopTalking, which pick animations by speaker, row,
 * the lockbox number and whether the opening scene still runs. restartStuff then returns the room
 * to idle poses. restoreLook must settle the saved numbers before anything reads them, since later
 * choices rely on the combinations it enforces.
 */
#include "game/rooms/city/city_secret.h"

#include <algorithm>

#include "engine/canvas/sprite.h"
#include "engine/core/log.h"
#include "game/interaction/speech_frame.h"
#include "game/shell/hero/hero.h"
#include "game/shell/root/game_root.h"
#include "game/shell/state/game_state.h"

namespace game {

namespace {
constexpr int kPaintingCloseUp = 2;
constexpr int kLockboxCloseUp = 11;

// The rows the room starts or reacts to.
constexpr long long kFirstVisitRun = 265, kLeaderAsksWhoHeIs = 266, kLeaderTurnsToHero = 270,
                    kMiddleOffersSnacks = 272, kLeaderCutsItShort = 273, kRelicForbidden = 274,
                    kChewToyTopic = 279, kChewToyAnswer = 280, kAwayFromTheBox = 281, kSecretPassage = 282,
                    kPatrolRoute = 285, kBedroomsPlace = 288, kOneMoreThing = 291, kAncientKeyFound = 292,
                    kGaveTooLittle = 293, kUnsignedLetter = 361, kAndrewHoldsLetter = 362, kPerfume = 370,
                    kAndrewSmellsPerfume = 371, kTheWig = 372, kGoWithLetter = 374, kGoWithWig = 376,
                    kWhyStillHere = 378, kAndrewIsGone = 380, kWigDeadAnimal = 381, kWigOutOfFashion = 383,
                    kWigWrongColour = 385, kLastKey = 423, kLookAround = 424;

// Delays handed to after(): the first holds back the change of the letter's picture, the second
// the hero's talking pose.
constexpr double kLetterAfter = 1.0, kHeroTalksAfter = 1.0;

// The leader has two players: one holds her postures, the other the transitions between them. Both
// can run at the same time, so starting a transition does not by itself end a posture.
constexpr const char* kLeader = "bosslady/sprite/anim";
constexpr const char* kLeaderTurn = "bosslady/sprite/animTransition";
constexpr const char* kMiddleBody = "sprites/MiddleCultist/anim";
constexpr const char* kMiddleArm = "sprites/MiddleCultist/animArm";
constexpr const char* kBigCultist = "sprites/BigCultist/anim";
constexpr const char* kAndrew = "andrew/anim";
constexpr const char* kExtraArm = "ExtraArm/anim";
constexpr const char* kLetterPictures[] = {
    "Sprites/GameRooms/CitySecret/andrew/andrew_part2/andrewLetter01.png",
    "Sprites/GameRooms/CitySecret/andrew/andrew_part2/andrewLetter02.png"};

// These lists feed needs(). playIfThere skips an unknown animation without a word, so a posture or
// transition newly used in the code belongs here too, or its absence from the scene goes
// unnoticed.
constexpr const char* kLeaderPostures[] = {"Idle",         "IdleStop",          "IdleDistracted",
                                           "IdleBendDown", "IdleStopRight",     "TalkLeft",
                                           "TalkRight",    "TalkLeftDistracted"};
constexpr const char* kLeaderTransitions[] = {"BendDown",           "BendUp",
                                              "BendDownDistracted", "TurnRight",
                                              "TurnBack_fromRight", "TurnBack_fromRight_toIdle"};
// Three stances (with the mace, at the mirror with the wig, at the mirror without it), each with
// an idle, a still and a talking form. The mirror stances also have a talking form that leaves the
// picture alone, for the rows in which he holds a letter.
constexpr const char* kAndrewAnimations[] = {"IdleMace",
                                             "IdleMaceStop",
                                             "TalkMace",
                                             "IdleMirrorWig",
                                             "IdleMirrorWigStop",
                                             "TalkMirrorWig",
                                             "TalkMirrorWigNoTextureChange",
                                             "IdleMirrorNoWig",
                                             "IdleMirrorNoWigStop",
                                             "TalkMirrorNoWig",
                                             "TalkMirrorNoWigNoTextureChange",
                                             "IdleWig"};

// Keeps a listed value and replaces any other: oneOf(7, {0, 1}, 0) gives 0, while oneOf(1, {0, 1},
// 0) gives 1. The fallback itself is not checked against the list.
int oneOf(int value, std::initializer_list<int> valid, int fallback) {
    return std::find(valid.begin(), valid.end(), value) != valid.end() ? value : fallback;
}
}  // namespace

// Built once, on the first call. The methods are reachable from outside C++ by these strings, so
// renaming a method here must leave its string as it is, spelling included, or callers by name no
// longer find it.
const engine::ClassInfo& CitySecret::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<CitySecret, RoomFrame>("CitySecret", [](engine::ClassInfo& c) {
            c.field("intialCutsceneLocal", &CitySecret::intialCutsceneLocal);
            c.bind("characterStopTalking", &CitySecret::characterStopTalking);
            c.bind("showWigSprite", &CitySecret::showWigSprite);
            c.bind("interruption", &CitySecret::interruption);
            c.bind("puzzleSolved", &CitySecret::puzzleSolved);
            c.bind("leader_idle", &CitySecret::leader_idle);
            c.bind("leader_idle_repeat", &CitySecret::leader_idle_repeat);
            c.bind("leader_talk_left", &CitySecret::leader_talk_left);
            c.bind("leader_talk_right", &CitySecret::leader_talk_right);
            c.bind("leader_talk_left_distracted", &CitySecret::leader_talk_left_distracted);
            c.bind("playAnimAfterArm", &CitySecret::playAnimAfterArm);
            c.bind("changeMainCharImage", &CitySecret::changeMainCharImage);
            c.bind("unlockGame", &CitySecret::unlockGame);
        });
    return info;
}

// The hideout's story: the way out, the leader and the lockbox, the moon key, Andrew and his letters
// and wigs, the relic, the mace, the rod and the painting.
void CitySecret::story() {
    exitTo("EntrePub", "Nav_CityPub");
    on(kLeaveForPub, [this] { leaveFor("Nav_CityPub"); });
    on(kTalkToAndrew, [this] { talkToAndrew(); });
    on(kTakeRelic, [this] { pickUp(kChewToy, "holy_relic", Gesture::Up); });
    on(kOpenLockbox, [this] { openLockbox(); });
    on(kAndrewGuardsTheRelic, [this] { say(Row{kChewToyTopic}); });
    on(kDistractTheLeader, [this] { distractTheLeader(); });
    on(kTakeMoonKey, [this] { takeMoonKey(); });
    on(kKeyFound, [this] { keyFound(); });
    on(kLookAtPainting, [this] { lookAtPainting(); });
    on(kTakeMace, [this] { pickUp(kSpikedMace, "spiked_mace", Gesture::Down); });
    on(kTakeRod, [this] { pickUp(kFishingRod, "fishing_rod", Gesture::Down); });
    on(kShowLoveLetter, [this] { showLoveLetter(); });
    on(kGivePerfumedLetter, [this] { givePerfumedLetter(); });
    on(kGiveBlackFancyWig, [this] { giveBlackFancyWig(); });
    on(kAndrewTakesLetter, [this] { andrewTakesLetter(); });
    on(kAndrewWearsWig, [this] { andrewWearsWig(); });
    on(kAndrewLeaves, [this] { andrewLeaves(); });
    // The three wrong wigs share one handler and differ just in the row Andrew answers with; none
    // of them changes the story's numbers.
    on(kOfferWig, [this] { offerWrongWig(Row{kWigDeadAnimal}); });
    on(kOfferBlackWig, [this] { offerWrongWig(Row{kWigOutOfFashion}); });
    on(kOfferFancyWig, [this] { offerWrongWig(Row{kWigWrongColour}); });
    on(kSecretPassageMarked, [this] { secretPassageMarked(); });
}

// --- set-up --------------------------------------------------------------------------------------

void CitySecret::restoreLook() {
    // Has to come first: the visibility and idle choices below read these numbers.
    settleStateNumbers();
    const GameState& s = state();
    const bool opened = s.BG_CitySecret_lockbox == kDone;
    // On entering, a finished lockbox stands for both the open lid and the taken key, so the key
    // is hidden. Within a visit puzzleSolved leaves the key showing in the open box until
    // takeMoonKey hides it.
    show("sprites/Box/Key", !opened);
    show("sprites/Box/LidOpen", opened);
    show("sprites/Box/LidClosed", !opened);
    show("andrew/letter", s.BG_CitySecret_giveLetter == 1);
    show("andrew", s.BG_CitySecret_andrew != kDone);
    show("ExtraArm", false);
    playAndrewIdle();
    checkActivateDialogHelper();
    // In the robe from the first frame on.
    Hero& vimble = hero();
    vimble.playIdleAnimRobe();
    vimble.nextIdle = "IdleSideFrontRobe";
    vimble.playRobeHands();
}

void CitySecret::entry() {
    // A start number of 0 means the first visit is still due, and playFirstVisit takes over the
    // whole entry, including the hero's position and the lock on the scene.
    if (state().BG_CitySecret_start == 0) return playFirstVisit();
    // A distraction left running goes on: the leader still pores over the map.
    playLeader(state().BG_CitySecret_lockbox == kLeaderDistracted ? "IdleDistracted" : "Idle");
    enterAt(state().DEBUG_MODE ? "debugposition" : "startposition1", /*lookRight*/ false);
    hero().playIdleAnimRobe();
    hero().playRobeHands();
    // 1 says the opening scene is over. The leader then bends down and up around her lines instead
    // of following the cut-scene's choreography in characterTalking.
    intialCutsceneLocal = 1;
    unlockGame();
}

// The first visit: the leader and the middle cultist plan the attack on the castle; the hero passes as
// a new member. The run's end ends the scene.
void CitySecret::playFirstVisit() {
    root().lockScene();
    root().adjustInvSymbol(false);
    playLeader("IdleStop");
    enterAt("startposition2", /*lookRight*/ false);
    hero().playIdleAnimRobe();
    hero().playRobeHands();
    // Must be 0 before the run starts, because characterTalking and characterStopTalking take the
    // cut-scene branches by this field. restartStuff sets it back to 1.
    intialCutsceneLocal = 0;
    // Counted at the start of the scene, not at its end: from here on the state says visited, and
    // the next entry takes the ordinary way in.
    state().BG_CitySecret_start = 1;
    say(Row{kFirstVisitRun});
    hero().nextIdle = "IdleSideFrontRobe";
}

// A save holds only numbers the story can reach; one that holds others (an edited or damaged file)
// plays on from the nearest state the story knows.
void CitySecret::settleStateNumbers() {
    GameState& s = state();
    s.BG_CitySecret_start = s.BG_CitySecret_start == 0 ? 0 : 1;
    // An unknown stage falls back to guarding, the start of Andrew's story. This line must stay
    // above the relic and mace rules, which depend on the settled value.
    s.BG_CitySecret_andrew = oneOf(s.BG_CitySecret_andrew, {kGuarding, kAtTheMirror, kDone}, kGuarding);
    // The relic is free only once Andrew has gone, and he leaves it free.
    s.BG_CitySecret_holy_relic = oneOf(s.BG_CitySecret_holy_relic, {0, 1, kDone}, 0);
    // Both directions are mended: with Andrew gone a relic at 0 becomes 1, and with Andrew present
    // a relic at 1 goes back to 0. A relic at kDone is left alone in either case.
    if (s.BG_CitySecret_andrew == kDone && s.BG_CitySecret_holy_relic == 0) s.BG_CitySecret_holy_relic = 1;
    if (s.BG_CitySecret_andrew != kDone && s.BG_CitySecret_holy_relic == 1) s.BG_CitySecret_holy_relic = 0;
    // While he guards the relic he holds the mace.
    s.BG_CitySecret_spiked_mace = s.BG_CitySecret_spiked_mace == 0 ? 0 : kDone;
    // Overrides the line above: a saved 0 would otherwise offer the mace on the floor while he is
    // still holding it.
    if (s.BG_CitySecret_andrew == kGuarding) s.BG_CitySecret_spiked_mace = kDone;
    s.BG_CitySecret_fishing_rod = s.BG_CitySecret_fishing_rod == 0 ? 0 : kDone;
    s.BG_CitySecret_lockbox = oneOf(s.BG_CitySecret_lockbox, {kWatched, kLeaderDistracted, kDone}, kWatched);
    // Clamped rather than reset, so a count that is too high keeps its meaning of many
    // interruptions: -3 becomes 0, and anything above kLastInterruption becomes kLastInterruption.
    s.BG_CitySecret_lockboxVar = std::clamp(s.BG_CitySecret_lockboxVar, 0, kLastInterruption);
    // Derived, never believed from the save: the cultists' number is 1 exactly when the box is
    // open. puzzleSolved sets the same pair.
    s.BG_CitySecret_bosslady = s.BG_CitySecret_lockbox == kDone ? 1 : 0;
    // The gift flags accept just 1 as given, so a stray 5 becomes 0. The start number above works
    // the other way round: there any value but 0 counts as 1.
    s.BG_CitySecret_giveLetter = s.BG_CitySecret_giveLetter == 1 ? 1 : 0;
    s.BG_CitySecret_giveWig = s.BG_CitySecret_giveWig == 1 ? 1 : 0;
    // The hotspots read their numbers before the room's set-up: they take the settled ones.
    for (const char* spot : {"andrew", "holy_relic", "spiked_mace", "fishing_rod", "lockbox", "bosslady"})
        refresh(spot);
}

// --- the leader and the lockbox ------------------------------------------------------------------

// The hero corrects the blueprint; while the leader is busy with it the lockbox may be tried. Once the
// box is open the cultists' step no longer comes here; should it, the step still ends.
void CitySecret::distractTheLeader() {
    GameState& s = state();
    if (s.BG_CitySecret_lockbox == kDone) return unlockGame();
    // Must run before the lockbox number changes. While the box is watched it puts her in
    // IdleStop, so her first distracted line finds her upright and plays BendDownDistracted. With
    // the number set first she would already be in IdleDistracted, and that bend would be skipped.
    leader_get_ready();
    s.BG_CitySecret_lockbox = kLeaderDistracted;
    refresh("lockbox");
    show("ExtraArm", true);
    playIfThere(kExtraArm, "Point");
    // The number of interruptions so far picks the topic: 0 gives row 282, 1 row 285, 2 row 288,
    // anything higher row 291. Talking does not raise the count, so distracting her again without
    // being caught repeats the same row. The clamp keeps a negative count from landing in the
    // default case.
    switch (std::clamp(s.BG_CitySecret_lockboxVar, 0, kLastInterruption)) {
        case 0:
            return say(Row{kSecretPassage});
        case 1:
            return say(Row{kPatrolRoute});
        case 2:
            return say(Row{kBedroomsPlace});
        default:
            return say(Row{kOneMoreThing});
    }
}

void CitySecret::secretPassageMarked() {
    hero().turnAroundSecretSocietyTalking();
    // The pose is changed by a timer while the row is started at once, which leaves the turn some
    // time to play before the talking pose replaces it.
    after(kHeroTalksAfter, [this] { hero().forcedTalkingSecretSociety(); });
    say(Row{kLookAround});
}

void CitySecret::openLockbox() {
    // Opening the close-up changes no story number. The lockbox number moves on in puzzleSolved,
    // or back to kWatched in interruption.
    root().openZoom(kLockboxCloseUp);
}

// The leader has noticed the hero at her box: she sends him away, and the box is watched again.
void CitySecret::interruption() {
    GameState& s = state();
    // Reset before the row is said, so that when row 281 ends characterStopTalking no longer sees
    // a distracted leader and does not send her back to the map.
    s.BG_CitySecret_lockbox = kWatched;
    // The count stops at kLastInterruption. From there each further distraction repeats the last
    // topic, and the hero can go on trying without limit.
    if (s.BG_CitySecret_lockboxVar < kLastInterruption) s.BG_CitySecret_lockboxVar += 1;
    refresh("lockbox");
    say(Row{kAwayFromTheBox});
}

// The moon bar is out and the lid springs open: the key lies inside.
void CitySecret::puzzleSolved() {
    GameState& s = state();
    s.BG_CitySecret_lockbox = kDone;
    // Puts the cultists' hotspot in state 1 together with the open box. The two numbers must move
    // as a pair, and checkScene looks at the step that belongs to this state.
    s.BG_CitySecret_bosslady = 1;
    refresh("lockbox");
    refresh("bosslady");
    show("sprites/Box/LidOpen", true);
    show("sprites/Box/LidClosed", false);
    say(Row{kAncientKeyFound});
}

void CitySecret::keyFound() {
    hero().lookRight = false;
    hero().checkFlip();
    say(Row{kGaveTooLittle});
}

// The moon key; with the museum's sun key already taken, the hero knows he has the last one.
void CitySecret::takeMoonKey() {
    hero().lookRight = true;
    hero().checkFlip();
    const GameState& s = state();
    // Chooses what he says on taking it: row 423 when the museum's key is taken and this box is
    // open, otherwise 0 is passed in place of a row.
    const bool lastKey = s.BG_CityMuseum_old_key == kDone && s.BG_CitySecret_lockbox == kDone;
    pickUp(kMoonKey, Gesture::Down, lastKey ? kLastKey : 0);
    show("sprites/Box/Key", false);
}

void CitySecret::leader_get_ready() {
    // Holds her still before a conversation without making her straighten up from the map when she
    // is distracted.
    playLeader(state().BG_CitySecret_lockbox == kLeaderDistracted ? "IdleDistracted" : "IdleStop");
}

void CitySecret::leader_idle() {
    // IdleStop is her posture for scenes and conversations; Idle, in leader_idle_repeat, is the
    // one entry and restartStuff use for free play.
    playLeader("IdleStop");
}

void CitySecret::leader_idle_repeat() {
    playLeader("Idle");
}

// A transition that ends in talking only talks while she still has the word.
void CitySecret::leader_talk_left() {
    // Both tests are needed: characterStopTalking does not clear whoIsTalking, so after her line
    // it still says 1, and the speech frame's visibility tells whether a line is still up. Without
    // them a late transition would leave her mouth moving in silence.
    if (whoIsTalking != 1 || !speech().isVisible()) return;
    playLeader(state().BG_CitySecret_lockbox == kLeaderDistracted ? "TalkLeftDistracted" : "TalkLeft");
}

void CitySecret::leader_talk_right() {
    if (whoIsTalking != 1 || !speech().isVisible()) return;
    playLeader("TalkRight");
}

void CitySecret::leader_talk_left_distracted() {
    if (whoIsTalking != 1 || !speech().isVisible()) return;
    playLeader("TalkLeftDistracted");
}

void CitySecret::playLeader(const std::string& posture) {
    playIfThere(kLeader, posture);
}

void CitySecret::playLeaderTransition(const std::string& transition) {
    playIfThere(kLeaderTurn, transition);
}

// Reports the posture player and not the transition player. With no such player the answer is an
// empty string, which matches no posture, so characterTalking then chooses the transition.
std::string CitySecret::leaderPosture() const {
    const auto* leader = getNodeAs<engine::AnimationPlayer>(kLeader);
    return leader ? leader->currentAnimation() : std::string();
}

// The middle and the big cultist turn to the hero when the leader does, and back.
void CitySecret::cultistsLookAtHero(bool look) {
    // The middle cultist's arm is put at rest along with the turn of his body. The big cultist has
    // a single animation for the turn, so turning away is that same one played in reverse.
    if (look) {
        playIfThere(kMiddleArm, "Idle");
        playIfThere(kMiddleBody, "IdleVimble");
        playIfThere(kBigCultist, "LookVimble");
    } else {
        playIfThere(kMiddleBody, "Idle");
        playIfThere(kBigCultist, "LookVimble", /*backwards*/ true);
    }
}

void CitySecret::playAnimAfterArm() {
    playIfThere(kMiddleBody, "Talk");
}

void CitySecret::changeMainCharImage(int pose) {
    hero().changeMainCharImage(pose);
}

// --- the speakers --------------------------------------------------------------------------------

void CitySecret::characterTalking(int speaker) {
    // Remembered beyond the line itself: characterStopTalking gets no speaker and relies on this,
    // as do the leader_talk methods.
    whoIsTalking = speaker;
    const long long row = speech().row;
    switch (speaker) {
        case 1: {
            // Kept because the posture after a line depends on which row has just ended, and
            // characterStopTalking reads it from here instead of asking the speech frame. The
            // other two speakers have their own field, so their lines do not overwrite hers.
            lastLeaderRow_ = row;
            // Tested before the lockbox and the opening scene, so these two rows turn her to the
            // hero whatever state she is in.
            if (row == kLeaderTurnsToHero || row == kAwayFromTheBox) {
                playLeaderTransition("TurnRight");
                cultistsLookAtHero(true);
            } else if (state().BG_CitySecret_lockbox == kLeaderDistracted) {
                // Already bent over the map she can talk at once; from any other posture she first
                // has to bend down.
                if (leaderPosture() == "IdleDistracted")
                    playLeader("TalkLeftDistracted");
                else
                    playLeaderTransition("BendDownDistracted");
            } else if (intialCutsceneLocal == 0) {
                // The tests are separate, not alternatives: row 266 starts BendDown on the
                // transition player and TalkLeft on the posture player. Row 273 plays the turn
                // back and no talking posture, ending the look at the hero that row 270 began.
                if (row == kLeaderAsksWhoHeIs) playLeaderTransition("BendDown");
                if (row == kLeaderCutsItShort) {
                    playLeaderTransition("TurnBack_fromRight");
                    cultistsLookAtHero(false);
                } else {
                    playLeader("TalkLeft");
                }
            } else {
                playLeaderTransition("BendDown");
            }
            return;
        }
        case 2:
            lastMiddleRow_ = row;
            // Spoken to the hero, so the body uses the variant facing him and the arm stays at
            // rest. The stop branch treats this row apart for the same reason.
            if (row == kMiddleOffersSnacks) {
                playIfThere(kMiddleBody, "TalkVimble");
                playIfThere(kMiddleArm, "Idle");
            } else {
                playIfThere(kMiddleArm, "Talk");
                playIfThere(kMiddleBody, "Talk");
            }
            return;
        case 3:
            lastAndrewRow_ = row;
            // Mirrored before andrewTalk starts. Asking for the mirrored head twice in a row
            // changes nothing, so both rows may follow one another.
            if (row == kRelicForbidden || row == kChewToyAnswer) mirrorAndrewsHead(true);
            andrewTalk();
            return;
        default:
            return;
    }
}

void CitySecret::characterStopTalking() {
    switch (whoIsTalking) {
        case 1:
            if (state().BG_CitySecret_lockbox == kLeaderDistracted)
                playLeader("IdleDistracted");
            else if (intialCutsceneLocal == 0)
                playLeader(lastLeaderRow_ == kLeaderTurnsToHero ? "IdleStopRight" : "IdleBendDown");
            else
                playLeaderTransition("BendUp");
            if (lastLeaderRow_ == kAwayFromTheBox) {
                // The branch above has just started a posture or a transition. The posture player
                // is stopped so it does not run alongside the turn back, and the new transition
                // takes the place of BendUp on the other player.
                if (auto* leader = getNodeAs<engine::AnimationPlayer>(kLeader)) leader->stop(false);
                playLeaderTransition("TurnBack_fromRight_toIdle");
                cultistsLookAtHero(false);
            }
            return;
        case 2:
            // Leaves before the arm is lowered: for row 272 it was never raised, and reversing
            // Talk would move it from a pose it is not in.
            if (lastMiddleRow_ == kMiddleOffersSnacks) return playIfThere(kMiddleBody, "IdleVimble");
            playIfThere(kMiddleArm, "Talk", /*backwards*/ true);
            playIfThere(kMiddleBody, "Idle");
            return;
        case 3:
            // The end of row 280 turns the head back; after row 274 it stays mirrored.
            if (lastAndrewRow_ == kChewToyAnswer) mirrorAndrewsHead(false);
            makeAndrewIdle();
            return;
        default:
            return;
    }
}

// After every release: the leader's idle (her turn back after row 281 plays to its end), Andrew's, the
// marker over him.
void CitySecret::restartStuff() {
    if (state().BG_CitySecret_lockbox == kLeaderDistracted)
        playLeader("IdleDistracted");
    else if (speech().row != kAwayFromTheBox)
        playLeader("Idle");
    playAndrewIdle();
    checkActivateDialogHelper();
    // The first release ends the opening scene for the speaker code. On later releases the field
    // is already 1.
    intialCutsceneLocal = 1;
}

// --- Andrew ----------------------------------------------------------------------------------------

void CitySecret::talkToAndrew() {
    show("DialogHelper", false);
    // Opening the talk uses up the marker: with this at 0, checkActivateDialogHelper keeps it
    // hidden at the next release and the next entry, until the number is raised again.
    state().dialogInt_AndrewTalk = 0;
    makeAndrewIdle();
    openTopicMenu(kTalkToAndrew);
}

// The love letter: he reads it, but it is not signed. The hero keeps it.
void CitySecret::showLoveLetter() {
    makeAndrewIdle();
    after(kLetterAfter, [this] { giveAndrewLetters(0); });
    useItem(ItemId{10}, kUnsignedLetter);
}

void CitySecret::givePerfumedLetter() {
    makeAndrewIdle();
    after(kLetterAfter, [this] { giveAndrewLetters(1); });
    useItem(kPerfumedLetter, kPerfume);
}

void CitySecret::giveBlackFancyWig() {
    makeAndrewIdle();
    useItem(kBlackFancyWig, kTheWig);
}

void CitySecret::andrewTakesLetter() {
    showLetterSprite();
    makeAndrewIdle();
    GameState& s = state();
    s.BG_CitySecret_giveLetter = 1;
    // The order of the gifts is free. Whichever comes second finds the other flag at 1 and gets
    // row 378; a letter given first gets row 374, a wig given first row 376.
    say(Row{s.BG_CitySecret_giveWig == 1 ? kWhyStillHere : kGoWithLetter});
}

void CitySecret::andrewWearsWig() {
    makeAndrewIdle();
    GameState& s = state();
    s.BG_CitySecret_giveWig = 1;
    say(Row{s.BG_CitySecret_giveLetter == 1 ? kWhyStillHere : kGoWithWig});
}

// He has both: off to Miss Barbette. The fade's middle takes him away and frees the relic.
void CitySecret::andrewLeaves() {
    show("DialogHelper", false);
    // Andrew is still in the picture and in the state when this returns. quickFadeChanges removes
    // him later, so nothing placed after this call may assume he is gone.
    quickFade(QuickFade::Short);
    say(Row{kAndrewIsGone});
}

void CitySecret::quickFadeChanges() {
    show("andrew", false);
    GameState& s = state();
    // Andrew's and the relic's numbers change together, which keeps the rule settleStateNumbers
    // enforces: Andrew gone means a relic free or taken. From here andrewAnimation returns
    // nothing, so later idle calls leave him alone.
    s.BG_CitySecret_andrew = kDone;
    s.BG_CitySecret_holy_relic = 1;
    refresh("andrew");
    refresh("holy_relic");
}

// A wig he will not wear: the hero keeps it.
void CitySecret::offerWrongWig(Row answer) {
    useItem(ItemId{10}, answer.value);
}

void CitySecret::showWigSprite() {
    // Sets the flag along with the picture, so an idle or talking pose chosen from now on is the
    // one with the wig. andrewWearsWig writes the same 1, and the order of the two does not matter
    // to the flag.
    state().BG_CitySecret_giveWig = 1;
    playIfThere(kAndrew, "IdleWig");
}

std::string CitySecret::andrewAnimation(const char* guarding, const char* wig, const char* noWig) {
    const GameState& s = state();
    if (s.BG_CitySecret_andrew == kGuarding) return guarding;
    if (s.BG_CitySecret_andrew == kAtTheMirror) return s.BG_CitySecret_giveWig == 1 ? wig : noWig;
    // Once he has left there is no pose for him. Callers test for the empty name before they play
    // anything.
    return {};
}

void CitySecret::playAndrewIdle() {
    const std::string idle = andrewAnimation("IdleMace", "IdleMirrorWig", "IdleMirrorNoWig");
    if (!idle.empty()) playIfThere(kAndrew, idle);
}

void CitySecret::makeAndrewIdle() {
    const std::string still = andrewAnimation("IdleMaceStop", "IdleMirrorWigStop", "IdleMirrorNoWigStop");
    if (!still.empty()) playIfThere(kAndrew, still);
}

// Lines he speaks with a letter in his hands leave his picture alone.
void CitySecret::andrewTalk() {
    // For rows 362 and 371 the talking form without a texture change is chosen, because the usual
    // one would replace the letter's picture. With the mace there is a single talking form for
    // both cases.
    const bool holdsLetter = lastAndrewRow_ == kAndrewHoldsLetter || lastAndrewRow_ == kAndrewSmellsPerfume;
    const std::string talk = holdsLetter ? andrewAnimation("TalkMace", "TalkMirrorWigNoTextureChange",
                                                           "TalkMirrorNoWigNoTextureChange")
                                         : andrewAnimation("TalkMace", "TalkMirrorWig", "TalkMirrorNoWig");
    if (!talk.empty()) playIfThere(kAndrew, talk);
}

void CitySecret::giveAndrewLetters(int which) {
    // 0 shows the love letter's picture, any other number the perfumed one's, so the index cannot
    // leave the two-entry table. Just the texture changes here; his animation and the story's
    // numbers stay as they are.
    if (auto* picture = getNodeAs<engine::Sprite>("andrew/sprite"))
        picture->setTexture(kLetterPictures[which == 0 ? 0 : 1]);
}

void CitySecret::showLetterSprite() {
    show("andrew/letter", true);
}

void CitySecret::checkActivateDialogHelper() {
    // Both conditions matter: a talk number left above 0 must not keep the marker floating over an
    // empty spot once Andrew has gone.
    show("DialogHelper", state().BG_CitySecret_andrew != kDone && state().dialogInt_AndrewTalk != 0);
}

void CitySecret::mirrorAndrewsHead(bool mirrored) {
    if (auto* head = getNodeAs<engine::Node2D>("andrew/sprite/head")) {
        engine::Vec2 scale = head->scale();
        // Built from the absolute value, so repeated calls do not flip the head back and forth: a
        // scale of -1 mirrored again stays -1, and unmirrored becomes 1. The size of the scale is
        // kept.
        scale.x = mirrored ? -std::abs(scale.x) : std::abs(scale.x);
        head->setScale(scale);
    }
}

// --- the rest --------------------------------------------------------------------------------------

void CitySecret::lookAtPainting() {
    // Set before the close-up opens, so the hero's next idle is the one in the robe.
    hero().nextIdle = "IdleSideFrontRobe";
    root().openZoom(kPaintingCloseUp);
}

void CitySecret::playIfThere(const std::string& playerPath, const std::string& animation, bool backwards) {
    auto* player = getNodeAs<engine::AnimationPlayer>(playerPath);
    // A missing player or animation is passed over and whatever was playing goes on. That keeps
    // the story running with an incomplete scene, while needs() is where the gap is declared.
    if (!player || !player->hasAnimation(animation)) return;
    if (backwards)
        player->playBackwards(animation);
    else
        player->play(animation);
}

// Once the box is open the cultists' hotspot is in state 1, whose step must never distract the leader.
void CitySecret::checkScene(std::vector<std::string>& problems) const {
    const auto* cultists = getNodeAs<HotspotBase>("bosslady");
    // Story_2 holds the step for state 1, the state puzzleSolved gives this hotspot.
    // distractTheLeader would refuse and unlock the game; this reports the wrong wiring earlier. A
    // missing hotspot passes here, as needs() already asks for it.
    if (cultists && cultists->get("Story_2").toInt() == kDistractTheLeader)
        problems.push_back("bosslady: its step for state 1 distracts the leader again (4006)");
}

void CitySecret::needs(SceneNeeds& scene) const {
    // Declares what the code reaches by name in the scene. The names are plain strings the
    // compiler cannot check, so a node, marker or animation added above needs its entry here as
    // well.
    for (const char* posture : kLeaderPostures) scene.plays(kLeader, posture);
    for (const char* transition : kLeaderTransitions) scene.plays(kLeaderTurn, transition);
    for (const char* body : {"Idle", "Talk", "IdleVimble", "TalkVimble"}) scene.plays(kMiddleBody, body);
    scene.plays(kMiddleArm, "Idle").plays(kMiddleArm, "Talk").plays(kBigCultist, "LookVimble");
    for (const char* animation : kAndrewAnimations) scene.plays(kAndrew, animation);
    scene.plays(kExtraArm, "Point").timer("timer").timer("timerCutscene");
    for (const char* marker : {"startposition1", "startposition2", "debugposition", "poschar1", "poschar2",
                               "poschar3", "DialogPos"})
        scene.marker(marker);
    for (const char* spot : {"holy_relic", "lockbox", "bosslady", "andrew", "spiked_mace", "fishing_rod",
                             "painting", "zara", "EntrePub"})
        scene.hotspot(spot);
    for (const char* node : {"andrew/sprite", "andrew/sprite/head", "andrew/letter", "DialogHelper",
                             "ExtraArm", "sprites/Box/Key", "sprites/Box/LidOpen", "sprites/Box/LidClosed"})
        scene.node(node);
}

}  // namespace game

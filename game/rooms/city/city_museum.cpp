#include "game/rooms/city/city_museum.h"

#include <initializer_list>
#include <utility>

#include "engine/core/log.h"
#include "engine/nav/nav_region.h"
#include "game/shell/hero/hero.h"
#include "game/shell/music/main_music.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/room_calls.h"
#include "game/shell/state/game_state.h"

namespace game {

namespace {

constexpr long long kQuarrel = 294, kLetterPosted = 298, kLucyFindsOut = 299, kAncientKey = 301,
                    kLucySetsThugs = 332, kGeorgeOutraged = 333, kGeorgeToPolice = 349,
                    kMummyAndNecklace = 350, kWhatDidIDoWrong = 200, kLastKey = 423;

constexpr const char* kFloorWithGeorge = "Scenes/NavPoly/Nav_CityMuseum0.json";
constexpr const char* kFloorAfterRaid = "Scenes/NavPoly/Nav_CityMuseum1.json";
constexpr const char* kRuckusSound = "Sounds/GameSFX/museum_ruckus2.ogg";

constexpr const char* kGeorge = "intendent/sprite/anim";
constexpr int kGeorgeSpeaks = 1, kLucySpeaks = 2;
constexpr const char* kLegs = "vase/legs/anim";
constexpr const char* kSarcophagus = "sprites/Sarkofag/anim";
constexpr const char* kHatch = "sprites/Sarkofag/Hatch/anim";
constexpr const char* kFreedGeorge = "sprites/IntendentCutscene/anim";
constexpr const char* kFreedGeorgeMouth = "sprites/IntendentCutscene/mouth/anim";
constexpr const char* kLucyHead = "sprites/Lucy/Head/anim";
constexpr const char* kLucy = "sprites/Lucy/anim";
constexpr const char* kThug1 = "sprites/ThugNode/Thug1/anim";
constexpr const char* kThug2 = "sprites/ThugNode/Thug2/anim";

// The music comes back this long after the raid's fade began, a second before George's first line.
constexpr double kMusicBackAfterRaid = 7.0;
// George's exit: the scene unlocks this long after the fade began.
constexpr double kUnlockAfterGeorgeLeft = 1.0;
// The necklace leaves the mummy's hands as the hero reaches for it.
constexpr double kNecklaceGoneAfter = 0.5;
// The hero's blow with the mace reports its two moments; should his animation never report them, the
// urn breaks and George speaks up by this time all the same.
constexpr double kUrnBlowAtMost = 4.0;

}  // namespace

const engine::ClassInfo& CityMuseum::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<CityMuseum, RoomFrame>("CityMuseum", [](engine::ClassInfo& c) {
            bindCues(c, {"placeAnkh", "slideOpenDone"});
            c.bind("intendentStop", &CityMuseum::intendentStop);
            c.bind("intendentTalk", &CityMuseum::intendentTalk);
            c.bind("intendentIdle", &CityMuseum::intendentIdle);
            c.bind("sarkofagRight", &CityMuseum::sarkofagRight);
            c.bind("sarkofagWrong", &CityMuseum::sarkofagWrong);
            c.bind("characterStopTalking", &CityMuseum::characterStopTalking);
        });
    return info;
}

// The museum's story: the way out, George and his key, the raid's fades, the urn, the ankh and the
// sarcophagus, the painting and the coupon.
void CityMuseum::story() {
    exitTo("Entre1", "Nav_CityShop");
    sounds({{"mace", "Sounds/GameSFX/Museum_CrashUrn.ogg"}});
    on(kLeaveForShop, [this] { leaveFor("Nav_CityShop"); });
    on(kAskGeorgeAboutLetter, [this] { say(Row{kLucyFindsOut}); });
    on(kRaidFades, [this] { raidFades(); });
    on(kLookAtKey, [this] { say(Row{kAncientKey}); });
    on(kTakeKey, [this] { takeKey(); });
    on(kLucyLeaves, [this] { lucyLeaves(); });
    on(kSmashUrn, [this] { smashUrn(); });
    on(kGeorgeLeaves, [this] { georgeLeaves(); });
    on(kPlaceAnkh, [this] { placeAnkh(); });
    on(kOpenPanelAgain, [this] { openPanel(); });
    on(kLookIntoSarcophagus, [this] { say(Row{kMummyAndNecklace}); });
    on(kTakeNecklace, [this] { takeNecklace(); });
    on(kTakeAnkh, [this] { pickUp(kAnkh, "cogwheel", Gesture::Down); });
    on(kLookAtPainting, [this] { lookAtPainting(); });
    on(kTakeCoupon, [this] { pickUp(kCoupon, "coupon", Gesture::Up); });
    for (long long code = kTakeCoupon + 1; code <= kLastAdmitted; ++code) admit(code);
    for (long long row : {79, 1020, 1021}) admit(row);
}

// --- set-up --------------------------------------------------------------------------------------

// The floor is chosen before the frame hands it to the walk controller.
void CityMuseum::prepare() {
    settleStateNumbers();
    useFloor(state().BG_CityMuseum_vase == kUrnWhole ? kFloorWithGeorge : kFloorAfterRaid);
}

void CityMuseum::useFloor(const char* polygonFile) {
    if (auto* floor = dynamic_cast<engine::nav::NavRegion*>(parent()))
        floor->setFile(polygonFile);
    else
        engine::logError(path() + ": the room node is no walkable region; the floor stays as it is");
}

// A save holds only numbers the story can reach; one that holds others (an edited or damaged file)
// plays on from the nearest state the story knows.
void CityMuseum::settleStateNumbers() {
    GameState& s = state();
    s.BG_CityMuseum_start = settled(s.BG_CityMuseum_start, {kFirstVisit, kVisited, kRaidDue}, kVisited);
    s.BG_CityMuseum_vase = settled(s.BG_CityMuseum_vase, {kUrnWhole, kGeorgeInUrn, kDone}, kUrnWhole);
    s.BG_CityMuseum_necklace = s.BG_CityMuseum_necklace == 0 ? 0 : kDone;
    s.BG_CityMuseum_sarkofag = settled(
        s.BG_CityMuseum_sarkofag, {kSarcophagusClosed, kAnkhPlaced, kSarcophagusOpen}, kSarcophagusClosed);
    // The necklace taken means the sarcophagus stands open.
    if (s.BG_CityMuseum_necklace == kDone) s.BG_CityMuseum_sarkofag = kSarcophagusOpen;
    s.BG_CityMuseum_coupon = s.BG_CityMuseum_coupon == 0 ? 0 : kDone;
    s.BG_CityMuseum_old_key = settled(s.BG_CityMuseum_old_key, {0, 1, kDone}, 0);
    // The raid is what frees the key and takes George off his post.
    if (s.BG_CityMuseum_vase != kUrnWhole) {
        s.BG_CityMuseum_intendent = kDone;
        if (s.BG_CityMuseum_old_key == 0) s.BG_CityMuseum_old_key = 1;
    } else {
        s.BG_CityMuseum_intendent = 0;
    }
    // The ankh lies out only between the urn's breaking and its pickup.
    if (s.BG_CityMuseum_vase != kDone || s.BG_CityMuseum_sarkofag != kSarcophagusClosed)
        s.BG_CityMuseum_cogwheel = kDone;
    s.BG_CityMuseum_cogwheel = s.BG_CityMuseum_cogwheel == 0 ? 0 : kDone;
    for (const char* spot : {"vase", "intendent", "old_key", "sarkofag", "cogwheel", "necklace", "coupon"})
        refresh(spot);
}

void CityMuseum::restoreLook() {
    hero().playIdleAnim();
    show("sprites/IntendentCutscene", false);
    show("sprites/ThugNode", false);
    restoreUrn();
    restoreSarcophagus();
}

void CityMuseum::restoreUrn() {
    const int urn = state().BG_CityMuseum_vase;
    show("vase/sprite", urn == kUrnWhole);
    show("sprites/brokenVase", urn == kDone);
    show("sprites/brokenVaseHead", urn != kUrnWhole);
    playIfThere(kLegs, urn == kGeorgeInUrn ? "LegsMove" : "LegsGone");
}

void CityMuseum::restoreSarcophagus() {
    const int lid = state().BG_CityMuseum_sarkofag;
    const bool open = lid == kSarcophagusOpen;
    show("sprites/SarkofagEnd", open);
    show("sprites/Sarkofag", !open);
    if (!open) {
        playIfThere(kHatch, lid == kAnkhPlaced ? "Open" : "Locked");
        playIfThere(kSarcophagus, lid == kAnkhPlaced ? "Unlocked" : "Locked");
    }
    const bool necklaceThere = state().BG_CityMuseum_necklace == 0;
    show("sprites/SarkofagEnd/necklace", necklaceThere);
    // The necklace can be reached only once the lid is off.
    show("necklace", open && necklaceThere);
}

void CityMuseum::entry() {
    switch (state().BG_CityMuseum_start) {
        case kFirstVisit:
            return playQuarrel();
        case kRaidDue:
            return playRaid();
        default:
            show("sprites/Lucy", false);
            enterAt(state().DEBUG_MODE ? "debugposition" : "startposition1", /*lookRight*/ false);
            intendentIdle();
            unlockGame();
    }
}

std::string CityMuseum::speakerMarker(int speaker) const {
    if (speaker == kGeorgeSpeaks) {
        const long long urn = rootState(*this, "BG_CityMuseum_vase").toInt();
        if (urn == kGeorgeInUrn) return "positions/poscharInUrn";
        if (urn == kDone) return "positions/poscharFreed";
    }
    return RoomFrame::speakerMarker(speaker);
}

// --- the first visit: the quarrel ------------------------------------------------------------------

void CityMuseum::playQuarrel() {
    root().lockScene();
    root().adjustInvSymbol(false);
    show("sprites/Lucy", true);
    placeHeroAt("startposition1");
    say(Row{kQuarrel});
    state().BG_CityMuseum_start = kVisited;
    state().BG_CityPub_moving_crew = 0;
    intendentStop();
    enterAt("startposition1", /*lookRight*/ false);
}

void CityMuseum::lucyLeaves() {
    fadeAndChange(QuickFade::Short, [this] { show("sprites/Lucy", false); });
    say(Row{kLetterPosted});
}

// --- the raid --------------------------------------------------------------------------------------

void CityMuseum::playRaid() {
    root().lockScene();
    if (auto* music = root().getNodeAs<MainMusic>("MainMusic")) music->removeVolumeTemporarily();
    show("sprites/Lucy", true);
    show("sprites/ThugNode", true);
    playIfThere(kThug1, "Idle");
    playIfThere(kThug2, "Idle");
    placeHeroAt("startposition1");
    say(Row{kLucySetsThugs});
    state().BG_CityMuseum_start = kVisited;
    state().BG_CityPub_moving_crew = kDone;
    intendentStop();
    hero().hideMe();
}

void CityMuseum::raidFades() {
    fadeAndChange(QuickFade::Long, [this] { afterTheRaid(); });
    // George is in the urn before his outraged line is asked for: the line stands where he now is.
    GameState& s = state();
    s.BG_CityMuseum_intendent = kDone;
    s.BG_CityMuseum_old_key = 1;
    s.BG_CityMuseum_vase = kGeorgeInUrn;
    for (const char* spot : {"old_key", "vase"}) refresh(spot);
    say(Row{kGeorgeOutraged});
    after(kMusicBackAfterRaid, [this] {
        if (auto* music = root().getNodeAs<MainMusic>("MainMusic")) music->restoreVolume();
    });
}

// Unseen, at the black middle of the fade: George in the urn, the thugs gone, the hero back.
void CityMuseum::afterTheRaid() {
    root().playSFX(kRuckusSound);
    show("vase/sprite", false);
    playIfThere(kLegs, "LegsMove");
    show("sprites/Lucy", false);
    show("sprites/ThugNode", false);
    for (const char* thug : {kThug1, kThug2})
        if (auto* player = getNodeAs<engine::AnimationPlayer>(thug)) player->stop();
    enterAt("startposition1", /*lookRight*/ false);
    refresh("intendent");
    show("sprites/brokenVaseHead", true);
    // The floor without George goes to the walk controller at once, not only at the next entry.
    useFloor(kFloorAfterRaid);
    setup_navserver();
}

void CityMuseum::takeKey() {
    // With the secret society's key already in hand this is the last key: he says so once the
    // pickup's gesture has ended, so the unlock and its save come after the line.
    const bool lastKey = state().BG_CitySecret_lockbox == kDone;
    pickUp(kSunKey, "old_key", Gesture::Up, lastKey ? kLastKey : 0);
    state().dialogInt_DraculaTalk2 = 1;
}

// --- the urn ---------------------------------------------------------------------------------------

void CityMuseum::smashUrn() {
    root().removeInvObj(kSpikedMace.value);
    state().BG_CityMuseum_vase = kDone;
    urnMomentsSeen_ = 0;
    hero().playBreakVaseAnim();
    after(kUrnBlowAtMost, [this] {
        if (urnMomentsSeen_ < 2)
            engine::logError(path() + ": the hero's blow never ended; the urn breaks anyway");
        breakVase(0);
        breakVase(1);
    });
}

// The hero's blow reports the moment the mace strikes (0) and the end of his swing (1), each once.
void CityMuseum::breakVase(int moment) {
    if (moment == 0 && urnMomentsSeen_ == 0) {
        urnMomentsSeen_ = 1;
        urnBreaks();
    } else if (moment == 1 && urnMomentsSeen_ == 1) {
        urnMomentsSeen_ = 2;
        georgeSpeaksUp();
    }
}

void CityMuseum::urnBreaks() {
    playSFX("mace");
    show("sprites/brokenVase", true);
    refresh("vase");
    show("sprites/IntendentCutscene", true);
    playIfThere(kFreedGeorge, "stand");
    playIfThere(kLegs, "LegsGone");
    state().BG_CityMuseum_cogwheel = 0;
    refresh("cogwheel");
}

void CityMuseum::georgeSpeaksUp() {
    hero().playIdleAnim();
    say(Row{kGeorgeToPolice});
}

void CityMuseum::georgeLeaves() {
    fadeAndChange(QuickFade::Short, [this] { show("sprites/IntendentCutscene", false); });
    after(kUnlockAfterGeorgeLeft, [this] { unlockGame(); });
}

// --- the sarcophagus -------------------------------------------------------------------------------

// The hero sets the ankh into the recess; the ankh's turn slides the hatch open, and the open hatch
// shows the panel. The scene stays locked throughout.
void CityMuseum::placeAnkh() {
    useItem(kAnkh, 0, /*keepStep*/ true);
    sequence()
        .play(kSarcophagus, "UseAnkh", "placeAnkh")
        .play(kHatch, "SlideOpen", "slideOpenDone")
        .then([this] { openPanel(); });
}

void CityMuseum::afterUseObject(int item) {
    if (item == kAnkh.value && state().BG_CityMuseum_sarkofag == kSarcophagusClosed)
        state().BG_CityMuseum_sarkofag = kAnkhPlaced;
}

void CityMuseum::openPanel() {
    root().openZoom(kPanelCloseUp);
}

void CityMuseum::sarkofagRight() {
    show("sprites/SarkofagEnd", true);
    show("sprites/Sarkofag", false);
    show("necklace", state().BG_CityMuseum_necklace == 0);
    say(Row{kMummyAndNecklace});
}

void CityMuseum::sarkofagWrong() {
    say(Row{kWhatDidIDoWrong});
}

void CityMuseum::takeNecklace() {
    GameState& s = state();
    pickUp(kNecklace, "necklace", Gesture::Down);
    s.BG_CityMuseum_sarkofag = kSarcophagusOpen;
    s.BG_CityTheater_giveJewels = 1;
    refresh("sarkofag");
    after(kNecklaceGoneAfter, [this] { show("sprites/SarkofagEnd/necklace", false); });
}

void CityMuseum::lookAtPainting() {
    hero().nextIdle = "IdleSideFront";
    root().openZoom(kPaintingCloseUp);
}

// --- the speakers ----------------------------------------------------------------------------------

void CityMuseum::characterTalking(int speaker) {
    whoIsTalking = speaker;
    if (speaker == kGeorgeSpeaks) intendentTalk();
    if (speaker == kLucySpeaks) playIfThere(kLucyHead, "talk");
}

void CityMuseum::characterStopTalking() {
    if (whoIsTalking == kGeorgeSpeaks) {
        const auto* george = getNodeAs<engine::Node2D>("intendent");
        const auto* freed = getNodeAs<engine::Node2D>("sprites/IntendentCutscene");
        if ((george && george->isVisible()) || (freed && freed->isVisible())) intendentIdle();
    }
    if (whoIsTalking == kLucySpeaks) playIfThere(kLucyHead, "idle");
}

void CityMuseum::intendentStop() {
    if (const auto* george = getNodeAs<engine::Node2D>("intendent"); george && george->isVisible())
        playIfThere(kGeorge, "Stop");
}

void CityMuseum::intendentTalk() {
    if (const auto* george = getNodeAs<engine::Node2D>("intendent"); george && george->isVisible())
        playIfThere(kGeorge, "Talk");
    if (const auto* freed = getNodeAs<engine::Node2D>("sprites/IntendentCutscene");
        freed && freed->isVisible())
        playIfThere(kFreedGeorgeMouth, "Talk");
}

void CityMuseum::intendentIdle() {
    if (const auto* george = getNodeAs<engine::Node2D>("intendent"); george && george->isVisible())
        playIfThere(kGeorge, "Idle");
    if (const auto* freed = getNodeAs<engine::Node2D>("sprites/IntendentCutscene");
        freed && freed->isVisible())
        playIfThere(kFreedGeorgeMouth, "Idle");
}

// --- fades and helpers -----------------------------------------------------------------------------

void CityMuseum::fadeAndChange(QuickFade length, std::function<void()> change) {
    fadeChange_ = std::move(change);
    quickFade(length);
}

// The change belongs to the fade that asked for it, whatever code arrived since.
void CityMuseum::quickFadeChanges() {
    std::function<void()> change = std::move(fadeChange_);
    fadeChange_ = nullptr;
    if (change) change();
}

void CityMuseum::playIfThere(const std::string& playerPath, const std::string& animation) {
    auto* player = getNodeAs<engine::AnimationPlayer>(playerPath);
    if (player && player->hasAnimation(animation)) player->play(animation);
}

void CityMuseum::needs(SceneNeeds& scene) const {
    scene.waitsOn(kSarcophagus, "UseAnkh", {"placeAnkh"}).waitsOn(kHatch, "SlideOpen", {"slideOpenDone"});
    for (const char* pose : {"Idle", "Talk", "Stop"}) scene.plays(kGeorge, pose);
    for (const char* pose : {"LegsGone", "LegsMove"}) scene.plays(kLegs, pose);
    for (const char* pose : {"Locked", "Unlocked"}) scene.plays(kSarcophagus, pose);
    for (const char* pose : {"Locked", "Open"}) scene.plays(kHatch, pose);
    scene.plays(kFreedGeorge, "stand").plays(kFreedGeorgeMouth, "Talk").plays(kFreedGeorgeMouth, "Idle");
    scene.plays(kLucyHead, "talk").plays(kLucyHead, "idle").plays(kLucy, "Idle");
    scene.plays(kThug1, "Idle").plays(kThug2, "Idle");
    for (const char* marker :
         {"startposition1", "debugposition", "poschar1", "poschar2", "poscharInUrn", "poscharFreed"})
        scene.marker(marker);
    for (const char* spot : {"intendent", "vase", "old_key", "sarkofag", "cogwheel", "necklace", "coupon",
                             "painting", "treasure", "Entre1"})
        scene.hotspot(spot);
    for (const char* node : {"vase/sprite", "sprites/Sarkofag", "sprites/SarkofagEnd",
                             "sprites/SarkofagEnd/necklace", "sprites/brokenVase", "sprites/brokenVaseHead",
                             "sprites/IntendentCutscene", "sprites/Lucy", "sprites/ThugNode"})
        scene.node(node);
    scene.timer("timer").sound(kRuckusSound).sound(kFloorWithGeorge).sound(kFloorAfterRaid);
}

}  // namespace game

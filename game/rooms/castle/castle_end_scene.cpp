#include "game/rooms/castle/castle_end_scene.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/timer.h"
#include "engine/media/audio_player.h"
#include "game/interaction/bat/boss_fight_bat.h"
#include "game/interaction/bat/companion_bat.h"
#include "game/interaction/bat/ending_bat.h"
#include "game/interaction/speech_frame.h"
#include "game/rooms/kit/room_exceptions.h"
#include "game/shell/hero/hero.h"
#include "game/shell/hero/walk_controller.h"
#include "game/shell/music/main_music.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/input_lock.h"
#include "game/shell/root/tree_paths.h"
#include "game/shell/state/game_state.h"

namespace game {

namespace {
// Franco with the cup, the count in bed, the count restored with his talking face, the wig's outline.
constexpr const char* kFranco = "franco";
constexpr const char* kFrancoBody = "franco/sprite/anim";
constexpr const char* kFrancoHead = "franco/Head/anim";
constexpr const char* kCountInBed = "dracula3";
constexpr const char* kCountInBedHead = "dracula3/head/anim";
constexpr const char* kCount = "Dracula_node";
constexpr const char* kCountBody = "Dracula_node/dracula_sprite/anim";
constexpr const char* kCountFace = "Dracula_node/Talk/anim";
constexpr const char* kWigOutline = "Sprites/WigOutlineNode/anim";
constexpr const char* kEndingBat = "Sprites/Bat";
constexpr const char* kEndMusic = "EndMusic";

constexpr const char* kSlurpSound = "Sounds/GameSFX/slurpGrail.ogg";
constexpr const char* kPoofSound = "Sounds/GameSFX/Poof.ogg";
constexpr double kPoofAfter = 2.0;

constexpr int kFranco_ = 1, kTheCount = 2;

// The arguments a player's animation passes to `method`, call by call in the order of their times.
std::vector<long long> argumentsOfCalls(const engine::Node& room, const std::string& player,
                                        const std::string& animation, const std::string& method) {
    std::vector<std::pair<double, long long>> calls;
    const auto* p = room.getNodeAs<engine::AnimationPlayer>(player);
    const engine::Animation* a = p ? p->animation(animation) : nullptr;
    if (!a) return {};
    for (const engine::AnimationTrack& track : a->tracks)
        for (const engine::MethodKey& key : track.calls)
            if (key.method == method)
                calls.emplace_back(key.time,
                                   !key.args.empty() && key.args[0].isNumber() ? key.args[0].toInt() : -1);
    std::stable_sort(calls.begin(), calls.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<long long> out;
    for (const auto& call : calls) out.push_back(call.second);
    return out;
}
}  // namespace

const engine::ClassInfo& CastleEndScene::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<CastleEndScene, RoomFrame>("CastleEndScene", [](engine::ClassInfo& c) {
            bindCues(c, {"doneDrinking"});
            c.bind("characterStopTalking", &CastleEndScene::characterStopTalking);
            c.bind("RollCredits", &CastleEndScene::RollCredits);
            c.bind("draculaTalk", &CastleEndScene::draculaTalk);
            c.bind("turnVimble", &CastleEndScene::turnVimble);
            c.bind("turnFrancoStartDialog", &CastleEndScene::turnFrancoStartDialog);
            c.bind("FrancoReceiveGraal", &CastleEndScene::FrancoReceiveGraal);
            c.bind("turnDraculaLeft", &CastleEndScene::turnDraculaLeft);
            c.bind("turnDraculaRight", &CastleEndScene::turnDraculaRight);
            c.bind("playSFX_slurp", &CastleEndScene::playSFX_slurp);
            c.bind("playSFX_POOF", &CastleEndScene::playSFX_POOF);
            c.bind("stopBGmusic", &CastleEndScene::stopBGmusic);
            c.bind("_on_timerEnd_timeout", &CastleEndScene::_on_timerEnd_timeout);
            c.field("draculaDialogProgression", &CastleEndScene::draculaDialogProgression);
            c.field("endtimer", &CastleEndScene::endtimer);
            // Read by play scripts: where the count's lines stand now.
            c.property(
                "countsLineMarker",
                +[](const CastleEndScene& room) { return engine::Variant(room.speakerMarker(kTheCount)); },
                +[](CastleEndScene&, engine::Variant) {});
        });
    return info;
}

// The last scene's chain of lines: the Grail shown and praised, the count woken, the cup handed over,
// the count restored and missing his wig, his rage and the grandson's escape.
void CastleEndScene::story() {
    on(kHeroShowsGrail, [this] { useItem(kNoItem, 0, /*keepStep*/ true); });
    on(kCountWakes, [this] {
        say(kCountWakesLine);
        turnFrancoToTheCount();
    });
    on(kFrancoOffersGrail, [this] { say(kOfferLine); });
    on(kCountDrinks, [this] { handTheGrailOver(); });
    on(kCountLooksForWig, [this] { anim(kCountBody).play("DraculaLookAtWig"); });
    on(kWigIsGone, [this] {
        draculaDialogProgression = kAngrier;
        anim(kCountBody).play("DraculaAngry02");
        anim(kCountFace).play("DraculaAngry_idle02");
        say(kShoutLine);
    });
    on(kCountShouts, [this] { say(kExcuseLine); });
    on(kHeroFliesOff, [this] {
        keepStepAfterGesture();
        hero().turnToBat("FlightEndScene", true);
    });
    // The room's codes run to 4015; lines of other rooms' talks that may reach it need nothing here.
    for (long long code = kCountWakes + 1; code <= kLastAdmittedCode; ++code) admit(code);
    for (long long row : {17, 31, 35, 38, 1020, 1021}) admit(row);
}

// --- set-up --------------------------------------------------------------------------------------

void CastleEndScene::prepare() {
    if (auto* t = getNodeAs<engine::Timer>("timerEnd"))
        engine::wireOneShot(*t, *this, "_on_timerEnd_timeout");
}

// The whole room is one cut-scene: it takes the lock at once, whatever room or menu it came from, and
// never releases it; its flight leaves for the credits.
void CastleEndScene::setUpScene() {
    root().lockScene();
    hero().calculatelocalBG();
    // A fight left by the home button and then the room chooser may still count as running: it would
    // keep the hero's bat from flying off to the credits.
    state().bossPuzzleStart = 0;
    if (auto* bat = walker().getNodeAs<CompanionBat>("Bat")) bat->setLightMaterial(true);
    startEndMusic();
    root().adjustInvSymbol(false);
    hero().playIdleAnim();
    state().BG_EndingScene_started = 1;
    // The room's light only adds its glow and darkens nothing, so the figures need no exemption from it.
    show(kCount, false);
    // From the fight he arrives as the bat that flew the Grail home, faded out of his own look and with
    // his arms put away.
    hero().restoreOwnLook();
    enterAt("startposition", /*lookRight*/ true);
    hero().showHead();
    say(kArrivalLine);
    hideBossFightBat();
    hero().activateCamera();
    if (auto* music = root().getNodeAs<MainMusic>("MainMusic")) music->preloadBG7();
    // The fight saves nothing and no step here unlocks: without this save a restart would resume before
    // the chase, with the ending already seen.
    root().saveKeepingLock();
}

void CastleEndScene::startEndMusic() {
    auto* music = root().getNodeAs<MainMusic>("MainMusic");
    if (music) music->stopClear();
    if (auto* song = getNodeAs<engine::AudioPlayer>(kEndMusic)) {
        song->setVolumeDb(music ? music->musicVolume() : state().generalMusic.value_or(0.0));
        song->play();
    }
}

// The fight's bat is not seen here, whichever way the hero came.
void CastleEndScene::hideBossFightBat() {
    if (auto* boss = walker().getNodeAs<BossFightBat>("BatBossFight")) boss->hideBat();
}

// --- the cut-scene -------------------------------------------------------------------------------

// The use gesture without an item has shown the Grail; Franco praises it.
void CastleEndScene::afterUseObject(int item) {
    if (item != kNoItem.value) return;
    anim(kFrancoBody).play("Idle");
    say(kWellDoneLine);
}

void CastleEndScene::turnFrancoToTheCount() {
    if (auto* franco = getNodeAs<engine::Node2D>(kFranco)) {
        const engine::Vec2 size = franco->scale();
        franco->setScale({-std::abs(size.x), size.y});
    }
}

// Franco holds the cup to the count's lips; when he has drunk the bat takes over.
void CastleEndScene::handTheGrailOver() {
    endtimer = 0;
    if (auto* poof = getNodeAs<engine::Timer>("timerEnd")) poof->setWaitTime(kPoofAfter);
    sequence().play(kFrancoBody, "DrinkFromCup", "doneDrinking").then([this] { countTurnsIntoBat(); });
}

// The count bursts into a bat in a puff of smoke over the bed, and the bed is empty once it clears.
void CastleEndScene::countTurnsIntoBat() {
    anim(kFrancoBody).play("IdleBackTimer");
    if (auto* bat = getNodeAs<EndingBat>(kEndingBat))
        bat->activate("FlightEnd");
    else
        engine::logError(path() + ": no ending bat at " + kEndingBat);
    if (auto* t = getNodeAs<engine::Timer>("timerremove")) t->start();
}

void CastleEndScene::_on_timerremove_timeout() {
    show(kCountInBed, false);
}

// The restored count speaks: calm, reaching for his wig; then, the wig gone, angry.
void CastleEndScene::draculaTalk(int progression) {
    draculaDialogProgression = progression;
    if (progression == kCalm) {
        anim(kCountBody).play("Dracula_EndingIdle");
        say(kRestoredLine);
    } else if (progression == kAngry) {
        anim(kCountBody).play("DraculaAngry01");
        anim(kCountFace).play("DraculaAngry_idle01");
        say(kWhereIsWigLine);
        if (auto* music = root().getNodeAs<MainMusic>("MainMusic")) music->playMusic("BG7");
    }
}

// The empty place of the wig flashes, and the end music breaks off.
void CastleEndScene::stopBGmusic() {
    anim(kWigOutline).play("Flashing");
    if (auto* song = getNodeAs<engine::AudioPlayer>(kEndMusic)) song->stop();
}

void CastleEndScene::turnVimble(bool lookRight) {
    hero().lookRight = lookRight;
    hero().checkFlip();
}

void CastleEndScene::turnFrancoStartDialog() {
    anim(kFrancoBody).play("Idle");
}

void CastleEndScene::FrancoReceiveGraal() {
    anim(kFrancoBody).play("Idle");
}

bool CastleEndScene::lineOnScreen() {
    return speech().phase() == SpeechFrame::Phase::Speaking;
}

void CastleEndScene::playSFX_slurp() {
    if (!lineOnScreen()) root().playSFX(kSlurpSound);
}

void CastleEndScene::playSFX_POOF() {
    if (!lineOnScreen()) root().playSFX(kPoofSound);
}

void CastleEndScene::_on_timerEnd_timeout() {
    playSFX_POOF();
}

// The grandson's flight is over: the game returns to the start screen, which rolls the credits.
void CastleEndScene::RollCredits() {
    engine::logInfo("Rolling Credits");
    leaveFor("Nav50");
}

// --- talking -------------------------------------------------------------------------------------

void CastleEndScene::characterTalking(int speaker) {
    whoIsTalking = speaker;
    if (speaker == kFranco_) anim(kFrancoHead).play("HeadTalk");
    if (speaker == kTheCount) countTalks();
}

void CastleEndScene::characterStopTalking() {
    if (whoIsTalking == kFranco_) anim(kFrancoHead).play("HeadInteract");
    if (whoIsTalking == kTheCount) countFallsSilent();
}

void CastleEndScene::countTalks() {
    const auto* restored = getNodeAs<engine::Node2D>(kCount);
    const bool standing = restored && restored->isVisible();
    if (draculaDialogProgression == kCalm) {
        if (standing)
            anim(kCountFace).play("DraculaTalk2_01");
        else
            anim(kCountInBedHead).play("talk");
    } else {
        anim(kCountFace)
            .play(draculaDialogProgression == kAngry ? "DraculaAngryTalk_01" : "DraculaAngryTalk_03");
    }
}

void CastleEndScene::countFallsSilent() {
    const auto* restored = getNodeAs<engine::Node2D>(kCount);
    if (restored && restored->isVisible()) {
        if (draculaDialogProgression == kAngrier) anim(kCountFace).play("DraculaAngry_idle02");
    } else {
        anim(kCountInBedHead).play("wakeIdle");
    }
}

std::string CastleEndScene::speakerMarker(int speaker) const {
    if (speaker == kTheCount) return endSceneGrandfatherMarker(*this);
    return RoomFrame::speakerMarker(speaker);
}

// --- what the scene must hold --------------------------------------------------------------------

void CastleEndScene::needs(SceneNeeds& scene) const {
    scene.waitsOn(kFrancoBody, "DrinkFromCup", {"playSFX_slurp", "doneDrinking"})
        .plays(kFrancoBody, "Idle")
        .plays(kFrancoBody, "IdleBackTimer")
        .plays(kFrancoHead, "HeadTalk")
        .plays(kFrancoHead, "HeadInteract")
        .plays(kCountInBedHead, "talk")
        .plays(kCountInBedHead, "wakeIdle")
        // The bat's turn back plays the first; its end and the search for the wig carry the chain on.
        .plays(kCountBody, "DraculaAfterTurning2Human", {"draculaTalk"})
        .plays(kCountBody, "DraculaLookAtWig", {"stopBGmusic", "draculaTalk"})
        .waitsOn(std::string(kEndingBat) + "/animFlightPath", "FlightEnd", {"turnBack"})
        .plays(kWigOutline, "Flashing")
        .timer("timerremove")
        .timer("timerEnd");
    for (const char* body : {"Dracula_EndingIdle", "DraculaAngry01", "DraculaAngry02"})
        scene.plays(kCountBody, body);
    for (const char* face : {"DraculaTalk2_01", "DraculaAngryTalk_01", "DraculaAngryTalk_03",
                             "DraculaAngry_idle01", "DraculaAngry_idle02"})
        scene.plays(kCountFace, face);
    for (const char* marker : {"startposition", "poschar1", "poschar2", "poscharInBed"}) scene.marker(marker);
    for (const char* node : {kFranco, "franco/sprite", "franco/Head", kCountInBed, kCount,
                             "Dracula_node/dracula_sprite", "Dracula_node/Talk", kEndingBat, kEndMusic})
        scene.node(node);
    scene.sound(kSlurpSound).sound(kPoofSound);
}

// Beyond the list: the count's two speeches are started by their animations with the right mood, the
// bat is the ending bat, and the grandson's own flight (the companion bat's) ends in the credits.
void CastleEndScene::checkScene(std::vector<std::string>& problems) const {
    if (argumentsOfCalls(*this, kCountBody, "DraculaAfterTurning2Human", "draculaTalk") !=
        std::vector<long long>{0})
        problems.push_back(std::string(kCountBody) +
                           " DraculaAfterTurning2Human must call draculaTalk(0) once");
    if (argumentsOfCalls(*this, kCountBody, "DraculaLookAtWig", "draculaTalk") != std::vector<long long>{1})
        problems.push_back(std::string(kCountBody) + " DraculaLookAtWig must call draculaTalk(1) once");
    if (const Node* bat = getNode(kEndingBat); bat && !dynamic_cast<const EndingBat*>(bat))
        problems.push_back(std::string(kEndingBat) + " is no ending bat");
    const Node* companion =
        isInsideTree() ? getNode(std::string(kGameRootPath) + "/" + std::string(kNavPath) + "/Bat") : nullptr;
    if (companion && argumentsOfCalls(*companion, "animFlightPath", "FlightEndScene", "endScene").empty())
        problems.push_back("the companion bat's FlightEndScene never calls endScene");
}

}  // namespace game

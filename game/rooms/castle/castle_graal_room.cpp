#include "game/rooms/castle/castle_graal_room.h"

#include "engine/core/animation.h"
#include "engine/nav/nav_region.h"
#include "game/interaction/speech_frame.h"
#include "game/shell/hero/hero.h"
#include "game/shell/hero/hero_parts.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/input_lock.h"
#include "game/shell/state/game_state.h"

namespace game {

using engine::ClassInfo;

namespace {
constexpr const char* kRoomsHero = "sprites/VimbleSprite";
constexpr const char* kRoomsHeroBody = "sprites/VimbleSprite/anim";
constexpr const char* kRoomsHeroHead = "sprites/VimbleSprite/HeadNode/Head/anim";
constexpr const char* kPoppy = "sprites/PoppySprites";
constexpr const char* kPoppyBody = "sprites/PoppySprites/anim";
constexpr const char* kPoppyFace = "sprites/PoppySprites/Face/anim";
constexpr const char* kCrawlAway = "sprites/PoppyCrawlAway/anim";
// The hero node, seen from the room script (nav/Nav_CastleGraalRoom/BG_CastleGraalRoom).
constexpr const char* kHeroFromRoom = "../../MainChar";
// The codes no step of the scene may send: the way to the end scene would skip the chase and the fight.
constexpr long long kStepsThatSkipTheEnding[] = {4002, 6430, 6437, 430, 437};
// The three hotspots' steps.
constexpr int kSteps = 5;
}  // namespace

const ClassInfo& CastleGraalRoom::staticClassInfo() {
    static const ClassInfo info =
        ClassInfo::make<CastleGraalRoom, RoomFrame>("CastleGraalRoom", [](ClassInfo& c) {
            c.bind("characterStopTalking", &CastleGraalRoom::characterStopTalking);
            c.bind("startCrawlAway", &CastleGraalRoom::startCrawlAway);
            c.bind("deletePoppySprite", &CastleGraalRoom::deletePoppySprite);
        });
    return info;
}

// The vault's story: the first look, the Grail out of reach, the chew toy's cut-scene and the way back.
void CastleGraalRoom::story() {
    sounds({{"move", "Sounds/GameSFX/PoppyMove.ogg"}});
    exitTo("Entre1", "Nav_CastleHallway");
    on(kOfferTheToy, [this] { stepForward(); });
    on(kLeaveForEndScene, [this] { leaveFor("Nav_CastleEndScene"); });
    on(kDareNotAfterFirstLook, [this] { say(kDareNotLine); });
    on(kDareNotTakeTheGrail, [this] { say(kDareNotLine); });
    on(kLeaveForHallway, [this] {
        speech().SpriteVimbleIsVisible = false;
        leaveFor("Nav_CastleHallway");
    });
    on(kThrowTheToy, [this] { throwTheToy(); });
    on(kFollowPoppy, [this] { followPoppy(); });
    admit(kLastAdmittedCode);
    for (long long row : {79, 1020, 1021}) admit(row);
}

// --- set-up --------------------------------------------------------------------------------------

// The ends of Poppy's throw and crawl reach the room whether or not the scene wires them.
void CastleGraalRoom::prepare() {
    for (const char* playerPath : {kPoppyFace, kCrawlAway})
        if (auto* player = getNodeAs<engine::AnimationPlayer>(playerPath))
            player->connect("animation_finished", *this, "_on_anim_animation_finished");
}

void CastleGraalRoom::setUpScene() {
    hero().calculatelocalBG();
    showRoomsHero(true);
    playRoomMusic();
    hero().hideMe();
    lock().setRestartStuffFlag(true);
    placeHeroAt(state().DEBUG_MODE ? "debugposition" : "startposition2");
    hero().calculateScale();
    anim(kPoppyBody).play("Idle");
    anim(kPoppyFace).play("Idle");
    if (state().BG_CastleGraalRoom_start == 1) {
        unlockGame();
        return;
    }
    // The first look is a scene of its own, under the lock whichever way the room was entered.
    root().lockScene();
    root().adjustInvSymbol(false);
    say(kFirstLookLine);
    hero().checkFlip();
    state().BG_CastleGraalRoom_start = 1;
}

// The room's close-up picture of the hero stands in for him, and his lines animate its head.
void CastleGraalRoom::showRoomsHero(bool shown) {
    speech().SpriteVimbleIsVisible = shown;
    show(kRoomsHero, shown);
    if (!shown) return;
    anim(kRoomsHeroBody).play("Breathe");
    anim(kRoomsHeroHead).play("Idle");
}

std::string CastleGraalRoom::heroLineMarker() const {
    const auto* picture = getNodeAs<engine::Node2D>(kRoomsHero);
    return picture && picture->isVisible() ? "positions/vimbleTalk" : "";
}

void CastleGraalRoom::characterTalking(int speaker) {
    whoIsTalking = speaker;
    anim(kRoomsHeroHead).play("TalkGrailRoom");
}

void CastleGraalRoom::characterStopTalking() {
    anim(kRoomsHeroHead).play("Idle");
}

// --- the cut-scene -------------------------------------------------------------------------------

// The chew toy on Poppy: the hero himself steps forward, and Poppy's eyes turn to him.
void CastleGraalRoom::stepForward() {
    placeHeroAt("startposition1");
    Hero& vimble = hero();
    vimble.lookRight = true;
    vimble.checkFlip();
    vimble.showMe();
    vimble.playIdleAnim();
    showRoomsHero(false);
    anim(kPoppyFace).play("LookAtVimble");
    after(1.0, [this] { takeOutTheToy(); });
}

// His take-out gesture ends by calling afterTakeOutBird, which offers the toy (row 400, then 4007).
void CastleGraalRoom::takeOutTheToy() {
    hero().playBirdAnim();
}

// The toy flies; Poppy's eyes follow it into his tentacle, and the end of that look starts the crawl.
void CastleGraalRoom::throwTheToy() {
    root().removeInvObj(kChewToy.value);
    anim(kPoppyFace).play("ThrowEyes");
    hero().playBirdAnim2();
}

void CastleGraalRoom::startCrawlAway() {
    if (crawledAway_) return;
    crawledAway_ = true;
    anim(kCrawlAway).play("CrawlAway");
}

void CastleGraalRoom::deletePoppySprite() {
    if (engine::Node* poppy = getNode(kPoppy)) poppy->queueFree();
}

void CastleGraalRoom::_on_anim_animation_finished(const std::string& name) {
    if (name == "ThrowEyes")
        startCrawlAway();  // a look whose track never started the crawl still leads on
    else if (name == "CrawlAway")
        poppyHasGone();
}

// Poppy is gone with the Grail: the floor where he sat is free, and the walk controller takes the new
// area at once, so that the hero's walk after him finds a way.
void CastleGraalRoom::poppyHasGone() {
    deletePoppySprite();
    if (auto* floor = dynamic_cast<engine::nav::NavRegion*>(parent())) {
        floor->setFile(kAreaWithoutPoppy);
        setup_navserver();
    }
    say(kPoppyTookTheGrailLine);
}

// The hero goes after him, still under the lock; the basement follows two seconds after he set off,
// whether or not he has arrived.
void CastleGraalRoom::followPoppy() {
    cutsceneWalk("cutscenePos", [] {});
    after(2.0, [this] { leaveFor("Nav_EndingBasement"); });
}

// --- the scene check -----------------------------------------------------------------------------

void CastleGraalRoom::needs(SceneNeeds& scene) const {
    scene.plays(kRoomsHeroHead, "TalkGrailRoom")
        .plays(kRoomsHeroHead, "Idle")
        .plays(kRoomsHeroBody, "Breathe")
        .plays(kPoppyBody, "Idle")
        .plays(kPoppyFace, "Idle")
        .plays(kPoppyFace, "LookAtVimble")
        .waitsOn(kPoppyFace, "ThrowEyes", {"startCrawlAway"})
        .waitsOn(kCrawlAway, "CrawlAway", {"deletePoppySprite"})
        .timer("timerCutscene")
        .marker("startposition1")
        .marker("startposition2")
        .marker("cutscenePos")
        .marker("debugposition")
        .marker("vimbleTalk")
        .hotspot("graal")
        .hotspot("guardian")
        .hotspot("Entre1")
        .node(kRoomsHero)
        .node(kPoppy);
}

// Beyond the list: the hero's own take-out must offer the toy, the way out must always leave, and no
// step may skip the chase and the fight.
void CastleGraalRoom::checkScene(std::vector<std::string>& problems) const {
    if (const auto* heroNode = getNode(kHeroFromRoom)) {
        const auto* body = heroNode->getNodeAs<engine::AnimationPlayer>(heroparts::kBody);
        const engine::Animation* takeOut = body ? body->animation("Bird_TakeOut") : nullptr;
        bool offers = false;
        if (takeOut)
            for (const engine::AnimationTrack& track : takeOut->tracks)
                for (const engine::MethodKey& call : track.calls)
                    offers = offers || call.method == "afterTakeOutBird";
        if (!offers) problems.push_back("the hero's Bird_TakeOut never calls afterTakeOutBird");
    }
    if (const auto* exit = getNodeAs<HotspotBase>("Entre1"))
        for (int step = 1; step <= kSteps; ++step)
            if (exit->get("Story_" + std::to_string(step)).toInt() != kLeaveForHallway)
                problems.push_back("the exit Entre1 does not leave in its step Story_" +
                                   std::to_string(step));
    for (const char* spot : {"graal", "guardian", "Entre1"})
        if (const auto* hotspotNode = getNodeAs<HotspotBase>(spot))
            for (int step = 1; step <= kSteps; ++step)
                for (long long skipping : kStepsThatSkipTheEnding)
                    if (hotspotNode->get("Story_" + std::to_string(step)).toInt() == skipping)
                        problems.push_back(std::string(spot) + " sends " + std::to_string(skipping) +
                                           ", which skips the chase and the fight");
}

}  // namespace game

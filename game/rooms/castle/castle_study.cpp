#include "game/rooms/castle/castle_study.h"

#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/timer.h"
#include "game/interaction/speech_frame.h"
#include "game/shell/hero/hero.h"
#include "game/shell/hero/walk_controller.h"
#include "game/shell/music/ambient_area.h"
#include "game/shell/music/main_music.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/input_lock.h"

namespace game {

namespace {
constexpr int kGone = 10;
constexpr const char* kFromBalcony = "Nav_CastleBalcony";
// The hero's stand-in poses (knocking, sucking in the dust, holding the cat) stand this far above his
// feet, so that they meet the floor where he stood.
constexpr double kPoseLift = 65.0;
// Where the hero's raised right hand is, from his feet, at his own size, facing left.
constexpr engine::Vec2 kRaisedHand{150.0, -630.0};

// The study's sounds by the short names its scene uses.
struct StudySound {
    const char* name;
    const char* file;
};
constexpr StudySound kSounds[] = {{"tapglass", "Sounds/GameSFX/museum_tapGlass2.ogg"},
                                  {"inkbubbles", "Sounds/GameSFX/inky_bubbles.ogg"},
                                  {"catScared", "Sounds/GameSFX/cat_angryHiss.ogg"},
                                  {"catMjao", "Sounds/GameSFX/cat_meow.ogg"},
                                  {"catLands", "Sounds/GameSFX/cat_jumpDown.ogg"},
                                  {"bellowsIn", "Sounds/GameSFX/bellows_in.ogg"},
                                  {"bellowsOut", "Sounds/GameSFX/bellows_out.ogg"},
                                  {"brokenReel", "Sounds/GameSFX/Horror_Piano2.ogg"},
                                  {"pianoImpact", "Sounds/GameSFX/Piano_Keys_Impact.ogg"}};

// What takeKey tells the rest of the castle: the cat is gone, the butler speaks of the key, the count
// sits down, and the bedroom's wig and walking stick move on.
constexpr std::pair<const char*, int> kKeyTaken[] = {
    {"BG_CastleStudy_cat", 10},           {"BG_CastleBedroom_dialogueCat", 0},
    {"BG_CastleBedroom_dialogueKey", 1},  {"dialogInt_FrancoTalk", 1},
    {"BG_CastleBedroom_dracula1", 10},    {"BG_CastleBedroom_dracula2", 0},
    {"dialogInt_DraculaTalk2", 1},        {"BG_CastleBedroom_wig", 1},
    {"BG_CastleBedroom_walking_stick", 0}};

// The chains of callbacks the study's sequences wait on, each in the order its animation calls them.
struct Chain {
    const char* player;
    const char* animation;
    std::vector<const char*> callbacks;
};
const std::vector<Chain>& chains() {
    static const std::vector<Chain> kChains{
        {"aquaKnock/anim", "knockGlass", {"playSFX", "run_scaredAnim", "playInkAnimation"}},
        {"Sprites/inkSprite/anim", "darken", {"afterInk"}},
        {"aquaKnock/anim", "moveBack", {"afterTap"}},
        {"Sprites/DustVimble/anim",
         "suckIn",
         {"playBellowsIn", "removeCloud", "playBellowsoOut", "suckInDone"}},
        {"organ/sprite/anim", "PlayImpact", {"playSFX", "afterPianoImpact"}},
        {"organ/sprite/anim", "play2", {"playSFX", "catjumpdown"}},
        {"CatJumpDown/CatRun/anim", "CatJumpDown", {"playSFX", "moveToCat"}},
        {"Sprites/CatVimble/anim", "PickupCat", {"afterTakeKey"}},
        {"cat/sprite/anim", "Mjao", {"playSFX", "catIdle"}},
    };
    return kChains;
}

// Animations that the study plays without waiting on a callback of theirs.
constexpr std::pair<const char*, const char*> kPlayedAnimations[] = {
    {"cat/sprite/anim", "Idle"},
    {"cat/sprite/anim", "Scared"},
    {"cat/sprite/anim", "WaveAway"},
    {"cat/sprite/anim", "MjaoPianoImpact"},
    {"organ/sprite/anim", "play"},
    {"organ/sprite/anim", "remove"},
    {"organ/sprite/anim", "play2stop"},
    {"inky/sprite/anim", "scared"},
    {"inky/sprite/Bubbles/animBubbles", "BubbleIdle"}};

// The method names an animation's method tracks call, in the order of their times.
std::vector<std::string> callsInOrder(const engine::Animation& animation) {
    std::vector<std::pair<double, std::string>> calls;
    for (const engine::AnimationTrack& track : animation.tracks)
        if (track.kind == engine::AnimationTrack::Kind::Method)
            for (const engine::MethodKey& key : track.calls) calls.emplace_back(key.time, key.method);
    std::stable_sort(calls.begin(), calls.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    for (auto& [time, method] : calls) names.push_back(std::move(method));
    return names;
}

// Whether `wanted` appear within `calls` in this order (other calls may stand between them).
bool callsFollowEachOther(const std::vector<std::string>& calls, const std::vector<const char*>& wanted) {
    std::size_t next = 0;
    for (const std::string& call : calls)
        if (next < wanted.size() && call == wanted[next]) ++next;
    return next == wanted.size();
}
}  // namespace

const engine::ClassInfo& CastleStudy::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<CastleStudy, RoomFrame>("CastleStudy", [](engine::ClassInfo& c) {
            c.bind("playInkAnimation", &CastleStudy::playInkAnimation);
            c.bind("afterInk", &CastleStudy::afterInk);
            c.bind("afterTap", &CastleStudy::afterTap);
            c.bind("run_scaredAnim", &CastleStudy::run_scaredAnim);
            c.bind("playBubbles", &CastleStudy::playBubbles);
            c.bind("stopBubbles", &CastleStudy::stopBubbles);
            c.bind("suckInDone", &CastleStudy::suckInDone);
            c.bind("removeCloud", &CastleStudy::removeCloud);
            c.bind("playBellowsIn", &CastleStudy::playBellowsIn);
            c.bind("playBellowsoOut", &CastleStudy::playBellowsoOut);
            c.bind("afterPianoImpact", &CastleStudy::afterPianoImpact);
            c.bind("catIdle", &CastleStudy::catIdle);
            c.bind("catMjao", &CastleStudy::catMjao);
            c.bind("catjumpdown", &CastleStudy::catjumpdown);
            c.bind("moveToCat", &CastleStudy::moveToCat);
            c.bind("takeKey", &CastleStudy::takeKey);
            c.bind("afterTakeKey", &CastleStudy::afterTakeKey);
            c.bind("specialDialogKey", &CastleStudy::specialDialogKey);
            c.bind("playSFX", &CastleStudy::playSFX);
            c.bind("animationWaveAway", &CastleStudy::animationWaveAway);
        });
    return info;
}

// The study's story: two ways out, three things to take, the octopus's ink and the wigs, the dust, the
// two paintings, and the organ, the cat and her key.
void CastleStudy::story() {
    exitTo("Entre1", "Nav_CastleHallway");
    exitTo("Entre2", kFromBalcony);
    on(kLeaveForHallway, [this] { leaveFor("Nav_CastleHallway"); });
    on(kLeaveForBalcony, [this] { leaveFor(kFromBalcony); });
    on(kTakeBellows, [this] {
        pickUp(kBellows, "bellows");
        refresh("bellows");  // gone at once, not when the pickup's timer fires
    });
    on(kFetchCage, [this] { fetchTheCage(); });
    on(kFetchBoarHead, [this] { fetchWithBat("FlightHead", false, kBoarHead, "head", 5.0, kBoarHeadLine); });
    on(kKnockOnAquarium, [this] { knockOnTheGlass(); });
    on(kKeyIntoInventory, [this] {
        hero().talkafterAnim = 0;
        hero().idleRight();  // the key leaves his raised hand for the inventory
        holdUpKey(false);
        hero().pickupObject("up", kSkeletonKey.value);
        anim("organ/sprite/anim").play("play2stop");
    });
    on(kLookAtHolidayPainting, [this] {
        hero().nextIdle = "IdleSideFront";
        root().openZoom(kHolidayCloseUp);
    });
    on(kBellowsOnDust, [this] { suckInTheDust(); });
    on(kPiercedRollIntoOrgan, [this] { putPiercedRollIn(); });
    on(kPlainRollIntoOrgan, [this] { putPlainRollIn(); });
    on(kLookAtTemplarsPainting, [this] {
        hero().nextIdle = "IdleSideFront";
        root().openZoom(kTemplarsCloseUp);
    });
    on(kDipFancyWig, [this] { dyeWig(kFancyWig, kBlackFancyWig); });
    on(kDipWig, [this] { dyeWig(kWig, kBlackWig); });
    on(kPlayEmptyOrgan, [this] {
        impactDone_ = false;
        anim("organ/sprite/anim").play("PlayImpact");
        anim("cat/sprite/anim").play("MjaoPianoImpact");
    });
    on(kCallTheCat, [this] {
        say(Row{kCallCatLine});
        anim("cat/sprite/anim").play("Mjao");
        setState("BG_CastleStudy_cat", 1);
    });
    on(kSeeTheKey, [this] {
        say(Row{kCatHasKey});
        anim("cat/sprite/anim").play("Mjao");
        setState("BG_CastleStudy_cat", 1);
    });
    // The greeting of the octopus reaches the gate on arrival, while its own line runs: the line's
    // end knocks, so the row must neither act nor end the step. The other rows and codes admitted here
    // need nothing (4004, 4006, 4012 and 4013 fill the gaps and end their steps).
    for (long long row : {kGreetOctopus, 1020LL, 1021LL}) admit(row);
}

// --- set-up --------------------------------------------------------------------------------------

void CastleStudy::prepare() {
    connectScenePlayers();
    for (const std::string& problem : sceneProblems()) engine::logError(path() + ": " + problem);
}

void CastleStudy::setUpScene() {
    hero().calculatelocalBG();
    // The balcony turns the music down and plays its wind; here the music comes back at the player's level.
    if (auto* music = root().getNodeAs<MainMusic>("MainMusic")) {
        music->restoreVolume();
        music->stopMusicSFX();
    }
    playRoomMusic();
    // The aquarium, the ink, the dust and the cat's pose stay clear of the room's light: this engine's
    // light only adds a glow and darkens nothing, so they need no exemption.
    lock().setRestartStuffFlag(true);
    settleUnfinishedKey();
    restoreInk();
    restoreOrgan();
    restoreZombie();
    showNode("CatJumpDown", false);
    showNode("Sprites/CatVimble", false);
    showNode("Sprites/DustVimble", false);
    showNode("aquaKnock", false);
    showNode("Sprites/KeyHeld", false);
    if (stateOf("BG_CastleStudy_cat") != kGone) anim("cat/sprite/anim").play("Idle");
    anim("inky/sprite/Bubbles/animBubbles").play("BubbleIdle");
    // No story state keeps the hero out: even a save that says the study has not started (start 0,
    // which no play writes) places him and lets him play.
    placeOnEntry();
    unlockGame();
}

// The black water lasts only while the hero stays: every entry finds the octopus back and the glass clear.
void CastleStudy::restoreInk() {
    showNode("Sprites/inkSprite", false);
    setState("BG_CastleStudy_inky", 0);
    refresh("inky");
    setState("BG_CastleStudy_aquarium", kGone);
    refresh("aquarium");
}

void CastleStudy::restoreOrgan() {
    const int organ = stateOf("BG_CastleStudy_organ");
    showNode("Sprites/PianoBG", organ != 1);
    anim("organ/sprite/anim").play(organ == 0 ? "play" : organ == 1 ? "remove" : "play2stop");
}

// The zombie from the balcony cleans the armour in a cloud of dust; without him the dust lies on it.
void CastleStudy::restoreZombie() {
    const bool cleaning = stateOf("BG_CastleStudy_zombie1") == 0;
    showNode("zombie1", cleaning);
    showNode("Sprites/dustSprite", cleaning);
    showNode("Sprites/armorDust", !cleaning);
    if (cleaning)
        anim("zombie1/arm/anim").play("Clean");
    else
        anim("zombie1/arm/anim").stop();
    if (auto* sound = getNodeAs<SFXArea>("SFXzombie/SFXArea")) {
        sound->loadSFX("study_zombieCleaning");
        sound->setActive(cleaning);
    }
}

void CastleStudy::placeOnEntry() {
    Hero& vimble = hero();
    if (root().get("DEBUG_MODE").toBool() && getNode("positions/debugposition")) {
        placeHeroAt("debugposition");
    } else {
        const bool fromBalcony = root().get("BGimgNRprevious").toString() == kFromBalcony;
        placeHeroAt(fromBalcony ? "startposition1" : "startposition2");
        vimble.lookRight = fromBalcony;
    }
    vimble.showMe();
    vimble.playIdleAnim();
}

// A save cannot be written between the roll going in and the key coming out (the lock holds through
// it), but a hand-made one can: such a save finds the key sequence done rather than the cat stranded
// on her perch with the roll already spent.
void CastleStudy::settleUnfinishedKey() {
    if (stateOf("BG_CastleStudy_organ") != 2 || stateOf("BG_CastleStudy_cat") == kGone) return;
    for (const auto& [field, value] : kKeyTaken) setState(field, value);
    root().addInvObj(kSkeletonKey.value);
    refresh("cat");
}

// --- the octopus and the wigs --------------------------------------------------------------------

void CastleStudy::knockOnTheGlass() {
    inkDone_ = false;
    tapDone_ = false;
    placeInHeroPose("aquaKnock");
    hero().hideMe();
    showNode("aquaKnock", true);
    anim("aquaKnock/anim").play("knockGlass");
}

void CastleStudy::run_scaredAnim() {
    anim("inky/sprite/anim").play("scared");
}

void CastleStudy::playInkAnimation() {
    auto* ink = getNodeAs<engine::Node2D>("Sprites/inkSprite");
    if (ink && ink->isVisible()) return;  // already spreading
    playSFX("inkbubbles");
    showNode("Sprites/inkSprite", true);
    anim("Sprites/inkSprite/anim").play("darken");
}

void CastleStudy::afterInk() {
    if (std::exchange(inkDone_, true)) return;
    setState("BG_CastleStudy_aquarium", 0);
    refresh("aquarium");
    setState("BG_CastleStudy_inky", kGone);
    refresh("inky");
    anim("aquaKnock/anim").play("moveBack");
}

void CastleStudy::afterTap() {
    if (std::exchange(tapDone_, true)) return;
    hero().showMe();
    showNode("aquaKnock", false);
    say(Row{kInkedLine});
}

void CastleStudy::playBubbles() {
    anim("inky/sprite/Bubbles/animBubbles").play("BubbleIdle");
    showNode("inky/sprite/Bubbles", true);
}

void CastleStudy::stopBubbles() {
    anim("inky/sprite/Bubbles/animBubbles").stop();
    showNode("inky/sprite/Bubbles", false);
}

// The wig comes out of the black water black; the hero remarks on it once the gesture ends.
void CastleStudy::dyeWig(ItemId wig, ItemId blackWig) {
    hero().talkafterAnim = static_cast<int>(kWigBlackLine);
    invObj = blackWig.value;
    root().addInvObj(blackWig.value);
    hero().pickupObject("down", blackWig.value);
    root().removeInvObj(wig.value);
    setState("BG_CastleStudy_aquarium", 1);
    refresh("aquarium");
    setState("BG_CastleStudy_colorWig", 1);
}

// --- the dust ------------------------------------------------------------------------------------

void CastleStudy::suckInTheDust() {
    dustDone_ = false;
    root().addInvObj(kDustyBellows.value);
    root().removeInvObj(kBellows.value);
    invObj = kDustyBellows.value;
    setState("BG_CastleStudy_pickupDust", 1);
    placeInHeroPose("Sprites/DustVimble");
    hero().hideMe();
    showNode("Sprites/DustVimble", true);
    anim("Sprites/DustVimble/anim").play("suckIn");
}

void CastleStudy::removeCloud() {
    showNode("Sprites/dustSprite", false);
}

void CastleStudy::suckInDone() {
    if (std::exchange(dustDone_, true)) return;
    hero().showMe();
    showNode("Sprites/DustVimble", false);
    anim("Sprites/DustVimble/anim").stop();
    hero().pickupObject("up", kDustyBellows.value);
    setState("BG_CastleStudy_zombie1", kGone);
    setState("BG_CastleStudy_dustcloud", kGone);
    refresh("dustcloud");
    setState("BG_CastleStudy_cupboard", 1);
    refresh("cupboard");
    restoreZombie();
}

void CastleStudy::playBellowsIn() {
    playSFX("bellowsIn");
}

void CastleStudy::playBellowsoOut() {
    playSFX("bellowsOut");
}

// --- the bat's fetches ---------------------------------------------------------------------------

// The cat guards the cage: while she is there the bat comes back empty-handed.
void CastleStudy::fetchTheCage() {
    if (stateOf("BG_CastleStudy_cat") == kGone) {
        fetchWithBat("FlightCageNoCat", true, kBirdCage, "cage", 4.0, kCageLine);
        return;
    }
    hero().talkafterAnim = static_cast<int>(kCannotGetClose);
    hero().turnToBat("FlightCage", true);
}

void CastleStudy::animationWaveAway() {
    if (stateOf("BG_CastleStudy_cat") != kGone) anim("cat/sprite/anim").play("WaveAway");
}

// --- the organ, the cat and the key --------------------------------------------------------------

void CastleStudy::afterPianoImpact() {
    if (std::exchange(impactDone_, true)) return;
    say(Row{kOrganNeedsRoll});
}

// The pierced roll goes in: the key is the hero's from now on, whatever the cat does next.
void CastleStudy::putPiercedRollIn() {
    catDown_ = false;
    keyTaken_ = false;
    catHeld_ = false;
    walkingToCat_ = false;
    root().addInvObj(kSkeletonKey.value);
    setState("BG_CastleStudy_organ", 2);
    refresh("organ");
    useItem(kPiercedRoll, 0, /*keepStep*/ true);
    pendingTune_ = Tune::PiercedRoll;
    if (auto* t = getNodeAs<engine::Timer>("timer")) t->start();
    anim("cat/sprite/anim").play("Scared");
}

void CastleStudy::putPlainRollIn() {
    setState("BG_CastleStudy_organ", 0);
    refresh("organ");
    useItem(kPianoRoll);
    pendingTune_ = Tune::PlainRoll;
    if (auto* t = getNodeAs<engine::Timer>("timer")) t->start();
}

// The organ's timer plays the tune of the roll that started it; a pickup's hiding shares the timer.
void CastleStudy::_on_timer_timeout() {
    RoomFrame::_on_timer_timeout();
    const Tune tune = std::exchange(pendingTune_, Tune::None);
    if (tune == Tune::None) return;
    showNode("Sprites/PianoBG", true);
    anim("organ/sprite/anim").play(tune == Tune::PiercedRoll ? "play2" : "play");
}

void CastleStudy::catIdle() {
    anim("cat/sprite/anim").play("Idle");
}

void CastleStudy::catMjao() {
    anim("cat/sprite/anim").play("Mjao");
}

void CastleStudy::catjumpdown() {
    if (std::exchange(catDown_, true)) return;
    showNode("cat", false);
    showNode("CatJumpDown", true);
    anim("CatJumpDown/CatRun/anim").play("CatJumpDown");
}

// The hero goes to where the cat landed; his arrival, not a moment of the cat's animation, starts the
// pick-up, since the walk's length depends on where he stood.
void CastleStudy::moveToCat() {
    if (walkingToCat_ || keyTaken_) return;
    walkingToCat_ = true;
    walker().sendLeftRight(false);
    walker().next_anim(0);
    if (!getNode("positions/catPos")) {
        engine::logWarning(path() + ": no positions/catPos; the hero picks the cat up where he stands");
        walkingToCat_ = false;
        takeKey();
        return;
    }
    // The walk runs only under the lock; the key sequence holds it, but the walk must not depend on that.
    if (!lock().isVisible()) lock().showStop();
    cutsceneWalk("catPos", 0);
}

void CastleStudy::clickControl(long long code) {
    if (code == 0 && walkingToCat_) {
        passON = code;
        walkingToCat_ = false;
        takeKey();
        return;
    }
    RoomFrame::clickControl(code);
}

void CastleStudy::takeKey() {
    if (keyTaken_) return;
    keyTaken_ = true;
    catHeld_ = true;
    placeInHeroPose("Sprites/CatVimble");
    hero().hideMe();
    showNode("CatJumpDown", false);
    showNode("Sprites/CatVimble", true);
    anim("Sprites/CatVimble/anim").play("PickupCat");
    for (const auto& [field, value] : kKeyTaken) setState(field, value);
    refresh("cat");
}

void CastleStudy::afterTakeKey() {
    if (!std::exchange(catHeld_, false)) return;
    hero().showMe();
    showNode("Sprites/CatVimble", false);
    anim("Sprites/CatVimble/anim").stop();
    specialDialogKey();
    if (engine::AnimationPlayer* arm = hero().rightArmPlayer()) arm->play("Key");
    holdUpKey(true);
}

void CastleStudy::specialDialogKey() {
    say(Row{kKeyLine});
}

// The end of an animation that ends a step carries the step on, should its own call not have come.
void CastleStudy::_on_anim_animation_finished(const std::string& name) {
    if (name == "knockGlass") {
        playInkAnimation();
    } else if (name == "darken") {
        afterInk();
    } else if (name == "moveBack") {
        afterTap();
    } else if (name == "suckIn") {
        suckInDone();
    } else if (name == "PlayImpact") {
        afterPianoImpact();
    } else if (name == "play2") {
        catjumpdown();
    } else if (name == "CatJumpDown") {
        moveToCat();
    } else if (name == "PickupCat") {
        afterTakeKey();
    }
}

void CastleStudy::playSFX(const std::string& sound) {
    for (const StudySound& known : kSounds)
        if (sound == known.name) return root().playSFX(known.file);
}

// --- helpers -------------------------------------------------------------------------------------

// A stand-in pose of the hero takes his place: where he stands, his size and his place in the depth.
void CastleStudy::placeInHeroPose(const std::string& figure) {
    auto* pose = getNodeAs<engine::Node2D>(figure);
    if (!pose) return;
    Hero& vimble = hero();
    const auto* body = vimble.getNodeAs<engine::Node2D>("LightNode/MainSprite");
    const double bodyY = body ? body->position().y : 0.0;
    const engine::Vec2 feet = vimble.isInsideTree() && pose->parent()
                                  ? static_cast<engine::Node2D*>(pose->parent())
                                        ->globalTransform()
                                        .inverse()
                                        .apply(vimble.globalPosition())
                                  : vimble.position();
    pose->setPosition(feet + engine::Vec2{0.0, bodyY - kPoseLift});
    const double size = std::abs(vimble.scale().y);
    pose->setScale({size, size});
    pose->setZIndex(vimble.zIndex());
}

// The key in the hero's raised right hand, at his size and on his side of the picture.
void CastleStudy::holdUpKey(bool shown) {
    auto* key = getNodeAs<engine::Node2D>("Sprites/KeyHeld");
    if (!key) return;
    key->setVisible(shown);
    if (!shown) return;
    placeInHeroPose("Sprites/KeyHeld");
    Hero& vimble = hero();
    const double size = std::abs(vimble.scale().y);
    key->setPosition(key->position() +
                     engine::Vec2{vimble.facing() * kRaisedHand.x * size, kRaisedHand.y * size});
    key->setZIndex(vimble.zIndex() + 1);
}

void CastleStudy::connectScenePlayers() {
    for (const char* player : {"aquaKnock/anim", "Sprites/inkSprite/anim", "Sprites/DustVimble/anim",
                               "organ/sprite/anim", "CatJumpDown/CatRun/anim", "Sprites/CatVimble/anim"}) {
        auto* p = getNodeAs<engine::AnimationPlayer>(player);
        if (p && !p->isConnected("animation_finished", *this, "_on_anim_animation_finished"))
            p->connect("animation_finished", *this, "_on_anim_animation_finished");
    }
}

std::vector<std::string> CastleStudy::sceneProblems() const {
    std::vector<std::string> problems;
    for (const Chain& chain : chains()) {
        const auto* player = getNodeAs<engine::AnimationPlayer>(chain.player);
        const engine::Animation* animation = player ? player->animation(chain.animation) : nullptr;
        if (!animation) {
            problems.push_back(std::string("the scene lacks ") + chain.player + " " + chain.animation);
            continue;
        }
        if (animation->loop)
            problems.push_back(std::string(chain.player) + " " + chain.animation +
                               " loops, so it never ends");
        if (!callsFollowEachOther(callsInOrder(*animation), chain.callbacks)) {
            std::string wanted;
            for (const char* callback : chain.callbacks)
                wanted += std::string(wanted.empty() ? "" : ", ") + callback;
            problems.push_back(std::string(chain.player) + " " + chain.animation + " does not call " +
                               wanted + " in this order");
        }
    }
    for (const auto& [player, animation] : kPlayedAnimations) {
        const auto* p = getNodeAs<engine::AnimationPlayer>(player);
        if (!p || !p->hasAnimation(animation))
            problems.push_back(std::string("the scene lacks ") + player + " " + animation);
    }
    for (const char* marker : {"positions/startposition1", "positions/startposition2", "positions/catPos"})
        if (!getNode(marker)) problems.push_back(std::string("the scene lacks ") + marker);
    const auto* organTimer = getNodeAs<engine::Timer>("timer");
    if (!organTimer || !(organTimer->waitTime() > 0.0))
        problems.push_back("the organ's timer needs a positive wait");
    return problems;
}

int CastleStudy::stateOf(const char* field) {
    return static_cast<int>(state().get(field).toInt());
}

void CastleStudy::setState(const char* field, int value) {
    state().set(field, value);
}

void CastleStudy::showNode(const std::string& nodePath, bool shown) {
    if (auto* node = getNodeAs<engine::Node2D>(nodePath))
        node->setVisible(shown);
    else
        engine::logWarning(path() + ": no node " + nodePath);
}

}  // namespace game

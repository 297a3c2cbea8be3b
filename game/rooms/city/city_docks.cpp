#include "game/rooms/city/city_docks.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "game/interaction/speech_frame.h"
#include "game/rooms/kit/room_exceptions.h"
#include "game/shell/hero/hero.h"
#include "game/shell/root/game_root.h"
#include "game/shell/state/game_state.h"

namespace game {

namespace {
constexpr int kPostmaster = 1, kHeroSpeaker = 0;

constexpr long long kPostmasterObjects = 306, kHeroAsksAboutFish = 307, kOnlyACold = 308, kSadieBites = 311,
                    kFancyAHotdog = 312, kPlainHotdog = 313, kVeryHotHotdogOffer = 316, kGreetSadie = 321,
                    kSpoonfulOfTar = 324, kLoveLetterNamed = 360, kDontFeedMyDog = 414, kShooTheBird = 417;
constexpr long long kStockRefusal = 6;
// Rows that reach the room without a beat of their own.
constexpr long long kQuietCodes[] = {79, 1020, 1021};

constexpr const char* kDog = "dog/anim";
constexpr const char* kPostmasterAnim = "postmaster/anim";
constexpr const char* kBird = "sprites/birdFly/anim";
constexpr const char* kBirdTimer = "sprites/birdFly/birdtimer";
constexpr const char* kSeagull = "sprites/seagullAnim/birdAnim";
constexpr const char* kFishNode = "sprites/fishjumpAnim";
constexpr const char* kFishAnim = "sprites/fishjumpAnim/fishAnim";
constexpr const char* kFishTimer = "sprites/fishjumpAnim/fishTimer";
constexpr const char* kFishing = "sprites/FishingAnimation/VimbleSprite/anim";

// The three places of the fish's jump and its size at each, far ones smaller.
constexpr const char* kFishPlaces[] = {"FishPos/Fish1", "FishPos/Fish2", "FishPos/Fish3"};
constexpr double kFishScales[] = {1.0, 0.85, 0.7};
// The fish rests 1 to 4 whole seconds between jumps, the bird 2 to 4 seconds between its idles.
constexpr int kFishRestLeast = 1, kFishRestMost = 4;
constexpr double kBirdRestLeast = 2.0, kBirdRestMost = 4.0;
// The dog's growl holds the scene this long.
constexpr double kGrowlHolds = 2.0;

bool dogHasBone(int office) {
    return office == CityDocks::kDogHasBone || office == CityDocks::kLetterTaken;
}
}  // namespace

const engine::ClassInfo& CityDocks::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<CityDocks, RoomFrame>("CityDocks", [](engine::ClassInfo& c) {
            bindCues(c, {"hotDogAnimDone", "afterBirdFly", "FishingAnimDone", "fishingNoLetterDone"});
            c.bind("dogGrowl", &CityDocks::dogGrowl);
            c.bind("birdTimer", &CityDocks::birdTimer);
            c.bind("_on_birdtimer_timeout", &CityDocks::_on_birdtimer_timeout);
            c.bind("_on_Timer_timeout", &CityDocks::_on_Timer_timeout);
            c.bind("fishjump", &CityDocks::fishjump);
            c.bind("characterStopTalking", &CityDocks::characterStopTalking);
        });
    return info;
}

// The docks' story: the way back, the mail and the dog, the barrel and its bird, the sail, the water.
void CityDocks::story() {
    exitTo("EntreShop", "Nav_CityShop");
    on(kLeaveForShop, [this] { leaveFor("Nav_CityShop"); });
    on(kGiveBone, [this] { giveBone(kBone); });
    on(kGiveBrokenBone, [this] { giveBone(kBrokenBone); });
    on(kFishWithoutHook, [this] { fishWithoutHook(); });
    on(kStrayTar, [this] { refuseStrayItem(kTar); });
    on(kTakeLetter, [this] { takeLetter(); });
    on(kStraySailcloth, [this] { refuseStrayItem(kSailcloth); });
    on(kGreetDog, [this] { greetDog(); });
    on(kScoopTar, [this] { scoopTar(); });
    on(kPostmasterLeaves, [this] { postmasterLeaves(); });
    on(kCutSail, [this] { cutSail(); });
    on(kFish, [this] { fish(); });
    on(kBirdFliesOff, [this] { birdFliesOff(); });
    for (long long code = kBirdFliesOff + 1; code <= kLastAdmitted; ++code) admit(code);
    for (long long quiet : kQuietCodes) admit(quiet);
}

// --- set-up --------------------------------------------------------------------------------------

void CityDocks::prepare() {
    const auto connectTimer = [this](const char* timerPath, const char* handler) {
        if (auto* t = getNodeAs<engine::Timer>(timerPath)) engine::wireOneShot(*t, *this, handler);
    };
    connectTimer(kBirdTimer, "_on_birdtimer_timeout");
    connectTimer(kFishTimer, "_on_Timer_timeout");
    show(kFishNode, false);
    show("sprites/seagullAnim", false);
}

void CityDocks::restoreLook() {
    // The docks' camera is the hero's, whichever camera led the room before.
    hero().activateCamera();
    settleStateNumbers();
    GameState& s = state();
    s.BG_CityDocks_timesVisited += 1;
    previousFishPlace_ = 0;
    if (s.BG_CityDocks_timesVisited % 2 == 0) {
        show("sprites/seagullAnim", true);
        anim(kSeagull).play("Fly");
    } else {
        fishjump();
    }
    playIfThere(kDog, s.BG_CityDocks_dog == 0 ? "Idle" : "BoneIdle");
    show("sprites/PostmanEat", false);
    show("sprites/WaterSplash", false);
    const bool birdOnBarrel = s.BG_CityDocks_tar == 0;
    show("sprites/birdFly", birdOnBarrel);
    if (birdOnBarrel) anim(kBird).play("Idle");
    anim(kFishing).play("Invisible");
}

void CityDocks::entry() {
    enterAt(state().DEBUG_MODE ? "debugposition" : "startposition1", /*lookRight*/ true);
    unlockGame();
}

// A save holds only numbers the story can reach; one that holds others plays on from the nearest stage
// of the mail the story knows.
void CityDocks::settleStateNumbers() {
    GameState& s = state();
    const bool gone = s.BG_CityDocks_postmaster != 0 || s.BG_CityDocks_dog != 0 ||
                      (s.BG_CityDocks_office != kPostmasterGuards && s.BG_CityDocks_office <= kLetterTaken);
    s.BG_CityDocks_postmaster = gone ? kDone : 0;
    s.BG_CityDocks_dog = gone ? 1 : 0;
    if (!gone) s.BG_CityDocks_office = kPostmasterGuards;
    if (gone && (s.BG_CityDocks_office < kDogHasBone || s.BG_CityDocks_office > kLetterTaken))
        s.BG_CityDocks_office = s.BG_CityDocks_givenBone == 1 ? kDogHasBone : kDogGuards;
    s.BG_CityDocks_tar = s.BG_CityDocks_tar == 0 ? 0 : 1;
    s.BG_CityDocks_sail = s.BG_CityDocks_sail == 0 ? 0 : kDone;
    if (s.BG_CityDocks_timesVisited < 0) s.BG_CityDocks_timesVisited = 0;
}

// --- the mail ------------------------------------------------------------------------------------

void CityDocks::giveBone(ItemId bone) {
    GameState& s = state();
    s.BG_CityDocks_office = kDogHasBone;
    s.BG_CityDocks_givenBone = 1;
    refresh("office");
    playIfThere(kDog, "GiveBone");
    useItem(bone);
}

// Once the dog has its bone it is a good girl; before, it growls the hero away from the mail.
void CityDocks::greetDog() {
    if (dogHasBone(state().BG_CityDocks_office)) return say(Row{kGreetSadie});
    dogGrowl();
    after(kGrowlHolds, [this] { unlockGame(); });
}

void CityDocks::dogGrowl() {
    playIfThere(kDog, "Growl");
}

// The very hot hotdog: the postmaster eats it, and off he runs for water, leaving the dog on guard.
void CityDocks::postmasterLeaves() {
    GameState& s = state();
    s.BG_CityDocks_dog = 1;
    s.BG_CityDocks_office = kDogGuards;
    s.BG_CityDocks_postmaster = kDone;
    refresh("office");
    refresh("dog");
    useItem(kVeryHotHotdog, 0, /*keepStep*/ true);
}

void CityDocks::afterUseObject(int item) {
    if (item != kVeryHotHotdog.value) return;
    sequence().play(kPostmasterAnim, "HotDog", "hotDogAnimDone").then([this] {
        show("postmaster", false);
        refresh("postmaster");
        unlockGame();
    });
}

void CityDocks::takeLetter() {
    state().BG_CityDocks_office = kLetterTaken;
    refresh("office");
    pickUp(kLetterOfComplaint, Gesture::Down);
}

// --- the barrel ----------------------------------------------------------------------------------

// With the bird gone the ladle scoops a spoonful of tar; with the bird there it is shooed first, and
// the scoop follows its flight.
void CityDocks::scoopTar() {
    GameState& s = state();
    if (s.BG_CityDocks_tar == 0) {
        s.BG_CityDocks_tar = 1;
        return say(Row{kShooTheBird});
    }
    if (!root().checkInvForObject(kLadle.value)) {
        engine::logWarning(path() + ": the tar would be scooped without the ladle; nothing is scooped");
        return unlockGame();
    }
    s.BG_CityDocks_usedLadle = 1;
    root().removeInvObj(kLadle.value);
    pickUp(kTar, Gesture::Down, kSpoonfulOfTar);
}

void CityDocks::birdFliesOff() {
    if (auto* t = getNodeAs<engine::Timer>(kBirdTimer)) t->stop();
    sequence().play(kBird, "Fly", "afterBirdFly").then([this] { afterBirdFly(); });
}

// The ladle's shoo goes on to the scoop; a shoo of its own only leaves the barrel free.
void CityDocks::afterBirdFly() {
    show("sprites/birdFly", false);
    refresh("tar");
    if (state().BG_CityDocks_tar == 1 && root().checkInvForObject(kLadle.value))
        return clickControl(kScoopTar);
    state().BG_CityDocks_tar = 1;
    refresh("tar");
    unlockGame();
}

void CityDocks::birdTimer() {
    if (auto* t = getNodeAs<engine::Timer>(kBirdTimer))
        t->start(tree() ? tree()->random().range(kBirdRestLeast, kBirdRestMost) : kBirdRestLeast);
}

void CityDocks::_on_birdtimer_timeout() {
    if (state().BG_CityDocks_tar == 0) anim(kBird).play("Idle");
}

// --- the sail and the water ----------------------------------------------------------------------

void CityDocks::cutSail() {
    root().removeInvObj(kSharpKnife.value);
    pickUp(kSailcloth, "sail", Gesture::Up);
}

// The hooked rod brings up a love letter; the hero looks at it before he pockets it.
void CityDocks::fish() {
    root().removeInvObj(kRodWithHook.value);
    root().addInvObj(kLoveLetter.value);
    hero().hideMe();
    sequence().play(kFishing, "Fishing", "FishingAnimDone").then([this] { fishingAnimDone(); });
}

void CityDocks::fishingAnimDone() {
    anim(kFishing).play("Invisible");
    enterAt("posAfterFishing", /*lookRight*/ true);
    fishingDue_ = true;
    root().openZoom(kLoveLetterCloseUp);
}

void CityDocks::startAfterZoom(int kind) {
    if (kind != kLoveLetterCloseUp) return;
    // The letter's close-up opened some other way ends its step as any close-up does.
    if (!std::exchange(fishingDue_, false)) return unlockGame();
    state().BG_CityDocks_foundLetter = 1;
    pickUp(kLoveLetter, Gesture::Down, kLoveLetterNamed);
}

void CityDocks::fishWithoutHook() {
    hero().hideMe();
    sequence().play(kFishing, "FishingNoLetter", "fishingNoLetterDone").then([this] {
        fishingNoLetterDone();
    });
}

void CityDocks::fishingNoLetterDone() {
    anim(kFishing).play("Invisible");
    hero().showMe();
    hero().playIdleAnim();
    say(Row{kStockRefusal});
}

// Nothing in the story hands these out here: a step that asks gets nothing, and the scene goes on.
void CityDocks::refuseStrayItem(ItemId item) {
    engine::logWarning(path() + ": no step of the docks gives item " + std::to_string(item.value) +
                       "; nothing is given");
    unlockGame();
}

// --- the life on the water -----------------------------------------------------------------------

// The fish jumps at one of three places, never twice at the same one, never first at the nearest.
void CityDocks::fishjump() {
    int place = drawBetween(0, 2);
    while (place == previousFishPlace_) place = drawBetween(0, 2);
    previousFishPlace_ = place;
    auto* fishNode = getNodeAs<engine::Node2D>(kFishNode);
    const auto* at = getNodeAs<engine::Node2D>(std::string("positions/") + kFishPlaces[place]);
    if (!fishNode || !at) return;
    fishNode->setPosition(at->position());
    fishNode->setScale({kFishScales[place], kFishScales[place]});
    fishNode->show();
    sequence().play(kFishAnim, "Jump").then([this] { fishPause(); });
}

void CityDocks::fishPause() {
    show(kFishNode, false);
    anim(kFishAnim).stop();
    if (auto* t = getNodeAs<engine::Timer>(kFishTimer)) t->start(drawBetween(kFishRestLeast, kFishRestMost));
}

void CityDocks::_on_Timer_timeout() {
    fishjump();
}

// --- the speakers ----------------------------------------------------------------------------------

void CityDocks::characterTalking(int speaker) {
    whoIsTalking = speaker;
    const long long row = speech().row;
    if (speaker == kPostmaster) {
        const bool aboutMail = row == kPostmasterObjects || row == kSadieBites || row == kDontFeedMyDog;
        playIfThere(kPostmasterAnim, aboutMail ? "TalkMail" : "Talk");
    } else if (speaker == kHeroSpeaker &&
               (row == kHeroAsksAboutFish || row == kFancyAHotdog || row == kVeryHotHotdogOffer)) {
        playIfThere(kPostmasterAnim, "TalkIdle");
    }
}

void CityDocks::characterStopTalking() {
    if (whoIsTalking != kPostmaster) return;
    const long long row = speech().row;
    playIfThere(kPostmasterAnim, row == kOnlyACold || row == kPlainHotdog ? "TalkIdle" : "Idle");
}

void CityDocks::restartStuff() {
    playDogIdle();
}

void CityDocks::playDogIdle() {
    playIfThere(kDog, dogHasBone(state().BG_CityDocks_office) ? "BoneIdle" : "Idle");
}

int CityDocks::spokenRow(int row) const {
    return docksMailRow(*this, row);
}

// --- helpers ---------------------------------------------------------------------------------------

int CityDocks::drawBetween(int low, int high) {
    return tree() ? tree()->random().range(low, high) : low;
}

void CityDocks::needs(SceneNeeds& scene) const {
    scene.waitsOn(kPostmasterAnim, "HotDog", {"hotDogAnimDone"})
        .waitsOn(kBird, "Fly", {"afterBirdFly"})
        .waitsOn(kFishing, "Fishing", {"FishingAnimDone"})
        .waitsOn(kFishing, "FishingNoLetter", {"fishingNoLetterDone"})
        .waitsOn(kFishAnim, "Jump", {})
        .plays(kBird, "Idle")
        .plays(kSeagull, "Fly")
        .plays(kFishing, "Invisible");
    for (const char* pose : {"Idle", "BoneIdle", "GiveBone", "Growl"}) scene.plays(kDog, pose);
    for (const char* pose : {"Idle", "Talk", "TalkMail", "TalkIdle"}) scene.plays(kPostmasterAnim, pose);
    scene.timer("timer").timer("timerCutscene").timer(kBirdTimer).timer(kFishTimer);
    for (const char* marker : {"startposition1", "debugposition", "posAfterFishing", "poschar1",
                               "FishPos/Fish1", "FishPos/Fish2", "FishPos/Fish3"})
        scene.marker(marker);
    for (const char* spot : {"dog", "postmaster", "sail", "tar", "office", "water", "EntreShop"})
        scene.hotspot(spot);
    for (const char* node :
         {"sprites/birdFly", "sprites/seagullAnim", kFishNode, "sprites/PostmanEat", "sprites/WaterSplash"})
        scene.node(node);
}

}  // namespace game

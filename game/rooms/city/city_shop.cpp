/*
 * Plays the market street as a set of coded beats: story ties each code to a handler, and the
 * handler moves the numbers in GameState, says a row and, where something must be seen first,
 * chains an animation whose cue runs the next step. The raven's perch, the salesman's mood and the
 * tar are three separate numbers read together, so they are settled on entry before anything is
 * drawn from them. Shopkeeper deliveries are driven from two sides, the scene's animation track
 * and the chain's end, with deliveryDue_ making sure the item is handed out once. At the bottom,
 * needs and checkScene state what the scene must contain for these chains to run.
 */
#include "game/rooms/city/city_shop.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "game/interaction/speech_frame.h"
#include "game/interaction/stock_remarks.h"
#include "game/rooms/kit/room_exceptions.h"
#include "game/shell/hero/hero.h"
#include "game/shell/hero/walk_controller.h"
#include "game/shell/music/ambient_area.h"
#include "game/shell/music/main_music.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/room_calls.h"
#include "game/shell/state/game_state.h"

namespace game {

namespace {
constexpr int kSalesman = 1, kTailor = 2, kCultistSpeaker = 3;
constexpr int kTheatrePosterCloseUp = 7, kMuseumPosterCloseUp = 12;

// Row numbers the handlers speak. Most go to say directly; kCouponAccepted and kSignConfuses
// travel with useItem, kRobeReady and kKnifeBack with deliver, and kOneMoreTry with
// sayAfterGesture.
constexpr long long kTailorOffers = 92, kTailorHasNoRobes = 93, kTailorAtService = 96, kAskToSharpen = 104,
                    kKnifeBack = 106, kAskForRobe = 120, kRobeReady = 122, kDarkOmen = 130,
                    kHotdogWagon = 132, kTailorsAdvert = 135, kStopThatBird = 191, kSausageOffer = 210,
                    kCouponAccepted = 212, kWhoGoesThere = 214, kRestOfPassword = 220, kStillNoSausage = 228,
                    kBlastedBird = 229, kStillNoSausageAgain = 230, kBirdWillRuinMe = 231,
                    kOneSausageEach = 233, kReadyOnTailorSign = 234, kOneMoreTry = 235,
                    kReadyOnHotdogSign = 236, kSignConfuses = 238, kTooFastForCage = 402, kNeedATrap = 416;
// Rows that reach the room without a beat of their own.
constexpr long long kQuietCodes[] = {kBlastedBird, 1020, 1021};

// Node paths inside the scene. They are used both to play animations and in needs, so a node
// renamed in the scene has one place to change here.
constexpr const char* kRaven = "sprites/birdAnim/anim";
constexpr const char* kSalesmanBody = "shopkeeper1/anim";
constexpr const char* kSalesmanFace = "shopkeeper1/face/anim";
constexpr const char* kSalesmanDelivery = "shopkeeper1/animTimer";
constexpr const char* kTailorBody = "shopkeeper2/anim";
constexpr const char* kTailorDelivery = "shopkeeper2/animTimer";
constexpr const char* kDoor = "sprites/doorAnim/anim";
constexpr const char* kCultist = "sprites/cultistAnim/anim";
constexpr const char* kSpiderDown = "sprites/spider/anim_master";
constexpr const char* kSpider = "sprites/spider/anim";
constexpr const char* kKnifeSound = "SFXKnifes/Area2D";
constexpr const char* kKnockSound = "Sounds/GameSFX/Knock2.ogg";
constexpr const char* kGrindingLoop = "scissors_wig";  // under Sounds/GameSFX/

// The spider shows from the eighth entry on, on every fourth.
constexpr int kSpiderFirstFrom = 5, kSpiderEvery = 4;
// The knife grinding is silent until the hero comes near; the sound area raises it itself.
constexpr double kSilent = -80.0;
// The tar shows on the sign while the bat is away; the hero waits at the sign before the flight.
constexpr double kTarShowsAfter = 4.0, kFlightAfterWalk = 0.6;

}  // namespace

const engine::ClassInfo& CityShop::staticClassInfo() {
    // Built once, on the first call, and shared by all instances. The names bound here are the
    // strings by which the scene's tracks reach the room, so a renamed method must keep its string
    // or the scene must change with it.
    static const engine::ClassInfo info =
        engine::ClassInfo::make<CityShop, RoomFrame>("CityShop", [](engine::ClassInfo& c) {
            // These names are cues that chains wait for, not direct calls: each is the third
            // argument of a sequence().play in this file, and the work is done in the then that
            // follows.
            bindCues(
                c, {"birdTakeSausage", "animDoneSwoopRight", "animDoneSwoopLeft", "animDoneSwoopLeftCutscene",
                    "afterStuckInTar", "insideDoor", "exitDoor", "cultistAnimDone"});
            c.bind("removeSausage", &CityShop::removeSausage);
            c.bind("showPlayer", &CityShop::showPlayer);
            c.bind("playSFX_knock", &CityShop::playSFX_knock);
            c.bind("playDeliverAnim", &CityShop::playDeliverAnim);
            c.bind("playSewingAnim", &CityShop::playSewingAnim);
            c.bind("playSharpenAnim", &CityShop::playSharpenAnim);
            c.bind("playIdleAnim", &CityShop::playIdleAnim);
            c.bind("playMainCharDeliverAnim", &CityShop::playMainCharDeliverAnim);
            c.bind("playMainCharPickupAnim", &CityShop::playMainCharPickupAnim);
            c.bind("playSpiderBlinkAnimation", &CityShop::playSpiderBlinkAnimation);
            c.bind("playSwoopLeft", &CityShop::playSwoopLeft);
            c.bind("playSwoopRight", &CityShop::playSwoopRight);
            c.bind("characterStopTalking", &CityShop::characterStopTalking);
        });
    return info;
}

// The street's story: the ways out, the salesman and his sausages, the raven and the tar, the tailor,
// the warehouse door, the signs, the cage and the posters.
void CityShop::story() {
    exitTo("EntrePub", "Nav_CityPub");
    exitTo("EntreDocks", "Nav_CityDocks");
    exitTo("EntreMuseum", "Nav_CityMuseum");
    on(kLeaveForPub, [this] { leaveFor("Nav_CityPub"); });
    on(kEnterWarehouse, [this] { enterWarehouse(); });
    // Greeting him and asking him for a sausage are separate codes: the greeting changes no state,
    // while asking branches on BG_CityShop_shopkeeper1.
    on(kGreetSalesman, [this] { greetSalesman(); });
    on(kAskForSausage, [this] { askForSausage(); });
    on(kHandOutSausage, [this] { handOutSausage(); });
    on(kHangSign, [this] { hangSign(); });
    on(kLeaveForDocks, [this] { leaveFor("Nav_CityDocks"); });
    on(kLeaveForMuseum, [this] { leaveFor("Nav_CityMuseum"); });
    on(kTalkToTailor, [this] { talkToTailor(); });
    on(kGiveSailcloth, [this] { giveSailcloth(); });
    on(kTailorSewsRobe, [this] { deliver(kTailor, kRobeReady); });
    on(kGiveOldKnife, [this] { giveOldKnife(); });
    on(kSalesmanSharpens, [this] { deliver(kSalesman, kKnifeBack); });
    on(kCultistSentAway, [this] { cultistSentAway(); });
    // A further sausage runs the same chain as the first. What the raven does with it depends on
    // the state alone, not on which code handed it out.
    on(kHandOutAnother, [this] { handOutSausage(); });
    on(kLookAtHotdogSign, [this] { lookAtSign(kLeftPerch, kHotdogWagon, kStopThatBird); });
    on(kLookAtTailorSign, [this] { lookAtSign(kRightPerch, kTailorsAdvert, kNeedATrap); });
    on(kTarOnHotdogSign, [this] { putTarOn(kReadyOnHotdogSign); });
    on(kTarOnTailorSign, [this] { putTarOn(kReadyOnTailorSign); });
    on(kSetTarTrap, [this] { setTarTrap(); });
    on(kWalkToTailorSign, [this] { walkToTailorSign(); });
    on(kLookAtTheatrePoster, [this] { lookAtTheatrePoster(); });
    on(kCageOnHotdogSign, [this] { cageOnSign(kLeftPerch); });
    on(kCageOnTailorSign, [this] { cageOnSign(kRightPerch); });
    on(kMuseumPoster, [this] { museumPoster(); });
    for (long long quiet : kQuietCodes) admit(quiet);
    sounds({{"knock", kKnockSound}});
}

// --- set-up --------------------------------------------------------------------------------------

// The docks lower the music and play the sea; here the street's song plays at the player's volume.
void CityShop::prepare() {
    if (auto* music = root().getNodeAs<MainMusic>("MainMusic")) {
        music->restoreVolume();
        music->stopMusicSFX();
    }
}

void CityShop::restoreLook() {
    hero().activateCamera();
    // The numbers are settled before anything below reads them, since the raven, the tar, the
    // hanger and the spider are all shown from them.
    settleStateNumbers();
    GameState& s = state();
    // Counted before the spider is considered, so the first entry already reads as visit 1.
    s.BG_CityShop_timesVisited += 1;
    showSpiderOnItsVisits();
    // Until the raven is caught, the docks' bird comes back to its barrel.
    if (s.BG_CityShop_bird != kCaught) s.BG_CityDocks_tar = 0;
    // The loop is loaded and muted at once, so that entering the street does not start with the
    // grinding at full volume. A scene without this node goes on without the sound.
    if (auto* knives = getNodeAs<SFXArea>(kKnifeSound)) {
        knives->loadSFX(kGrindingLoop);
        knives->loop().setVolumeDb(kSilent);
    }
    perchRaven();
    show("sprites/tar", s.BG_CityShop_tar == 1);
    showHanger();
    show("sprites/doorAnim", false);
    anim(kCultist).play("Idle");
}

void CityShop::entry() {
    // With BG_CityShop_start at 0 the hero is shown where the scene has him. Otherwise the room he
    // came from picks the marker and the way he faces; from any other room, he is placed at
    // startposition1, or at debugposition in debug mode. Every path ends in unlockGame.
    if (state().BG_CityShop_start != 0) {
        const std::string from = previousRoom();
        if (from == "Nav_CityPub") return enterAndPlay("startposition1", true);
        if (from == "Nav_CityMuseum") return enterAndPlay("startposition2", true);
        if (from == "Nav_CityDocks") return enterAndPlay("startposition3", false);
        placeHeroAt(state().DEBUG_MODE ? "debugposition" : "startposition1");
    }
    hero().showMe();
    hero().playIdleAnim();
    unlockGame();
}

void CityShop::enterAndPlay(const std::string& marker, bool lookRight) {
    enterAt(marker, lookRight);
    unlockGame();
}

// A save holds only numbers the story can reach; one that holds others (an edited or damaged file)
// plays on from the nearest state the story knows, so the raven can always still be caught.
void CityShop::settleStateNumbers() {
    GameState& s = state();
    s.BG_CityShop_bird = settled(s.BG_CityShop_bird, {kLeftPerch, kRightPerch, kCaught}, kLeftPerch);
    s.BG_CityShop_shopkeeper1 =
        settled(s.BG_CityShop_shopkeeper1, {kNoTheft, kRobbed, kTarLaid, kRavenCaught}, kNoTheft);
    // The raven is caught exactly when the salesman says so.
    if (s.BG_CityShop_bird == kCaught) s.BG_CityShop_shopkeeper1 = kRavenCaught;
    if (s.BG_CityShop_shopkeeper1 == kRavenCaught) s.BG_CityShop_bird = kCaught;
    // A coupon handed over has bought a sausage the raven took.
    if (s.BG_CityShop_giveCoupon != 0 && s.BG_CityShop_shopkeeper1 == kNoTheft)
        s.BG_CityShop_shopkeeper1 = kRobbed;
    // Flags are folded to 0 or 1 because the code tests them in both ways. A tar of 5 would fail
    // the == 1 test in restoreLook and leave the sign bare, yet would not count as 0 elsewhere.
    s.BG_CityShop_tar = s.BG_CityShop_tar == 0 ? 0 : 1;
    s.BG_CityShop_shopkeeper2 =
        settled(s.BG_CityShop_shopkeeper2, {kTailorNotMet, kRobesAsked, kClothGiven}, kTailorNotMet);
    s.BG_CityShop_hanger8 = s.BG_CityShop_hanger8 == 0 ? 0 : 1;
    s.BG_CityShop_strange_door = s.BG_CityShop_strange_door == 0 ? 0 : 1;
    // A negative count would keep the spider away until enough visits had brought it back above
    // zero.
    if (s.BG_CityShop_timesVisited < 0) s.BG_CityShop_timesVisited = 0;
    if (s.BG_CityShop_spider < 0) s.BG_CityShop_spider = 0;
}

void CityShop::showSpiderOnItsVisits() {
    GameState& s = state();
    const int visits = s.BG_CityShop_timesVisited;
    // With the count already raised for this entry, visits 1 to 7 return here (4 is under the
    // lower bound), 8 passes, 9 to 11 return and 12 passes.
    if (visits < kSpiderFirstFrom || visits % kSpiderEvery != 0) return;
    // BG_CityShop_spider counts the shows, not the visits, so the two animations alternate: down
    // on visit 8 with the count at 0, up on visit 12 with the count at 1, down again on visit 16.
    if (s.BG_CityShop_spider % 2 == 0)
        anim(kSpiderDown).play("SpiderDown");
    else
        anim(kSpider).play("SpiderUp");
    s.BG_CityShop_spider += 1;
}

// --- the salesman and the raven --------------------------------------------------------------------

void CityShop::greetSalesman() {
    // Idle replaces the sharpening that restartStuff set going, so his body rests while he speaks.
    playIfThere(kSalesmanBody, "Idle");
    say(Row{kSausageOffer});
}

void CityShop::askForSausage() {
    playIfThere(kSalesmanBody, "Idle");
    GameState& s = state();
    switch (s.BG_CityShop_shopkeeper1) {
        case kNoTheft:
            // Recorded as soon as the coupon is used, ahead of the theft itself. If the theft is
            // never recorded, settleStateNumbers sees the flag beside kNoTheft and makes it
            // kRobbed, so he does not ask for a coupon that is already spent.
            s.BG_CityShop_giveCoupon = 1;
            return useItem(kCoupon, kCouponAccepted);
        case kRobbed:
            return say(Row{kStillNoSausage});
        case kTarLaid:
            return say(Row{kStillNoSausageAgain});
        default:
            return say(Row{kOneSausageEach});
    }
}

void CityShop::handOutSausage() {
    sequence().play(kSalesmanBody, "GiveHotDog", "birdTakeSausage").then([this] { birdTakeSausage(); });
}

// The raven swoops on every sausage, unless it sits in the tar.
void CityShop::birdTakeSausage() {
    GameState& s = state();
    // Both conditions matter: tar alone does not catch a raven on the wagon's sign. Traced from
    // bird 0 and salesman 0: the first sausage gives salesman 1 and bird 1; the tar sends the bird
    // back to 0 and makes the salesman 2; the next sausage brings it to 1 again, and the one after
    // that finds it sitting in the tar.
    if (s.BG_CityShop_tar == 1 && s.BG_CityShop_bird == kRightPerch) {
        sequence().play(kRaven, "StuckInTar", "afterStuckInTar").then([this] { ravenCaught(); });
        return;
    }
    // Only the first theft moves the salesman on. At kTarLaid the number must stay, because
    // ravenLands reads it to choose the line that leads on to one more sausage.
    if (s.BG_CityShop_shopkeeper1 == kNoTheft) s.BG_CityShop_shopkeeper1 = kRobbed;
    refresh("shopkeeper1");
    if (s.BG_CityShop_bird == kRightPerch)
        swoop("SwoopLeft", kLeftPerch);
    else
        swoop("SwoopRight", kRightPerch);
}

void CityShop::swoop(const std::string& flight, int perch) {
    // The idle loop of the old perch is stopped before the flight. BG_CityShop_bird keeps the old
    // perch until the landing cue, when ravenLands writes the new one.
    anim(kRaven).stop();
    const char* landed = perch == kRightPerch ? "animDoneSwoopRight" : "animDoneSwoopLeft";
    sequence().play(kRaven, flight, landed).then([this, perch] { ravenLands(perch); });
}

// On its new perch the raven eats; the salesman curses, or, with the tar laid, despairs and is talked
// into one more sausage.
void CityShop::ravenLands(int perch) {
    state().BG_CityShop_bird = perch;
    perchRaven();
    // Landing on the tailor's sign after the tar was laid is the last step before the catch, hence
    // the other line. Every other landing gets the curse.
    if (perch == kRightPerch && state().BG_CityShop_shopkeeper1 == kTarLaid) return say(Row{kBirdWillRuinMe});
    say(Row{kBlastedBird});
}

void CityShop::ravenCaught() {
    GameState& s = state();
    // The two numbers are set together, as settleStateNumbers holds them to be caught at the same
    // time. The raven is then hidden, since it has no idle pose for kCaught.
    s.BG_CityShop_shopkeeper1 = kRavenCaught;
    s.BG_CityShop_bird = kCaught;
    refresh("shopkeeper1");
    show("sprites/birdAnim", false);
    playIfThere(kSalesmanBody, "Idle");
    pickUp(kHotdog, Gesture::Up);
}

void CityShop::removeSausage() {
    playIfThere(kSalesmanBody, "Idle");
}

void CityShop::playSwoopRight() {
    // Plays the flight alone, for the scene's tracks: no landing is awaited and the perch number
    // stays as it is. The flights that change the perch go through swoop.
    anim(kRaven).play("SwoopRight");
}

void CityShop::playSwoopLeft() {
    anim(kRaven).play("SwoopLeft");
}

// --- the tar ---------------------------------------------------------------------------------------

void CityShop::putTarOn(long long line) {
    // The tar leaves the inventory with the line, whichever sign was meant. The trap itself,
    // BG_CityShop_tar, is set only in setTarTrap.
    root().removeInvObj(kTar.value);
    say(Row{line});
}

// Tar on the tailor's sign: the raven leaves it for the wagon's, and the bat lays the trap.
void CityShop::setTarTrap() {
    GameState& s = state();
    s.BG_CityShop_tar = 1;
    if (s.BG_CityShop_bird == kRightPerch) {
        // The new perch is written before the flight, unlike in swoop, so the state is already
        // complete while the cutscene plays. The landing cue only starts the matching idle.
        s.BG_CityShop_bird = kLeftPerch;
        sequence().play(kRaven, "SwoopLeftCutscene", "animDoneSwoopLeftCutscene").then([this] {
            perchRaven();
        });
    }
    // Only a robbery already suffered turns into kTarLaid; a salesman at kNoTheft keeps his
    // number, and asking him still takes the coupon.
    if (s.BG_CityShop_shopkeeper1 == kRobbed) s.BG_CityShop_shopkeeper1 = kTarLaid;
    refresh("shopkeeper1");
    sayAfterGesture(Row{kOneMoreTry});
    hero().turnToBat("FlightTar", false);
    // The picture comes later than the number, and the state is read again when the time is up
    // instead of being assumed.
    after(kTarShowsAfter, [this] { show("sprites/tar", state().BG_CityShop_tar == 1); });
}

// Tar on the wagon's sign is tar meant for the tailor's: the hero walks over and lays it there.
void CityShop::walkToTailorSign() {
    // Facing and pause come after the walk has ended, and the trap is then set through the same
    // code as a direct use on the tailor's sign, so both ways share setTarTrap.
    sequence().walk("tailorSignStand").then([this] {
        walker().sendLeftRight(true);
        after(kFlightAfterWalk, [this] { clickControl(kSetTarTrap); });
    });
}

// --- the tailor and the knife ----------------------------------------------------------------------

void CityShop::talkToTailor() {
    playIfThere(kTailorBody, "Idle");
    GameState& s = state();
    // The first talk leaves kTailorNotMet for kRobesAsked and makes the offer, the second finds
    // kRobesAsked and gets the refusal, and once the cloth is given she is at his service however
    // often he asks.
    if (s.BG_CityShop_shopkeeper2 == kClothGiven) return say(Row{kTailorAtService});
    if (s.BG_CityShop_shopkeeper2 == kRobesAsked) return say(Row{kTailorHasNoRobes});
    s.BG_CityShop_shopkeeper2 = kRobesAsked;
    refresh("shopkeeper2");
    say(Row{kTailorOffers});
}

void CityShop::giveSailcloth() {
    // Only the number changes here. The sailcloth stays in the inventory until the delivery
    // animation calls playMainCharDeliverAnim.
    state().BG_CityShop_shopkeeper2 = kClothGiven;
    refresh("shopkeeper2");
    playIfThere(kTailorBody, "Idle");
    say(Row{kAskForRobe});
}

void CityShop::giveOldKnife() {
    state().BG_CityShop_sharpendKnife = 1;
    playIfThere(kSalesmanBody, "Idle");
    say(Row{kAskToSharpen});
}

// The line waits while the shopkeeper's delivery plays: the hero hands the thing over, it is worked
// on, and he takes back what was made of it. Should the scene's track forget the pickup, the
// delivery's end makes it.
void CityShop::deliver(int shopkeeper, long long line) {
    // Set before the animation starts, because the pickup refuses any shopkeeper but the one noted
    // here.
    deliveryDue_ = shopkeeper;
    say(Row{line});
    sequence()
        .play(shopkeeper == kSalesman ? kSalesmanDelivery : kTailorDelivery, "DeliverTimer")
        .then([this, shopkeeper] {
            // If the track has made the pickup, deliveryDue_ is 0 by now and nothing more happens.
            // If not, the hero gets the item here.
            if (deliveryDue_ == shopkeeper) playMainCharPickupAnim(shopkeeper);
        });
}

void CityShop::playMainCharDeliverAnim(int shopkeeper) {
    // What the hero hands over: the old knife to the salesman, the sailcloth to the tailor.
    const ItemId given = shopkeeper == kSalesman ? kOldKnife : kSailcloth;
    // The line waiting out its delay ends the step.
    keepStepAfterGesture();
    hero().useObject(given.value);
    // The gesture takes the item only if it runs; handed over, it is gone either way.
    if (root().checkInvForObject(given.value)) root().removeInvObj(given.value);
}

void CityShop::playMainCharPickupAnim(int shopkeeper) {
    // Lets one pickup through for each delivery. The number is cleared before the item is given,
    // so a second call, from the track or from the chain's end, returns here and no item comes
    // twice.
    if (deliveryDue_ != shopkeeper) return;
    deliveryDue_ = 0;
    if (shopkeeper == kSalesman) {
        pickUp(kSharpKnife, Gesture::Up, 1);
    } else {
        // The robe is also noted under the pub's state, so the flag must be set together with the
        // pickup.
        state().BG_CityPub_robeInventory = 1;
        pickUp(kRobe, Gesture::Up, 1);
    }
}

void CityShop::playDeliverAnim() {
    playIfThere(kTailorBody, "Deliver");
}

void CityShop::playSewingAnim() {
    playIfThere(kTailorBody, "Sewing");
}

void CityShop::playSharpenAnim() {
    playIfThere(kSalesmanBody, "Sharpen");
}

void CityShop::playIdleAnim(int shopkeeper) {
    if (shopkeeper == kSalesman) playIfThere(kSalesmanBody, "Idle");
    if (shopkeeper == kTailor) playIfThere(kTailorBody, "Idle");
}

// --- the warehouse door ----------------------------------------------------------------------------

void CityShop::enterWarehouse() {
    // The hero stays hidden from here through the whole door scene, until showPlayer on one of the
    // two ways out.
    hero().hideMe();
    show("sprites/doorAnim", true);
    sequence().play(kDoor, "Entering", "insideDoor").then([this] { insideDoor(); });
}

// Inside: with the number 8 beside the door, a cultist comes knocking (once); else the hero comes out.
void CityShop::insideDoor() {
    GameState& s = state();
    // Hanger 1 and door 0 is the one combination that brings the cultist. The flag is set before
    // he walks in, so a later entry takes the plain way out even if this scene is not played to
    // its end.
    if (s.BG_CityShop_hanger8 == 1 && s.BG_CityShop_strange_door == 0) {
        s.BG_CityShop_strange_door = 1;
        refresh("strange_door");
        sequence().play(kCultist, "walkIn", "cultistAnimDone").then([this] { say(Row{kWhoGoesThere}); });
        return;
    }
    sequence().play(kDoor, "Exiting", "exitDoor").then([this] {
        // The track is expected to call showPlayer too; calling it again here brings the hero back
        // even if it did not. The door is hidden only after he shows.
        showPlayer();
        show("sprites/doorAnim", false);
        unlockGame();
    });
}

void CityShop::cultistSentAway() {
    quickFade(QuickFade::Short);
    say(Row{kRestOfPassword});
}

// Behind the black: the cultist is gone and the hero steps out of the warehouse.
void CityShop::quickFadeChanges() {
    // Resets the cultist from his walk while he cannot be seen. Unlike the plain exit in
    // insideDoor, this chain does not unlock the game itself.
    anim(kCultist).play("Idle");
    sequence().play(kDoor, "Exiting2", "exitDoor").then([this] {
        showPlayer();
        show("sprites/doorAnim", false);
    });
}

void CityShop::showPlayer() {
    hero().showMe();
}

void CityShop::playSFX_knock() {
    playSFX("knock");
}

// --- the rest --------------------------------------------------------------------------------------

void CityShop::hangSign() {
    // The number changes at once, but the picture is swapped in afterUseObject, so the sign does
    // not hang there before the hero has used it.
    state().BG_CityShop_hanger8 = 1;
    useItem(kSign8, kSignConfuses);
}

void CityShop::afterUseObject(int item) {
    // Other items pass through here as well, such as the coupon from askForSausage; only the sign
    // changes the hanger.
    if (item != kSign8.value) return;
    showHanger();
    refresh("hanger8");
}

void CityShop::lookAtSign(int perch, long long plainLine, long long ravenLine) {
    const GameState& s = state();
    // For the hotdog sign, bird 1 gives the plain kHotdogWagon, bird 0 before any theft gives
    // kDarkOmen, and bird 0 after a theft gives kStopThatBird.
    if (s.BG_CityShop_bird != perch) return say(Row{plainLine});
    say(Row{s.BG_CityShop_shopkeeper1 == kNoTheft ? kDarkOmen : ravenLine});
}

void CityShop::cageOnSign(int perch) {
    // The stock remark is picked only when the raven is not on this sign.
    say(Row{state().BG_CityShop_bird == perch ? kTooFastForCage : stockRemark()});
}

void CityShop::lookAtTheatrePoster() {
    hero().nextIdle = "IdleSideFront";
    root().openZoom(kTheatrePosterCloseUp);
}

void CityShop::museumPoster() {
    root().openZoom(kMuseumPosterCloseUp);
}

void CityShop::playSpiderBlinkAnimation() {
    playIfThere(kSpider, "SpiderBlink");
}

// --- the speakers ----------------------------------------------------------------------------------

void CityShop::characterTalking(int speaker) {
    // Remembered because characterStopTalking gets no speaker and must know whose mouth to close.
    whoIsTalking = speaker;
    // The salesman talks with a face of his own, so his body can go on with its animation. The
    // tailor and the cultist talk with the whole body, which replaces whatever it was playing.
    if (speaker == kSalesman) playIfThere(kSalesmanFace, "Talk");
    if (speaker == kTailor) playIfThere(kTailorBody, "Talk");
    if (speaker == kCultistSpeaker) playIfThere(kCultist, "Talk");
}

void CityShop::characterStopTalking() {
    if (whoIsTalking == kSalesman) playIfThere(kSalesmanFace, "Idle");
    if (whoIsTalking == kTailor) playIfThere(kTailorBody, "Idle");
    if (whoIsTalking == kCultistSpeaker) playIfThere(kCultist, "Wait");
}

// While the player is free the shopkeepers work.
void CityShop::restartStuff() {
    playIfThere(kSalesmanBody, "IdleSharpen");
    playIfThere(kTailorBody, "Sewing");
}

std::optional<bool> CityShop::showsExitMarker(const std::string& hotspotName) const {
    return strangeDoorShowsExit(*this, hotspotName);
}

std::string CityShop::brokenRule() const {
    const auto shown = [this](const char* path) {
        const auto* node = getNodeAs<engine::Node2D>(path);
        return node && node->isVisible();
    };
    // Without a game root there is no state to compare with, and an empty text means that no rule
    // is broken.
    if (!findGameRoot(*this)) return {};
    if (rootState(*this, "BG_CityShop_bird").toInt() == kCaught && shown("sprites/birdAnim"))
        return "the caught raven still shows";
    if (rootState(*this, "BG_CityShop_tar").toInt() == 0 && shown("sprites/tar"))
        return "the tar shows on the tailor's sign, which has none";
    return {};
}

// --- helpers ---------------------------------------------------------------------------------------

void CityShop::perchRaven() {
    const int bird = state().BG_CityShop_bird;
    show("sprites/birdAnim", bird != kCaught);
    if (bird == kLeftPerch) anim(kRaven).play("IdleLeft");
    if (bird == kRightPerch) anim(kRaven).play("IdleRight");
}

void CityShop::showHanger() {
    const bool hangs = state().BG_CityShop_hanger8 == 1;
    show("hanger8/sprite", hangs);
    show("hanger8/emptysprite", !hangs);
}

long long CityShop::stockRemark() {
    return pickStockRemark(*this);
}

void CityShop::needs(SceneNeeds& scene) const {
    // Every animation a chain waits on is listed with the calls its track has to make. A new
    // chain, pose, marker or hotspot in this room needs its entry here as well.
    scene.waitsOn(kSalesmanBody, "GiveHotDog", {"birdTakeSausage"})
        .waitsOn(kRaven, "SwoopRight", {"animDoneSwoopRight"})
        .waitsOn(kRaven, "SwoopLeft", {"animDoneSwoopLeft"})
        .waitsOn(kRaven, "SwoopLeftCutscene", {"animDoneSwoopLeftCutscene"})
        .waitsOn(kRaven, "StuckInTar", {"afterStuckInTar"})
        .waitsOn(kDoor, "Entering", {"insideDoor"})
        .waitsOn(kDoor, "Exiting", {"showPlayer"})
        .waitsOn(kDoor, "Exiting2", {"showPlayer"})
        .waitsOn(kCultist, "walkIn", {"playSFX_knock", "cultistAnimDone"})
        .waitsOn(kSalesmanDelivery, "DeliverTimer",
                 {"playMainCharDeliverAnim", "playSharpenAnim", "playMainCharPickupAnim", "playIdleAnim"})
        .waitsOn(kTailorDelivery, "DeliverTimer",
                 {"playDeliverAnim", "playMainCharDeliverAnim", "playSewingAnim", "playMainCharPickupAnim",
                  "playIdleAnim"})
        .plays(kSpiderDown, "SpiderDown")
        .plays(kSpider, "SpiderUp")
        .plays(kSpider, "SpiderBlink");
    for (const char* idle : {"IdleLeft", "IdleRight"}) scene.plays(kRaven, idle);
    for (const char* pose : {"Idle", "IdleSharpen", "Sharpen"}) scene.plays(kSalesmanBody, pose);
    for (const char* pose : {"Idle", "Talk"}) scene.plays(kSalesmanFace, pose);
    for (const char* pose : {"Idle", "Talk", "Sewing", "Deliver"}) scene.plays(kTailorBody, pose);
    for (const char* pose : {"Idle", "Talk", "Wait"}) scene.plays(kCultist, pose);
    scene.timer("timerCutscene").timer("timerremove");
    for (const char* marker : {"startposition1", "startposition2", "startposition3", "debugposition",
                               "tailorSignStand", "poschar1", "poschar2", "poschar3"})
        scene.marker(marker);
    for (const char* spot : {"poster", "strange_door", "hanger8", "shopkeeper1", "shopkeeper2", "tailorsign",
                             "hotdogsign", "EntrePub", "EntreDocks", "EntreMuseum"})
        scene.hotspot(spot);
    for (const char* node : {"sprites/birdAnim", "sprites/tar", "sprites/doorAnim", "sprites/spider",
                             "hanger8/sprite", "hanger8/emptysprite", kKnifeSound})
        scene.node(node);
}

// The walk to the tailor's sign ends where a tap on the sign would have taken the hero.
void CityShop::checkScene(std::vector<std::string>& problems) const {
    const auto* stand = getNodeAs<engine::Node2D>("tailorsign/movepos");
    const auto* marker = getNodeAs<engine::Node2D>("positions/tailorSignStand");
    // A gap of up to 1.0 is let pass. Beyond it, the walk started from the wagon's sign would
    // leave the hero somewhere other than a tap on the tailor's sign does. If either node is
    // absent, nothing is reported here.
    if (stand && marker && stand->globalPosition().distanceTo(marker->globalPosition()) > 1.0)
        problems.push_back("positions/tailorSignStand is not the tailor's sign's stand point");
}

}  // namespace game

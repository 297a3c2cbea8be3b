#include "game/rooms/castle/castle_study.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/timer.h"
#include "game/shell/hero/hero.h"
#include "game/shell/hero/walk_controller.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/input_lock.h"

namespace game {

namespace {
constexpr const char* kFromBalcony = "Nav_CastleBalcony";
// The hero's stand-in poses (knocking, sucking in the dust, holding the cat) stand this far above his
// feet, so that they meet the floor where he stood.
constexpr double kPoseLift = 65.0;
// Where the hero's raised right hand is, from his feet, at his own size, facing left.
constexpr engine::Vec2 kRaisedHand{150.0, -630.0};
}  // namespace

const engine::ClassInfo& CastleStudy::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<CastleStudy, RoomFrame>("CastleStudy", [](engine::ClassInfo& c) {
            // The calls of the scene's tracks that the sequences wait on.
            bindCues(c, {"playInkAnimation", "afterInk", "afterTap", "suckInDone", "afterPianoImpact",
                         "catjumpdown", "moveToCat", "afterTakeKey"});
            c.bind("run_scaredAnim", &CastleStudy::run_scaredAnim);
            c.bind("removeCloud", &CastleStudy::removeCloud);
            c.bind("playBellowsIn", &CastleStudy::playBellowsIn);
            c.bind("playBellowsoOut", &CastleStudy::playBellowsoOut);
            c.bind("catIdle", &CastleStudy::catIdle);
            c.bind("animationWaveAway", &CastleStudy::animationWaveAway);
        });
    return info;
}

// The study's story: two ways out, three things to take, the octopus's ink and the wigs, the dust, the
// two paintings, and the organ, the cat and her key.
void CastleStudy::story() {
    sounds({{"tapglass", "Sounds/GameSFX/museum_tapGlass2.ogg"},
            {"inkbubbles", "Sounds/GameSFX/inky_bubbles.ogg"},
            {"catScared", "Sounds/GameSFX/cat_angryHiss.ogg"},
            {"catMjao", "Sounds/GameSFX/cat_meow.ogg"},
            {"catLands", "Sounds/GameSFX/cat_jumpDown.ogg"},
            {"bellowsIn", "Sounds/GameSFX/bellows_in.ogg"},
            {"bellowsOut", "Sounds/GameSFX/bellows_out.ogg"},
            {"brokenReel", "Sounds/GameSFX/Horror_Piano2.ogg"},
            {"pianoImpact", "Sounds/GameSFX/Piano_Keys_Impact.ogg"}});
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
        hero().idleRight();  // the key leaves his raised hand for the inventory
        holdUpKey(false);
        pickUp(kSkeletonKey);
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
    on(kPlayEmptyOrgan, [this] { playEmptyOrgan(); });
    on(kCallTheCat, [this] {
        say(Row{kCallCatLine});
        anim("cat/sprite/anim").play("Mjao");
        state().BG_CastleStudy_cat = 1;
    });
    on(kSeeTheKey, [this] {
        say(Row{kCatHasKey});
        anim("cat/sprite/anim").play("Mjao");
        state().BG_CastleStudy_cat = 1;
    });
    // The greeting of the octopus reaches the gate on arrival, while its own line runs: the line's
    // end knocks, so the row must neither act nor end the step. The other rows and codes admitted here
    // need nothing (4004, 4006, 4012 and 4013 fill the gaps and end their steps).
    for (long long row : {kGreetOctopus, 1020LL, 1021LL}) admit(row);
}

// --- set-up --------------------------------------------------------------------------------------

// Every animation the study plays and the calls its sequences wait on, in their order.
void CastleStudy::needs(SceneNeeds& scene) const {
    scene.waitsOn("aquaKnock/anim", "knockGlass", {"playSFX", "run_scaredAnim", "playInkAnimation"})
        .waitsOn("Sprites/inkSprite/anim", "darken", {"afterInk"})
        .waitsOn("aquaKnock/anim", "moveBack", {"afterTap"})
        .waitsOn("Sprites/DustVimble/anim", "suckIn",
                 {"playBellowsIn", "removeCloud", "playBellowsoOut", "suckInDone"})
        .waitsOn("organ/sprite/anim", "PlayImpact", {"playSFX", "afterPianoImpact"})
        .waitsOn("organ/sprite/anim", "play2", {"playSFX", "catjumpdown"})
        .waitsOn("CatJumpDown/CatRun/anim", "CatJumpDown", {"playSFX", "moveToCat"})
        .waitsOn("Sprites/CatVimble/anim", "PickupCat", {"afterTakeKey"})
        .waitsOn("cat/sprite/anim", "Mjao", {"playSFX", "catIdle"})
        .plays("cat/sprite/anim", "Idle")
        .plays("cat/sprite/anim", "Scared")
        .plays("cat/sprite/anim", "WaveAway")
        .plays("cat/sprite/anim", "MjaoPianoImpact")
        .plays("organ/sprite/anim", "play")
        .plays("organ/sprite/anim", "remove")
        .plays("organ/sprite/anim", "play2stop")
        .plays("inky/sprite/anim", "scared")
        .plays("inky/sprite/Bubbles/animBubbles", "BubbleIdle")
        .marker("startposition1")
        .marker("startposition2")
        .marker("catPos")
        .timer("timer");  // the organ's wait before the tune
}

void CastleStudy::restoreLook() {
    // The aquarium, the ink, the dust and the cat's pose stay clear of the room's light: this engine's
    // light only adds a glow and darkens nothing, so they need no exemption.
    settleUnfinishedKey();
    restoreInk();
    restoreOrgan();
    restoreZombie();
    for (const char* pose :
         {"CatJumpDown", "Sprites/CatVimble", "Sprites/DustVimble", "aquaKnock", "Sprites/KeyHeld"})
        show(pose, false);
    if (state().BG_CastleStudy_cat != kDone) anim("cat/sprite/anim").play("Idle");
    anim("inky/sprite/Bubbles/animBubbles").play("BubbleIdle");
}

// No story state keeps the hero out: even a save that says the study has not started (start 0, which no
// play writes) places him and lets him play.
void CastleStudy::entry() {
    if (state().DEBUG_MODE && getNode("positions/debugposition")) {
        enterAt("debugposition");
    } else {
        const bool fromBalcony = previousRoom() == kFromBalcony;
        enterAt(fromBalcony ? "startposition1" : "startposition2", /*lookRight*/ fromBalcony);
    }
    unlockGame();
}

// The black water lasts only while the hero stays: every entry finds the octopus back and the glass clear.
void CastleStudy::restoreInk() {
    show("Sprites/inkSprite", false);
    state().BG_CastleStudy_inky = 0;
    refresh("inky");
    state().BG_CastleStudy_aquarium = kDone;
    refresh("aquarium");
}

void CastleStudy::restoreOrgan() {
    const auto organ = state().BG_CastleStudy_organ;
    show("Sprites/PianoBG", organ != 1);
    anim("organ/sprite/anim").play(organ == 0 ? "play" : organ == 1 ? "remove" : "play2stop");
}

// The zombie from the balcony cleans the armour in a cloud of dust; without him the dust lies on it.
void CastleStudy::restoreZombie() {
    const bool cleaning = state().BG_CastleStudy_zombie1 == 0;
    show("zombie1", cleaning);
    show("Sprites/dustSprite", cleaning);
    show("Sprites/armorDust", !cleaning);
    if (cleaning)
        anim("zombie1/arm/anim").play("Clean");
    else
        anim("zombie1/arm/anim").stop();
    if (engine::Node* sound = getNode("SFXzombie/SFXArea")) sound->set("_active", cleaning);
}

// A save cannot be written between the roll going in and the key coming out (the lock holds through
// it), but a hand-made one can: such a save finds the key sequence done rather than the cat stranded
// on her perch with the roll already spent.
void CastleStudy::settleUnfinishedKey() {
    if (state().BG_CastleStudy_organ != 2 || state().BG_CastleStudy_cat == kDone) return;
    takeKey();
    root().addInvObj(kSkeletonKey.value);
}

// --- the octopus and the wigs --------------------------------------------------------------------

// The hero knocks on the glass, the frightened octopus inks the water, and he steps back to look.
void CastleStudy::knockOnTheGlass() {
    placeInHeroPose("aquaKnock");
    hero().hideMe();
    show("aquaKnock", true);
    sequence()
        .play("aquaKnock/anim", "knockGlass", "playInkAnimation")
        .then([this] {
            playSFX("inkbubbles");
            show("Sprites/inkSprite", true);
        })
        .play("Sprites/inkSprite/anim", "darken", "afterInk")
        .then([this] {
            state().BG_CastleStudy_aquarium = 0;
            refresh("aquarium");
            state().BG_CastleStudy_inky = kDone;
            refresh("inky");
        })
        .play("aquaKnock/anim", "moveBack", "afterTap")
        .then([this] {
            hero().showMe();
            show("aquaKnock", false);
        })
        .say(Row{kInkedLine});
}

void CastleStudy::run_scaredAnim() {
    anim("inky/sprite/anim").play("scared");
}

// The wig comes out of the black water black; the hero remarks on it once the gesture ends.
void CastleStudy::dyeWig(ItemId wig, ItemId blackWig) {
    pickUp(blackWig, Gesture::Down, kWigBlackLine);
    root().removeInvObj(wig.value);
    state().BG_CastleStudy_aquarium = 1;
    refresh("aquarium");
    state().BG_CastleStudy_colorWig = 1;
}

// --- the dust ------------------------------------------------------------------------------------

// The bellows suck in the dust the zombie raised; the armour is clean and the cupboard free.
void CastleStudy::suckInTheDust() {
    root().addInvObj(kDustyBellows.value);
    root().removeInvObj(kBellows.value);
    invObj = kDustyBellows.value;
    state().BG_CastleStudy_pickupDust = 1;
    placeInHeroPose("Sprites/DustVimble");
    hero().hideMe();
    show("Sprites/DustVimble", true);
    sequence().play("Sprites/DustVimble/anim", "suckIn", "suckInDone").then([this] {
        hero().showMe();
        show("Sprites/DustVimble", false);
        anim("Sprites/DustVimble/anim").stop();
        hero().pickupObject("up", kDustyBellows.value);
        state().BG_CastleStudy_zombie1 = kDone;
        state().BG_CastleStudy_dustcloud = kDone;
        refresh("dustcloud");
        state().BG_CastleStudy_cupboard = 1;
        refresh("cupboard");
        restoreZombie();
    });
}

void CastleStudy::removeCloud() {
    show("Sprites/dustSprite", false);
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
    if (state().BG_CastleStudy_cat == kDone) {
        fetchWithBat("FlightCageNoCat", true, kBirdCage, "cage", 4.0, kCageLine);
        return;
    }
    sayAfterGesture(Row{kCannotGetClose});
    hero().turnToBat("FlightCage", true);
}

void CastleStudy::animationWaveAway() {
    if (state().BG_CastleStudy_cat != kDone) anim("cat/sprite/anim").play("WaveAway");
}

// --- the organ, the cat and the key --------------------------------------------------------------

void CastleStudy::playEmptyOrgan() {
    sequence().play("organ/sprite/anim", "PlayImpact", "afterPianoImpact").say(Row{kOrganNeedsRoll});
    anim("cat/sprite/anim").play("MjaoPianoImpact");
}

// The pierced roll goes in: the key is the hero's from now on, whatever the cat does next.
void CastleStudy::putPiercedRollIn() {
    root().addInvObj(kSkeletonKey.value);
    state().BG_CastleStudy_organ = 2;
    refresh("organ");
    useItem(kPiercedRoll, 0, /*keepStep*/ true);
    anim("cat/sprite/anim").play("Scared");
    after(organWait(), [this] { catchTheCatForTheKey(); });
}

void CastleStudy::putPlainRollIn() {
    state().BG_CastleStudy_organ = 0;
    refresh("organ");
    useItem(kPianoRoll);
    after(organWait(), [this] {
        show("Sprites/PianoBG", true);
        anim("organ/sprite/anim").play("play");
    });
}

// The tune scares the cat off her perch; the hero walks to where she landed (his arrival, not a moment
// of her animation, starts the pick-up, since the walk's length depends on where he stood), picks her
// up, and holds the key from her collar up high.
void CastleStudy::catchTheCatForTheKey() {
    show("Sprites/PianoBG", true);
    sequence()
        .play("organ/sprite/anim", "play2", "catjumpdown")
        .then([this] {
            show("cat", false);
            show("CatJumpDown", true);
        })
        .play("CatJumpDown/CatRun/anim", "CatJumpDown", "moveToCat")
        .then([this] {
            walker().sendLeftRight(false);
            walker().next_anim(0);
        })
        .walk("catPos")
        .then([this] {
            placeInHeroPose("Sprites/CatVimble");
            hero().hideMe();
            show("CatJumpDown", false);
            show("Sprites/CatVimble", true);
            takeKey();
        })
        .play("Sprites/CatVimble/anim", "PickupCat", "afterTakeKey")
        .then([this] {
            hero().showMe();
            show("Sprites/CatVimble", false);
            anim("Sprites/CatVimble/anim").stop();
            if (engine::AnimationPlayer* arm = hero().rightArmPlayer()) arm->play("Key");
            holdUpKey(true);
        })
        .say(Row{kKeyLine});
}

// What taking the key tells the rest of the castle: the cat is gone, the butler speaks of the key, the
// count sits down, and the bedroom's wig and walking stick move on.
void CastleStudy::takeKey() {
    GameState& s = state();
    s.BG_CastleStudy_cat = kDone;
    s.BG_CastleBedroom_dialogueCat = 0;
    s.BG_CastleBedroom_dialogueKey = 1;
    s.dialogInt_FrancoTalk = 1;
    s.BG_CastleBedroom_dracula1 = kDone;
    s.BG_CastleBedroom_dracula2 = 0;
    s.dialogInt_DraculaTalk2 = 1;
    s.BG_CastleBedroom_wig = 1;
    s.BG_CastleBedroom_walking_stick = 0;
    refresh("cat");
}

void CastleStudy::catIdle() {
    anim("cat/sprite/anim").play("Idle");
}

double CastleStudy::organWait() const {
    const auto* organTimer = getNodeAs<engine::Timer>("timer");
    return organTimer ? organTimer->waitTime() : 1.0;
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

}  // namespace game

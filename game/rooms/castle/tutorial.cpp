#include "game/rooms/castle/tutorial.h"

#include "engine/canvas/node2d.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "game/interaction/bat/companion_bat.h"
#include "game/interaction/speech_frame.h"
#include "game/shell/hero/hero.h"
#include "game/shell/hero/walk_controller.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/input_lock.h"
#include "game/shell/root/tree_paths.h"
#include "game/shell/screen/screen_fit_node.h"
#include "game/shell/state/game_state.h"
#include "game/shell/video/intro_video.h"

namespace game {

using engine::ClassInfo;
using engine::Node;

namespace {
constexpr const char* kCaptionPath = "GUI_Center/TextControl";
constexpr const char* kZaraPlayer = "FG/FishPathing/Fish/Fish/anim";
constexpr const char* kBowlPlayer = "FG/UseBowlNode/anim";
constexpr const char* kBowlFacePlayer = "FG/UseBowlNode/Face/animFace";
constexpr const char* kHeroGestures = "LightNode/MainSprite/animTutorial";
constexpr double kCaptionFirstTick = 0.1;
constexpr double kCaptionShown = 4.0;
constexpr double kIntroFlight = 5.0;
constexpr double kMeatArrives = 1.8;
constexpr double kPickupHides = 0.6;
constexpr double kKnockEvery = 2.0;
constexpr double kKnockSpread = 2.0;
// The rows of the knock's silence (the hero asks who is inside, Franco answers) and of Franco's talk.
constexpr long long kWhoIsInsideRow = 137, kFrancoAnswersRow = 138;
constexpr long long kFrancoFreedRow = 32, kFrancoLastRow = 34;
// Franco's lines in the three topics of the coffin's menu.
constexpr long long kFirstTopicRow = 24, kLastTopicRow = 30;
constexpr int kFranco = 1;
}  // namespace

const ClassInfo& Tutorial::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<Tutorial, RoomFrame>("Tutorial", [](ClassInfo& c) {
        c.field("TextTimerVariation", &Tutorial::TextTimerVariation);
        c.bind("_on_textTimer_timeout", &Tutorial::_on_textTimer_timeout);
        c.bind("_on_Timer_timeout", &Tutorial::_on_Timer_timeout);
        c.bind("_on_timerKnock_timeout", &Tutorial::_on_timerKnock_timeout);
        c.bind("_on_timerDialog_timeout", &Tutorial::_on_timerDialog_timeout);
        c.bind("_on_afterLearnToPlay_timeout", &Tutorial::_on_afterLearnToPlay_timeout);
        c.bind("_on_timer_NewRoom_timeout", &Tutorial::_on_timer_NewRoom_timeout);
        c.bind("showCrossbow", &Tutorial::showCrossbow);
        c.bind("showArrow", &Tutorial::showArrow);
        c.bind("showFranco", &Tutorial::showFranco);
        c.bind("pickupMeat", &Tutorial::pickupMeat);
        c.bind("removeFish", &Tutorial::removeFish);
        c.bind("swimAround", &Tutorial::swimAround);
        c.bind("fishSwimDone", &Tutorial::fishSwimDone);
        c.bind("lookUpAfterFishing", &Tutorial::lookUpAfterFishing);
        c.bind("startTalking", &Tutorial::startTalking);
        c.bind("playSFX_knock", &Tutorial::playSFX_knock);
        c.bind("playSFX_shoot", &Tutorial::playSFX_shoot);
        c.bind("playSFX_splash", &Tutorial::playSFX_splash);
        c.bind("playSFX_klang", &Tutorial::playSFX_klang);
        c.bind("playSFX_SplashAquarium", &Tutorial::playSFX_SplashAquarium);
        c.bind("characterStopTalking", &Tutorial::characterStopTalking);
        c.bind("startAfterZoom", &Tutorial::startAfterZoom);
    });
    return info;
}

// --- the story ------------------------------------------------------------------------------------

void Tutorial::story() {
    // The opening: the cultists, the shot, the flight, the how-to-play pages.
    on(kCultistsStandUp, [this] {
        // The cultist who searched stands up, and then talks.
        sequence().play("Cultists/CultistSearch/anim", "Stand").then([this] {
            playOn("Cultists/CultistSearch/anim", "Talk");
        });
        playOn("Cultists/CultistShoot/anim", "Turn");
        say(kShootHim);
    });
    on(kCultistsShoot, [this] {
        hero().controlCamera("ShootArrow");
        sayAfterGesture(kYouMissed);
        hero().turnToBat("FlightArrow", true);
        playOn("Cultists/CultistSearch/anim", "MouthIdle");
        playOn("Cultists/CultistShoot/anim", "Shoot");
        // Once the arrow has flown, the other cultist talks again.
        sequence().play("Cultists/Arrow/anim", "ShootArrow").then([this] {
            playOn("Cultists/CultistSearch/anim", "Talk");
        });
    });
    on(kCultistsRunOff, [this] {
        say(kWhatJustHappened);
        playOn("Cultists/CultistSearch/anim", "MouthIdle");
        showNode("Cultists/CultistSearch/mouth", false);
        playOn("Cultists/CultistSearch/anim", "Run");
    });
    on(kHowToPlay, [this] {
        speech().row = 0;
        // Without the close-up the pages are skipped, so the opening still goes on.
        if (Node* zoom = root().getNode(kZoomPath); zoom && zoom->hasMethod("activate"))
            root().openZoom(1);
        else
            startAfterZoom(1);
    });
    on(kWhoIsInside, [this] { say(Row{kWhoIsInsideRow}); });
    on(kKnockOnCoffin, [this] { say(Row{kWhoIsInsideRow}); });
    on(kTalkToFranco, [this] {
        if (state().BG_Tutorial_coffin == 0) {
            state().BG_Tutorial_coffin = 1;
            if (engine::Timer* wait = roomTimer("coffin/timerDialog")) wait->start();
            return;
        }
        talkThroughTheLid();
    });

    // The puzzle: the bag, the bowl, the meat, the catch, the stake, the crossbow.
    on(kMeatFromBag, [this] {
        state().BG_Tutorial_bag = 10;
        nodeName = "bag";
        // The meat is held from the start of the step, so that no save made meanwhile can lose it; the
        // new-item feedback shows when the hero's hand comes out of the bag.
        invObj = kMeat.value;
        root().addInvObj(kMeat.value);
        const bool gesture = playHeroGesture("BoxMeat");
        after(kPickupHides, [this, gesture] {
            refresh("bag");
            after(kMeatArrives - kPickupHides, [this, gesture] {
                pickupMeat();
                // Without his own gesture, whose end ends the step, the step ends here.
                if (!gesture) unlockGame();
            });
        });
    });
    on(kTakeFishbowl, [this] { pickUp(kEmptyBowl, "fishbowl"); });
    on(kMeatOnPlate, [this] {
        state().BG_Tutorial_plate = 1;
        useItem(kMeat);
        after(kPickupHides, [this] { showNode("plate/sprite", true); });
        playOn(kZaraPlayer, "LookAtMeat");
    });
    on(kBowlIntoAquarium, [this] {
        hero().hideMe();
        showNode("FG/UseBowlNode", true);
        // The bowl he holds goes in as it is: empty, or full of water from a try before.
        showNode("FG/UseBowlNode/MainSprite/ArmR/Bowl/Water", root().checkInvForObject(kWaterBowl.value));
        // The bowl goes into the water; when it is out again, the hero turns round with it held before
        // him and talks.
        sequence().play(kBowlPlayer, state().BG_Tutorial_plate == 1 ? "Full" : "Empty").then([this] {
            playOn(kBowlPlayer, "TurnToTalk");
            playOn(kBowlFacePlayer, "IdleFront");
            showNode("FG/UseBowlNode/Face", true);
            playOn(kBowlFacePlayer, "Talk");
        });
        playOn(kBowlFacePlayer, "LookDown");
    });
    on(kBowlStep, [this] { bowlStep(); });
    on(kTakeStake, [this] {
        state().BG_Tutorial_aquarium = 2;
        pickUp(kStake);
        after(kPickupHides, [this] { showNode("Sprites/stakeAquarium", false); });
    });
    on(kTakeCrossbow, [this] { pickUp(kCrossbow, "crossbow"); });

    // The shot that opens the coffin, and the way home.
    on(kShootTheLock, [this] {
        state().BG_Tutorial_coffin = 2;
        root().removeInvObj(kLoadedCrossbow.value);
        say(Row{kFrancoFreedRow});
        if (!playHeroGesture("Shoot")) fireCrossbow();
    });
    on(kCoffinOpens, [this] { playOn("coffin/anim", "Open"); });
    on(kTakeZaraAlong, [this] {
        if (!playHeroGesture("ZaraBowl")) hero().EndGameTutorial();
    });
    on(kGoHome, [this] {
        root().fade("fadeTutorial");
        if (engine::Timer* wait = roomTimer("timer_NewRoom")) wait->start();
    });
    admit(kNothing18);
    admit(kNothing20);
}

// --- set-up ---------------------------------------------------------------------------------------

void Tutorial::setUpScene() {
    hero().calculatelocalBG();
    showNode("FG/UseBowlNode", false);
    playRoomMusic();
    lock().setRestartStuffFlag(true);
    if (state().BG_Tutorial_start == 0)
        setUpOpening();
    else
        setUpFreePlay();
}

void Tutorial::setUpOpening() {
    // The opening plays under the lock until the first talk with Franco ends; taps meanwhile only
    // skip lines.
    lock().showStop();
    root().adjustInvSymbol(false);
    showNode("IntroNode", true);
    // With the black bars comes the clip of Paris by night, under the place-and-time caption.
    if (auto* clip = root().getNodeAs<IntroVideo>(kIntroVideoPath)) clip->startMovie();
    startIntroFlight();
    TextTimerVariation = 0;
    _on_textTimer_timeout();
    showNode("Cultists", true);
    playOn("Cultists/Arrow/anim", "Idle");
    Hero& vimble = hero();
    vimble.hideMe();
    placeHeroAt("startposition");
    vimble.setFacing(1.0);
    vimble.calculateScale();
    sayAfterGesture(kWhoAreYou);
    playOn(kZaraPlayer, "SwimTutorial");
    showNode("plate/sprite", state().BG_Tutorial_plate == 1);
    showNode("Sprites/stakeAquarium", false);
    // The crossbow lies here only once the cultists have fled.
    refresh("crossbow");
}

void Tutorial::setUpFreePlay() {
    GameState& s = state();
    putBackWhatIsMissing();
    // The shot has opened the coffin: Franco stands beside it and the way home goes on from his lines.
    const bool coffinOpen = s.BG_Tutorial_coffin == 2;
    if (!coffinOpen) s.BG_Tutorial_coffin = 1;
    showNode("IntroNode", false);
    if (Node* cultists = getNode("Cultists")) cultists->queueFree();
    enterAt("startposition", true);
    if (s.BG_Tutorial_plate == 0) {
        playOn(kZaraPlayer, "SwimTutorial");
        showNode("plate/sprite", false);
    } else {
        showNode("plate/sprite", true);
        playOn(kZaraPlayer, "LookAtMeatDone");
        if (s.BG_Tutorial_aquarium == 1 || s.BG_Tutorial_aquarium == 2) {
            if (Node* fish = getNode("FG/FishPathing")) fish->queueFree();
        }
    }
    showNode("Sprites/stakeAquarium", s.BG_Tutorial_aquarium != 2);
    if (coffinOpen) {
        showNode("coffin/lid", false);
        showNode("coffin/Franco", true);
        playOn("coffin/Franco/anim", "FrancoIdle");
        say(Row{kFrancoFreedRow});
        return;
    }
    unlockGame();
    if (engine::Timer* knocking = roomTimer("coffin/timerKnock"); knocking && knocking->isStopped()) knock();
}

void Tutorial::putBackWhatIsMissing() {
    // Play never leaves a taken thing neither held nor used, but a save from elsewhere can: the thing
    // is back where it lay, so the way to Franco stays open.
    GameState& s = state();
    const GameRoot& game = root();
    const auto holds = [&game](ItemId item) { return game.checkInvForObject(item.value); };
    if (s.BG_Tutorial_coffin == 2) return;
    const bool loaded = holds(kLoadedCrossbow);
    if (s.BG_Tutorial_crossbow == 10 && !holds(kCrossbow) && !loaded) s.BG_Tutorial_crossbow = 0;
    if (s.BG_Tutorial_aquarium == 2 && !holds(kStake) && !loaded) s.BG_Tutorial_aquarium = 1;
    if (s.BG_Tutorial_bag == 10 && s.BG_Tutorial_plate == 0 && !holds(kMeat)) s.BG_Tutorial_bag = 0;
    const bool bowl = holds(kEmptyBowl) || holds(kWaterBowl) || holds(kZaraInBowl);
    if (s.BG_Tutorial_fishbowl == 10 && s.BG_Tutorial_aquarium == 0 && !bowl) s.BG_Tutorial_fishbowl = 0;
    for (const char* spot : {"crossbow", "aquarium", "bag", "fishbowl"}) refresh(spot);
}

void Tutorial::exitTree() {
    // The place-and-time caption is the root's, shown for the opening: a room change during those
    // seconds (the home button, a jump) must not leave it over the next room.
    const std::string caption = std::string(kGameRootPath) + "/" + kCaptionPath + "/Text5";
    if (Node* placeAndTime = getNode(caption)) placeAndTime->hide();
    RoomFrame::exitTree();
}

// --- the opening ----------------------------------------------------------------------------------

void Tutorial::_on_textTimer_timeout() {
    Node* captions = root().getNode(kCaptionPath);
    engine::Timer* tick = roomTimer("IntroNode/IntroBG/textTimer");
    Node* placeAndTime = captions ? captions->getNode("Text5") : nullptr;
    if (TextTimerVariation == 0) {
        TextTimerVariation = 9;
        if (tick) tick->start(kCaptionFirstTick);
    } else if (TextTimerVariation == 9) {
        TextTimerVariation = 10;
        showNode("IntroNode/BlackBars", false);
        showNode("IntroNode/IntroBG", false);
        startIntroFlight();
        if (placeAndTime) placeAndTime->show();
        if (tick) tick->start(kCaptionShown);
    } else if (placeAndTime) {
        placeAndTime->hide();
    }
}

void Tutorial::startIntroFlight() {
    placeBatAt("BatIntroIntro");
    if (auto* companion = dynamic_cast<CompanionBat*>(bat())) companion->flyIntro();
    if (engine::Timer* intro = roomTimer("IntroNode/introTimer")) intro->start(kIntroFlight);
}

void Tutorial::_on_Timer_timeout() {
    // The bat flies into the room and turns back into the hero, who then asks who is there.
    showNode("IntroNode", false);
    placeBatAt("BatPos");
    if (auto* companion = dynamic_cast<CompanionBat*>(bat()))
        companion->flyIn();
    else
        say(kWhoAreYou);
}

void Tutorial::placeBatAt(const std::string& marker) {
    Node* companion = bat();
    const auto* at = getNodeAs<engine::Node2D>("positions/" + marker);
    if (!companion || !at) return;
    engine::Vec2 place = at->globalPosition();
    // The bat flies in the walk controller's space, which the screen fitting shifts with the root.
    if (const auto* fit = getNodeAs<ScreenFitNode>(kScreenFitPath)) {
        const bool subtract = fit->cropped() || fit->offsetX() < 0;
        place = subtract ? place - fit->offsetXY() : place + fit->offsetXY();
    }
    companion->set("position", place);
}

Node* Tutorial::bat() {
    return walker().findChild("Bat");
}

void Tutorial::startAfterZoom(int n) {
    if (n != 1) return;
    if (engine::Timer* wait = roomTimer("afterLearnToPlay")) wait->start();
}

void Tutorial::_on_afterLearnToPlay_timeout() {
    say(kKnockFromTheCoffin);
    hero().turnCharRight();
    knock();
}

void Tutorial::showCrossbow() {
    // A save from before the end of the first talk can replay the opening after the crossbow was
    // taken: the one the hero holds (or has shot) is the only one.
    const GameRoot& game = root();
    const bool taken = game.checkInvForObject(kCrossbow.value) ||
                       game.checkInvForObject(kLoadedCrossbow.value) || state().BG_Tutorial_coffin == 2;
    if (taken) return;
    state().BG_Tutorial_crossbow = 0;
    showNode("crossbow", true);
    refresh("crossbow");
}

void Tutorial::showArrow() {
    // Likewise the stake: once taken out of the aquarium, a replayed shot leaves no second one there.
    if (state().BG_Tutorial_aquarium == 2) return;
    showNode("Sprites/stakeAquarium", true);
}

// --- Franco in the coffin -------------------------------------------------------------------------

void Tutorial::_on_timerKnock_timeout() {
    knock();
}

void Tutorial::knock() {
    engine::Timer* knocking = roomTimer("coffin/timerKnock");
    if (state().BG_Tutorial_coffin == 2) {
        if (knocking) knocking->stop();
        return;
    }
    Node* menu = walker().findChild("dialogInterface");
    if (!menu || !menu->isVisible()) playOn("coffin/anim", "KnockKnock");
    if (knocking && tree()) knocking->start(kKnockEvery + tree()->random().range(0.0, kKnockSpread));
}

void Tutorial::playSFX_knock() {
    const SpeechFrame& line = speech();
    if (state().BG_Tutorial_coffin != 0 || line.isVisible()) return;
    if (line.row == kWhoIsInsideRow || line.row == kFrancoAnswersRow) return;
    playSound("Sounds/GameSFX/Knock2.ogg");
}

void Tutorial::_on_timerDialog_timeout() {
    if (state().BG_Tutorial_coffin == 0) state().BG_Tutorial_coffin = 1;
    talkThroughTheLid();
}

void Tutorial::talkThroughTheLid() {
    if (walker().findChild("dialogInterface")) {
        openTopicMenu(passON);
        return;
    }
    // Without the topic menu the conversation ends at once, as if the menu had been closed.
    engine::logWarning(path() + ": no topic menu; Franco's conversation ends without a topic");
    topicMenuDismissed();
    unlockGame();
}

// Closing Franco's menu without a choice ends the opening once, with a save that says so.
void Tutorial::topicMenuDismissed() {
    if (state().BG_Tutorial_start == 1) return;
    state().BG_Tutorial_start = 1;
    unlockGame();
}

void Tutorial::characterTalking(int speaker) {
    RoomFrame::characterTalking(speaker);
    const long long row = speech().row;
    if (speaker != kFranco) return;
    if (row == kFrancoFreedRow || row == kFrancoLastRow) playOn("coffin/Franco/anim", "FrancoTalk");
    // Franco answers a topic of the first conversation: the opening is over, and the save at the
    // topic's end must say so, or Continue would play the opening again.
    if (row >= kFirstTopicRow && row <= kLastTopicRow) state().BG_Tutorial_start = 1;
}

void Tutorial::characterStopTalking() {
    const long long row = speech().row;
    if (row == kFrancoFreedRow || row == kFrancoLastRow) playOn("coffin/Franco/anim", "FrancoIdle");
}

void Tutorial::fireCrossbow() {
    playOn("coffin/anim", "Open");
}

void Tutorial::showFranco() {
    showNode("coffin/lid", false);
    showNode("coffin/Franco", true);
    playOn("coffin/Franco/anim", "FrancoOut");
}

// --- the puzzle -----------------------------------------------------------------------------------

void Tutorial::pickupMeat() {
    if (!root().checkInvForObject(kMeat.value)) root().addInvObj(kMeat.value);
    hero().pickupObject("no", kMeat.value);
}

void Tutorial::removeFish() {
    if (state().BG_Tutorial_plate == 1) showNode("FG/FishPathing", false);
}

void Tutorial::swimAround() {
    if (state().BG_Tutorial_plate != 1) playOn(kZaraPlayer, "FeedMeTutorial");
}

void Tutorial::fishSwimDone() {
    playOn(kZaraPlayer, "SwimTutorial");
}

void Tutorial::lookUpAfterFishing() {
    playOn(kBowlFacePlayer, "IdleFront");
}

void Tutorial::startTalking(bool haveFish) {
    if (!haveFish) {
        say(kZaraTooQuick);
        return;
    }
    state().BG_Tutorial_aquarium = 1;
    say(kZaraIntoTheBowl);
}

void Tutorial::bowlStep() {
    GameRoot& game = root();
    const bool caught = state().BG_Tutorial_plate == 1;
    const bool heldWater = game.checkInvForObject(kWaterBowl.value);
    const bool heldEmpty = game.checkInvForObject(kEmptyBowl.value);
    showNode("FG/UseBowlNode", false);
    playOn(kBowlFacePlayer, "IdleFront");
    showNode("FG/UseBowlNode/Face", false);
    hero().showMe();
    if (caught) {
        game.removeInvObj(heldWater ? kWaterBowl.value : kEmptyBowl.value);
        pickUp(kZaraInBowl);
        return;
    }
    if (heldEmpty) {
        game.removeInvObj(kEmptyBowl.value);
        pickUp(kWaterBowl);
        return;
    }
    unlockGame();
}

// --- small helpers --------------------------------------------------------------------------------

bool Tutorial::playHeroGesture(const std::string& name) {
    auto* gestures = hero().getNodeAs<engine::AnimationPlayer>(kHeroGestures);
    if (!gestures || !gestures->hasAnimation(name)) return false;
    gestures->play(name);
    return true;
}

void Tutorial::showNode(const std::string& nodePath, bool shown) {
    if (Node* node = getNode(nodePath)) node->setVisible(shown);
}

void Tutorial::playOn(const std::string& playerPath, const std::string& name) {
    engine::AnimationPlayer& player = anim(playerPath);
    if (player.hasAnimation(name)) player.play(name);
}

engine::Timer* Tutorial::roomTimer(const std::string& timerPath) {
    return getNodeAs<engine::Timer>(timerPath);
}

void Tutorial::playSound(const std::string& soundPath) {
    root().playSFX(soundPath);
}

void Tutorial::_on_timer_NewRoom_timeout() {
    if (state().BG_CastleBedroom_GameStartCutscene == 0) state().BG_CastleBedroom_GameStartCutscene = 1;
    root().fade("removeTextLabelTutorial");
}

void Tutorial::playSFX_shoot() {
    playSound("Sounds/GameSFX/Shoot.ogg");
}

void Tutorial::playSFX_splash() {
    playSound("Sounds/GameSFX/Splash2.ogg");
}

void Tutorial::playSFX_klang() {
    playSound("Sounds/GameSFX/MetalKlang.ogg");
}

void Tutorial::playSFX_SplashAquarium() {
    playSound("Sounds/GameSFX/Splash.ogg");
}

}  // namespace game

#include "game/rooms/castle/castle_bedroom.h"

#include "engine/core/log.h"
#include "game/interaction/speech_frame.h"
#include "game/interaction/topic_menu/topic_menu.h"
#include "game/shell/hero/hero.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/input_lock.h"
#include "game/shell/root/room_calls.h"

namespace game {

namespace {
// The topic menu's position sets: Franco, and the count standing, seated or in bed.
constexpr int kFrancoMenu = 1, kStandingMenu = 2, kSeatedMenu = 3;
constexpr const char* kSeatedIdlePicture = "Sprites/CastleBedroom/Dracula2/d2idel.png";
}  // namespace

const engine::ClassInfo& CastleBedroom::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<CastleBedroom, RoomFrame>("CastleBedroom", [](engine::ClassInfo& c) {
            c.bind("characterStopTalking", &CastleBedroom::characterStopTalking);
            c.bind("checkActivateDialogHelper", &CastleBedroom::checkActivateDialogHelper);
            c.bind("WakeUpRat", &CastleBedroom::WakeUpRat);
        });
    return info;
}

// The bedroom's story: the way out, the two talks, the two cut-scenes' chains of lines, the
// re-animator and the things the count leaves lying about as he weakens.
void CastleBedroom::story() {
    exitTo("Entre1", "Nav_CastleHallway");
    on(kLeaveForHallway, [this] { leaveFor("Nav_CastleHallway"); });
    on(kTalkToFranco, [this] {
        show("DialogHelperFranco", false);
        state().dialogInt_FrancoTalk = 0;
        anim("franco/Arm/anim").play("ArmIdle");
        openTopicMenu(kTalkToFranco);
    });
    // The arrival: the grandson asks, Franco tells of the poison, the count asks for the Grail, Franco
    // leads the way.
    on(kFrancoTellsOfPoison, [this] {
        francoSpeaks(Row{kFrancoPoisonLine});
        anim("dracula1/head/anim").play("Active");
    });
    on(kGrandfatherAsksForGrail, [this] {
        anim("FrancoContainer/Franco/anim").play("FrancoIdle");
        grandfatherSpeaks(Row{kGrandfatherGrailLine});
    });
    on(kFrancoSaysFollowMe, [this] { francoSpeaks(Row{kFrancoFollowLine}); });
    on(kFollowFrancoToGrailDoor, [this] {
        if (state().BG_CastleBedroom_start == 0) state().set("BG_CastleBedroom_start", 1);
        anim("FrancoContainer/Franco/anim").play("FrancoIdle");
        leaveFor("Nav_CastleGraalDoor");
    });
    // The re-animator: the crank powers it, the cage catches what it brings back.
    on(kCrankOnReanimator, [this] {
        useItem(kCrank, 0, /*keepStep*/ true);
        after(1.0, [this] { powerTheMachine(); });
    });
    on(kCageOnRat, [this] {
        root().addInvObj(kZombieRat.value);
        useItem(kBirdCage, 0, /*keepStep*/ true);
    });
    on(kTakeWig, [this] { pickUp(kWig, "wig"); });
    on(kTakeWalkingStick, [this] { pickUp(kWalkingStick, "walking_stick"); });
    on(kLookAtPainting, [this] {
        hero().nextIdle = "IdleSideFront";
        root().openZoom(kPaintingCloseUp);
    });
    on(kTalkToGrandfather, [this] { talkToGrandfather(); });
    on(kOctopusQuestionAsked, [this] {
        if (state().BG_CastleBedroom_franco == 1) state().set("BG_CastleBedroom_franco", 2);
        unlockGame();
    });
    on(kOpeningEnds, [this] { endOpening(); });
    // Lines of other rooms' talks that may reach the bedroom; they need nothing here.
    for (long long row : {17, 31, 35, 38, 1020, 1021}) admit(row);
}

// --- set-up --------------------------------------------------------------------------------------

// Every animation the story waits on must be in the scene: a missing one would leave the room locked,
// so it is reported when the room loads.
void CastleBedroom::needs(SceneNeeds& scene) const {
    scene.waitsOn("machine/anim", "LightUp")
        .waitsOn("ratMove/anim", "RatRun")
        .plays("rat/anim", "Idle")
        .plays("machine/vev/anim", "turnVev")
        .plays("FrancoContainer/Franco/anim", "FrancoIdle")
        .plays("FrancoContainer/Franco/anim", "FrancoTalk")
        .plays("franco/Arm/anim", "ArmRead")
        .plays("franco/Arm/anim", "ArmIdle")
        .plays("franco/Head/anim", "HeadTalk")
        .plays("dracula1/head/anim", "Talk")
        .plays("dracula2/head/anim", "Sit_IdleBack")
        .plays("dracula3/head/anim", "Sleep_Idle");
}

// The opening on a new game, the arrival on the first return, else free play; the count where the
// story has him.
void CastleBedroom::entry() {
    if (state().BG_CastleBedroom_GameStartCutscene == 0)
        playOpening();
    else if (state().BG_CastleBedroom_start == 0)
        playArrival();
    else
        beginFreePlay();
    placeTheCount();
    if (state().BG_CastleBedroom_GameStartCutscene == 0) state().BG_CastleBedroom_GameStartCutscene = 1;
}

// The new-topic markers, and the plate, the cage, the rat and the machine as the puzzle left them.
void CastleBedroom::restoreLook() {
    checkActivateDialogHelper();
    show("spriteCheese", state().BG_CastleBedroom_cheeseplate != kDone);
    show("spriteCage", false);
    if (state().BG_CastleBedroom_rat == 0) anim("rat/anim").play("Idle");
    const bool powered = state().BG_CastleBedroom_machine != 0;
    show("machine/vev", powered);
    show("machine/spriteRat", !powered);
    if (powered) anim("machine/vev/anim").play("turnVev");
}

// Both cut-scenes take the lock themselves: the start screen's intro and a Continue hand the room
// over unlocked, and a tap meanwhile must not start a step of free play.
void CastleBedroom::playOpening() {
    root().lockScene();
    root().adjustInvSymbol(false);
    show("FrancoContainer", true);
    anim("FrancoContainer/Franco/anim").play("FrancoIdle");
    show("franco", false);
    hero().hideMe();
    say(Row{kOpeningFirstLine});
}

void CastleBedroom::playArrival() {
    root().lockScene();
    root().adjustInvSymbol(false);
    show("FrancoContainer", true);
    anim("FrancoContainer/Franco/anim").play("FrancoIdle");
    show("franco", false);
    enterAt("introCutscene", /*lookRight*/ true);
    say(Row{kArrivalFirstLine});
}

void CastleBedroom::beginFreePlay() {
    show("FrancoContainer", false);
    enterAt("startposition", /*lookRight*/ false);
    unlockGame();
    anim("franco/Arm/anim").play("ArmRead");
}

// Where the count is, and Franco beside the bed once the count lies in it.
void CastleBedroom::placeTheCount() {
    if (state().BG_CastleBedroom_dracula1 == 0) {
        placeAt("dracula1", "Dracula1");
        anim("dracula1/head/anim").play(cutsceneDue() ? "Active" : "Idle");
    }
    if (state().BG_CastleBedroom_dracula2 == 0) {
        placeAt("dracula2", "Dracula2");
        anim("dracula2/head/anim").play("Sit_Idle");
    }
    if (state().BG_CastleBedroom_dracula3 == 0) {
        placeAt("dracula3", "Dracula3");
        anim("dracula3/head/anim").play("Sleep_Idle");
        placeAt("franco", "Franco3");
    }
    placeFrancosMarkers();
}

// Franco's "!" and his lines stand over his head, at his chair or beside the bed.
void CastleBedroom::placeFrancosMarkers() {
    const auto* franco = getNodeAs<engine::Node2D>("franco");
    if (!franco) return;
    constexpr double kOverHisHead = 610.0, kLineRightOfMarker = 30.0;
    const double x = franco->position().x;
    if (auto* marker = getNodeAs<engine::Node2D>("DialogHelperFranco"))
        marker->setPosition({x, kOverHisHead});
    for (const char* line : {"positions/poschar1", "positions/poschar3"})
        if (auto* anchor = getNodeAs<engine::Node2D>(line))
            anchor->setPosition({x + kLineRightOfMarker, kOverHisHead});
}

void CastleBedroom::checkActivateDialogHelper() {
    placeFrancosMarkers();
    const bool cutscene = cutsceneDue();
    show("DialogHelperFranco", !cutscene && state().dialogInt_FrancoTalk != 0);
    for (int n = 1; n <= 3; ++n) {
        const std::string figure = "BG_CastleBedroom_dracula" + std::to_string(n);
        const std::string flag = "dialogInt_DraculaTalk" + std::to_string(n);
        const bool shown = state().get(figure).toInt() != kDone && state().get(flag).toInt() != 0;
        show("DialogHelperDracula" + std::to_string(n), !cutscene && shown);
    }
}

// --- the count's talks ---------------------------------------------------------------------------

void CastleBedroom::talkToGrandfather() {
    for (int n = 1; n <= 3; ++n) {
        if (state().get("BG_CastleBedroom_dracula" + std::to_string(n)).toInt() == kDone) continue;
        show("DialogHelperDracula" + std::to_string(n), false);
        state().set("dialogInt_DraculaTalk" + std::to_string(n), 0);
    }
    playIfPresent("dracula1", "Active");
    playIfPresent("dracula2", "Sit_Active");
    openTopicMenu(kTalkToGrandfather);
}

void CastleBedroom::francoSpeaks(Row row) {
    anim("FrancoContainer/Franco/anim").play("FrancoTalk");
    hero().turnHead();
    say(row);
}

void CastleBedroom::grandfatherSpeaks(Row row) {
    anim("dracula1/head/anim").play("Talk");
    hero().turnHead();
    say(row);
}

void CastleBedroom::characterTalking(int speaker) {
    whoIsTalking = speaker;
    if (speaker == 1 || speaker == 3) {
        const auto* standing = getNodeAs<engine::Node2D>("FrancoContainer");
        if (standing && standing->isVisible()) {
            anim("FrancoContainer/Franco/anim").play("FrancoTalk");
            anim("dracula1/head/anim").play("Active");
        } else {
            anim("franco/Arm/anim").stop();
            anim("franco/Head/anim").play("HeadTalk");
        }
    } else if (speaker == 2 || speaker == 4) {
        if (present("BG_CastleBedroom_dracula1")) {
            anim("dracula1/head/anim").stop();
            anim("dracula1/head/anim").play("Talk");
        }
        playIfPresent("dracula2", "Sit_Talk");
        playIfPresent("dracula3", "Talk");
    }
}

void CastleBedroom::characterStopTalking() {
    const bool franco = whoIsTalking == 1 || whoIsTalking == 3;
    const bool count = whoIsTalking == 2 || whoIsTalking == 4;
    if (cutsceneDue()) {
        if (franco) anim("FrancoContainer/Franco/anim").play("FrancoIdle");
        if (count) anim("dracula1/head/anim").play("Active");
        return;
    }
    if (whoIsTalking == 1) {
        const auto* standing = getNodeAs<engine::Node2D>("FrancoContainer");
        if (standing && standing->isVisible()) {
            anim("FrancoContainer/Franco/anim").play("FrancoIdle");
        } else {
            anim("franco/Head/anim").stop();
            anim("franco/Arm/anim").play("ArmRead");
        }
    } else if (whoIsTalking == 2) {
        playIfPresent("dracula1", "Idle");
        playIfPresent("dracula2", "Sit_IdleBack");
        playIfPresent("dracula3", "Sleep_Idle");
    }
}

// After every unlock: whoever was talked to last settles back, and the markers follow the flags.
void CastleBedroom::restartStuff() {
    const auto* menu = root().getNodeAs<TopicMenu>("nav/dialogInterface");
    const int lastMenu = menu ? menu->_dialogPosNR : 0;
    if (lastMenu == kFrancoMenu) {
        engine::AnimationPlayer& arm = anim("franco/Arm/anim");
        if (!arm.isPlaying()) {
            arm.play("ArmRead");
            anim("franco/Head/anim").stop();
        }
    } else if (lastMenu == kStandingMenu && present("BG_CastleBedroom_dracula1")) {
        engine::AnimationPlayer& head = anim("dracula1/head/anim");
        if (!head.isPlaying()) head.play("Idle");
    } else if (lastMenu == kSeatedMenu && present("BG_CastleBedroom_dracula2")) {
        const auto* head = getNodeAs<engine::Node>("dracula2/head");
        if (!head || head->get("texture").toString() != kSeatedIdlePicture)
            anim("dracula2/head/anim").play("Sit_IdleBack");
    }
    checkActivateDialogHelper();
}

std::string CastleBedroom::speakerMarker(int speaker) const {
    if (speaker == 2) return grandfatherMarker(*this);
    return RoomFrame::speakerMarker(speaker);
}

std::string CastleBedroom::grandfatherMarker(const engine::Node& room) {
    const auto notDone = [&room](const char* pose) { return rootState(room, pose).toInt() != kDone; };
    std::string marker = "positions/poschar2";
    if (notDone("BG_CastleBedroom_dracula1")) marker = "positions/poschar4";
    if (notDone("BG_CastleBedroom_dracula2")) marker = "positions/poscharSitting";
    if (notDone("BG_CastleBedroom_dracula3")) marker = "positions/poscharInBed";
    return marker;
}

// --- the re-animator -----------------------------------------------------------------------------

// The crank is in: the machine hums, its lights flare, and the rat inside wakes and runs to the cheese.
void CastleBedroom::powerTheMachine() {
    state().BG_CastleBedroom_machine = 1;
    show("machine/vev", true);
    show("machine/spriteRat", false);
    anim("machine/vev/anim").play("turnVev");
    sequence()
        .play("machine/anim", "LightUp")
        .play("ratMove/anim", "RatRun")
        .then([this] {
            anim("rat/anim").play("Idle");
            state().BG_CastleBedroom_rat = 0;
            state().BG_CastleBedroom_cheese = kDone;
            refresh("rat");
            refresh("cheese");
        })
        .unlock();
}

void CastleBedroom::WakeUpRat() {
    anim("ratMove/anim").play("RatRun");
}

void CastleBedroom::afterUseObject(int item) {
    if (item != kBirdCage.value) return;
    show("spriteCage", true);
    show("rat", false);
    show("spriteCheese", false);
    show("cheese", false);
    after(1.0, [this] { catchTheRat(); });
}

// The caged rat is lifted up; the hero's remark ends the step, once.
void CastleBedroom::catchTheRat() {
    sayAfterGesture(Row{kRatCaughtLine});
    hero().pickupObject("down", kZombieRat.value);
    state().BG_CastleBedroom_rat = kDone;
    state().BG_CastleBedroom_cheeseplate = kDone;
    state().BG_CastleBedroom_cheese = kDone;
    refresh("rat");
    refresh("cheese");
    show("spriteCage", false);
}

// --- the opening's end ---------------------------------------------------------------------------

// Franco sets off for Paris: the tutorial starts at once, with the bat's view the first time.
void CastleBedroom::endOpening() {
    if (state().get("firstTime").toBool()) {
        hero().deactivateCameraNoBat();
        state().set("firstTime", false);
    }
    root().loadRoom("Nav_Tutorial");
}

// --- helpers -------------------------------------------------------------------------------------

bool CastleBedroom::cutsceneDue() {
    return state().BG_CastleBedroom_GameStartCutscene == 0 || state().BG_CastleBedroom_start == 0;
}

bool CastleBedroom::present(const char* figureState) {
    return state().get(figureState).toInt() != kDone;
}

void CastleBedroom::playIfPresent(const std::string& figure, const std::string& animation) {
    if (present(("BG_CastleBedroom_" + figure).c_str())) anim(figure + "/head/anim").play(animation);
}

void CastleBedroom::placeAt(const std::string& nodePath, const std::string& marker) {
    auto* node = getNodeAs<engine::Node2D>(nodePath);
    const auto* at = getNodeAs<engine::Node2D>("positions/" + marker);
    if (node && at) node->setPosition(at->position());
}

}  // namespace game

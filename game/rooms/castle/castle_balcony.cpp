#include "game/rooms/castle/castle_balcony.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/shell/hero/hero.h"
#include "game/shell/music/main_music.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/input_lock.h"

namespace game {

namespace {
constexpr int kGone = 10;
constexpr int kFliesInTheAir = 4;

const char* knightNode(int bowl) {
    static constexpr const char* kKnights[] = {"Sprites/knight1", "Sprites/knight2", "Sprites/knight3"};
    return kKnights[bowl - 1];
}

std::string knightPlayer(int bowl) {
    return std::string(knightNode(bowl)) + "/anim";
}

// Knights 1 and 3 lower their bowls and lift them again in one swing, the middle knight in his own.
const char* knightDip(int bowl) {
    return bowl == 2 ? "DownUp" : "GoDownUp";
}

std::string bowlStateName(int bowl) {
    return "BG_CastleBalcony_knight" + std::to_string(bowl);
}

// The room's short sound names and their files.
constexpr std::pair<const char*, const char*> kSounds[] = {
    {"crumble", "Sounds/GameSFX/balcony_crumble.ogg"},
    {"balcony_brokenGlass", "Sounds/GameSFX/balcony_glassBreaking.ogg"},
    {"2upDown", "Sounds/GameSFX/balcony_Knight2Double.ogg"},
    {"1-3upDown", "Sounds/GameSFX/balcony_Knight1_3Double.ogg"},
    {"knightsFinal", "Sounds/GameSFX/balcony_knightsFinal.ogg"},
    {"splash", "Sounds/GameSFX/SplashFireflies.ogg"},
};

// Whether an animation of the player calls `method` from one of its tracks.
bool callsMethod(const engine::AnimationPlayer& player, const std::string& animation,
                 const std::string& method) {
    const engine::Animation* anim = player.animation(animation);
    if (!anim) return false;
    return std::any_of(anim->tracks.begin(), anim->tracks.end(), [&](const engine::AnimationTrack& track) {
        return std::any_of(track.calls.begin(), track.calls.end(),
                           [&](const engine::MethodKey& key) { return key.method == method; });
    });
}
}  // namespace

const engine::ClassInfo& CastleBalcony::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<CastleBalcony, RoomFrame>("CastleBalcony", [](engine::ClassInfo& c) {
            c.field("flyEaten", &CastleBalcony::flyEaten);
            c.bind("adjustSprites", &CastleBalcony::adjustSprites);
            c.bind("checkForMerlin", &CastleBalcony::checkForMerlin);
            c.bind("pickupSun", &CastleBalcony::pickupSun);
            c.bind("pickupHead", &CastleBalcony::pickupHead);
            c.bind("pickupTree", &CastleBalcony::pickupTree);
            c.bind("staffFalldown", &CastleBalcony::staffFalldown);
            c.bind("afterFalldown", &CastleBalcony::afterFalldown);
            c.bind("doneFlipCig", &CastleBalcony::doneFlipCig);
            c.bind("doneWalkIn", &CastleBalcony::doneWalkIn);
            c.bind("eatFly", &CastleBalcony::eatFly);
            c.bind("playFishIdle", &CastleBalcony::playFishIdle);
            c.bind("playSFX", &CastleBalcony::playSFX);
            c.bind("knightAnimationFinished", &CastleBalcony::knightAnimationFinished);
            c.bind("butlerAnimationFinished", &CastleBalcony::butlerAnimationFinished);
            c.bind("fishAnimationFinished", &CastleBalcony::fishAnimationFinished);
        });
    return info;
}

// The balcony's story: the way back, the nine ways of filling a bowl and the three of emptying one,
// the broken staff, the butler sent back to work, and Zara's feast.
void CastleBalcony::story() {
    exitTo("Entre_Study", "Nav_CastleStudy");
    on(kBackToStudy, [this] { leaveForStudy(); });
    for (const balcony::BowlFilling& filling : balcony::kFillings)
        on(filling.code, [this, filling] { putIntoBowl(filling); });
    on(kTakeBackFromBowl1, [this] { takeBackFromBowl(1); });
    on(kTakeBackFromBowl2, [this] { takeBackFromBowl(2); });
    on(kTakeBackFromBowl3, [this] { takeBackFromBowl(3); });
    on(kTakeStaff, [this] {
        pickUp(kBrokenStaff, "fallenstaff");
        // Gone at once: a second tap must not find the staff still lying there.
        refresh("fallenstaff");
    });
    // On arrival at the butler: the study's armour and dust wait for him to come in and clean.
    on(kButlerToldOff, [this] {
        state().BG_CastleStudy_dustcloud = 0;
        state().BG_CastleStudy_zombie1 = 0;
    });
    on(kButlerGoesInside, [this] { sendButlerInside(); });
    on(kFeedZara, [this] { feedZara(); });
    on(kTakeGlowingZara, [this] { takeGlowingZara(); });
    on(kFillEveryBowl, [this] {
        if (!bowlStep_.running)
            for (int bowl = 1; bowl <= balcony::kBowlCount; ++bowl) setBowl(bowl, balcony::kRight);
        adjustSprites();
        judgeTheBowls();
    });
    // Lines of other rooms' talks that may reach the balcony; they need nothing here.
    for (long long row : {31, 35, 1020, 1021}) admit(row);
}

// --- set-up --------------------------------------------------------------------------------------

void CastleBalcony::prepare() {
    flyEaten = 0;
    for (int bowl = 1; bowl <= balcony::kBowlCount; ++bowl)
        connectFinished(knightPlayer(bowl), "knightAnimationFinished");
    connectFinished("zombie/sprite/anim", "butlerAnimationFinished");
    connectFinished("FishNode/Fish/anim", "fishAnimationFinished");
    for (const std::string& problem : sceneWiringProblems()) engine::logError(path() + ": " + problem);
}

void CastleBalcony::setUpScene() {
    hero().calculatelocalBG();
    if (auto* music = root().getNodeAs<MainMusic>("MainMusic")) music->lowerVolume();
    playRoomMusic();
    if (auto* music = root().getNodeAs<MainMusic>("MainMusic")) music->playMusicSFX("Balcony");
    lock().setRestartStuffFlag(true);
    // The puzzle solved crumbles the statue and lays the broken staff on the floor; a save that holds the
    // bowls solved under a standing statue is read as the crumble done, or the staff could never be had.
    const bool solved = std::ranges::all_of(bowlStates(), [](int s) { return s == balcony::kSolved; });
    if (solved && state().BG_CastleBalcony_merlin != kGone) {
        state().BG_CastleBalcony_merlin = kGone;
        state().BG_CastleBalcony_fallenstaff = 0;
    }
    adjustSprites();
    // Once the puzzle is solved the knights stay bowed.
    if (solved)
        for (int bowl = 1; bowl <= balcony::kBowlCount; ++bowl) {
            engine::AnimationPlayer& knight = anim(knightPlayer(bowl));
            knight.play("GoDown");
            if (const engine::Animation* bow = knight.animation("GoDown")) knight.seek(bow->length, true);
        }
    // Zara stands where she was set down, fed or not, until she is taken.
    const bool zaraHere = state().BG_CastleBalcony_fishbowl == 0;
    showNode("FishNode", zaraHere);
    if (zaraHere) anim("FishNode/Fish/anim").play("Idle");
    // Fed, she glows.
    if (auto* glow = getNodeAs<engine::Node2D>("FishNode/glow"))
        glow->setModulate({1.0, 1.0, 1.0, state().BG_CastleBalcony_fireflies == kGone ? 1.0 : 0.0});
    anim("Sprites/merlin/anim").play(state().BG_CastleBalcony_merlin == kGone ? "Broken" : "Idle");
    showNode("Sprites/staff", state().BG_CastleBalcony_merlin != kGone);
    if (state().BG_CastleBalcony_zombie != kGone) anim("zombie/sprite/anim").play("Smoke");
    for (const char* spot :
         {"knight1", "knight2", "knight3", "merlin", "fallenstaff", "zombie", "fireflies", "fishbowl"})
        refresh(spot);
    enterAt(state().DEBUG_MODE ? "debugposition" : "startposition", /*lookRight*/ false);
    unlockGame();
}

// --- the bowls -----------------------------------------------------------------------------------

std::array<int, balcony::kBowlCount> CastleBalcony::bowlStates() {
    std::array<int, balcony::kBowlCount> states{};
    for (int bowl = 1; bowl <= balcony::kBowlCount; ++bowl)
        states[static_cast<std::size_t>(bowl - 1)] =
            balcony::validBowlState(state().get(bowlStateName(bowl)).toInt());
    return states;
}

void CastleBalcony::setBowl(int bowl, int bowlState) {
    state().set(bowlStateName(bowl), bowlState);
    refresh("knight" + std::to_string(bowl));
}

// Each bowl shows the item it holds, and only that one.
void CastleBalcony::adjustSprites() {
    const auto states = bowlStates();
    for (int bowl = 1; bowl <= balcony::kBowlCount; ++bowl) {
        const std::string_view shown = balcony::bowlPicture(bowl, states[static_cast<std::size_t>(bowl - 1)]);
        for (std::string_view picture : balcony::bowlPictures(bowl))
            showNode(std::string(knightNode(bowl)) + "/" + std::string(picture), picture == shown);
    }
}

// The item goes into the bowl with the use gesture, and the knight dips his bowl to take it.
void CastleBalcony::putIntoBowl(const balcony::BowlFilling& filling) {
    bowlStep_ = BowlStep{.running = true};
    state().set(bowlStateName(filling.bowl), filling.state);
    useItem(ItemId{filling.item}, 0, /*keepStep*/ true);
    anim(knightPlayer(filling.bowl)).play(knightDip(filling.bowl));
}

void CastleBalcony::afterUseObject(int item) {
    if (feeding_.running && item == kZara.value) {
        showNode("FishNode", true);
        flyEaten = 0;
        eatenThisPass_ = false;
        anim("FishNode/Fish/anim").play("EatFlies");
        return;
    }
    adjustSprites();
    if (!bowlStep_.running) return;
    bowlStep_.gestureOver = true;
    // The knight may have lifted his bowl first; the verdict waits until the gesture has wholly ended.
    if (bowlStep_.knightDone) callDeferred([this] { finishBowlStep(); });
}

// Called by the knights' dips as they lift their bowls again.
void CastleBalcony::checkForMerlin() {
    if (!bowlStep_.running) return;
    if (bowlStep_.knightDone) return;
    bowlStep_.knightDone = true;
    if (bowlStep_.gestureOver) finishBowlStep();
}

void CastleBalcony::knightAnimationFinished(const std::string& name) {
    if (name == "GoDownUp" || name == "DownUp") checkForMerlin();
}

void CastleBalcony::finishBowlStep() {
    if (!bowlStep_.running) return;
    bowlStep_ = BowlStep{};
    judgeTheBowls();
}

void CastleBalcony::judgeTheBowls() {
    const auto states = bowlStates();
    if (std::any_of(states.begin(), states.end(), [](int s) { return s == balcony::kSolved; })) {
        unlockGame();  // solved long ago: nothing more happens
        return;
    }
    switch (balcony::judgeBowls(states)) {
        case balcony::BowlsVerdict::Solved:
            return solveThePuzzle();
        case balcony::BowlsVerdict::AllWrong:
            return say(Row{kNothingHappenedLine});
        case balcony::BowlsVerdict::StillMissing:
            return unlockGame();
    }
}

// The wizard's statue crumbles and the knights bow; the staff falls from his hand.
void CastleBalcony::solveThePuzzle() {
    for (int bowl = 1; bowl <= balcony::kBowlCount; ++bowl) {
        setBowl(bowl, balcony::kSolved);
        anim(knightPlayer(bowl)).play("GoDown");
    }
    anim("Sprites/merlin/anim").play("Crumble");
}

void CastleBalcony::staffFalldown() {
    anim("Sprites/staff/anim").play("fall");
}

// The staff lies broken on the floor, the statue is rubble, and the hero did not expect that.
void CastleBalcony::afterFalldown() {
    if (state().BG_CastleBalcony_merlin == kGone) return;
    playSFX("balcony_brokenGlass");
    showNode("Sprites/staff", false);
    state().BG_CastleBalcony_fallenstaff = 0;
    refresh("fallenstaff");
    state().BG_CastleBalcony_merlin = kGone;
    refresh("merlin");
    say(Row{kStaffBrokeLine});
}

// The item shown in the bowl comes back with a pickup gesture, and the bowl is empty again.
void CastleBalcony::takeBackFromBowl(int bowl) {
    const int held = balcony::validBowlState(state().get(bowlStateName(bowl)).toInt());
    const std::optional<int> item = held == balcony::kSolved ? std::nullopt : balcony::itemInBowl(bowl, held);
    if (!item) {
        unlockGame();
        return;
    }
    setBowl(bowl, balcony::kEmpty);
    adjustSprites();
    if (*item == balcony::kCrown)
        pickupSun();
    else if (*item == balcony::kBoarHead)
        pickupHead();
    else
        pickupTree();
}

void CastleBalcony::pickupSun() {
    if (!root().checkInvForObject(balcony::kCrown)) root().addInvObj(balcony::kCrown);
    hero().talkafterAnim = 0;
    hero().pickupObject("up", balcony::kCrown);
}

void CastleBalcony::pickupHead() {
    if (!root().checkInvForObject(balcony::kBoarHead)) root().addInvObj(balcony::kBoarHead);
    hero().talkafterAnim = 0;
    hero().pickupObject("up", balcony::kBoarHead);
}

void CastleBalcony::pickupTree() {
    if (!root().checkInvForObject(balcony::kTree)) root().addInvObj(balcony::kTree);
    hero().talkafterAnim = 0;
    hero().pickupObject("up", balcony::kTree);
}

// --- the butler ----------------------------------------------------------------------------------

void CastleBalcony::sendButlerInside() {
    butler_ = ButlerExit{};
    engine::AnimationPlayer& butler = anim("zombie/sprite/anim");
    butler.stop();
    butler.play("FlipCig");
}

void CastleBalcony::doneFlipCig() {
    if (butler_.flipped) return;
    butler_.flipped = true;
    anim("zombie/sprite/anim").play("WalkIn");
}

// He is inside: the study's armour is gone for cleaning and its dust hangs in the air.
void CastleBalcony::doneWalkIn() {
    if (butler_.inside) return;
    butler_.inside = true;
    state().BG_CastleBalcony_zombie = kGone;
    state().BG_CastleStudy_cupboard = kGone;
    state().BG_CastleStudy_dustcloud = 0;
    refresh("zombie");
    unlockGame();
}

void CastleBalcony::butlerAnimationFinished(const std::string& name) {
    if (name == "FlipCig") doneFlipCig();
    if (name == "WalkIn") doneWalkIn();
}

// --- Zara and the fireflies ----------------------------------------------------------------------

// Zara's bowl is set down by the fireflies; once the gesture ends she starts eating.
void CastleBalcony::feedZara() {
    feeding_ = Feeding{.running = true};
    hero().talkafterAnim = static_cast<int>(kZaraShinesLine);
    hero().useObject(kZara.value);
    state().BG_CastleBalcony_fishbowl = 0;
    refresh("fishbowl");
    state().BG_CastleBalcony_fireflies = kGone;
}

void CastleBalcony::eatFly() {
    if (eatenThisPass_) return;
    eatenThisPass_ = true;
    ++flyEaten;
    if (flyEaten >= 1 && flyEaten <= kFliesInTheAir)
        showNode("fireflies/flies/fly" + std::to_string(flyEaten), false);
    if (flyEaten == kFliesInTheAir) showNode("fireflies", false);
}

// At the end of each bite: the next fly, the last one, or a full and glowing fish.
void CastleBalcony::playFishIdle() {
    engine::AnimationPlayer& fish = anim("FishNode/Fish/anim");
    eatenThisPass_ = false;
    fish.stop();
    if (flyEaten < kFliesInTheAir - 1) {
        fish.play("EatFlies");
    } else if (flyEaten == kFliesInTheAir - 1) {
        fish.play("EatFlies4");
    } else {
        fish.play("Idle");
        // By its state: a bowl already taken stays taken.
        refresh("fishbowl");
        if (feeding_.running) {
            feeding_.eatingOver = true;
            if (feeding_.remarkOver) finishFeeding();
        }
    }
}

void CastleBalcony::fishAnimationFinished(const std::string& name) {
    if (name != "EatFlies" && name != "EatFlies4") return;
    eatFly();
    playFishIdle();
}

bool CastleBalcony::holdsStepAfterRun(long long lastRow) {
    if (lastRow != kZaraShinesLine || !feeding_.running) return false;
    feeding_.remarkOver = true;
    if (!feeding_.eatingOver) return true;  // the eating's end ends the step
    feeding_ = Feeding{};
    return false;
}

void CastleBalcony::finishFeeding() {
    feeding_ = Feeding{};
    unlockGame();
}

void CastleBalcony::takeGlowingZara() {
    root().addInvObj(kGlowingZara.value);
    hero().talkafterAnim = 0;
    hero().pickupObject("up", kGlowingZara.value);
    state().BG_CastleBalcony_fishbowl = kGone;
    refresh("fishbowl");
    showNode("FishNode", false);
}

// --- the rest ------------------------------------------------------------------------------------

// The wind and the quieter music stay out here.
void CastleBalcony::leaveForStudy() {
    if (auto* music = root().getNodeAs<MainMusic>("MainMusic")) {
        music->stopMusicSFX();
        music->restoreVolume();
    }
    leaveFor("Nav_CastleStudy");
}

void CastleBalcony::characterTalking(int speaker) {
    whoIsTalking = speaker;
    // Only the hero speaks out here; a head to animate for anyone else is looked up, never required.
    if (speaker == 0) return;
    if (auto* head = getNodeAs<engine::AnimationPlayer>("franco/Head/anim");
        head && head->hasAnimation("HeadTalk"))
        head->play("HeadTalk");
}

void CastleBalcony::playSFX(const std::string& key) {
    for (const auto& [name, file] : kSounds)
        if (key == name) return root().playSFX(file);
}

void CastleBalcony::showNode(const std::string& nodePath, bool shown) {
    if (auto* node = getNodeAs<engine::Node2D>(nodePath))
        node->setVisible(shown);
    else
        engine::logWarning(path() + ": no node " + nodePath);
}

void CastleBalcony::connectFinished(const std::string& player, const std::string& handler) {
    engine::AnimationPlayer& p = anim(player);
    if (!p.isConnected("animation_finished", *this, handler)) p.connect("animation_finished", *this, handler);
}

// The tracks the story waits on: without one a step would hang, so a scene that lacks one is reported
// when the room loads.
std::vector<std::string> CastleBalcony::sceneWiringProblems() const {
    struct Needed {
        std::string player, animation, calls;
    };
    std::vector<Needed> needed{
        {"Sprites/merlin/anim", "Idle", ""},
        {"Sprites/merlin/anim", "Broken", ""},
        {"Sprites/merlin/anim", "Crumble", "staffFalldown"},
        {"Sprites/staff/anim", "fall", "afterFalldown"},
        {"zombie/sprite/anim", "Smoke", ""},
        {"zombie/sprite/anim", "FlipCig", "doneFlipCig"},
        {"zombie/sprite/anim", "WalkIn", "doneWalkIn"},
        {"FishNode/Fish/anim", "Idle", ""},
        {"FishNode/Fish/anim", "EatFlies", "eatFly"},
        {"FishNode/Fish/anim", "EatFlies", "playFishIdle"},
        {"FishNode/Fish/anim", "EatFlies4", "eatFly"},
        {"FishNode/Fish/anim", "EatFlies4", "playFishIdle"},
    };
    for (int bowl = 1; bowl <= balcony::kBowlCount; ++bowl) {
        needed.push_back({knightPlayer(bowl), knightDip(bowl), "checkForMerlin"});
        needed.push_back({knightPlayer(bowl), "GoDown", ""});
    }
    std::vector<std::string> problems;
    for (const Needed& n : needed) {
        const auto* player = getNodeAs<engine::AnimationPlayer>(n.player);
        if (!player || !player->hasAnimation(n.animation))
            problems.push_back("the scene lacks " + n.player + " " + n.animation);
        else if (!n.calls.empty() && !callsMethod(*player, n.animation, n.calls))
            problems.push_back(n.player + " " + n.animation + " never calls " + n.calls);
    }
    for (int bowl = 1; bowl <= balcony::kBowlCount; ++bowl)
        for (std::string_view picture : balcony::bowlPictures(bowl))
            if (!getNode(std::string(knightNode(bowl)) + "/" + std::string(picture)))
                problems.push_back("the scene lacks the bowl picture " + std::string(picture));
    return problems;
}

}  // namespace game

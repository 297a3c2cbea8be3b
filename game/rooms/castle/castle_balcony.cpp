#include "game/rooms/castle/castle_balcony.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/shell/hero/hero.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/input_lock.h"

namespace game {

namespace {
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
}  // namespace

const engine::ClassInfo& CastleBalcony::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<CastleBalcony, RoomFrame>("CastleBalcony", [](engine::ClassInfo& c) {
            c.field("flyEaten", &CastleBalcony::flyEaten);
            c.bind("adjustSprites", &CastleBalcony::adjustSprites);
            c.bind("eatFly", &CastleBalcony::eatFly);
            // The calls of the scene's tracks that the sequences wait on.
            bindCues(c, {"checkForMerlin", "staffFalldown", "afterFalldown", "doneFlipCig", "doneWalkIn",
                         "playFishIdle"});
        });
    return info;
}

// The balcony's story: the way back, the nine ways of filling a bowl and the three of emptying one,
// the broken staff, the butler sent back to work, and Zara's feast.
void CastleBalcony::story() {
    sounds({{"crumble", "Sounds/GameSFX/balcony_crumble.ogg"},
            {"balcony_brokenGlass", "Sounds/GameSFX/balcony_glassBreaking.ogg"},
            {"2upDown", "Sounds/GameSFX/balcony_Knight2Double.ogg"},
            {"1-3upDown", "Sounds/GameSFX/balcony_Knight1_3Double.ogg"},
            {"knightsFinal", "Sounds/GameSFX/balcony_knightsFinal.ogg"},
            {"splash", "Sounds/GameSFX/SplashFireflies.ogg"}});
    exitTo("Entre_Study", "Nav_CastleStudy");
    on(kBackToStudy,
       [this] { leaveFor("Nav_CastleStudy"); });  // the wind and the quieter music stay out here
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
        if (!bowlStep_.running())
            for (int bowl = 1; bowl <= balcony::kBowlCount; ++bowl) setBowl(bowl, balcony::kRight);
        adjustSprites();
        judgeTheBowls();
    });
    // Lines of other rooms' talks that may reach the balcony; they need nothing here.
    for (long long row : {31, 35, 1020, 1021}) admit(row);
}

// --- set-up --------------------------------------------------------------------------------------

// What the story waits on: without one of these a step would hang.
void CastleBalcony::needs(SceneNeeds& scene) const {
    scene.plays("Sprites/merlin/anim", "Idle")
        .plays("Sprites/merlin/anim", "Broken")
        .waitsOn("Sprites/merlin/anim", "Crumble", {"staffFalldown"})
        .waitsOn("Sprites/staff/anim", "fall", {"afterFalldown"})
        .plays("zombie/sprite/anim", "Smoke")
        .waitsOn("zombie/sprite/anim", "FlipCig", {"doneFlipCig"})
        .waitsOn("zombie/sprite/anim", "WalkIn", {"doneWalkIn"})
        .plays("FishNode/Fish/anim", "Idle")
        .waitsOn("FishNode/Fish/anim", "EatFlies", {"eatFly", "playFishIdle"})
        .waitsOn("FishNode/Fish/anim", "EatFlies4", {"eatFly", "playFishIdle"});
    for (int bowl = 1; bowl <= balcony::kBowlCount; ++bowl) {
        scene.waitsOn(knightPlayer(bowl), knightDip(bowl), {"checkForMerlin"})
            .plays(knightPlayer(bowl), "GoDown");
        for (std::string_view picture : balcony::bowlPictures(bowl))
            scene.node(std::string(knightNode(bowl)) + "/" + std::string(picture));
    }
}

void CastleBalcony::restoreLook() {
    flyEaten = 0;
    // The puzzle solved crumbles the statue and lays the broken staff on the floor; a save that holds the
    // bowls solved under a standing statue is read as the crumble done, or the staff could never be had.
    const bool solved = std::ranges::all_of(bowlStates(), [](int s) { return s == balcony::kSolved; });
    if (solved && state().BG_CastleBalcony_merlin != kDone) {
        state().BG_CastleBalcony_merlin = kDone;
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
    show("FishNode", zaraHere);
    if (zaraHere) anim("FishNode/Fish/anim").play("Idle");
    // Fed, she glows.
    if (auto* glow = getNodeAs<engine::Node2D>("FishNode/glow"))
        glow->setModulate({1.0, 1.0, 1.0, state().BG_CastleBalcony_fireflies == kDone ? 1.0 : 0.0});
    anim("Sprites/merlin/anim").play(state().BG_CastleBalcony_merlin == kDone ? "Broken" : "Idle");
    show("Sprites/staff", state().BG_CastleBalcony_merlin != kDone);
    if (state().BG_CastleBalcony_zombie != kDone) anim("zombie/sprite/anim").play("Smoke");
    for (const char* spot :
         {"knight1", "knight2", "knight3", "merlin", "fallenstaff", "zombie", "fireflies", "fishbowl"})
        refresh(spot);
}

void CastleBalcony::entry() {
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
            show(std::string(knightNode(bowl)) + "/" + std::string(picture), picture == shown);
    }
}

// The item goes into the bowl with the use gesture, and the knight dips his bowl to take it; the
// verdict waits for both, in either order.
void CastleBalcony::putIntoBowl(const balcony::BowlFilling& filling) {
    bowlStep_.start({"gesture", "knight"}, [this](std::string_view) { judgeTheBowls(); });
    state().set(bowlStateName(filling.bowl), filling.state);
    useItem(ItemId{filling.item}, 0, /*keepStep*/ true);
    sequence().play(knightPlayer(filling.bowl), knightDip(filling.bowl), "checkForMerlin").then([this] {
        bowlStep_.over("knight");
    });
}

void CastleBalcony::afterUseObject(int item) {
    if (feeding_.awaits("eating") && item == kZara.value) {
        show("FishNode", true);
        flyEaten = 0;
        eatTheFlies();
        return;
    }
    adjustSprites();
    // The verdict waits until the gesture has wholly ended.
    if (bowlStep_.awaits("gesture")) callDeferred([this] { bowlStep_.over("gesture"); });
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

// The wizard's statue crumbles and the knights bow; the staff falls from his hand and lies broken on
// the floor, and the hero did not expect that.
void CastleBalcony::solveThePuzzle() {
    for (int bowl = 1; bowl <= balcony::kBowlCount; ++bowl) {
        setBowl(bowl, balcony::kSolved);
        anim(knightPlayer(bowl)).play("GoDown");
    }
    sequence()
        .play("Sprites/merlin/anim", "Crumble", "staffFalldown")
        .play("Sprites/staff/anim", "fall", "afterFalldown")
        .then([this] {
            playSFX("balcony_brokenGlass");
            show("Sprites/staff", false);
            state().BG_CastleBalcony_fallenstaff = 0;
            refresh("fallenstaff");
            state().BG_CastleBalcony_merlin = kDone;
            refresh("merlin");
        })
        .say(Row{kStaffBrokeLine});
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
    pickUp(ItemId{*item});
}

// --- the butler ----------------------------------------------------------------------------------

// He flips his cigarette away and walks in: the study's armour is gone for cleaning and its dust
// hangs in the air.
void CastleBalcony::sendButlerInside() {
    anim("zombie/sprite/anim").stop();
    sequence()
        .play("zombie/sprite/anim", "FlipCig", "doneFlipCig")
        .play("zombie/sprite/anim", "WalkIn", "doneWalkIn")
        .then([this] {
            state().BG_CastleBalcony_zombie = kDone;
            state().BG_CastleStudy_cupboard = kDone;
            state().BG_CastleStudy_dustcloud = 0;
            refresh("zombie");
        })
        .unlock();
}

// --- Zara and the fireflies ----------------------------------------------------------------------

// Zara's bowl is set down by the fireflies; once the gesture ends she starts eating, and the hero
// remarks on it. The step ends when both the eating and the remark are over.
void CastleBalcony::feedZara() {
    // The remark's own end ends the step when it comes last; the eating's end does otherwise.
    feeding_.start({"eating", "remark"}, [this](std::string_view last) {
        if (last == "eating") unlockGame();
    });
    useItem(kZara, kZaraShinesLine);
    state().BG_CastleBalcony_fishbowl = 0;
    refresh("fishbowl");
    state().BG_CastleBalcony_fireflies = kDone;
}

// One bite, until the fourth: each swallows a fly at its track's call, or at its end should the call
// not come.
void CastleBalcony::eatTheFlies() {
    const int bite = flyEaten + 1;
    const bool last = bite == kFliesInTheAir;
    engine::AnimationPlayer& fish = anim("FishNode/Fish/anim");
    fish.stop();
    biteTaken_ = false;
    sequence().play("FishNode/Fish/anim", last ? "EatFlies4" : "EatFlies", "playFishIdle").then([this, last] {
        eatFly();
        if (!last) return eatTheFlies();
        anim("FishNode/Fish/anim").stop();
        anim("FishNode/Fish/anim").play("Idle");
        // By its state: a bowl already taken stays taken.
        refresh("fishbowl");
        feeding_.over("eating");
    });
}

void CastleBalcony::eatFly() {
    if (std::exchange(biteTaken_, true)) return;
    ++flyEaten;
    if (flyEaten >= 1 && flyEaten <= kFliesInTheAir)
        show("fireflies/flies/fly" + std::to_string(flyEaten), false);
    if (flyEaten == kFliesInTheAir) show("fireflies", false);
}

bool CastleBalcony::holdsStepAfterRun(long long lastRow) {
    if (lastRow != kZaraShinesLine || !feeding_.awaits("remark")) return false;
    const bool stillEating = feeding_.awaits("eating");
    feeding_.over("remark");
    return stillEating;  // the eating's end ends the step
}

void CastleBalcony::takeGlowingZara() {
    pickUp(kGlowingZara);
    state().BG_CastleBalcony_fishbowl = kDone;
    refresh("fishbowl");
    show("FishNode", false);
}

// --- the rest ------------------------------------------------------------------------------------

void CastleBalcony::characterTalking(int speaker) {
    whoIsTalking = speaker;
    // Only the hero speaks out here; a head to animate for anyone else is looked up, never required.
    if (speaker == 0) return;
    if (auto* head = getNodeAs<engine::AnimationPlayer>("franco/Head/anim");
        head && head->hasAnimation("HeadTalk"))
        head->play("HeadTalk");
}

}  // namespace game

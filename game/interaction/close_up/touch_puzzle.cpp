/*
 * Turns taps on named switches into one verdict and hands it to the hosting close-up view. A tap
 * runs from switchTapped through pressButton into SwitchPanel, which holds the switch states and
 * freezes once it has judged them. A verdict first locks the panel, then goes to success or fail.
 * A right answer reaches the room and the view through AfterSuccessAnim, a wrong one goes straight
 * to the view, and both paths share outcomeSent_.
 */
#include "game/interaction/close_up/touch_puzzle.h"

#include <algorithm>
#include <utility>

#include "engine/core/animation.h"
#include "engine/core/log.h"
#include "game/interaction/close_up/close_up_view.h"
#include "game/rooms/kit/room_script.h"
#include "game/shell/hero/walk_controller.h"
#include "game/shell/root/room_calls.h"

namespace game {

namespace {

constexpr const char* kCover = "LOCKDOWN";
constexpr const char* kPlayer = "anim";
constexpr const char* kSuccessAnimation = "SUCCESS";

// "T1" to "T9" name switches 1 to 9; anything else names none (0).
int switchNumber(const std::string& name) {
    // The length test comes first, so "T10" gives 0 instead of being read as switch 1.
    if (name.size() != 2 || name[0] != 'T' || name[1] < '1' || name[1] > '9') return 0;
    return name[1] - '0';
}

std::string switchName(int n) {
    return "T" + std::to_string(n);
}

}  // namespace

// --- the switches ----------------------------------------------------------------------------------

SwitchPanel::Verdict SwitchPanel::set(int n, bool on) {
    // After the verdict the switches stay frozen, and a late call just gets the same verdict
    // again.
    if (judged() || n < 1 || n > kSwitches) return verdict_;
    on_[static_cast<std::size_t>(n - 1)] = on;
    // Equality is enough: a call changes one switch at most, so the count cannot jump past four.
    if (onCount() == kJudgedAt) verdict_ = judge();
    return verdict_;
}

int SwitchPanel::onCount() const {
    return static_cast<int>(std::count(on_.begin(), on_.end(), true));
}

SwitchPanel::Verdict SwitchPanel::judge() const {
    // Relies on exactly four switches being on. With 1, 3, 5 and 8 on, 7 is found off and the
    // verdict is Wrong; a fifth switch would go unnoticed here.
    const bool opens = std::all_of(kOpeningSet.begin(), kOpeningSet.end(), [this](int n) { return isOn(n); });
    return opens ? Verdict::Right : Verdict::Wrong;
}

// --- the panel -------------------------------------------------------------------------------------

const engine::ClassInfo& TouchPuzzle::staticClassInfo() {
    static const engine::ClassInfo info =
        engine::ClassInfo::make<TouchPuzzle, Node2D>("TouchPuzzle", [](engine::ClassInfo& c) {
            // Read only: the count is always that of the switches that are on.
            c.property(
                "numberButtonPressed",
                +[](const TouchPuzzle& p) {
                    return engine::Variant(static_cast<long long>(p.numberButtonPressed()));
                },
                +[](TouchPuzzle&, engine::Variant) {});
            c.bind("pressButton", &TouchPuzzle::pressButton);
            c.bind("switchTapped", &TouchPuzzle::switchTapped);
            c.bind("lockTouches", &TouchPuzzle::lockTouches);
            c.bind("AfterSuccessAnim", &TouchPuzzle::AfterSuccessAnim);
        });
    return info;
}

void TouchPuzzle::ready() {
    for (int n = 1; n <= SwitchPanel::kSwitches; ++n) {
        Node* button = findChild(switchName(n));
        if (!button) {
            engine::logError(path() + ": no switch " + switchName(n));
            continue;
        }
        // The switch's name travels with the signal, so one handler serves all the switches.
        button->connect("pressed", *this, "switchTapped", {switchName(n)});
        showSwitch(n);
    }
    // locked() takes a visible cover for a lock, so a cover left showing would block every press.
    if (Node* cover = findChild(kCover)) cover->hide();
}

void TouchPuzzle::switchTapped(const std::string& name) {
    // An unknown name becomes 0, which isOn reports as off; pressButton then drops it.
    pressButton(name, !panel_.isOn(switchNumber(name)));
}

void TouchPuzzle::pressButton(const std::string& name, bool on) {
    const int n = switchNumber(name);
    if (n == 0 || locked()) return;  // behind the cover nothing moves
    const SwitchPanel::Verdict verdict = panel_.set(n, on);
    // Comes before the early return and the lock, so the fourth switch also shows its new state.
    showSwitch(n);
    if (verdict == SwitchPanel::Verdict::Open) return;
    lockTouches();
    verdict == SwitchPanel::Verdict::Right ? success() : fail();
}

bool TouchPuzzle::locked() const {
    const Node* cover = findChild(kCover);
    // The verdict locks the panel even where the scene has no cover.
    return panel_.judged() || (cover && cover->isVisible());
}

void TouchPuzzle::lockTouches() {
    if (Node* cover = findChild(kCover)) cover->show();
    // Once judged, the view's close button must not turn a solve into a wrong try.
    if (CloseUpView* v = view())
        if (Node* close = v->findChild("CloseButton")) close->hide();
}

void TouchPuzzle::success() {
    // No release may dismiss the view while the lid's animation plays.
    if (Node* root = findGameRoot(*this))
        if (auto* nav = root->getNodeAs<WalkController>("nav")) nav->unlockable = false;
    auto* player = getNodeAs<engine::AnimationPlayer>(kPlayer);
    if (player && player->hasAnimation(kSuccessAnimation)) {
        player->play(kSuccessAnimation);
        // From here the outcome waits for the animation to call AfterSuccessAnim.
        return;
    }
    engine::logError(path() + ": no " + std::string(kSuccessAnimation) +
                     " animation; the panel opens at once");
    AfterSuccessAnim();
}

void TouchPuzzle::fail() {
    // exchange returns the old flag while setting it, so a second call stops here.
    if (std::exchange(outcomeSent_, true)) return;
    if (CloseUpView* v = view()) v->sarkofagWrong();
}

void TouchPuzzle::AfterSuccessAnim() {
    // Callable by name, so a call before a right verdict must not count as a solve.
    if (!panel_.judged() || panel_.verdict() != SwitchPanel::Verdict::Right) return;
    if (std::exchange(outcomeSent_, true)) return;
    CloseUpView* v = view();
    if (!v) return;
    // The room hears of the solve before the view does; a room of another type is skipped and the
    // view is still told.
    if (auto* room = dynamic_cast<RoomScript*>(v->roomScript())) room->puzzleSolved();
    v->sarkofagPuzzleDone();
}

void TouchPuzzle::showSwitch(int n) {
    Node* button = findChild(switchName(n));
    if (!button) return;
    if (Node* lit = button->findChild("on")) lit->setVisible(panel_.isOn(n));
}

CloseUpView* TouchPuzzle::view() const {
    return dynamic_cast<CloseUpView*>(parent());
}

}  // namespace game

/*
 * Pops up an animated marker at a hotspot after a random delay, provided the long press still
 * lasts. _start runs the one-shot timer, whose timeout leads to delayPassed; that shows the marker
 * and turns on process, which places it anew each frame. _stop ends the round, puts the marker
 * back home and draws the delay for the next one. The marker must sit two levels below its
 * hotspot, with the touch area between them, because both are found through parent().
 */
#include "game/interaction/reveal_marker.h"

#include <algorithm>

#include "engine/canvas/base_button.h"
#include "engine/canvas/draw_list.h"
#include "engine/canvas/sprite.h"
#include "engine/core/animation.h"
#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "game/shell/root/room_calls.h"
#include "game/shell/root/tree_paths.h"
#include "game/shell/screen/screen_fit_node.h"

namespace game {

using engine::ClassInfo;

namespace {

constexpr const char* kTimerPath = "delayTimer";
constexpr const char* kExitPicturePath = "EntreImg";
constexpr const char* kAnimationPath = "anim";
constexpr const char* kPopUp = "New";
constexpr const char* kTapButtonPath = "shape/TouchButton";
// How far from the view's edge a marker of a hotspot outside the view stands: its whole picture shows.
constexpr double kEdgeMargin = 110.0;

// The marker grows out of nothing and settles, a little larger first.
engine::Animation popUpAnimation() {
    engine::Animation pop;
    pop.name = kPopUp;
    pop.length = 0.25;
    engine::AnimationTrack grow;
    grow.path = ".";
    grow.property = "scale";
    grow.interpolated = true;
    // The last key stands at 0.25, the animation's full length, so the settling from 1.5 back to
    // 1.3 plays to its end.
    grow.keys = {
        {0.0, engine::Vec2{0.3, 0.3}}, {0.15, engine::Vec2{1.5, 1.5}}, {0.25, engine::Vec2{1.3, 1.3}}};
    pop.tracks.push_back(std::move(grow));
    return pop;
}

}  // namespace

const ClassInfo& RevealMarker::staticClassInfo() {
    static const ClassInfo info =
        ClassInfo::make<RevealMarker, engine::AnimatedSprite>("RevealMarker", [](ClassInfo& c) {
            c.field("delayTime", &RevealMarker::delayTime);
            c.bind("changeImg", &RevealMarker::changeImg);
            c.bind("_start", &RevealMarker::_start);
            c.bind("_stop", &RevealMarker::_stop);
            // ready connects the timer by this name, so the two strings have to stay the same.
            c.bind("_on_delayTimer_timeout", &RevealMarker::delayPassed);
        });
    return info;
}

RevealMarker::RevealMarker(std::string name) : AnimatedSprite(std::move(name)) {
    setFrames({{"default", engine::VariantList{"Sprites/GUI/tap_1.png", "Sprites/GUI/tap_2.png"}}});
    setSpeed(4);
    setZIndex(300);
    auto& timer = addChild<engine::Timer>(kTimerPath);
    timer.setOneShot(true);
    addChild<engine::Sprite>(kExitPicturePath);
    auto& anim = addChild<engine::AnimationPlayer>(kAnimationPath);
    anim.addAnimation(popUpAnimation());
    hide();
}

void RevealMarker::ready() {
    // Taken before keepOnScreen can move the marker; later placements start from this point, which
    // is in the parent's units.
    home_ = position();
    addToGroup(kGroup);
    if (engine::Timer* timer = delayTimer()) timer->connect("timeout", *this, "_on_delayTimer_timeout");
    drawDelay();
}

engine::Timer* RevealMarker::delayTimer() const {
    return getNodeAs<engine::Timer>(kTimerPath);
}

void RevealMarker::drawDelay() {
    // Drawn separately by each marker, so those started by the same press come up at different
    // moments. Outside a tree there is no random source, and the shortest delay is used.
    delayTime = tree() ? tree()->random().range(kShortestDelay, kLongestDelay) : kShortestDelay;
    if (engine::Timer* timer = delayTimer()) timer->setWaitTime(delayTime);
}

void RevealMarker::changeImg(const std::string& kind) {
    // Any other kind leaves the exit picture as it is.
    if (kind != "Entre") return;
    if (auto* picture = getNodeAs<engine::Sprite>(kExitPicturePath))
        picture->setTexture("Sprites/GUI/entryicon1.png");
}

const engine::Node* RevealMarker::hotspot() const {
    const engine::Node* area = parent();
    return area ? area->parent() : nullptr;
}

bool RevealMarker::hotspotShown() const {
    const engine::Node* owner = hotspot();
    return owner && owner->isVisible();
}

// A no-walk hotspot is tapped through its button; a disabled button means nothing to find there.
bool RevealMarker::tapButtonAllows() const {
    const engine::Node* area = parent();
    const auto* button = area ? area->getNodeAs<engine::BaseButton>(kTapButtonPath) : nullptr;
    return !button || !button->isDisabled();
}

bool RevealMarker::longPressLasts() const {
    const engine::Node* root = findGameRoot(*this);
    const engine::Node* nav = root ? root->getNode(kNavPath) : nullptr;
    // A missing root or navigation node counts as no press, so the marker stays hidden.
    return nav && nav->get("TapActive").toBool();
}

void RevealMarker::_start() {
    // Both conditions are checked only when the round starts; once the delay has passed, only the
    // press is looked at again.
    if (!hotspotShown() || !tapButtonAllows()) return;
    if (engine::Timer* timer = delayTimer()) timer->start(delayTime);
}

void RevealMarker::delayPassed() {
    if (!longPressLasts()) return;
    show();
    // Placed at once, without waiting for the first process call, since the camera may have moved
    // since the last round.
    keepOnScreen();
    setProcess(true);
    play("default");
    if (auto* anim = getNodeAs<engine::AnimationPlayer>(kAnimationPath)) anim->play(kPopUp);
}

void RevealMarker::_stop() {
    if (!hotspotShown()) return;
    if (engine::Timer* timer = delayTimer()) timer->stop();
    hide();
    setProcess(false);
    setPosition(home_);
    stop();
    // The next round then begins with the first tap picture.
    setFrame(0);
    drawDelay();
}

void RevealMarker::process(double) {
    if (isVisible()) keepOnScreen();
}

// A hotspot the camera does not show (a door at the far end of a room wider than the window) still
// tells the player it is there: its marker waits at the edge of the view on the hotspot's side.
void RevealMarker::keepOnScreen() {
    // Starting from home each time lets the marker return to its hotspot once the camera shows it,
    // instead of sticking to the edge.
    setPosition(home_);
    const auto* area = parent() ? parent()->getNodeAs<engine::Node2D>(".") : nullptr;
    const auto* fit = getNodeAs<ScreenFitNode>(kScreenFitPath);
    if (!area || !fit) return;
    const engine::Transform2D toCanvas = engine::canvasTransformOf(*area);
    const engine::Vec2 at = toCanvas.apply(home_);
    const double right = fit->viewSize().x - kEdgeMargin;
    // In a view 220 wide or less the two margins meet, and std::clamp needs its lower bound not to
    // exceed the upper one; the marker stays at home.
    if (right <= kEdgeMargin) return;
    // In a view 1920 wide the limits are 110 and 1810: a hotspot at 2500 puts its marker at 1810,
    // one at -40 at 110. Only x is held, and the result goes back into the area's units.
    const double kept = std::clamp(at.x, kEdgeMargin, right);
    if (kept != at.x) setPosition(toCanvas.inverse().apply({kept, at.y}));
}

}  // namespace game

/*
 * Works the inventory as a finger would, by taps and drags on the headless clock, and never by
 * calling the inventory directly. Places are read from the tree just before they are used, after
 * open() has made sure the bar is shown. The actions return nothing on success and a message
 * otherwise; for a drag, success means that the gesture was made, not that the game accepted it.
 */
#include "app/inventory_hands.h"

#include <algorithm>
#include "backends/headless/headless_runner.h"

#include "engine/canvas/collision_shape.h"
#include "engine/canvas/draw_list.h"
#include "engine/canvas/node2d.h"
#include "game/interaction/inventory/inventory_bar.h"
#include "game/interaction/inventory/inventory_slot.h"
#include "game/shell/root/game_root.h"
#include "game/shell/root/tree_paths.h"

namespace app {

namespace {
constexpr int kDragSteps = 12;
constexpr double kSettleSeconds = 0.2;
// How far below the bar's band a lifted item still touches it, and a finger goes to leave it.
constexpr double kBelowBand = 250.0;
}  // namespace

bool InventoryHands::barShown() const {
    const engine::Node* bar = root_.getNode(game::kInventoryBarPath);
    return bar && bar->isVisibleInTree();
}

std::optional<engine::Vec2> InventoryHands::nodePoint(const std::string& path) const {
    const auto* node = root_.getNodeAs<engine::Node2D>(path);
    if (!node) return std::nullopt;
    return engine::canvasTransformOf(*node).apply({0, 0});
}

// Slots on their way out are skipped, as they may still carry the item's number. The walk does not
// stop at a match, so if two slots held the same item the later child would win.
std::optional<engine::Vec2> InventoryHands::slotPoint(int item) const {
    const auto* bar = root_.getNodeAs<game::InventoryBar>(game::kInventoryBarPath);
    if (!bar) return std::nullopt;
    std::optional<engine::Vec2> at;
    bar->forEachChild([&](engine::Node& child) {
        const auto* slot = dynamic_cast<const game::InventorySlot*>(&child);
        if (slot && !slot->isLeaving() && slot->item() == item)
            at = engine::canvasTransformOf(*slot).apply({0, 0});
    });
    return at;
}

// Does nothing when the bar is already shown, since the same tap also closes it. The place comes
// from the touch frame, but whether it may be tapped is judged by the button.
std::optional<std::string> InventoryHands::open() {
    if (barShown()) return std::nullopt;
    const auto bag = nodePoint(std::string(game::kInventoryTouchFramePath));
    const engine::Node* button = root_.getNode(game::kInventoryButtonPath);
    if (!bag || !button || !button->isVisibleInTree()) return "the inventory button is not shown";
    clock_.tap(*bag);
    clock_.run(kSettleSeconds);
    if (!barShown()) return "the inventory did not open";
    return std::nullopt;
}

std::optional<std::string> InventoryHands::close() {
    if (!barShown()) return std::nullopt;
    const auto bag = nodePoint(std::string(game::kInventoryTouchFramePath));
    if (!bag) return "the inventory button is not shown";
    clock_.tap(*bag);
    clock_.run(kSettleSeconds);
    if (barShown()) return "the inventory did not close";
    return std::nullopt;
}

void InventoryHands::press(engine::Vec2 at) {
    clock_.press(at);
    clock_.advanceOneStep();
}

// Sends the way in equal parts with a clock step after each, so the game sees a moving finger and
// not a jump. From x 100 to 220 the points are 110, 120 and so on; `i` starts at 1 because the
// press was already at `from`, and the last one lands exactly on `to`.
void InventoryHands::moveTo(engine::Vec2 from, engine::Vec2 to) {
    for (int i = 1; i <= kDragSteps; ++i) {
        clock_.motion(from + (to - from) * (static_cast<double>(i) / kDragSteps));
        clock_.advanceOneStep();
    }
}

// The step before the release lets the game handle the last motion while the finger is still down.
void InventoryHands::letGo(engine::Vec2 at) {
    clock_.advanceOneStep();
    clock_.release(at);
    clock_.advanceOneStep();
}

void InventoryHands::drag(engine::Vec2 from, engine::Vec2 to) {
    press(from);
    moveTo(from, to);
    letGo(to);
}

std::optional<std::string> InventoryHands::combine(int dragged, int target) {
    if (auto problem = open()) return problem;
    const auto from = slotPoint(dragged);
    const auto to = slotPoint(target);
    if (!from) return "no slot holds " + std::to_string(dragged);
    if (!to) return "no slot holds " + std::to_string(target);
    drag(*from, *to);
    clock_.run(kSettleSeconds);
    return std::nullopt;
}

// Unlike combine(), this does not run the clock on after the drag, so the caller decides how long
// to wait for the result.
std::optional<std::string> InventoryHands::inspect(int item) {
    if (auto problem = open()) return problem;
    const auto from = slotPoint(item);
    const auto bat = nodePoint(std::string(game::kInventoryBarPath) + "/InspectArea");
    if (!from) return "no slot holds " + std::to_string(item);
    if (!bat) return "the inventory has no inspect area";
    drag(*from, *bat);
    return std::nullopt;
}

std::optional<std::string> InventoryHands::useAt(int item, engine::Vec2 screenPoint) {
    if (auto problem = open()) return problem;
    const auto from = slotPoint(item);
    if (!from) return "no slot holds " + std::to_string(item);
    // A hotspot behind the open bar or just below it (the mobile form draws the bar large over the room,
    // and the lifted item is large too) is reached as a player reaches it: down out of the bar's band
    // first, which puts the bar away, then up to it.
    if (const auto band = barBand(); band && band->nearOrOver(screenPoint, kBelowBand)) {
        press(*from);
        // With the band's bottom at y 120, the finger goes straight down to y 370 and from there
        // to the target, all in one press, so the item stays in hand.
        moveTo(*from, {from->x, band->bottom() + kBelowBand});
        moveTo({from->x, band->bottom() + kBelowBand}, screenPoint);
        letGo(screenPoint);
        return std::nullopt;
    }
    drag(*from, screenPoint);
    return std::nullopt;
}

// The shape is centred on its origin, so its corners lie half a size to either side. The minimum
// and maximum keep the edges in order even when the transform mirrors the shape.
std::optional<InventoryHands::Band> InventoryHands::barBand() const {
    const auto* shape =
        root_.getNodeAs<engine::CollisionShape>(std::string(game::kInventoryBarPath) + "/DragOutArea/shape");
    if (!shape || !barShown()) return std::nullopt;
    const auto toScreen = engine::canvasTransformOf(*shape);
    const engine::Vec2 a = toScreen.apply(shape->size() * -0.5), b = toScreen.apply(shape->size() * 0.5);
    return Band{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace app

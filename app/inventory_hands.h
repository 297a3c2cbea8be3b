#pragma once
// A player's hands on the inventory, for play scripts: open and close the bag, and drag a slot onto
// another slot, onto the bat, or out into the room, with pointer events as a player would make them.

#include <optional>
#include <string>

#include "engine/core/math.h"

namespace headless {
class HeadlessRunner;
}

namespace game {
class GameRoot;
}

namespace app {

class InventoryHands {
  public:
    InventoryHands(headless::HeadlessRunner& clock, game::GameRoot& root) : clock_(clock), root_(root) {}

    // Each returns what went wrong, or nothing.
    std::optional<std::string> open();
    std::optional<std::string> close();
    std::optional<std::string> combine(int dragged, int target);
    std::optional<std::string> inspect(int item);
    // Drags the item out of the bar and lets go at `screenPoint`.
    std::optional<std::string> useAt(int item, engine::Vec2 screenPoint);

  private:
    bool barShown() const;
    std::optional<engine::Vec2> slotPoint(int item) const;
    std::optional<engine::Vec2> nodePoint(const std::string& path) const;
    // The open bar's band on the screen, where a drag still belongs to the bar.
    struct Band {
        double left, top, right, bottomEdge;
        bool nearOrOver(engine::Vec2 p, double below) const {
            return p.x >= left && p.x <= right && p.y >= top && p.y <= bottomEdge + below;
        }
        double bottom() const { return bottomEdge; }
    };
    std::optional<Band> barBand() const;
    // Press at `from`, move there in steps a frame apart, release at `to`.
    void drag(engine::Vec2 from, engine::Vec2 to);
    void press(engine::Vec2 at);
    void moveTo(engine::Vec2 from, engine::Vec2 to);
    void letGo(engine::Vec2 at);

    headless::HeadlessRunner& clock_;
    game::GameRoot& root_;
};

}  // namespace app

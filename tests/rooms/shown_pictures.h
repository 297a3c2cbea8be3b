#pragma once
// The box a node's shown pictures cover, for the room tests that check where things stand on screen or
// in the room.

#include <algorithm>
#include <limits>

#include "engine/canvas/sprite.h"

namespace roomkit {

// The box the shown pictures at and below `node` cover, each picture's corners taken through `place`
// (a sprite to the transform into the wanted space: the room's, the view's). A shadow on the ground is
// left out: it may run past the feet and the edge of the screen.
template <class Place>
engine::Rect shownPicturesBox(const engine::Node2D& node, Place place) {
    double left = std::numeric_limits<double>::max(), top = left;
    double right = std::numeric_limits<double>::lowest(), bottom = right;
    auto visit = [&](auto&& self, const engine::Node& at) -> void {
        const auto* sprite = at.getNodeAs<engine::Sprite>(".");
        if (sprite && !sprite->texture().empty() && sprite->name() != "Shadow" &&
            sprite->name() != "shadow") {
            const engine::Rect r = sprite->rect();
            const engine::Transform2D t = place(*sprite);
            for (const engine::Vec2 corner : {r.position, r.end(), engine::Vec2{r.position.x, r.end().y},
                                              engine::Vec2{r.end().x, r.position.y}}) {
                const engine::Vec2 p = t.apply(corner);
                left = std::min(left, p.x), right = std::max(right, p.x);
                top = std::min(top, p.y), bottom = std::max(bottom, p.y);
            }
        }
        at.forEachChild([&](const engine::Node& child) {
            const auto* drawn = child.getNodeAs<engine::Node2D>(".");
            if (drawn && drawn->isVisible()) self(self, child);
        });
    };
    visit(visit, node);
    return {{left, top}, {right - left, bottom - top}};
}

// Whether the node is a character: something with a figure or a head of its own, below it at any depth.
inline bool isCharacter(const engine::Node& node) {
    bool found = false;
    auto look = [&](auto&& self, const engine::Node& n) -> void {
        if (n.name() == "figure" || n.name() == "head") found = true;
        if (!found) n.forEachChild([&](const engine::Node& c) { self(self, c); });
    };
    node.forEachChild([&](const engine::Node& c) { look(look, c); });
    return found;
}

}  // namespace roomkit

#pragma once
// Text on screen must be read whole: a spoken or inspect line, or a hotspot's label, near an edge of the
// window is pulled back inside the visible part of the canvas (between the bars of a window wider than
// it), a margin from whichever edge it would touch.

namespace engine {
class Node2D;
class Sprite;
}  // namespace engine

namespace game {

// How far from the window's left and right edges text keeps, in canvas units.
inline constexpr double kTextScreenMargin = 60.0;

// How far to move a span of `node`, `left` from its origin in its own units and `width` wide, sideways
// so that it stands inside the window a margin from its edges (0 when it does already), in the same
// units.
double shiftIntoView(const engine::Node2D& node, double left, double width);

// Moves `frame` sideways so that its label, `labelX` from the frame's origin in the frame's own units and
// `labelWidth` wide, stands inside the window.
void holdLineInView(engine::Node2D& frame, double labelX, double labelWidth);

// Moves `frame` right so that its text (`text`, `width` x `height` from the text's origin) stands clear of
// `picture`, a picture drawn over the room (the bag in the window's top left corner), where the window
// has room for it; otherwise leaves it.
void holdLineClearOf(engine::Node2D& frame, const engine::Node2D& text, double width, double height,
                     const engine::Sprite& picture);

}  // namespace game

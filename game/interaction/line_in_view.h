#pragma once
// A spoken or inspect line must be read whole: near an edge of the window it is pulled back inside the
// visible part of the canvas, whichever side it would run off.

namespace engine {
class Node2D;
}

namespace game {

// Moves `frame` sideways so that its label, `labelX` from the frame's origin in the frame's own units and
// `labelWidth` wide, stands inside the window.
void holdLineInView(engine::Node2D& frame, double labelX, double labelWidth);

}  // namespace game

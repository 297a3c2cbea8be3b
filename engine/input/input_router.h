#pragma once
// Routes each pointer event of the tree in a fixed order:
//   1. controls from the top of the drawing down; each consumes ("stop") or passes it ("pass");
//      the control(s) that took a press also get its release, wherever it happens;
//   2. the unhandled-input receivers (SceneTree::deliverUnhandledInput);
//   3. the areas under the point, topmost first ("input_event").
// On every pointer event the hovered control and areas are brought up to date (entered/exited);
// a touch that ends leaves everything it hovered. One finger at a time: while a finger is down, the
// others reach nothing. Named actions go to the unhandled-input receivers.

#include <map>
#include <optional>
#include <vector>

#include "engine/canvas/area.h"
#include "engine/canvas/control.h"
#include "engine/core/scene_tree.h"

namespace engine {

class InputRouter {
  public:
    // Installs itself as the tree's router; uninstalls when destroyed.
    explicit InputRouter(SceneTree& tree);
    ~InputRouter();
    InputRouter(const InputRouter&) = delete;
    InputRouter& operator=(const InputRouter&) = delete;

    void route(InputEvent& event);

  private:
    struct Pointer {
        std::vector<NodeRef<Control>> pressHolders;  // took the press, get the release
        NodeRef<Control> hoveredControl;
        std::vector<NodeRef<Area>> hoveredAreas;
    };
    struct Hit {
        Node2D* node;
        Transform2D canvas;  // node space to canvas
        Transform2D base;    // the node's layer space to canvas
    };
    std::vector<Hit> hitsTopDown(const InputEvent& event) const;
    void updateHover(Pointer& pointer, const std::vector<Hit>& hits, const InputEvent& event, bool leaveAll);
    static Vec2 localPoint(const Hit& hit, Vec2 canvasPoint) {
        return hit.canvas.inverse().apply(canvasPoint);
    }

    SceneTree& tree_;
    std::map<int, Pointer> pointers_;
    std::optional<int> fingerDown_;  // the touch pointer that is down, if any
};

}  // namespace engine

#pragma once
// An interface element that takes pointer input over its rectangle. The input router offers it
// every pointer event over it, top of the drawing first; its mouse filter decides what then:
// "stop" consumes the event, "pass" takes it and lets it go on, "ignore" never sees it.

#include "engine/canvas/node2d.h"
#include "engine/input/input_event.h"

namespace engine {

enum class MouseFilter { Stop, Pass, Ignore };

// A pointer event as the argument of an event by name: {"type": "press"|"release"|"motion",
// "position": canvas point, "local": point in the node, "pointer": id, "touch": bool}.
VariantMap pointerEventMap(const InputEvent& event, Vec2 local);

class Control : public Node2D {
    ENGINE_CLASS(Control)
  public:
    explicit Control(std::string name = "Control") : Node2D(std::move(name)) {}

    Vec2 size() const { return size_; }
    void setSize(Vec2 s);
    MouseFilter mouseFilter() const { return filter_; }
    void setMouseFilter(MouseFilter f) { filter_ = f; }
    std::string mouseFilterName() const;
    void setMouseFilterName(std::string name);  // "stop", "pass" or "ignore"

    // Whether a point in the node's own units lies on the control.
    virtual bool hasPoint(Vec2 local) const;

    // Called by the input router. The default tells "gui_input" to its listeners.
    virtual void guiInput(InputEvent& event, Vec2 local);
    virtual void pointerEntered() { emitSignal("mouse_entered"); }
    virtual void pointerExited() { emitSignal("mouse_exited"); }

  private:
    Vec2 size_;
    MouseFilter filter_ = MouseFilter::Stop;
};

}  // namespace engine

/*
 * Exposes a control's size and mouse filter as properties and turns pointer input into signals.
 * The filter is stored as an enum but read and written by name, so both name functions must know
 * the same words. The default guiInput copies the event into a map for the listeners and leaves
 * the event itself unchanged.
 */
#include "engine/canvas/control.h"

#include "engine/core/log.h"

namespace engine {

VariantMap pointerEventMap(const InputEvent& event, Vec2 local) {
    const char* type = event.isPress() ? "press" : event.isRelease() ? "release" : "motion";
    return {{"type", type},
            {"position", event.position},
            {"local", local},
            {"pointer", event.pointerId},
            {"touch", event.touch}};
}

const ClassInfo& Control::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<Control, Node2D>("Control", [](ClassInfo& c) {
        c.property("size", &Control::size, &Control::setSize);
        c.property("mouse_filter", &Control::mouseFilterName, &Control::setMouseFilterName);
        c.signal("gui_input");
        c.signal("mouse_entered");
        c.signal("mouse_exited");
    });
    return info;
}

void Control::setSize(Vec2 s) {
    if (s == size_) return;
    size_ = s;
    markDirty();
}

std::string Control::mouseFilterName() const {
    switch (filter_) {
        case MouseFilter::Stop:
            return "stop";
        case MouseFilter::Pass:
            return "pass";
        case MouseFilter::Ignore:
            return "ignore";
    }
    return "stop";
}

// An unknown name keeps the filter already set and logs a warning. The match is exact, so "Stop"
// is unknown.
void Control::setMouseFilterName(std::string name) {
    if (name == "stop")
        filter_ = MouseFilter::Stop;
    else if (name == "pass")
        filter_ = MouseFilter::Pass;
    else if (name == "ignore")
        filter_ = MouseFilter::Ignore;
    else
        logWarning("mouse_filter '" + name + "' on " + path() + " is not stop, pass or ignore");
}

// The rectangle starts at the node's origin, not centred on it: with size {100, 40}, the point
// {-1, 5} misses.
bool Control::hasPoint(Vec2 local) const {
    return Rect{{0, 0}, size_}.contains(local);
}

void Control::guiInput(InputEvent& event, Vec2 local) {
    emitSignal("gui_input", {pointerEventMap(event, local)});
}

}  // namespace engine

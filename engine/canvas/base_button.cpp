/*
 * Follows the pointer through press, release, entry and exit, and turns it into button signals.
 * guiInput() keeps down_ and hovered_ state for subclasses to draw, marking the node dirty before
 * it tells anyone.
 */
#include "engine/canvas/base_button.h"

namespace engine {

const ClassInfo& BaseButton::staticClassInfo() {
    static const ClassInfo info = ClassInfo::make<BaseButton, Control>("BaseButton", [](ClassInfo& c) {
        c.property("disabled", &BaseButton::isDisabled, &BaseButton::setDisabled);
        c.property("action_mode", &BaseButton::actionMode, &BaseButton::setActionMode);
        c.bind("is_pressed", &BaseButton::isDown);
        c.signal("pressed");
        c.signal("released");
        c.signal("button_down");
        c.signal("button_up");
    });
    return info;
}

void BaseButton::setDisabled(bool v) {
    if (v == disabled_) return;
    disabled_ = v;
    // Forgetting the press means that a release arriving after the button is enabled again tells
    // nothing.
    if (v) down_ = false;
    markDirty();
}

void BaseButton::guiInput(InputEvent& event, Vec2 local) {
    Control::guiInput(event, local);
    if (disabled_) return;
    // A signal handler may free this button, so the reference is tested before each further
    // signal.
    const NodeRef<Node> self(this);
    if (event.isPress()) {
        down_ = true;
        markDirty();
        emitSignal("button_down");
        if (self && pressOnDown_) emitSignal("pressed");
    } else if (event.isRelease() && down_) {
        down_ = false;
        markDirty();
        // Measured before "button_up", whose handlers could move or free the button. A release
        // elsewhere still tells "released", but not "pressed".
        const bool over = hasPoint(local);
        emitSignal("button_up");
        if (self && !pressOnDown_ && over) emitSignal("pressed");
        if (self) emitSignal("released");
    }
}

void BaseButton::pointerEntered() {
    hovered_ = true;
    markDirty();
    Control::pointerEntered();
}

void BaseButton::pointerExited() {
    hovered_ = false;
    markDirty();
    Control::pointerExited();
}

void BaseButton::exitTree() {
    down_ = false;
    hovered_ = false;
}

}  // namespace engine

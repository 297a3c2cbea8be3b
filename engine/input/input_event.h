#pragma once
// One stream of pointer events (mouse and touch alike) and named actions, in design-canvas units.

#include <string>

#include "engine/core/math.h"

namespace engine {

struct InputEvent {
    enum class Kind { PointerPress, PointerRelease, PointerMotion, Action };

    Kind kind = Kind::PointerMotion;
    Vec2 position;         // canvas units (screen-space layers translate for themselves)
    int pointerId = 0;     // touch index, 0 for the mouse
    bool touch = false;    // came from a touch screen
    std::string action;    // for Kind::Action
    bool pressed = false;  // for Kind::Action
    bool handled = false;

    void accept() { handled = true; }
    bool isPointer() const { return kind != Kind::Action; }
    bool isPress() const { return kind == Kind::PointerPress; }
    bool isRelease() const { return kind == Kind::PointerRelease; }
    bool isMotion() const { return kind == Kind::PointerMotion; }

    static InputEvent pointer(Kind kind, Vec2 p) {
        InputEvent e;
        e.kind = kind;
        e.position = p;
        return e;
    }
    static InputEvent press(Vec2 p) { return pointer(Kind::PointerPress, p); }
    static InputEvent release(Vec2 p) { return pointer(Kind::PointerRelease, p); }
    static InputEvent motion(Vec2 p) { return pointer(Kind::PointerMotion, p); }
    static InputEvent actionEvent(std::string name, bool isPressed) {
        InputEvent e;
        e.kind = Kind::Action;
        e.action = std::move(name);
        e.pressed = isPressed;
        return e;
    }
};

}  // namespace engine

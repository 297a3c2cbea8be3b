/*
 * Turns one SDL event at a time into engine events: pointer events in canvas units and named
 * actions for key chords. translate scales mouse and touch positions to output pixels, then maps
 * them through the view transform. The one state kept between calls is the map from SDL fingers to
 * small pointer numbers, so the events of a touch must pass through the same object in order.
 */
#include "backends/sdl/sdl_input.h"

namespace sdl {

using engine::InputEvent;
using engine::Vec2;

// Modifiers come in one fixed order, Ctrl, Alt, Shift, so names the actions are looked up by must
// use it too. The left and right keys of a pair give the same name.
std::string chordName(const SDL_Keysym& key) {
    std::string chord;
    if (key.mod & KMOD_CTRL) chord += "Ctrl+";
    if (key.mod & KMOD_ALT) chord += "Alt+";
    if (key.mod & KMOD_SHIFT) chord += "Shift+";
    return chord + SDL_GetKeyName(key.sym);
}

int SdlInput::pointerIdFor(SDL_FingerID finger, bool release) {
    auto it = fingers_.find(finger);
    int id = 0;
    if (it == fingers_.end()) {
        // Touch pointers are numbered from 1, reusing the lowest free number; 0 is the mouse.
        id = 1;
        // With numbers 1 and 3 in use, 1 is found taken, 2 is free, and the break leaves id at 2
        // before the loop's increment can run.
        for (bool taken = true; taken; ++id) {
            taken = false;
            for (const auto& [f, n] : fingers_) taken = taken || n == id;
            if (!taken) break;
        }
        fingers_[finger] = id;
    } else {
        id = it->second;
    }
    // Erased after the id is read, so the release event still carries the number its press had,
    // and the next new finger can have it.
    if (release) fingers_.erase(finger);
    return id;
}

std::vector<InputEvent> SdlInput::translate(const SDL_Event& e, const engine::ViewTransform& view,
                                            Vec2 windowPoints, Vec2 outputPixels) {
    // Mouse positions come in window points: with 800 points over 1600 pixels kx is 2, and x 100
    // becomes pixel 200. An empty window falls back to 1.
    const double kx = windowPoints.x > 0 ? outputPixels.x / windowPoints.x : 1.0;
    const double ky = windowPoints.y > 0 ? outputPixels.y / windowPoints.y : 1.0;
    auto fromMouse = [&](int x, int y) { return view.toCanvas({x * kx, y * ky}); };
    std::vector<InputEvent> out;
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            out.push_back(InputEvent::motion(fromMouse(e.motion.x, e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // The game reads the primary button only.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            const Vec2 p = fromMouse(e.button.x, e.button.y);
            out.push_back(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::press(p) : InputEvent::release(p));
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // SDL gives finger positions as fractions of the window, so they are multiplied by the
            // pixel size directly, without kx and ky.
            const Vec2 p = view.toCanvas({e.tfinger.x * outputPixels.x, e.tfinger.y * outputPixels.y});
            const auto kind = e.type == SDL_FINGERDOWN ? InputEvent::Kind::PointerPress
                              : e.type == SDL_FINGERUP ? InputEvent::Kind::PointerRelease
                                                       : InputEvent::Kind::PointerMotion;
            InputEvent ev = InputEvent::pointer(kind, p);
            ev.touch = true;
            ev.pointerId = pointerIdFor(e.tfinger.fingerId, e.type == SDL_FINGERUP);
            out.push_back(ev);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.repeat) break;
            for (const auto& action : actions_.actionsFor(chordName(e.key.keysym)))
                out.push_back(InputEvent::actionEvent(action, e.type == SDL_KEYDOWN));
            break;
        default:
            break;
    }
    return out;
}

}  // namespace sdl

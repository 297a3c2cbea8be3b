/*
 * Answers the engine's questions about window, screen and data folder straight from SDL, keeping
 * no copies of sizes or modes. Without a window the setters do nothing and the size is a default
 * Vec2.
 */
#include "backends/sdl/sdl_platform.h"

#include "engine/core/log.h"

namespace sdl {

engine::Vec2 SdlPlatform::windowSize() const {
    if (!window_) return {};
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {double(w), double(h)};
}

engine::Vec2 SdlPlatform::screenSize() const {
    SDL_DisplayMode mode;
    // A failed lookup gives a negative index, which becomes display 0; if the mode cannot be read
    // either, the window's size stands in.
    const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    if (SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode) != 0) return windowSize();
    return {double(mode.w), double(mode.h)};
}

void SdlPlatform::setFullscreen(bool on) {
    if (window_) SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool SdlPlatform::isFullscreen() const {
    // This constant includes the plain fullscreen bit, so either kind of fullscreen counts.
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlPlatform::setMaximized(bool on) {
    if (!window_) return;
    if (on)
        SDL_MaximizeWindow(window_);
    else
        SDL_RestoreWindow(window_);
}

std::string SdlPlatform::userDataDir() const {
    char* pref = SDL_GetPrefPath("", "vimble");  // ~/.local/share/vimble/ on Linux
    if (!pref) return {};
    std::string dir(pref);
    SDL_free(pref);
    return dir;
}

bool SdlPlatform::openUrl(const std::string& url) {
    // Only web addresses: a path or a program name from data must not be started.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        engine::logWarning("not opening '" + url + "': only web addresses are opened");
        return false;
    }
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace sdl

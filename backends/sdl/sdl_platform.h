/*
 * Implements the engine's platform interface with a borrowed window, a size handler and a quit
 * flag. Control comes from outside: the frame loop polls quitRequested and calls
 * notifySizeChanged, which forwards the size to the handler.
 */
#pragma once
// The platform facilities over an SDL window (or none, for offscreen runs).

#include <functional>

#include <SDL.h>

#include "engine/core/platform.h"

namespace sdl {

class SdlPlatform final : public engine::Platform {
  public:
    SdlPlatform(SDL_Window* window, bool mobileForm) : window_(window), mobile_(mobileForm) {}

    engine::Vec2 windowSize() const override;
    engine::Vec2 screenSize() const override;
    void setFullscreen(bool on) override;
    bool isFullscreen() const override;
    void setMaximized(bool on) override;
    void setSizeChangedHandler(std::function<void(engine::Vec2)> handler) override {
        sizeChanged_ = std::move(handler);
    }
    std::string osName() const override { return SDL_GetPlatform(); }
    std::string userDataDir() const override;
    bool openUrl(const std::string& url) override;
    // Sets the flag and returns, so the current frame runs on until the loop looks at it.
    void quit() override { quitRequested_ = true; }
    bool isMobileForm() const override { return mobile_; }

    bool quitRequested() const { return quitRequested_; }
    // The frame loop reports window size changes here.
    void notifySizeChanged(engine::Vec2 size) const {
        // An empty std::function would throw when called, so a missing handler is skipped.
        if (sizeChanged_) sizeChanged_(size);
    }

  private:
    // Not owned: it must stay open for as long as this object uses it.
    SDL_Window* window_;
    bool mobile_;
    bool quitRequested_ = false;
    std::function<void(engine::Vec2)> sizeChanged_;
};

}  // namespace sdl

#pragma once
// A window that does what it is told and remembers it: its size, the screen's size and fullscreen.

#include <functional>
#include <string>

#include "engine/core/platform.h"

namespace gametest {

class FakePlatform : public engine::Platform {
  public:
    engine::Vec2 window{1920, 1080};
    engine::Vec2 screen{2560, 1080};
    bool fullscreen = false;
    bool maximized = false;
    std::function<void(engine::Vec2)> sizeChanged;

    engine::Vec2 windowSize() const override { return window; }
    engine::Vec2 screenSize() const override { return screen; }
    void setFullscreen(bool on) override { fullscreen = on; }
    bool isFullscreen() const override { return fullscreen; }
    void setMaximized(bool on) override { maximized = on; }
    void setSizeChangedHandler(std::function<void(engine::Vec2)> handler) override {
        sizeChanged = std::move(handler);
    }
    std::string osName() const override { return "Linux"; }
    std::string userDataDir() const override { return {}; }
    bool openUrl(const std::string&) override { return false; }
    void quit() override {}
    bool isMobileForm() const override { return false; }

    // The window took a new size.
    void resize(engine::Vec2 pixels) {
        window = pixels;
        if (sizeChanged) sizeChanged(pixels);
    }
};

}  // namespace gametest

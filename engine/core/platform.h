#pragma once
// What the game asks of the system around it: the window, the screen, the user's folders, the browser.

#include <functional>
#include <string>

#include "engine/core/math.h"

namespace engine {

class Platform {
  public:
    virtual ~Platform() = default;

    virtual Vec2 windowSize() const = 0;  // pixels
    virtual Vec2 screenSize() const = 0;  // pixels of the display the window is on
    virtual void setFullscreen(bool on) = 0;
    virtual bool isFullscreen() const = 0;
    virtual void setMaximized(bool on) = 0;
    // Called after the window changed its size (pixels).
    virtual void setSizeChangedHandler(std::function<void(Vec2)> handler) = 0;

    // "Linux", "Windows", "Mac OS X", "iOS", "Android", ...
    virtual std::string osName() const = 0;
    // The per-user folder for save files; ends with a separator; empty when there is none.
    virtual std::string userDataDir() const = 0;
    virtual bool openUrl(const std::string& url) = 0;
    // Ends the frame loop after the current frame.
    virtual void quit() = 0;
    virtual bool isMobileForm() const = 0;
};

}  // namespace engine

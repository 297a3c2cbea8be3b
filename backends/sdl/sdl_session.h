#pragma once
// SDL and its image and font libraries, started and shut down in the right order.

#include <string>

namespace sdl {

class SdlSession {
  public:
    // `subsystems` as for SDL_Init (0 for offscreen work without a display).
    explicit SdlSession(unsigned subsystems);
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

  private:
    bool ok_ = false;
    bool sdlStarted_ = false;
    bool imageStarted_ = false;
    bool fontsStarted_ = false;
    std::string error_;
};

}  // namespace sdl

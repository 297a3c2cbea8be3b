#pragma once
// A development log of a window run, one line an event, for measuring: every frame drawn (when, how
// long its step and drawing took), every tap or click, and the first frame of each new place (room).
// Times are seconds since the window opened, so a room change reads as tap -> first frame there.

#include <cstdio>
#include <memory>
#include <string>

namespace sdl {

class FrameLog {
  public:
    // An empty path logs nothing; a path that cannot be written says so once and logs nothing.
    explicit FrameLog(const std::string& path);
    bool on() const { return file_ != nullptr; }
    void tap(double atSeconds);
    void frame(double atSeconds, double frameSeconds, const std::string& place);

  private:
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Closer> file_;
    std::string lastPlace_;
};

}  // namespace sdl

#pragma once
// A development log of a window run, one line an event, for measuring: every frame drawn (when, how
// long its step and drawing took), every tap or click, the first frame of each new place (room) and of
// each line of dialogue shown.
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
    // The line of dialogue on screen (its row; empty for none), logged when a new one shows.
    void line(double atSeconds, const std::string& row);

  private:
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Closer> file_;
    std::string lastPlace_;
    std::string lastLine_;
};

}  // namespace sdl

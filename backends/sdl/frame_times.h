#pragma once
// What a measurement window (one run with a time limit) reports when it closes: how many frames it
// drew, how long each took (the game's step and the drawing together), and when the long ones came.

#include <string>
#include <vector>

namespace sdl {

class FrameTimes {
  public:
    // A frame drawn `atSeconds` after the window opened, which took `frameSeconds`.
    void add(double atSeconds, double frameSeconds);
    // One line of figures for a run of `runSeconds`, and a line for each frame longer than `longFrame`.
    std::string summary(double runSeconds, double longFrame = 1.0 / 30.0) const;

  private:
    struct Frame {
        double at;
        double seconds;
    };
    std::vector<Frame> frames_;
};

}  // namespace sdl

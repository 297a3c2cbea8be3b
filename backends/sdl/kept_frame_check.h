#pragma once
// A check of the window's partial redraw: after a frame that redrew only what changed, the same frame is
// drawn whole and the two pictures are compared. A kept frame that still shows something the game has
// left (a line gone, a door since opened) differs from the whole one there. The first few differing
// pairs are written as PNG files to look at.

#include <string>

#include <SDL.h>

#include "backends/sdl/sdl_handles.h"

namespace sdl {

class KeptFrameCheck {
  public:
    explicit KeptFrameCheck(std::string folder) : folder_(std::move(folder)) {}

    // Takes the window's picture now: the kept frame just shown.
    void takeKept(SDL_Renderer* renderer);
    // Compares the whole frame just drawn with the kept one; true when they agree.
    bool compareWhole(SDL_Renderer* renderer, double seconds);

    int framesDiffering() const { return differing_; }
    std::string summary() const;

  private:
    std::string folder_;
    SurfacePtr kept_;
    int compared_ = 0;
    int differing_ = 0;
};

}  // namespace sdl

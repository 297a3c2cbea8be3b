#pragma once
// The SDL renderer a window draws with. With a graphics card: SDL's accelerated renderer. Without
// one, OpenGL is only a software rasteriser that shades every pixel of the window at each present;
// SDL's own software renderer drawing straight into the window's surface is then far cheaper, and
// that surface keeps the picture between frames, so a frame shows only the rectangles it redrew.

#include "backends/sdl/sdl_handles.h"

namespace sdl {

struct WindowRenderer {
    RendererPtr renderer;
    bool intoWindowSurface = false;  // SDL's software renderer on the window's own surface
};

// Null renderer (SDL_GetError() says why) when the window cannot be drawn into at all.
// SDL_RENDER_DRIVER, when set, chooses as usual.
WindowRenderer createWindowRenderer(SDL_Window* window);

// Whether OpenGL runs on a graphics card (not on a software rasteriser such as llvmpipe).
bool hasHardwareOpenGl();

}  // namespace sdl

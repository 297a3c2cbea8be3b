#include "backends/sdl/sdl_window_renderer.h"

#include <filesystem>

#include <array>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"

namespace sdl {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

struct GlContextDeleter {
    void operator()(void* c) const { SDL_GL_DeleteContext(static_cast<SDL_GLContext>(c)); }
};

bool namesSoftwareRasteriser(std::string_view name) {
    constexpr std::array<std::string_view, 5> kSoftware = {"llvmpipe", "softpipe", "Software Rasterizer",
                                                           "swrast", "SWR"};
    for (std::string_view s : kSoftware)
        if (name.find(s) != std::string_view::npos) return true;
    return false;
}

}  // namespace

bool hasHardwareOpenGl() {
    // On Linux a graphics chip shows up as a DRM device; without one, OpenGL can only be a software
    // rasteriser, and loading it just to ask would cost more than the game's whole idle minute.
    if (std::string_view(SDL_GetPlatform()) == "Linux" && !std::filesystem::exists("/dev/dri")) return false;
    // A hidden window of its own, so that the game's window never becomes an OpenGL one.
    WindowPtr probe(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    if (!probe) return false;
    std::unique_ptr<void, GlContextDeleter> context(SDL_GL_CreateContext(probe.get()));
    if (!context) return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    const std::string_view renderer(reinterpret_cast<const char*>(name));
    engine::logInfo("OpenGL renders with " + std::string(renderer));
    return !namesSoftwareRasteriser(renderer);
}

WindowRenderer createWindowRenderer(SDL_Window* window) {
    WindowRenderer out;
    const char* chosen = std::getenv("SDL_RENDER_DRIVER");
    const bool software = chosen ? std::string_view(chosen) == "software" : !hasHardwareOpenGl();
    if (!software) {
        out.renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
        if (out.renderer) return out;
    }
    // The window's surface must be SDL's own memory, not a texture shown through OpenGL again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    out.renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    out.intoWindowSurface = out.renderer != nullptr;
    return out;
}

}  // namespace sdl

#include "backends/sdl/sdl_paths.h"

#include <SDL.h>

namespace sdl {

std::filesystem::path executableFolder() {
    // Needs no SDL_Init: it asks the system for the running program's path.
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder;
}

}  // namespace sdl

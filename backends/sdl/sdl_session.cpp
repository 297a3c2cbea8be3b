#include "backends/sdl/sdl_session.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace sdl {

SdlSession::SdlSession(unsigned subsystems) {
    // Touch and mouse are one pointer stream: a touch must not also arrive as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(subsystems) != 0) {
        error_ = SDL_GetError();
        return;
    }
    sdlStarted_ = true;
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        error_ = IMG_GetError();
        return;
    }
    imageStarted_ = true;
    if (TTF_Init() != 0) {
        error_ = TTF_GetError();
        return;
    }
    fontsStarted_ = true;
    ok_ = true;
}

SdlSession::~SdlSession() {
    if (fontsStarted_) TTF_Quit();
    if (imageStarted_) IMG_Quit();
    if (sdlStarted_) SDL_Quit();
}

}  // namespace sdl

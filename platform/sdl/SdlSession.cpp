#include "platform/sdl/SdlSession.h"

#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace platform {

SdlSession::SdlSession(bool allowDummyVideo) {
    // Touches are handled as touches; SDL must not also turn them into mouse clicks.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {
        video_ = true;
    } else if (allowDummyVideo) {
        engine::log::info("No display ({0}): using SDL's dummy video driver", SDL_GetError());
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        video_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    }
    if (!video_) {
        engine::log::error("Cannot open the display: {0} (SDL_VIDEODRIVER=dummy runs without one)",
                           SDL_GetError());
        return;
    }
    SDL_StopTextInput();
    image_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (!image_) engine::log::error("PNG support is missing: {0}", IMG_GetError());
    ttf_ = TTF_Init() == 0;
    if (!ttf_) engine::log::error("Fonts cannot be used, texts are not drawn: {0}", TTF_GetError());
}

SdlSession::~SdlSession() {
    if (ttf_) TTF_Quit();
    if (image_) IMG_Quit();
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

} // namespace platform

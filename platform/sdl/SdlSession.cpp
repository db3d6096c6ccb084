/*
 * Starts SDL's video, then PNG loading and fonts, and stops whichever of them started. Without
 * video the constructor returns early, leaving the other flags false; missing PNG or font support
 * is logged and the session goes on.
 */
#include "platform/sdl/SdlSession.h"

#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace platform {

SdlSession::SdlSession() {
    // Touches are handled as touches; SDL must not also turn them into mouse clicks.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Asks for linear scaling; SDL reads this when a texture is created, so it is set before any.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    video_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!video_) {
        error_ = SDL_GetError();
        engine::log::error("Cannot open the display: {0} (SDL_VIDEODRIVER=dummy runs without one)", error_);
        return;
    }
    SDL_StopTextInput();
    // IMG_Init returns the formats that are ready, so the PNG bit is picked out.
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

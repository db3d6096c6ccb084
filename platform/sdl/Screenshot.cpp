/*
 * Reads the renderer's output back into a temporary surface and saves that as a PNG, logging
 * success as well as each kind of failure.
 */
#include "platform/sdl/Screenshot.h"

#include "engine/log/Log.h"

#include <SDL_image.h>

namespace platform {

// On return the viewport is still reset, so a caller that draws on has to set its own again.
bool Screenshot::save(SDL_Renderer* renderer, const std::filesystem::path& file) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        engine::log::error("Screenshot {0}: no output to read ({1})", file.string(), SDL_GetError());
        return false;
    }
    // The viewport must not limit what is read.
    SDL_RenderSetViewport(renderer, nullptr);
    // The surface and the read use the same pixel format, and the read is given the surface's
    // pitch because rows may be padded.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        engine::log::error("Screenshot {0}: {1}", file.string(), SDL_GetError());
        return false;
    }
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0;
    if (!ok) engine::log::error("Screenshot {0}: cannot read the pixels: {1}", file.string(), SDL_GetError());
    if (ok && IMG_SavePNG(s, file.string().c_str()) != 0) {
        engine::log::error("Screenshot {0}: cannot write it: {1}", file.string(), IMG_GetError());
        ok = false;
    }
    // Failures after the surface exists clear ok instead of returning, so this one call frees it
    // on each path.
    SDL_FreeSurface(s);
    if (ok) engine::log::info("Screenshot written to {0} ({1} x {2})", file.string(), w, h);
    return ok;
}

} // namespace platform

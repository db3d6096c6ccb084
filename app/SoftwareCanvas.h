#pragma once
// A surface with a software renderer on it, and SDL_ttf for as long as it lives: where the
// pictures of templates, of the level and of running scenes are drawn without a display.
#include <SDL.h>
#include <SDL_ttf.h>

namespace app {

class SoftwareCanvas {
public:
    SoftwareCanvas(int w, int h) {
        ttf_ = TTF_Init() == 0;
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    }
    ~SoftwareCanvas() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
        if (ttf_) TTF_Quit();
    }
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Surface* surface() const { return surface_; }

private:
    bool ttf_ = false;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

} // namespace app

#pragma once
// A software SDL renderer drawing into a memory surface (no display needed), with
// readable pixels, and an engine with the drawing and UI components registered.
#include "engine/core/Engine.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace sdltest {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

inline bool near(Rgb a, Rgb b, int tolerance = 10) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

class SoftwareTarget {
public:
    SoftwareTarget(int w, int h) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    }
    ~SoftwareTarget() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    // (x, y) from the top-left corner.
    Rgb at(int x, int y) const {
        SDL_RenderFlush(renderer_);
        const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

inline engine::EngineConfig assetsConfig(const std::filesystem::path& root = EGGCLIMB_SOURCE_ASSETS) {
    engine::EngineConfig c;
    c.assetsRoot = root;
    return c;
}

inline void registerAll(engine::Engine& e) {
    engine::registerRenderComponents(e.types());
    engine::registerUiComponents(e.types());
    engine::installRenderServices(e);
    engine::installUiServices(e);
}

// SDL_ttf for the life of a test (its init and quit are counted).
struct FontsOn {
    FontsOn() { TTF_Init(); }
    ~FontsOn() { TTF_Quit(); }
    FontsOn(const FontsOn&) = delete;
    FontsOn& operator=(const FontsOn&) = delete;
};

} // namespace sdltest

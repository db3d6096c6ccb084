/*
 * Opens the game window, gives it a renderer and reports its geometry. The window has to exist
 * before makeRenderer() can attach to it, and an SdlWindow is built only once both exist, so its
 * other methods can count on two non-null handles. The icon is set last, and failing there stops
 * nothing. Sizes and density are asked from SDL on each call, so a resize needs no bookkeeping
 * here.
 */
#include "platform/sdl/SdlWindow.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/log/Log.h"
#include "engine/render/Letterbox.h"

#include <SDL_image.h>

#include <algorithm>

namespace platform {

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowOptions& options,
                                           const engine::AssetDatabase& assets) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // The lower bounds match the minimum size set below: a wanted 0 x 0 opens as 90 x 160.
    const int w = std::clamp(options.width, 90, 16384), h = std::clamp(options.height, 160, 16384);
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window) {
        engine::log::error("Cannot open the window: {0}", SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, 90, 160);
    SDL_Renderer* renderer = makeRenderer(window, options.vsync);
    if (!renderer) {
        engine::log::error("Cannot draw into the window: {0}", SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique. From here on the object owns
    // both handles.
    std::unique_ptr<SdlWindow> result(new SdlWindow(window, renderer));
    result->setIcon(assets);
    return result;
}

SdlWindow::~SdlWindow() {
    // The renderer goes first because it draws into the window.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

SDL_Renderer* SdlWindow::makeRenderer(SDL_Window* window, bool vsync) {
    const Uint32 sync = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    // -1 lets SDL pick the first driver that offers these flags. The software fallback is
    // requested without vsync, whatever the option says.
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | sync);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) return nullptr;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) == 0)
        engine::log::info("Drawing with SDL's {0} renderer{1}", info.name ? info.name : "?",
                          (info.flags & SDL_RENDERER_PRESENTVSYNC) ? " (vsync)" : "");
    return r;
}

void SdlWindow::setIcon(const engine::AssetDatabase& assets) {
    const auto path = assets.spritePath("ui/icon_chicken");
    if (path.empty()) return;
    SDL_RWops* rw = SDL_RWFromFile(path.string().c_str(), "rb");
    SDL_Surface* icon = rw ? IMG_LoadSizedSVG_RW(rw, 64, 64) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!icon) return; // a window without an icon is fine
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

ViewMapping SdlWindow::mapping() const {
    // Window size is in screen coordinates and output size in pixels, so the two can differ on a
    // high density display.
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    ViewMapping m;
    m.windowWidth = static_cast<float>(std::max(ww, 1));
    m.windowHeight = static_cast<float>(std::max(wh, 1));
    m.outputWidth = static_cast<float>(std::max(ow, 1));
    m.outputHeight = static_cast<float>(std::max(oh, 1));
    m.view = engine::Letterbox::fit(ow, oh);
    return m;
}

float SdlWindow::dpi() const {
    float ddpi = 0;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0) return -1;
    return ddpi;
}

} // namespace platform

#pragma once
// The game window and its renderer: resizable, optionally full screen, a hardware
// renderer with vsync where there is one, else SDL's software renderer.
#include "platform/sdl/ViewMapping.h"
#include "platform/sdl/WindowOptions.h"

#include <SDL.h>

#include <memory>

namespace engine {
class AssetDatabase;
}

namespace platform {

class SdlWindow {
public:
    // Null (with an error line) when no window or renderer can be made.
    static std::unique_ptr<SdlWindow> open(const WindowOptions& options, const engine::AssetDatabase& assets);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // Window and output sizes with the letterboxed game view.
    ViewMapping mapping() const;
    // The display's dots per inch; -1 when the driver cannot tell.
    float dpi() const;

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}
    static SDL_Renderer* makeRenderer(SDL_Window* window, bool vsync);
    void setIcon(const engine::AssetDatabase& assets);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
};

} // namespace platform

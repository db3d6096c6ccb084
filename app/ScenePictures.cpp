#include "app/ScenePictures.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

#include <filesystem>
#include <system_error>

#ifdef EGGCLIMB_HAVE_SDL
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#endif

namespace app {

#ifdef EGGCLIMB_HAVE_SDL

namespace {
constexpr int kWidth = 540;
constexpr int kHeight = 960;
} // namespace

struct ScenePictures::Drawing {
    bool ttf = false;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<platform::SdlRenderer> drawer;

    explicit Drawing(engine::Engine& engine) {
        ttf = TTF_Init() == 0;
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (renderer)
            drawer = std::make_unique<platform::SdlRenderer>(renderer, engine.assets(),
                                                             platform::FontLocator::find(), false);
    }
    ~Drawing() {
        drawer.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        if (ttf) TTF_Quit();
    }
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;
};

ScenePictures::ScenePictures(engine::Engine& engine, std::string dir)
    : engine_(engine), dir_(std::move(dir)) {
    if (dir_.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    if (ec) {
        engine::log::error("pictures: cannot make {0}: {1}", dir_, ec.message());
        dir_.clear();
        return;
    }
    drawing_ = std::make_unique<Drawing>(engine);
    if (!drawing_->drawer) {
        engine::log::error("pictures: no software renderer: {0}", SDL_GetError());
        drawing_.reset();
    }
}

ScenePictures::~ScenePictures() = default;

bool ScenePictures::take(const std::string& name) {
    if (!drawing_) return false;
    drawing_->drawer->render(engine_);
    SDL_RenderFlush(drawing_->renderer);
    return platform::Screenshot::save(drawing_->renderer,
                                      (std::filesystem::path(dir_) / (name + ".png")).string());
}

#else

struct ScenePictures::Drawing {};

ScenePictures::ScenePictures(engine::Engine& engine, std::string dir)
    : engine_(engine), dir_(std::move(dir)) {
    if (!dir_.empty()) engine::log::error("pictures: this build has no SDL");
}
ScenePictures::~ScenePictures() = default;
bool ScenePictures::take(const std::string&) {
    return false;
}

#endif

} // namespace app

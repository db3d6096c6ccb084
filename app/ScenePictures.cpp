/*
 * Renders the engine's current state on an off-screen software canvas and saves it as a PNG in one
 * folder. The constructor prepares the folder and then the canvas with its renderer; if either
 * fails it logs the reason, and take returns false from then on. An empty folder name turns
 * pictures off without a message. Without SDL, take returns false.
 */
#include "app/ScenePictures.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

#include <filesystem>
#include <system_error>

#ifdef EGGCLIMB_HAVE_SDL
#include "app/SoftwareCanvas.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/SdlRenderer.h"

#endif

namespace app {

#ifdef EGGCLIMB_HAVE_SDL

namespace {
constexpr int kWidth = 540;
constexpr int kHeight = 960;
} // namespace

struct ScenePictures::Drawing {
    // Declared before drawer because members are destroyed in reverse: the drawer goes first,
    // while the renderer it draws with still exists.
    SoftwareCanvas canvas{kWidth, kHeight};
    std::unique_ptr<platform::SdlRenderer> drawer;

    explicit Drawing(engine::Engine& engine) {
        if (canvas.renderer())
            drawer = std::make_unique<platform::SdlRenderer>(canvas.renderer(), engine.assets(),
                                                             platform::FontLocator::find(), false);
    }
};

ScenePictures::ScenePictures(engine::Engine& engine, std::string dir)
    : engine_(engine), dir_(std::move(dir)) {
    if (dir_.empty()) return;
    // With an error code, create_directories reports failure here and does not throw; a folder
    // that already exists is no error.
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
    // SDL may queue draw calls, so they are flushed onto the canvas before its pixels are saved.
    SDL_RenderFlush(drawing_->canvas.renderer());
    return platform::Screenshot::save(drawing_->canvas.renderer(),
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

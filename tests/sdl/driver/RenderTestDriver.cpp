// Runs a scene in the desktop window and, with --check, verifies its screenshot.
//   render_test_driver [--scene ID] [--screenshot FILE] [--frames N] [--check] [--dev]
#include "ScreenshotCheck.h"

#include "engine/assets/TemplateInstantiator.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "platform/sdl/WindowedRunner.h"

#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

// Returns 2 for a bad argument, 1 for an unknown scene or a failed check, and otherwise the window
// run's own code.
int main(int argc, char** argv) {
    std::string scene = "scenes/test/RenderTest";
    platform::WindowOptions options;
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that needs a value but comes last matches no branch below, so a lone --scene
        // ends as an unknown argument with code 2.
        const bool hasValue = i + 1 < argc;
        if (a == "--scene" && hasValue)
            scene = argv[++i];
        else if (a == "--screenshot" && hasValue)
            options.screenshot = argv[++i];
        else if (a == "--frames" && hasValue)
            options.frames = std::atol(argv[++i]);
        else if (a == "--safe-area" && hasValue)
            options.safeArea = platform::WindowOptions::parseSafeArea(argv[++i]);
        else if (a == "--check")
            check = true;
        else if (a == "--dev")
            options.dev = true;
        else {
            std::fprintf(stderr, "unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    engine::EngineConfig config;
    config.assetsRoot = EGGCLIMB_SOURCE_ASSETS;
    engine::Engine engine(config);
    // The component types and services go in before the scene is instantiated, because the scene's
    // objects are built from them.
    engine::registerRenderComponents(engine.types());
    engine::registerUiComponents(engine.types());
    engine::installRenderServices(engine);
    engine::installUiServices(engine);
    const engine::Template* t = engine.assets().findTemplate(scene);
    if (!t) return 1;
    engine::TemplateInstantiator(engine).instantiateScene(*t);
    const int rc = platform::runWindowed(engine, options);
    // A failed run keeps its own code and is not checked, as its screenshot may be absent or left
    // from an earlier run.
    if (rc != 0 || !check) return rc;
    const auto problems = ScreenshotCheck::run(options.screenshot);
    for (const auto& p : problems)
        std::fprintf(stderr, "screenshot check: %s\n", p.c_str());
    if (problems.empty()) std::printf("screenshot check: %s is as expected\n", options.screenshot.c_str());
    // Every problem is printed before the exit code is chosen, so one run shows them all.
    return problems.empty() ? 0 : 1;
}

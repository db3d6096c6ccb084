#include "app/GameSession.h"

#include "engine/audio/AudioComponents.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineComponents.h"
#include "engine/log/Log.h"
#include "framework/FrameworkComponents.h"
#include "framework/sdk/PellamSDK.h"
#include "framework/sdk/desktop/DesktopJavaInterop.h"
#include "framework/sdk/desktop/DesktopSdk.h"
#include "framework/sdk/desktop/WindowDesktopSdkPresenter.h"
#include "game/GameSetup.h"

#ifdef EGGCLIMB_HAVE_SDL
#include "platform/sdl/audio/SdlAudio.h"
#endif

namespace app {

std::unique_ptr<engine::Engine> createGameEngine(const AppOptions& options, const AssetPaths& assets,
                                                 const std::filesystem::path& dataDir, bool windowed) {
    engine::EngineConfig config;
    config.assetsRoot = assets.assets;
    config.soundsDir = assets.sounds;
    config.dataDir = dataDir;
    // One physics step every second frame at 120 fps (see docs/game-run.md).
    config.fixedStep = 1.0f / 60;
    auto engine = std::make_unique<engine::Engine>(config);
    if (options.seed) engine->random().seed(*options.seed);
    engine::registerEngineComponents(engine->types());
    PkTools::registerFrameworkComponents(engine->types());
    game::registerGameComponents(engine->types());
    engine::installEngineSystems(*engine);
    PkTools::installFramework(*engine);
    // In a window (and its replays) the desktop SDK shows its videos and dialogs as panels of the
    // game; answering on the calling thread gives the same frame every run.
    std::shared_ptr<PkTools::IDesktopSdkPresenter> presenter;
    if (options.sdkPanels) presenter = std::make_shared<PkTools::WindowDesktopSdkPresenter>(*engine);
    PkTools::PellamSDK::UseJavaInterop(
        std::make_shared<PkTools::DesktopJavaInterop>(std::make_shared<PkTools::DesktopSdk>(
            presenter, options.sdkInline ? std::chrono::milliseconds(0) : PkTools::DesktopSdk::kInitDelay,
            PkTools::DesktopSdk::kRewardedSeconds, options.sdkInline)));
    // Sound comes before any scene: sources keep voices of the device they played on.
#ifdef EGGCLIMB_HAVE_SDL
    if (windowed) {
        platform::installSdlAudio(*engine);
        return engine;
    }
#endif
    (void)windowed;
    engine::installAudio(*engine);
    return engine;
}

bool loadFirstScene(engine::Engine& engine, const AppOptions& options) {
    auto& scenes = engine.scenes();
    if (!scenes.loadBuildList()) return false;
    if (!options.scene.empty()) {
        scenes.setBuildList([&] {
            auto list = scenes.buildList();
            list.push_back(options.scene);
            return list;
        }());
        return scenes.loadNow(static_cast<int>(scenes.buildList().size() - 1));
    }
    return scenes.loadNow(0);
}

} // namespace app

#include "app/GameSession.h"

#include "engine/core/Engine.h"
#include "framework/sdk/desktop/DesktopJavaInterop.h"
#include "framework/sdk/desktop/DesktopSdk.h"
#include "framework/sdk/desktop/LogDesktopSdkPresenter.h"
#include "framework/sdk/desktop/WindowDesktopSdkPresenter.h"
#include "game/GameEngineBuilder.h"

#ifdef EGGCLIMB_HAVE_SDL
#include "platform/sdl/audio/SdlAudio.h"
#endif

namespace app {

std::unique_ptr<engine::Engine> createGameEngine(const AppOptions& options, const AssetPaths& assets,
                                                 const std::filesystem::path& dataDir, bool windowed) {
    game::GameEngineBuilder builder(assets.assets);
    builder.soundsDir(assets.sounds).dataDir(dataDir).seed(options.seed);
    builder.rewardedOutcome(
        PkTools::parseRewardedOutcome(options.rewarded).value_or(PkTools::RewardedOutcome::Completed));
    if (windowed) {
        // In a window the desktop SDK shows its videos and dialogs as panels of the game.
        builder.sdk([](engine::Engine& engine) {
            return std::make_shared<PkTools::DesktopJavaInterop>(std::make_shared<PkTools::DesktopSdk>(
                std::make_shared<PkTools::WindowDesktopSdkPresenter>(engine)));
        });
#ifdef EGGCLIMB_HAVE_SDL
        builder.audio([](engine::Engine& engine) { platform::installSdlAudio(engine); });
#endif
    }
    return builder.build();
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

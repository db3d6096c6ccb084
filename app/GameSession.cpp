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
    // Headless runs without panels: the option says how the videos end.
    builder.rewardedOutcome(
        PkTools::parseRewardedOutcome(options.rewarded).value_or(PkTools::RewardedOutcome::Completed));
    if (options.sdkPanels || !options.sdkInline) {
        // In a window (and its replays) the desktop SDK shows its videos and dialogs as panels of the
        // game; answering on the calling thread gives the same frame every run.
        const bool panels = options.sdkPanels;
        const bool inline_ = options.sdkInline;
        builder.sdk([panels, inline_](engine::Engine& engine) {
            std::shared_ptr<PkTools::IDesktopSdkPresenter> presenter;
            if (panels) presenter = std::make_shared<PkTools::WindowDesktopSdkPresenter>(engine);
            return std::make_shared<PkTools::DesktopJavaInterop>(std::make_shared<PkTools::DesktopSdk>(
                presenter, inline_ ? std::chrono::milliseconds(0) : PkTools::DesktopSdk::kInitDelay,
                PkTools::DesktopSdk::kRewardedSeconds, inline_));
        });
    }
    // Sound comes before any scene: sources keep voices of the device they played on.
#ifdef EGGCLIMB_HAVE_SDL
    if (windowed) builder.audio([](engine::Engine& engine) { platform::installSdlAudio(engine); });
#endif
    (void)windowed;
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

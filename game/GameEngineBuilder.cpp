/*
 * Collects settings through chained setters and turns them into an engine in build. The setters
 * only store values; the engine, the SDK and the sound device are made when build runs. build is
 * const and makes a new engine on each call. The SDK maker and the audio installer are functions
 * that receive this engine, so they run late, after the component classes, systems and framework
 * are in place.
 */
#include "game/GameEngineBuilder.h"

#include "engine/audio/AudioComponents.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineComponents.h"
#include "framework/FrameworkComponents.h"
#include "framework/sdk/PellamSDK.h"
#include "framework/sdk/desktop/DesktopJavaInterop.h"
#include "framework/sdk/desktop/DesktopSdk.h"
#include "framework/sdk/desktop/LogDesktopSdkPresenter.h"
#include "game/GameSetup.h"
#include "game/bosses/BossTally.h"
#include "game/death/DeathTally.h"
#include "game/pickups/PickupTally.h"
#include "game/run/Game.h"
#include "game/ui/PlayTally.h"

namespace game {

GameEngineBuilder::GameEngineBuilder(std::filesystem::path assetsRoot)
    : assetsRoot_(std::move(assetsRoot)), rewarded_(PkTools::RewardedOutcome::Completed),
      audio_([](engine::Engine& e) { engine::installAudio(e); }) {}

GameEngineBuilder& GameEngineBuilder::dataDir(std::filesystem::path dir) {
    dataDir_ = std::move(dir);
    return *this;
}

GameEngineBuilder& GameEngineBuilder::soundsDir(std::filesystem::path dir) {
    soundsDir_ = std::move(dir);
    return *this;
}

GameEngineBuilder& GameEngineBuilder::seed(std::optional<std::uint32_t> seed) {
    seed_ = seed;
    return *this;
}

GameEngineBuilder& GameEngineBuilder::sdk(SdkMaker make) {
    // An empty maker is ignored: it keeps an earlier choice and does not bring back the headless
    // default.
    if (make) sdk_ = std::move(make);
    return *this;
}

GameEngineBuilder& GameEngineBuilder::rewardedOutcome(PkTools::RewardedOutcome outcome) {
    // Counts only while no SDK maker is set, since build hands it to the headless SDK alone.
    rewarded_ = outcome;
    return *this;
}

GameEngineBuilder& GameEngineBuilder::audio(AudioInstaller install) {
    // audio_ starts out with a function and an empty one is refused here, so build can call it
    // without a test.
    if (install) audio_ = std::move(install);
    return *this;
}

// The engine goes unused; the parameter gives this overload the shape of an SdkMaker, so that it
// can be passed to sdk().
std::shared_ptr<PkTools::IJavaInterop> GameEngineBuilder::headlessSdk(engine::Engine&) {
    return headlessSdk(PkTools::RewardedOutcome::Completed);
}

std::shared_ptr<PkTools::IJavaInterop> GameEngineBuilder::headlessSdk(PkTools::RewardedOutcome outcome) {
    return std::make_shared<PkTools::DesktopJavaInterop>(std::make_shared<PkTools::DesktopSdk>(
        std::make_shared<PkTools::LogDesktopSdkPresenter>(outcome), std::chrono::milliseconds(0),
        PkTools::DesktopSdk::kRewardedSeconds, true));
}

std::unique_ptr<engine::Engine> GameEngineBuilder::build() const {
    engine::EngineConfig config;
    config.assetsRoot = assetsRoot_;
    config.soundsDir = soundsDir_;
    config.dataDir = dataDir_;
    config.fixedStep = Game::fixedStep;
    auto e = std::make_unique<engine::Engine>(config);
    // The test is on the optional, not the number, so a seed of 0 is applied too. Without a seed
    // the engine's generator is left as it was constructed.
    if (seed_) e->random().seed(*seed_);
    engine::registerEngineComponents(e->types());
    PkTools::registerFrameworkComponents(e->types());
    registerGameComponents(e->types());
    engine::installEngineSystems(*e);
    e->addSystem(std::make_unique<DeathTally>());
    e->addSystem(std::make_unique<PickupTally>());
    e->addSystem(std::make_unique<BossTally>());
    e->addSystem(std::make_unique<PlayTally>());
    PkTools::installFramework(*e);
    PkTools::PellamSDK::UseJavaInterop(sdk_ ? sdk_(*e) : headlessSdk(rewarded_));
    // Sound comes before any scene: sources keep voices of the device they played on.
    audio_(*e);
    return e;
}

} // namespace game

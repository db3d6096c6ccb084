#include "game/GameEngineBuilder.h"

#include "engine/audio/AudioComponents.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineComponents.h"
#include "framework/FrameworkComponents.h"
#include "framework/sdk/PellamSDK.h"
#include "framework/sdk/desktop/DesktopJavaInterop.h"
#include "framework/sdk/desktop/DesktopSdk.h"
#include "game/GameSetup.h"
#include "game/run/Game.h"

namespace game {

GameEngineBuilder::GameEngineBuilder(std::filesystem::path assetsRoot)
    : assetsRoot_(std::move(assetsRoot)), sdk_(&GameEngineBuilder::headlessSdk),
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
    if (make) sdk_ = std::move(make);
    return *this;
}

GameEngineBuilder& GameEngineBuilder::audio(AudioInstaller install) {
    if (install) audio_ = std::move(install);
    return *this;
}

std::shared_ptr<PkTools::IJavaInterop> GameEngineBuilder::headlessSdk(engine::Engine&) {
    return std::make_shared<PkTools::DesktopJavaInterop>(std::make_shared<PkTools::DesktopSdk>(
        nullptr, std::chrono::milliseconds(0), PkTools::DesktopSdk::kRewardedSeconds, true));
}

std::unique_ptr<engine::Engine> GameEngineBuilder::build() const {
    engine::EngineConfig config;
    config.assetsRoot = assetsRoot_;
    config.soundsDir = soundsDir_;
    config.dataDir = dataDir_;
    config.fixedStep = Game::fixedStep;
    auto e = std::make_unique<engine::Engine>(config);
    if (seed_) e->random().seed(*seed_);
    engine::registerEngineComponents(e->types());
    PkTools::registerFrameworkComponents(e->types());
    registerGameComponents(e->types());
    engine::installEngineSystems(*e);
    PkTools::installFramework(*e);
    PkTools::PellamSDK::UseJavaInterop(sdk_(*e));
    // Sound comes before any scene: sources keep voices of the device they played on.
    audio_(*e);
    return e;
}

} // namespace game

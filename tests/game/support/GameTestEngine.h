#pragma once
// What the game's tests share: the run state put back as at application start, and an
// engine with every component class, reading the game's own assets.
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/World.h"
#include "engine/ui/UiComponents.h"
#include "game/GameSetup.h"
#include "game/run/Game.h"
#include "game/run/backgroundScroller.h"

#include <filesystem>
#include <memory>

namespace game::testsupport {

inline void resetRunState() {
    Game::paused = false;
    Game::scores = 0;
    Game::muted = false;
    Game::started = false;
    Game::inShop = false;
    Game::inCredits = false;
    Game::isBack = false;
    Game::eggs = 0;
    Game::newEggs = 0;
    Game::allEggs = 0;
    Game::canFollow = false;
    Game::cantHatch = false;
    Game::MaximumSpeed = false;
    Game::SpeedMultiplier = 0;
    Game::HatchTimer = 0.825f;
    Game::HatchTimerAuto = 0.725f;
    Game::score = 0;
    Game::bestScore = 0;
    Game::coins = 0;
    Game::allCoins = 0;
    Game::numberChunks = 0;
    Game::allChunks = 0;
    Game::isFaster = false;
    Game::isShield = false;
    Game::isInvulnerability = false;
    Game::DelayForHit = false;
    Game::chickenLife = 1;
    Game::skinLimit = false;
    Game::isBase = false;
    Game::isPepper = false;
    Game::isShielder = false;
    Game::isCrow = false;
    Game::pTimer = 30;
    Game::pSeconds = 0;
    Game::canRevive = 2;
    Game::howTutorial = 3;
    Game::Completed = false;
    Game::isPotion = false;
    Game::canPotionEffect = false;
    Game::rootSpeed = 0.015f;
    Game::onCinematic = false;
    Game::isLocked = false;
    Game::coinCounter = 0;
    Game::DoubledCoins = 0;
    Game::toShowAd = 0;
    Game::CantShowAd = false;
    Game::saveLoadFinished = false;
    backgroundScroller::WorldNumber = 0;
}

// The engine as the game runs it; `dataDir` empty stores nothing.
inline std::unique_ptr<engine::Engine>
makeGameEngine(const std::filesystem::path& dataDir = {},
               const std::filesystem::path& assets = EGGCLIMB_SOURCE_ASSETS) {
    engine::EngineConfig config;
    config.assetsRoot = assets;
    config.dataDir = dataDir;
    config.fixedStep = Game::fixedStep;
    auto e = std::make_unique<engine::Engine>(config);
    engine::registerEngineComponents(e->types());
    // Registering twice is harmless, so this keeps working once the engine registers these itself.
    engine::registerRenderComponents(e->types());
    engine::registerUiComponents(e->types());
    engine::registerAudioComponents(e->types());
    registerGameComponents(e->types());
    engine::installEngineSystems(*e);
    engine::installRenderServices(*e);
    engine::installUiServices(*e);
    if (!e->system<engine::AudioSystem>()) engine::installAudio(*e);
    return e;
}

constexpr float kFrame = 1.0f / 120.0f;

inline void runFrames(engine::Engine& e, int frames) {
    for (int i = 0; i < frames; ++i) {
        e.input().beginFrame();
        e.frame(kFrame);
    }
}

} // namespace game::testsupport

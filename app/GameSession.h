#pragma once
// The engine of a game session (through game::GameEngineBuilder) and its first scene.
#include "app/AppOptions.h"
#include "app/AssetLocator.h"

#include <memory>

namespace engine {
class Engine;
}

namespace app {

std::unique_ptr<engine::Engine> createGameEngine(const AppOptions& options, const AssetPaths& assets,
                                                 const std::filesystem::path& dataDir, bool windowed = false);
// Loads the first scene (or the one asked for); false when no scene could be loaded.
bool loadFirstScene(engine::Engine& engine, const AppOptions& options);

} // namespace app

#pragma once
// What the application needs from the game: its component classes, the run figures
// for the headless summary, and the developer quick start.
#include <nlohmann/json.hpp>

namespace engine {
class Engine;
class TypeRegistry;
} // namespace engine

namespace game {

void registerGameComponents(engine::TypeRegistry& registry);
void fillRunFigures(engine::Engine& engine, nlohmann::ordered_json& summary);
// Starts a run as the main menu would, once the game scene is up; true when done.
bool quickStart(engine::Engine& engine);

} // namespace game

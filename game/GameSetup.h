#pragma once
// What the application needs from the game: its component classes, the run figures
// for the headless summary, and the developer quick start.
#include "engine/scene/Ref.h"

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
class GameObject;
class TypeRegistry;
} // namespace engine

namespace game {

void registerGameComponents(engine::TypeRegistry& registry);
void fillRunFigures(engine::Engine& engine, nlohmann::ordered_json& summary);
// Starts a run as the main menu would, once the game scene is up: the run begins and the first
// chunk is placed (a random starter; with `devChunks` the development chunks go on top of it).
// Returns the scene's Game object when done, null while the scene is not ready.
engine::GameObject* quickStart(engine::Engine& engine, bool devChunks = false);

// Quick start for a whole session: starts the run once per load of the game scene, so a
// restart (which reloads it) starts the next run the same way. Call `poll` every frame.
class QuickStarter {
public:
    explicit QuickStarter(bool devChunks = false) : devChunks_(devChunks) {}
    void poll(engine::Engine& engine);

private:
    bool devChunks_;
    engine::ObjectRef started_; // the Game object of the scene already started
};

} // namespace game

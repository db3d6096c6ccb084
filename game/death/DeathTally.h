#pragma once
// What the deaths of a session came to: deaths with the hazard behind each, revives and
// restarts. Kept by the engine, so it outlives the reloads of the game scene; the headless
// summary reports it.
#include "engine/core/ISystem.h"

#include <string>
#include <vector>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace game {

class DeathTally : public engine::ISystem {
public:
    int deaths = 0;
    std::vector<std::string> deathCauses;
    int revives = 0;
    int restarts = 0;

    // The engine's tally; null when the engine was built without one.
    static DeathTally* of(engine::Engine& engine);
    // The name of the template the hazard came from: the nearest object at or above it that
    // was made from a template, else its root object's name.
    static std::string causeOf(const engine::GameObject& hazard);
};

} // namespace game

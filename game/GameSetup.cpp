#include "game/GameSetup.h"

#include "engine/core/Engine.h"
#include "engine/scene/World.h"
#include "game/Names.h"
#include "game/audio/GameAudioComponents.h"
#include "game/death/DeathComponents.h"
#include "game/death/DeathTally.h"
#include "game/hazards/HazardComponents.h"
#include "game/level/LevelComponents.h"
#include "game/run/Game.h"
#include "game/run/RunComponents.h"
#include "game/save/SaveComponents.h"

namespace game {

void registerGameComponents(engine::TypeRegistry& registry) {
    registerRunComponents(registry);
    registerSaveComponents(registry);
    registerGameAudioComponents(registry);
    registerLevelComponents(registry);
    registerHazardComponents(registry);
    registerDeathComponents(registry);
}

void fillRunFigures(engine::Engine& engine, nlohmann::ordered_json& summary) {
    summary["eggs"] = Game::eggs;
    summary["score"] = Game::score;
    summary["bestScore"] = Game::bestScore;
    summary["coins"] = Game::coins;
    summary["allCoins"] = Game::allCoins;
    if (engine::GameObject* chicken = engine.world().findWithTag(tags::Player))
        summary["height"] = chicken->transform().position().y;
    else
        summary["height"] = nullptr;
    if (const DeathTally* tally = DeathTally::of(engine)) {
        summary["deaths"] = tally->deaths;
        summary["deathCauses"] = tally->deathCauses;
        summary["revives"] = tally->revives;
        summary["restarts"] = tally->restarts;
    }
}

// What pressing play does for the run core: the climb may begin once the game scene has
// loaded its save.
bool quickStart(engine::Engine& engine) {
    if (engine.scenes().activeSceneName() != "Game" || !Game::saveLoadFinished) return false;
    if (!engine.world().findObjectOfType<Game>()) return false;
    Game::started = true;
    Game::paused = false;
    return true;
}

} // namespace game

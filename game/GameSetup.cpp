#include "game/GameSetup.h"

#include "engine/core/Engine.h"
#include "engine/scene/World.h"
#include "game/Names.h"
#include "game/audio/GameAudioComponents.h"
#include "game/hazards/HazardComponents.h"
#include "game/level/LevelComponents.h"
#include "game/run/Game.h"
#include "game/run/RunComponents.h"
#include "game/save/SaveComponents.h"
#include "game/save/SaveNotice.h"

namespace game {

void registerGameComponents(engine::TypeRegistry& registry) {
    registerRunComponents(registry);
    registerSaveComponents(registry);
    registerGameAudioComponents(registry);
    registerLevelComponents(registry);
    registerHazardComponents(registry);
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
    // What the HUD tells the player about saving; absent while saves go through.
    if (const std::string notice = saveProblemNotice(engine.files()); !notice.empty())
        summary["saveNotice"] = notice;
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

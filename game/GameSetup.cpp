#include "game/GameSetup.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "game/Names.h"
#include "game/audio/GameAudioComponents.h"
#include "game/bosses/BossComponents.h"
#include "game/bosses/BossTally.h"
#include "game/death/DeathComponents.h"
#include "game/death/DeathTally.h"
#include "game/hazards/HazardComponents.h"
#include "game/level/LevelComponents.h"
#include "game/level/obstacleLoader.h"
#include "game/pickups/PickupComponents.h"
#include "game/pickups/PickupTally.h"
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
    registerDeathComponents(registry);
    registerPickupComponents(registry);
    registerBossComponents(registry);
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
    if (const PickupTally* pickups = PickupTally::of(engine)) {
        summary["coinsGathered"] = pickups->coinsGathered;
        summary["peppers"] = pickups->peppers;
        summary["shields"] = pickups->shields;
        summary["potions"] = pickups->potions;
        summary["purchases"] = pickups->purchases;
    }
    if (const BossTally* bosses = BossTally::of(engine)) summary["bossesBeaten"] = bosses->bossesBeaten;
    // What the HUD tells the player about saving; absent while saves go through.
    if (const std::string notice = saveProblemNotice(engine.files()); !notice.empty())
        summary["saveNotice"] = notice;
}

// What pressing play does for the run and the level: the climb may begin once the game scene
// has loaded its save, and the first chunk is placed.
engine::GameObject* quickStart(engine::Engine& engine, bool devChunks) {
    if (engine.scenes().activeSceneName() != "Game" || !Game::saveLoadFinished) return nullptr;
    Game* game = engine.world().findObjectOfType<Game>();
    if (!game) return nullptr;
    Game::started = true;
    Game::paused = false;
    if (obstacleLoader* loader = engine.world().findObjectOfType<obstacleLoader>()) {
        loader->firstSpawn(engine.random().range(0, obstacleLoader::starterChoices));
        if (devChunks) loader->devSpawn();
    } else {
        engine::log::error("Quick start: the scene has no obstacleLoader; the run starts without a level");
    }
    return &game->gameObject();
}

void QuickStarter::poll(engine::Engine& engine) {
    // A reload destroys the Game object the run was started on.
    if (!started_) started_ = quickStart(engine, devChunks_);
}

} // namespace game

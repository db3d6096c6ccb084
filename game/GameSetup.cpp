#include "game/GameSetup.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "framework/energy/PlayerEnergyMgr.h"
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
#include "game/ui/Menu.h"
#include "game/ui/MenuComponents.h"
#include "game/ui/PlayTally.h"
#include "game/ui/SplashScreenManager.h"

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
    registerMenuComponents(registry);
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
    if (const PlayTally* plays = PlayTally::of(engine)) summary["plays"] = plays->plays;
    // The energy left, when the framework keeps one (looked up: the summary must not make a manager).
    if (const auto* energy = engine.world().findObjectOfType<PkTools::PlayerEnergyMgr>())
        summary["energy"] = energy->GetEnergy();
    else
        summary["energy"] = nullptr;
    // What the HUD tells the player about saving; absent while saves go through.
    if (const std::string notice = saveProblemNotice(engine.files()); !notice.empty())
        summary["saveNotice"] = notice;
}

namespace {

void trigger(const engine::Ref<engine::Animator>& animator, const char* name) {
    if (engine::Animator* a = animator.get()) a->setTrigger(name);
}

// The menu steps aside at once: its screens leave and the in-run display comes on.
void sendMenuAway(Menu& menu) {
    trigger(menu.anim, "Start");
    trigger(menu.menuI, "Start");
    trigger(menu.score, "Start");
    if (engine::GameObject* display = menu.onGame.get()) display->setActive(true);
}

bool gameSceneReady(engine::Engine& engine) {
    return engine.scenes().activeSceneName() == "Game" && Game::saveLoadFinished &&
           engine.world().findObjectOfType<Game>() != nullptr;
}

bool noteShowing(const Menu& menu) {
    const engine::GameObject* note = menu.note.get();
    return note && note->activeInHierarchy() && !menu.tutorialDone();
}

} // namespace

// What pressing play does for the run and the level, at once: the climb may begin once the game
// scene has loaded its save, the menu steps aside and the first chunk is placed.
engine::GameObject* quickStart(engine::Engine& engine, bool devChunks) {
    if (!gameSceneReady(engine)) return nullptr;
    Game* game = engine.world().findObjectOfType<Game>();
    Game::started = true;
    Game::paused = false;
    if (Menu* menu = engine.world().findObjectOfType<Menu>()) sendMenuAway(*menu);
    if (obstacleLoader* loader = engine.world().findObjectOfType<obstacleLoader>()) {
        loader->firstSpawn(engine.random().range(0, obstacleLoader::starterChoices));
        if (devChunks) loader->devSpawn();
    } else {
        engine::log::error("Quick start: the scene has no obstacleLoader; the run starts without a level");
    }
    return &game->gameObject();
}

void QuickStarter::poll(engine::Engine& engine) {
    // The splash is for players; the developer goes straight to the game scene.
    if (engine.scenes().activeSceneName() == "Splash") {
        if (!leavingSplash_) engine.scenes().loadScene(SplashScreenManager::gameSceneIndex);
        leavingSplash_ = true;
        return;
    }
    leavingSplash_ = false;
    // A reload destroys the Game object the run was started on.
    if (started_) {
        confirmNote(engine);
        return;
    }
    if (!gameSceneReady(engine)) return;
    Menu* menu = engine.world().findObjectOfType<Menu>();
    if (!menu || !throughMenu_) {
        started_ = quickStart(engine, devChunks_);
        return;
    }
    pressPlay(engine, *menu);
}

// Play is pressed as the player would: it spends energy and waits for the menu's own steps.
void QuickStarter::pressPlay(engine::Engine& engine, Menu& menu) {
    if (!Game::started) {
        PkTools::PlayerEnergyMgr* energy = PkTools::PlayerEnergyMgr::Instance();
        if (energy && !energy->IsCanPlay()) {
            if (!toldNoEnergy_)
                engine::log::info("Quick start: no energy left; a video (the gauge's button) or the clock "
                                  "brings a unit back");
            toldNoEnergy_ = true;
            return;
        }
        menu.PlayAnim();
    }
    if (!Game::started) return;
    toldNoEnergy_ = false;
    started_ = &engine.world().findObjectOfType<Game>()->gameObject();
    chunkPlaced_ = false;
}

// The first-run note's pages are confirmed as they come, and the development chunks go on top
// of the first chunk once the menu has placed it.
void QuickStarter::confirmNote(engine::Engine& engine) {
    Menu* menu = engine.world().findObjectOfType<Menu>();
    if (menu && noteShowing(*menu)) menu->Gotcha();
    if (!devChunks_ || chunkPlaced_ || !engine.world().findWithTag(tags::Chunk)) return;
    chunkPlaced_ = true;
    if (obstacleLoader* loader = engine.world().findObjectOfType<obstacleLoader>()) loader->devSpawn();
}

} // namespace game

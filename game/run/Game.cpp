#include "game/run/Game.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "game/bosses/firstBossController.h"
#include "game/death/chickenDeath.h"
#include "game/death/deathManager.h"
#include "game/hazards/trashSpawning.h"
#include "game/pickups/merchantButton.h"
#include "game/run/BoolText.h"
#include "game/run/CameraFollow.h"
#include "game/save/Savesystem.h"
#include "game/ui/Menu.h"
#include "game/ui/Purchases.h"

#include <cmath>
#include <string>

namespace game {

namespace {
constexpr float kMainMusicDelay = 0.5f;
constexpr float kCameraDelay = 0.5f;
constexpr float kDefaultSensitivity = 0.005f;
constexpr float kPotionRestTimer = 30;
} // namespace

void Game::reflect(engine::TypeBuilder<Game>& t) {
    t.field("cf", &Game::cf).field("timer", &Game::timer).field("mainOST", &Game::mainOST);
}

bool Game::isKnownSensitivity(float speed) {
    return speed == 0.015f || speed == 0.01f || speed == 0.02f || speed == 0.005f;
}

#define EGGCLIMB_GAME_RESET(type, name, start) name = start;
#define EGGCLIMB_GAME_KEEP(type, name, start)

namespace {
// The run's statics that other classes keep go back with the run state.
void resetOtherRunStatics() {
    chickenDeath::canBlink = false;
    deathManager::dm = {};
    merchantButton::cantJump = false;
    trashSpawning::trash = {};
    firstBossController::shootCounter = 0;
    Purchases::where = 0;
    Menu::MM = {};
}
} // namespace

void Game::resetRunState() {
    EGGCLIMB_GAME_RUN_STATE(EGGCLIMB_GAME_RESET, EGGCLIMB_GAME_KEEP)
    resetOtherRunStatics();
}

void Game::resetApplicationState() {
    EGGCLIMB_GAME_RUN_STATE(EGGCLIMB_GAME_RESET, EGGCLIMB_GAME_RESET)
    resetOtherRunStatics();
}

#undef EGGCLIMB_GAME_RESET
#undef EGGCLIMB_GAME_KEEP

// Game is the game scene's first object, so no other component's creation step runs before this.
void Game::onCreate() {
    // A run left by death or a reload must not hand over its flags (shield, potion, hatch block).
    resetRunState();
    if (engine::AudioSource* music = mainOST.get()) music->playDelayed(kMainMusicDelay);
    engine().time().setTargetFrameRate(targetFrameRate);
    // The sensitivity of a player without a save file.
    rootSpeed = kDefaultSensitivity;
    loadSave();
    saveLoadFinished = true;
}

void Game::loadSave() {
    const std::string path = Savesystem::savePath(engine());
    if (!Savesystem::fileExists(path)) {
        engine::log::info("存档文件不存在");
        return;
    }
    engine::log::info("加载存档path：" + path);
    // Whatever the file holds, these two never come back from it.
    canFollow = false;
    eggs = 0;
    if (std::optional<PlayerData> data = Savesystem::LoadPlayer(engine())) {
        applySave(*data);
        return;
    }
    // Keep the player's progress out of reach of the next save, so it can still be recovered.
    const std::string aside = Savesystem::moveAside(path);
    setAsideSave = aside;
    engine::log::error("Save file " + path + " cannot be read; starting on the defaults" +
                       (aside.empty() ? std::string(", and it could not be moved aside")
                                      : ", the file was kept as " + aside));
}

void Game::applySave(const PlayerData& data) {
    bestScore = data.highscore;
    allEggs = data.mostEggs;
    allCoins = data.gold;
    rootSpeed = isKnownSensitivity(data.rootSensibility) ? data.rootSensibility : kDefaultSensitivity;
    howTutorial = data.tutorialCounter;
    isBase = data.skinCap;
    isShielder = data.skinYellow;
    isPepper = data.skinBald;
    isCrow = data.skinCrow;
    CantShowAd = data.CanAD;
}

void Game::onUpdate() {
    switchCameraFollow();
    if (eggs == 5 || eggs == 25) startSequence(canCamera());
    if (score >= bestScore) bestScore = score;
    if (coins >= allCoins) allCoins = coins;
    if (eggs == 15) newEggs = 0;
    if (isFaster) countDownPotion();
    if (!paused) engine().time().setTimeScale(1);
    if (toShowAd == 3 && !CantShowAd) toShowAd = 0;
    if (HatchTimer <= maximumSpeedHatchTimer) MaximumSpeed = true;
    engine::log::info("Completed:{0}", boolText(Completed));
}

void Game::switchCameraFollow() {
    if (CameraFollow* follow = cf.get()) follow->setEnabled(canFollow);
}

void Game::countDownPotion() {
    pTimer -= engine().time().deltaTime();
    pSeconds = static_cast<int>(std::fmod(pTimer, 60.0f));
    if (pTimer <= 0) {
        isFaster = false;
        canPotionEffect = false;
        pTimer = kPotionRestTimer;
    }
}

engine::Sequence Game::canCamera() {
    co_await engine::wait(kCameraDelay);
    canFollow = true;
}

} // namespace game

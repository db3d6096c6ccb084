/*
 * Runs what follows a death: a revive paid with coins or earned with a video, or giving up, which
 * shows the meter, may double the coins and ends in a saved restart. Both revives go through
 * deadChicken, put the chicken at its respawn point, call its Revive and swap the resume buttons.
 * Video rewards arrive by callback at some later time, so the reward methods check again whether
 * they still apply. Once deathMeter has run, no revive is accepted, and restart leads to a scene
 * reload.
 */
#include "game/death/deathManager.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "framework/ads/AdsMgr.h"
#include "game/Names.h"
#include "game/death/DeathTally.h"
#include "game/death/chickenDeath.h"
#include "game/death/sliderMeter.h"
#include "game/run/Game.h"
#include "game/run/backgroundScroller.h"
#include "game/save/SaveData.h"

#include <functional>

namespace game {

namespace {
constexpr engine::Color kUsedButton{1, 1, 1, 0.5f};

void trigger(const engine::Ref<engine::Animator>& animator, const char* name) {
    if (engine::Animator* a = animator.get()) a->setTrigger(name);
}

void setActive(const engine::ObjectRef& object, bool active) {
    if (engine::GameObject* o = object.get()) o->setActive(active);
}

// The video's reward reaches this menu only if it still exists when the report comes.
void showRewardAd(deathManager& self, void (deathManager::*reward)()) {
    PkTools::AdsMgr* ads = PkTools::AdsMgr::Instance();
    if (!ads) {
        engine::log::error("deathManager: no ads manager; no rewarded video");
        return;
    }
    ads->ShowRewardAd([menu = engine::Ref<deathManager>(&self), reward] {
        if (deathManager* m = menu.get()) (m->*reward)();
    });
}
} // namespace

void deathManager::reflect(engine::TypeBuilder<deathManager>& t) {
    t.field("deathMenu", &deathManager::deathMenu)
        .field("pauseBlink", &deathManager::pauseBlink)
        .field("deathMeterA", &deathManager::deathMeterA)
        .field("eggButton", &deathManager::eggButton)
        .field("canDouble", &deathManager::canDouble)
        .field("sd", &deathManager::sd)
        .field("sm", &deathManager::sm)
        .field("doublead", &deathManager::doublead)
        .field("meter", &deathManager::meter)
        .field("firsResume", &deathManager::firsResume)
        .field("secondResume", &deathManager::secondResume)
        .field("whoosh", &deathManager::whoosh)
        .method("tryAgain", &deathManager::tryAgain)
        .method("restartTrigger", &deathManager::restartTrigger)
        .method("restartAgain", &deathManager::restartAgain)
        .method("deathMeter", &deathManager::deathMeter)
        .method("doubleTrigger", &deathManager::doubleTrigger)
        .method("doubleCoin", &deathManager::doubleCoin)
        .method("restart", &deathManager::restart);
}

void deathManager::onStart() {
    if (!dm) dm = this;
    canDouble = true;
}

void deathManager::onDestroy() {
    // Clears dm only when it holds this object, so that destroying another manager does not drop
    // the one in use.
    if (dm.get() == this) dm = {};
}

// Gives the chicken only when a revive may go ahead, and null with a log line otherwise; a null
// from here must end the caller before it changes any state.
chickenDeath* deathManager::deadChicken() {
    world().findAllWithTag(tags::Player, chickens);
    chickenDeath* found = nullptr;
    for (engine::GameObject* chicken : chickens)
        if ((found = chicken->getComponent<chickenDeath>())) break;
    chickens.clear();
    cd = found;
    // Given up: the meter is showing and only the restart is left.
    if (meterShown_) {
        engine::log::info("deathManager: the run was given up; the revive is ignored");
        return nullptr;
    }
    if (!found) {
        engine::log::error("deathManager: no \"Player\" with a chickenDeath; no revive");
        return nullptr;
    }
    // A reward that arrives while the chicken is up again would revive it a second time.
    if (!found->isDead()) {
        engine::log::info("deathManager: the chicken is alive; the revive is ignored");
        return nullptr;
    }
    return found;
}

// The chicken's onStart moved the respawn point out from under it, so this position is still that
// of the fatal hit.
void deathManager::putBack(chickenDeath& chicken) {
    if (engine::Transform* respawn = chicken.RespawnPosition.get())
        chicken.transform().setPosition(respawn->position());
    else
        engine::log::error("deathManager: the chicken has no respawn point; revived where it lies");
}

void deathManager::tryAgain() {
    chickenDeath* chicken = deadChicken();
    if (!chicken || Game::allCoins < revivePrice) return;
    // With a price of 200, 150 run coins and 300 in total: the run's coins are too few to be
    // charged, the total falls to 100, and the clamp below brings the run's coins to 100 as well.
    if (Game::coins >= revivePrice) Game::coins -= revivePrice;
    Game::allCoins -= revivePrice;
    // The run's coins are counted in the total; left above it, the game's frame step would
    // raise the total back to them and hand part of the price back.
    if (Game::coins > Game::allCoins) Game::coins = Game::allCoins;
    Game::started = true;
    Game::paused = false;
    trigger(deathMenu, "200Click");
    trigger(pauseBlink, "Hit");
    putBack(*chicken);
    // At 0 loadAgain takes the next death straight to the meter.
    Game::canRevive = 0;
    chicken->Revive();
    if (DeathTally* tally = DeathTally::of(engine())) tally->revives += 1;
    startSequence(secondRevive());
}

void deathManager::restartTrigger() {
    showRewardAd(*this, &deathManager::restartAgain);
}

// Unlike tryAgain this costs nothing and leaves canRevive alone, so the next death can open the
// menu again; the swap in firstRevive then has secondResume showing.
void deathManager::restartAgain() {
    chickenDeath* chicken = deadChicken();
    if (!chicken) return;
    trigger(deathMenu, "AdClick");
    Game::started = true;
    Game::paused = false;
    trigger(pauseBlink, "Hit");
    putBack(*chicken);
    chicken->Revive();
    if (DeathTally* tally = DeathTally::of(engine())) tally->revives += 1;
    startSequence(firstRevive());
}

engine::Sequence deathManager::firstRevive() {
    co_await engine::wait(swapDelay);
    setActive(firsResume, false);
    setActive(secondResume, true);
}

engine::Sequence deathManager::secondRevive() {
    co_await engine::wait(swapDelay);
    setActive(firsResume, true);
    setActive(secondResume, false);
}

void deathManager::deathMeter() {
    // From here deadChicken refuses a revive, so a video reward that comes late cannot bring back
    // a run already given up.
    meterShown_ = true;
    // With no revive left loadAgain did not open the death menu, so there is none to close.
    if (Game::canRevive >= 1) trigger(deathMenu, "CancelClick");
    trigger(eggButton, "Leave");
    if (engine::AudioSource* sound = whoosh.get()) sound->play();
    trigger(deathMeterA, "Enter");
    startSequence(startMeter());
}

engine::Sequence deathManager::startMeter() {
    co_await engine::wait(meterDelay);
    setActive(meter, true);
    // A completed run fills the bar to meterFull; otherwise allChunks is the distance it is given.
    if (sliderMeter* bar = sm.get())
        bar->howFar(Game::Completed ? meterFull : static_cast<float>(Game::allChunks));
    else
        engine::log::error("deathManager: no meter bar");
}

void deathManager::doubleTrigger() {
    showRewardAd(*this, &deathManager::doubleCoin);
}

void deathManager::doubleCoin() {
    if (!canDouble) return;
    trigger(deathMeterA, "Ad");
    // With 120 coins in the run and 500 in total, DoubledCoins is 240 and the total becomes 500 -
    // 120 + 240 = 620. Game::coins keeps 120, so canDouble has to block a second reward, which
    // would add 120 more.
    Game::DoubledCoins = Game::coins * 2;
    Game::allCoins = Game::allCoins - Game::coins + Game::DoubledCoins;
    canDouble = false;
    if (engine::Image* image = doublead.get()) image->setColor(kUsedButton);
}

void deathManager::restart() {
    // A second press before the reload would save, count and reload twice.
    if (restarting_) return;
    restarting_ = true;
    trigger(deathMeterA, "Restart");
    startSequence(startRestart());
}

engine::Sequence deathManager::startRestart() {
    co_await engine::wait(restartDelay);
    // The save comes before resetRunState, which puts the run's values back.
    if (SaveData* save = sd.get())
        save->save();
    else
        engine::log::error("deathManager: no save component; the run is not saved");
    canDouble = true;
    // Everything of the run goes back in one place; only the restart counter carries over.
    Game::resetRunState();
    // A boss finale cut short by the death leaves its slow motion; the camera comes fresh with the scene.
    engine().time().setTimeScale(1);
    Game::toShowAd += 1;
    backgroundScroller::WorldNumber = 0;
    if (DeathTally* tally = DeathTally::of(engine())) tally->restarts += 1;
    // Last, because the reload replaces the scene this object belongs to.
    engine().scenes().loadScene(gameSceneIndex);
}

} // namespace game

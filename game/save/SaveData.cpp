/*
 * Copies the run state from Game's static members into a component and hands it to Savesystem for
 * writing. Once loading has finished, onUpdate refreshes the copy each frame and writes when the
 * period is up, with timer and periodicTicket_ deciding when to write again. Pause, resume and
 * destruction go straight through save. makePlayerData turns the copy into the file's record.
 */
#include "game/save/SaveData.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "game/run/BoolText.h"
#include "game/run/Game.h"
#include "game/save/Savesystem.h"

#include <algorithm>

namespace game {

void SaveData::reflect(engine::TypeBuilder<SaveData>& t) {
    t.field("highScore", &SaveData::highScore)
        .field("highGold", &SaveData::highGold)
        .field("highEgg", &SaveData::highEgg)
        .field("miniEggs", &SaveData::miniEggs)
        .field("tutorial", &SaveData::tutorial)
        .field("cameraF", &SaveData::cameraF)
        .field("ShowAD", &SaveData::ShowAD)
        .field("skinCap", &SaveData::skinCap)
        .field("skinYellow", &SaveData::skinYellow)
        .field("skinBald", &SaveData::skinBald)
        .field("skinCrow", &SaveData::skinCrow)
        .field("rootS", &SaveData::rootS)
        .method("save", &SaveData::save);
}

// The names differ between the two sides: isBase fills skinCap, isShielder skinYellow and isPepper
// skinBald. All are booleans, so the compiler would not notice a mixed-up pair.
void SaveData::UpdateSaveObject() {
    highScore = Game::bestScore;
    highGold = Game::allCoins;
    highEgg = Game::allEggs;
    miniEggs = Game::eggs;
    tutorial = Game::howTutorial;
    engine::log::info("Game.howTutorial:{0}", Game::howTutorial);
    engine::log::info("Game.isCrow:{0}", boolText(Game::isCrow));
    ShowAD = Game::CantShowAd;
    rootS = Game::rootSpeed;
    cameraF = Game::canFollow;
    skinCap = Game::isBase;
    skinYellow = Game::isShielder;
    skinBald = Game::isPepper;
    skinCrow = Game::isCrow;
}

void SaveData::save() {
    UpdateSaveObject();
    engine::log::info("乌鸦购买存档：this.skinCrow:{0}", boolText(skinCrow));
    Savesystem::savePlayer(*this);
}

void SaveData::onUpdate() {
    if (!Game::saveLoadFinished) return;
    timer += engine().time().deltaTime();
    // The write runs on the writer thread; when it reports a failure, the timer is as if it had
    // never been reset, so the next frame tries again.
    if (Savesystem::lastWriteFailed(engine(), periodicTicket_)) {
        periodicTicket_ = 0;
        // A timer at 0.3 jumps to 5 and one already at 7 stays. The ticket is cleared first, so
        // the same failure is not looked up again next frame.
        timer = std::max(timer, savePeriod);
    }
    UpdateSaveObject();
    if (timer >= savePeriod && Game::started) {
        periodicTicket_ = Savesystem::savePlayer(*this);
        // A zero ticket leaves the timer due, so the next frame of a started run tries again.
        if (periodicTicket_ != 0) timer = 0;
    }
}

// Resuming writes too: the flag is not looked at.
void SaveData::onApplicationPause(bool) {
    save();
}

void SaveData::onDestroy() {
    save();
}

// Pairs fields by meaning, not by name: highEgg goes to mostEggs, miniEggs to eggs, highGold to
// gold.
PlayerData makePlayerData(const SaveData& save) {
    PlayerData data;
    data.highscore = save.highScore;
    data.mostEggs = save.highEgg;
    data.gold = save.highGold;
    data.eggs = save.miniEggs;
    data.tutorialCounter = save.tutorial;
    data.CanAD = save.ShowAD;
    data.canF = save.cameraF;
    data.rootSensibility = save.rootS;
    data.skinCap = save.skinCap;
    data.skinYellow = save.skinYellow;
    data.skinBald = save.skinBald;
    data.skinCrow = save.skinCrow;
    return data;
}

} // namespace game

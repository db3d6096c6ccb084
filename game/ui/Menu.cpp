/*
 * Starts a run from the title screen and handles the menu's other buttons. PlayAnim checks the
 * energy and plays its animation, whose callback, AfterAnimation, spends the unit and starts the
 * timed sequences. With the tutorial flag set, startGame places the first chunk; otherwise
 * showNote stops the game, Gotcha counts taps, onUpdate turns the pages, and finishNote places the
 * chunk and stores the flag. Progress passes through the static Game state, which outlives this
 * menu, so callbacks that may come late hold references rather than a bare pointer.
 */
#include "game/ui/Menu.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/World.h"
#include "framework/ads/AdsMgr.h"
#include "framework/energy/EnergysUi.h"
#include "framework/energy/PlayerEnergyMgr.h"
#include "game/Names.h"
#include "game/death/chickenDeath.h"
#include "game/level/obstacleLoader.h"
#include "game/run/Game.h"
#include "game/save/SaveData.h"
#include "game/ui/PlayTally.h"

#include <limits>
#include <string>

namespace game {

namespace {
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kFaded{1, 1, 1, 0.25f};

void trigger(const engine::Ref<engine::Animator>& animator, const char* name) {
    if (engine::Animator* a = animator.get()) a->setTrigger(name);
}

void setActive(const engine::ObjectRef& object, bool active) {
    if (engine::GameObject* o = object.get()) o->setActive(active);
}

void setColor(const engine::Ref<engine::Image>& image, engine::Color color) {
    if (engine::Image* i = image.get()) i->setColor(color);
}

// A total at the top stays there: wrapped, it would reach the save file as a debt.
void addCoins(int amount) {
    constexpr int most = std::numeric_limits<int>::max();
    // The test subtracts so that it cannot overflow itself for a positive amount. With 2147483000
    // coins and 1000 more, the limit is 2147482647, so the total becomes the largest int.
    Game::allCoins = Game::allCoins > most - amount ? most : Game::allCoins + amount;
}
} // namespace

void Menu::reflect(engine::TypeBuilder<Menu>& t) {
    t.field("anim", &Menu::anim)
        .field("AdRemoval", &Menu::AdRemoval)
        .field("menuI", &Menu::menuI)
        .field("score", &Menu::score)
        .field("backMenuI", &Menu::backMenuI)
        .field("pauseMenu", &Menu::pauseMenu)
        .field("noteAnim", &Menu::noteAnim)
        .field("WorldTitle", &Menu::WorldTitle)
        .field("panel", &Menu::panel)
        .field("AdRemovalPanel", &Menu::AdRemovalPanel)
        .field("onGame", &Menu::onGame)
        .field("menu", &Menu::menu)
        .field("note", &Menu::note)
        .field("Tutorials", &Menu::Tutorials)
        .field("reviveButton", &Menu::reviveButton)
        .field("timer", &Menu::timer)
        .field("purchase", &Menu::purchase)
        .field("ThreeDollarButton", &Menu::ThreeDollarButton)
        .field("TenDollarButton", &Menu::TenDollarButton)
        .field("ol", &Menu::ol)
        .field("SD", &Menu::SD)
        .field("gugu", &Menu::gugu)
        .field("whoosIn", &Menu::whoosIn)
        .field("buttonSfx", &Menu::buttonSfx)
        .field("forestOST", &Menu::forestOST)
        .field("energysUi", &Menu::energysUi)
        .method("PlayAnim", &Menu::PlayAnim)
        .method("ShopAnim", &Menu::ShopAnim)
        .method("CreditsAnim", &Menu::CreditsAnim)
        .method("Back", &Menu::Back)
        .method("ADRemovalBack", &Menu::ADRemovalBack)
        .method("PlayButtonAudio", &Menu::PlayButtonAudio)
        .method("Gotcha", &Menu::Gotcha)
        .method("Coins1kPurchase", &Menu::Coins1kPurchase)
        .method("Coins3kPurchase", &Menu::Coins3kPurchase)
        .method("BlockAdAnd10000Coins", &Menu::BlockAdAnd10000Coins)
        .method("BlockAd", &Menu::BlockAd);
}

void Menu::onCreate() {
    // A further menu does not take the slot while MM is still set.
    if (!MM) MM = this;
}

bool Menu::tutorialDone() const {
    // One flag read one way everywhere: a stored 2 must not skip the note and the first chunk.
    return engine().prefs().getInt(tutorialKey) != 0;
}

void Menu::play(const engine::Ref<engine::AudioSource>& source) const {
    if (engine::AudioSource* s = source.get()) s->play();
}

void Menu::saveNow() {
    if (SaveData* save = SD.get()) save->save();
}

void Menu::PlayAnim() {
    // A second tap during the energy animation would otherwise start another run and spend another
    // unit.
    if (Game::started) return;
    PkTools::PlayerEnergyMgr* energy = PkTools::PlayerEnergyMgr::Instance();
    if (energy && !energy->IsCanPlay()) {
        // The logged text says there is not enough energy. Game::started is still false here, so
        // the player can try again later.
        engine::log::info("体力不足");
        return;
    }
    // Without the framework's energy there is nothing to spend; the player is not locked out.
    if (!energy) engine::log::error("Menu: no energy manager; the run starts without spending energy");
    // Set before the animation, not after it, because the guard above must already hold while the
    // icon is flying.
    Game::started = true;
    if (PlayTally* tally = PlayTally::of(engine())) tally->plays += 1;
    play(gugu);
    // The menu may be gone when the icon lands (a reload); the callback then does nothing.
    auto after = [self = engine::Ref<Menu>(this)] {
        if (Menu* m = self.get()) m->AfterAnimation();
    };
    // Without the energy display the callback runs at once, so a missing reference skips the
    // animation but not the run.
    if (PkTools::EnergysUi* ui = energysUi.get())
        ui->PlayEnergyAnimation(after);
    else
        after();
}

// Runs once the energy icon has landed. Both sequences are started on a first run, but startGame
// then finds the flag unset and leaves the chunk to finishNote.
void Menu::AfterAnimation() {
    trigger(anim, "Start");
    trigger(menuI, "Start");
    trigger(score, "Start");
    startSequence(startGame());
    if (tutorialDone())
        trigger(WorldTitle, "Enter");
    else
        startSequence(showNote());
    play(whoosIn);
    play(forestOST);
    // The unit is spent here and not at the tap, so a menu that goes away during the animation
    // spends nothing.
    if (PkTools::PlayerEnergyMgr* energy = PkTools::PlayerEnergyMgr::Instance()) energy->AddEnergy(-1);
    applySkinPerks();
}

void Menu::applySkinPerks() {
    world().findAllWithTag(tags::Player, players_);
    if (players_.empty()) return;
    // When several objects carry the player tag, the last one found gets the perk.
    engine::GameObject& chicken = *players_.back();
    // Cleared at once so that no raw object pointers stay in the member after this call; the
    // reference above points to the object, not into the vector.
    players_.clear();
    const std::string& name = chicken.name();
    // Matches part of the name, so extra text around it does not matter. The skin's flag must be
    // set as well.
    if (name.find("PenguinChicken") != std::string::npos && Game::isPepper) {
        Game::isShield = true;
        Game::chickenLife += 1;
        engine::log::info("企鹅增加护盾");
        return;
    }
    if (name.find("Crow") != std::string::npos && Game::isCrow) {
        // The Crow perk goes through the same onPotion call on the chicken's death component; the
        // log says the crow adds a stealth potion.
        if (chickenDeath* death = chicken.getComponent<chickenDeath>()) death->onPotion();
        engine::log::info("Crow乌鸦增加隐身药水");
    }
}

void Menu::placeFirstChunk() {
    if (obstacleLoader* loader = ol.get())
        loader->firstSpawn(engine().random().range(0, obstacleLoader::starterChoices));
    else
        engine::log::error("Menu: no obstacleLoader; the run has no level");
}

engine::Sequence Menu::startGame() {
    co_await engine::wait(startDelay);
    // Read after the wait. On a first run the player is still in the note, and placing a chunk
    // here would add one before finishNote places its own.
    if (tutorialDone()) {
        setActive(onGame, true);
        placeFirstChunk();
    }
}

engine::Sequence Menu::showNote() {
    co_await engine::wait(noteDelay);
    Game::paused = true;
    trigger(pauseMenu, "Hit");
    setActive(note, true);
    // The note appears at 0.5 s and time stops at 0.75 s, which leaves a moment between the two.
    // finishNote sets the time scale back to 1.
    co_await engine::wait(noteStopDelay);
    engine().time().setTimeScale(0);
    trigger(WorldTitle, "Enter");
}

engine::Sequence Menu::destroyNote() {
    trigger(noteAnim, "Leave");
    co_await engine::wait(noteRemoveDelay);
    // The note may have been destroyed during the wait, so the reference is resolved only now.
    if (engine::GameObject* n = note.get()) world().destroy(*n);
}

engine::Sequence Menu::backMenu() {
    co_await engine::wait(backDelay);
    // Hidden after the delay rather than at the tap, so the panel stays visible while the Back
    // animations start.
    setActive(panel, false);
}

engine::Sequence Menu::BackAdRemoval() {
    co_await engine::wait(adRemovalBackDelay);
    setActive(AdRemovalPanel, false);
}

void Menu::onUpdate() {
    // The tints are set again every frame, so a change in the flags or the coins shows without any
    // event.
    setColor(TenDollarButton, Game::CantShowAd && Game::isCrow ? kGrey : kWhite);
    setColor(reviveButton, Game::coins + Game::allCoins >= reviveTintCoins ? kWhite : kFaded);
    if (tutorialDone()) return;
    stepNote();
}

void Menu::stepNote() {
    const auto page = [this](std::size_t i, bool on) {
        // A scene with fewer pages than expected skips the absent ones, and the taps still lead to
        // finishNote.
        if (i < Tutorials.size()) setActive(Tutorials[i], on);
    };
    // At 0 the pages stay as the scene has them. Cases 1 and 2 repeat each frame until the next
    // tap, with the same result.
    switch (WhereIs) {
    case 1:
        page(0, false);
        page(1, true);
        break;
    case 2:
        page(1, false);
        page(2, true);
        break;
    case 3:
        finishNote();
        break;
    default:
        break;
    }
}

// Undoes what showNote did, then places the chunk that startGame held back. Storing the flag makes
// onUpdate return before stepNote from the next frame on, so this does not run twice.
void Menu::finishNote() {
    play(buttonSfx);
    setActive(onGame, true);
    Game::paused = false;
    // The second "Hit" for this animator; showNote sent the first when it paused the game.
    trigger(pauseMenu, "Hit");
    engine().time().setTimeScale(1);
    placeFirstChunk();
    engine().prefs().setInt(tutorialKey, 1);
    engine().prefs().save();
    play(whoosIn);
    // Started after the time scale is back at 1, since the sequence waits before it destroys the
    // note.
    startSequence(destroyNote());
    WhereIs = 0;
}

void Menu::ShopAnim() {
    play(buttonSfx);
    PkTools::AdsMgr* ads = PkTools::AdsMgr::Instance();
    // Without an ad manager the button only makes its sound and no coins are given.
    if (!ads) return;
    // The coins are the player's whatever happens to this menu; the file is written if it can be.
    ads->ShowRewardAd([save = SD] {
        addCoins(adCoins);
        if (SaveData* s = save.get()) s->save();
    });
}

void Menu::CreditsAnim() {
    play(buttonSfx);
    trigger(anim, "Credits");
    trigger(menuI, "Credits");
    trigger(score, "Credits");
    setActive(panel, true);
    play(whoosIn);
}

void Menu::Back() {
    play(buttonSfx);
    trigger(anim, "Back");
    trigger(menuI, "Back");
    trigger(score, "Back");
    trigger(backMenuI, "Back");
    startSequence(backMenu());
    play(whoosIn);
}

// Does what Back does, and also signals the pause menu and the removal panel's own animator. The
// panel is hidden after 1 s instead of 0.45 s.
void Menu::ADRemovalBack() {
    play(buttonSfx);
    trigger(anim, "Back");
    trigger(menuI, "Back");
    trigger(score, "Back");
    trigger(backMenuI, "Back");
    trigger(pauseMenu, "Hit");
    trigger(AdRemoval, "Back");
    startSequence(BackAdRemoval());
    play(whoosIn);
}

void Menu::PlayButtonAudio() {
    play(buttonSfx);
}

void Menu::Gotcha() {
    // Only counts; the page changes in the next onUpdate. The first tap shows page 1, the second
    // page 2, and the third ends the note.
    WhereIs += 1;
}

void Menu::Coins1kPurchase() {
    addCoins(1000);
    // Saved at once so the grant does not wait for a later save. Without a SaveData reference the
    // coins stay in memory only.
    saveNow();
}

void Menu::Coins3kPurchase() {
    addCoins(3000);
    saveNow();
}

void Menu::BlockAdAnd10000Coins() {
    addCoins(10000);
    Game::isCrow = true;
    saveNow();
}

void Menu::BlockAd() {
    setColor(ThreeDollarButton, kGrey);
    saveNow();
}

} // namespace game

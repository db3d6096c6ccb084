/*
 * Pauses and resumes the run through the shared flag Game::paused, while pausedHere_ remembers
 * whether this panel set it. MenuClick sets both flags at once and starts pauseGame, which stops
 * time only after a delay. backClick gives up the claim and sends the animators their return
 * triggers.
 */
#include "game/ui/PauseMenu.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "game/run/Game.h"

namespace game {

namespace {
void trigger(const engine::Ref<engine::Animator>& animator, const char* name) {
    if (engine::Animator* a = animator.get()) a->setTrigger(name);
}
} // namespace

void PauseMenu::reflect(engine::TypeBuilder<PauseMenu>& t) {
    t.field("anim", &PauseMenu::anim)
        .field("pauseUI", &PauseMenu::pauseUI)
        .field("pauseBlink", &PauseMenu::pauseBlink)
        .field("eggButton", &PauseMenu::eggButton)
        .field("pause", &PauseMenu::pause)
        .field("sfx", &PauseMenu::sfx)
        .field("button1", &PauseMenu::button1)
        .field("button2", &PauseMenu::button2)
        .method("MenuClick", &PauseMenu::MenuClick)
        .method("backClick", &PauseMenu::backClick)
        .method("timer", &PauseMenu::timer)
        .method("muteClick", &PauseMenu::muteClick);
}

void PauseMenu::MenuClick() {
    if (engine::AudioSource* s = sfx.get()) s->play();
    // A pause already in force, whoever set it, ends the click after the sound, so pausedHere_ is
    // not claimed for a pause that belongs to something else.
    if (Game::paused) return;
    Game::paused = true;
    pausedHere_ = true;
    trigger(pauseBlink, "Hit");
    startSequence(pauseGame());
    trigger(anim, "Click");
    trigger(pauseUI, "Pause");
    trigger(eggButton, "Leave");
}

engine::Sequence PauseMenu::pauseGame() {
    // The conditions are read after the wait, not before: a resume within the 0.25 seconds clears
    // pausedHere_, and time then keeps running.
    co_await engine::wait(stopDelay);
    // A death in the quarter second before the stop has taken the pause over: its sequence runs on.
    if (pausedHere_ && Game::started) engine().time().setTimeScale(0);
}

void PauseMenu::backClick() {
    if (engine::AudioSource* s = sfx.get()) s->play();
    // Resuming lifts only this panel's pause: the first-run note, a cinematic or the death
    // sequence keep theirs.
    if (pausedHere_ && Game::started)
        Game::paused = false;
    else
        engine::log::info("PauseMenu: the game was paused by something else; it stays paused");
    // Cleared on both branches, so holdsPause() is false after a click on resume.
    pausedHere_ = false;
    trigger(pauseBlink, "Hit");
    trigger(pauseUI, "Click");
    trigger(eggButton, "Enter");
}

void PauseMenu::timer() {
    if (engine::GameObject* p = pause.get()) p->setActive(true);
}

void PauseMenu::muteClick() {
    // Picks the trigger from the current state and leaves Game::muted itself unchanged.
    trigger(pauseUI, Game::muted ? "Unmute" : "Mute");
}

} // namespace game

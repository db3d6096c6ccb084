/*
 * Waits for JumpEgg to open the gate, then counts scaled or unscaled frame time as the engine's
 * deltaTime gives it, fires the animator's trigger and finally loads the game scene.
 */
#include "game/ui/CreditsTimer.h"

#include "engine/core/Engine.h"

namespace game {

void CreditsTimer::reflect(engine::TypeBuilder<CreditsTimer>& t) {
    t.field("timer", &CreditsTimer::timer)
        .field("anim", &CreditsTimer::anim)
        .field("CanGoNext", &CreditsTimer::CanGoNext)
        .field("EggSound", &CreditsTimer::EggSound)
        .field("Egg", &CreditsTimer::Egg)
        .method("JumpEgg", &CreditsTimer::JumpEgg);
}

void CreditsTimer::onUpdate() {
    if (!CanGoNext) return;
    timer += engine().time().deltaTime();
    // True on every frame from 0.8 s on, so the trigger is set repeatedly until this object goes.
    if (timer >= nextAt)
        if (engine::Animator* a = anim.get()) a->setTrigger("Next");
    // Without the flag, each further frame before the scene changes would ask for another load.
    if (timer >= reloadAt && !reloading_) {
        reloading_ = true;
        engine().scenes().loadScene(gameSceneIndex);
    }
}

void CreditsTimer::JumpEgg() {
    if (engine::Image* egg = Egg.get()) egg->setEnabled(true);
    if (engine::AudioSource* sound = EggSound.get()) sound->play();
    CanGoNext = true;
}

} // namespace game

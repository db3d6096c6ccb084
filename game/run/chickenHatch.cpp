/*
 * Turns presses and holds of the button into animator triggers on the chicken. A press tries one
 * hatch through tapHatch(), while the frame step advances the timers, looks up the chicken and,
 * after a long enough hold, calls normalHatch() or fastHatch(). No egg is laid here; that follows
 * when the animator leaves the hatch state.
 */
#include "game/run/chickenHatch.h"

#include "engine/core/Engine.h"
#include "engine/scene/World.h"
#include "game/Names.h"
#include "game/run/Game.h"
#include "game/run/Jump.h"

namespace game {

void chickenHatch::reflect(engine::TypeBuilder<chickenHatch>& t) {
    t.field("test", &chickenHatch::test)
        .method("tapHatch", &chickenHatch::tapHatch)
        .method("normalHatch", &chickenHatch::normalHatch)
        .method("fastHatch", &chickenHatch::fastHatch);
}

bool chickenHatch::canHatch() const {
    return Game::started && !Game::paused && !Game::cantHatch;
}

void chickenHatch::onPointerDown(const engine::PointerEvent&) {
    tapHatch();
    isDown = true;
}

void chickenHatch::onPointerUp(const engine::PointerEvent&) {
    isDown = false;
}

// A tap that comes too early is dropped; the timer keeps running.
void chickenHatch::tapHatch() {
    if (!canHatch()) return;
    engine::Animator* chicken = anim.get();
    if (!chicken) return;
    // At a fixed step of 1/60, the starting 0.825 takes 50 frames, about 0.42 seconds at 120
    // frames per second.
    if (!Game::MaximumSpeed && timer >= Game::HatchTimer) {
        chicken->setTrigger("Hatch");
        timer = 0;
    } else if (Game::MaximumSpeed && timer >= fastTapInterval) {
        chicken->setTrigger("HatchFaster");
        timer = 0;
    }
}

void chickenHatch::normalHatch() {
    retrigger(Game::HatchTimerAuto, "Hatch");
}

void chickenHatch::fastHatch() {
    retrigger(fastRepeatPoint, "HatchFaster");
}

void chickenHatch::retrigger(float point, const char* trigger) {
    engine::Animator* chicken = anim.get();
    if (!chicken) return;
    // Leaves the tap timer alone, so held repeats do not delay the next tap.
    if (chicken->currentState(0).normalizedTime > point && canHatch()) chicken->setTrigger(trigger);
}

void chickenHatch::onUpdate() {
    // Counts while hatching is blocked too, so the first tap afterwards can succeed at once.
    timer += engine().time().fixedDeltaTime();
    findChicken();
    if (isDown)
        repeatWhileHeld();
    else
        canAuto = 0;
}

// Without a chicken the last one found is kept.
void chickenHatch::findChicken() {
    engine::GameObject* chicken = world().findWithTag(tags::Player);
    if (!chicken) return;
    anim = chicken->getComponent<engine::Animator>();
    jp = chicken->getComponent<Jump>();
}

// Once held long enough this checks every frame while the button stays down.
void chickenHatch::repeatWhileHeld() {
    canAuto += engine().time().fixedDeltaTime();
    // At a step of 1/60 this is about 48 frames of holding.
    if (canAuto < holdBeforeRepeat) return;
    if (Game::MaximumSpeed)
        fastHatch();
    else
        normalHatch();
}

} // namespace game

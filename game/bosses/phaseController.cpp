/*
 * Drives the boss from first hit to removal as a state machine on `phase`, advanced once a frame
 * by onUpdate. Phase 0 waits for either spike, phase 1 for the one left in whichSpike, phase 2
 * runs the explosion chain in killTriger, and phase 3 cleans up in die. Hits are found by
 * measuring distance, not by collision events. The blinking has its own flag and timers and runs
 * beside the phases.
 */
#include "game/bosses/phaseController.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/Names.h"
#include "game/bosses/BossCamera.h"
#include "game/bosses/BossTally.h"
#include "game/level/ChunkLookup.h"
#include "game/run/Game.h"

namespace game {

void phaseController::reflect(engine::TypeBuilder<phaseController>& t) {
    t.field("spike", &phaseController::spike)
        .field("whichSpike", &phaseController::whichSpike)
        .field("boss", &phaseController::boss)
        .field("bossHolder", &phaseController::bossHolder)
        .field("bossController", &phaseController::bossController)
        .field("bossRender", &phaseController::bossRender)
        .field("phase", &phaseController::phase)
        .field("explosion", &phaseController::explosion)
        .field("spots", &phaseController::spots)
        .field("finalSpot", &phaseController::finalSpot)
        .field("counter", &phaseController::counter)
        .field("cp", &phaseController::cp)
        .method("explosionTrigger", &phaseController::explosionTrigger)
        .method("killTriger", &phaseController::killTriger)
        .method("StartBlinkEffect", &phaseController::StartBlinkEffect);
}

// The screen flash and the camera are not reflected fields, so they are looked up in the world
// here.
void phaseController::onStart() {
    blink = animatorNamed(world(), names::Blink, "phaseController");
    cf = bosses::mainCameraFollow(world(), "phaseController");
}

void phaseController::onUpdate() {
    if (phase == 0) {
        if (spike.size() > 0 && arrived(spike[0])) {
            takeSpike(spike[0]);
            explosionTrigger();
            canBlink = true;
            whichSpike = spike.size() > 1 ? spike[1] : engine::ObjectRef{};
            phase = 1;
        }
        if (spike.size() > 1 && arrived(spike[1])) {
            takeSpike(spike[1]);
            explosionTrigger();
            canBlink = true;
            whichSpike = spike[0];
            // Adds 1 instead of setting 1: if both spikes arrive in the same frame, the block
            // above has already made phase 1 and this makes it 2, so the finale starts without
            // waiting for another spike.
            phase += 1;
        }
    } else if (phase == 1) {
        if (arrived(whichSpike)) {
            takeSpike(whichSpike);
            phase = 2;
            bosses::setTrigger(blink, "Blink");
        }
    } else if (phase == 2) {
        killTriger();
    } else if (phase == 3) {
        die();
    }
    // Kept outside the phase chain so that blinking begun by the first hit runs its full time even
    // if the phase changes meanwhile.
    if (canBlink) StartBlinkEffect();
}

// A spike already taken (or never given) is not there to arrive.
bool phaseController::arrived(const engine::ObjectRef& s) const {
    const engine::GameObject* o = s.get();
    const engine::Transform* target = boss.get();
    if (!o || o->isDestroyed() || !target) return false;
    const engine::Vec3 a = o->transform().position();
    const engine::Vec3 b = target->position();
    // Only x and y count, so a difference in depth cannot stop a hit. The limit is tight, and it
    // works because the lever code puts the spike exactly on its target in the last step.
    return engine::Vec2{a.x - b.x, a.y - b.y}.length() < hitDistance;
}

void phaseController::takeSpike(const engine::ObjectRef& s) {
    if (engine::GameObject* o = s.get()) world().destroy(*o, spikeDestroyDelay);
}

void phaseController::explosionTrigger() {
    if (const engine::Transform* at = boss.get()) explodeAt(*at);
}

void phaseController::explodeAt(const engine::Transform& at) {
    if (!explosion) return;
    if (engine::GameObject* fx = engine().instantiate(explosion, at.position()))
        world().destroy(*fx, explosionLife);
}

// With no spots there is no chain to wait for: the finale ends at once instead of holding the
// close-up and the slow motion for good.
void phaseController::killTriger() {
    if (CameraFollow* c = cf.get()) {
        // Called in every frame of phase 2, while its counterpart restKill is called from die.
        c->onKill();
        if (finalSpot) c->player = finalSpot;
    }
    Game::isLocked = true;
    Game::onCinematic = true;
    const int last = static_cast<int>(spots.size()) - 1;
    if (last < 0) {
        phase += 1;
        return;
    }
    // The timer starts at 0.4, so with the default value the first explosion comes about 0.1 s
    // into the finale and later ones 0.5 s apart.
    timer += engine().time().deltaTime();
    if (timer >= chainInterval) {
        if (counter < last) ++counter;
        if (const engine::Transform* at = spots[static_cast<std::size_t>(counter)].get()) explodeAt(*at);
        timer = 0;
    }
    if (counter == last) phase += 1;
}

void phaseController::die() {
    if (engine::GameObject* o = bossHolder.get()) world().destroy(*o);
    if (engine::GameObject* o = bossController.get()) world().destroy(*o);
    if (CameraFollow* c = cf.get()) c->restKill();
    if (coinSpawner* coins = cp.get()) coins->spawnCoin();
    // phase stays 3, so die could run again before this object is gone; the flag keeps the win
    // from being noted twice.
    if (!noted_) BossTally::noteBeaten(engine(), "forest");
    noted_ = true;
    world().destroy(gameObject());
}

void phaseController::StartBlinkEffect() {
    const float dt = engine().time().deltaTime();
    spriteBlinkingTotalTimer += dt;
    engine::SpriteRenderer* r = bossRender.get();
    // The end is tested before the toggle and returns, so the sprite is left visible whichever
    // half of a blink it was in. Resetting the total timer lets a later canBlink start a full run.
    if (spriteBlinkingTotalTimer >= spriteBlinkingTotalDuration) {
        spriteBlinkingTotalTimer = 0;
        if (r) r->setVisible(true);
        canBlink = false;
        spriteBlinkingTotalDuration = 1.5f;
        return;
    }
    spriteBlinkingTimer += dt;
    // With 0.1 s per toggle and 0.02 s frames, visibility flips about every fifth frame.
    if (spriteBlinkingTimer >= spriteBlinkingMiniDuration) {
        spriteBlinkingTimer = 0;
        if (r) r->setVisible(!r->isVisible());
    }
}

} // namespace game

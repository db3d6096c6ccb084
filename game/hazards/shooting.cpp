/*
 * Splits shooting into a timed animation trigger and the shot itself, which arrives through a
 * separate call. Permission is therefore tested twice: before the trigger, and again when the shot
 * is due, so a shooter stopped in between does not fire. Both kinds of shot end in the same
 * function, which checks the muzzle and template, plays the sound and creates the object.
 */
#include "game/hazards/shooting.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/Names.h"
#include "game/bosses/firstBossController.h"

#include <algorithm>

namespace game {

void shooting::reflect(engine::TypeBuilder<shooting>& t) {
    t.field("spawn", &shooting::spawn)
        .field("arrow", &shooting::arrow)
        .field("BossSpits", &shooting::BossSpits)
        .field("isAuto", &shooting::isAuto)
        .field("canShoot", &shooting::canShoot)
        .field("bossSpawn", &shooting::bossSpawn)
        .field("sfx", &shooting::sfx)
        .method("Shoot", &shooting::Shoot)
        .method("threeShot", &shooting::threeShot);
}

void shooting::onStart() {
    anim = gameObject().getComponent<engine::Animator>();
    // A sound set beforehand wins; the shared one is looked up only when none is set.
    if (sfx) return;
    engine::GameObject* popper = world().find(names::PetalPopperSFX);
    sfx = popper ? popper->getComponent<engine::AudioSource>() : nullptr;
    if (!sfx)
        engine::log::error(
            "shooting on \"{0}\": no sound and no object \"PetalPopperSFX\" with an AudioSource",
            gameObject().name());
}

// The excess of a long frame is dropped, so the interval never shortens.
void shooting::onUpdate() {
    // The timer stands still while shooting is not allowed. Starting at 4.5 of 5 seconds, it
    // brings the first trigger half a second after permission.
    if (!isAuto || !canShoot) return;
    timer += engine().time().deltaTime();
    if (timer < ShootTimer) return;
    if (engine::Animator* a = anim.get()) a->setTrigger("Shoot");
    timer = 0;
}

void shooting::Shoot() {
    if (canShoot) fire(arrow, spawn, "Shoot");
}

// Every call counts toward the boss's pause, fired or not.
void shooting::threeShot() {
    // Three templates give 3 choices, eight still give 5; an empty list yields -1, reported below
    // only if shooting is allowed.
    const int choices = std::min(bossSpitChoices, static_cast<int>(BossSpits.size()));
    const int r = choices > 0 ? engine().random().range(0, choices) : -1;
    firstBossController::shootCounter += 1;
    if (!canShoot) return;
    if (r < 0) {
        engine::log::error("shooting on \"{0}\": threeShot has no BossSpits", gameObject().name());
        return;
    }
    fire(BossSpits[static_cast<std::size_t>(r)], bossSpawn, "threeShot");
}

void shooting::fire(const engine::TemplateRef& what, const engine::TransformRef& muzzle, const char* call) {
    const engine::Transform* at = muzzle.get();
    if (!at || !what) {
        // One flag covers both kinds of shot, so after the first report a failure of the other
        // kind stays silent too.
        if (!warnedMuzzle_)
            engine::log::error("shooting on \"{0}\": {1} has no muzzle or nothing to fire",
                               gameObject().name(), call);
        warnedMuzzle_ = true;
        return;
    }
    // A missing sound does not hold back the shot.
    if (engine::AudioSource* s = sfx.get()) s->play();
    engine().instantiate(what, at->position(), at->eulerAngles());
}

} // namespace game

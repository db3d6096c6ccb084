/*
 * Reparents a sound object to the sound manager on creation and later schedules its removal. If
 * the manager is missing, it logs an error and stays where it was spawned.
 */
#include "game/audio/soundAllocate.h"

#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "game/Names.h"

namespace game {

void soundAllocate::reflect(engine::TypeBuilder<soundAllocate>& t) {
    t.method("destroySound", &soundAllocate::destroySound);
}

void soundAllocate::onCreate() {
    engine::GameObject* manager = world().find(names::SoundManager);
    if (!manager) {
        engine::log::error("soundAllocate on \"{0}\": no object named \"SoundManager\"", gameObject().name());
        return;
    }
    holder = &manager->transform();
    transform().setParent(holder.get(), true);
}

void soundAllocate::destroySound() {
    const engine::AudioSource* source = gameObject().getComponent<engine::AudioSource>();
    // The clip's length serves as the delay; without an AudioSource the delay is zero.
    world().destroy(gameObject(), source ? source->clipLength() : 0.0f);
}

} // namespace game

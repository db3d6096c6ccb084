#include "game/hazards/enemiesActivators.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "game/Names.h"
#include "game/hazards/shooting.h"

namespace game {

void enemiesActivators::reflect(engine::TypeBuilder<enemiesActivators>& t) {
    t.field("st", &enemiesActivators::st)
        .field("isExit", &enemiesActivators::isExit)
        .method("ActivateEntitys", &enemiesActivators::ActivateEntitys)
        .method("DeactivateEntitys", &enemiesActivators::DeactivateEntitys);
}

// An exit reached within the second after an entry is undone by the activation still to come.
void enemiesActivators::onTriggerEnter(engine::Collider2D& other) {
    if (!other.gameObject().compareTag(tags::Player)) return;
    if (isExit)
        DeactivateEntitys();
    else
        invoke("ActivateEntitys", activationDelay);
}

void enemiesActivators::ActivateEntitys() {
    allow(true);
}

void enemiesActivators::DeactivateEntitys() {
    allow(false);
}

// Shooters already gone are passed over.
void enemiesActivators::allow(bool on) {
    for (const engine::Ref<shooting>& shooter : st)
        if (shooting* s = shooter.get()) s->canShoot = on;
}

} // namespace game

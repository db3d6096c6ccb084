/*
 * Plays a two-phase camera sequence, timed by one timer that is reset between the phases. The
 * member onCinematic is the zone's own phase, while Game::onCinematic is the shared flag that
 * cinematicManager writes. The entry only sets members; onUpdate does the rest and finally
 * destroys the zone.
 */
#include "game/bosses/cinematicTrigger.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/Names.h"
#include "game/bosses/BossCamera.h"
#include "game/run/Game.h"

namespace game {

void cinematicTrigger::reflect(engine::TypeBuilder<cinematicTrigger>& t) {
    t.field("firstPos", &cinematicTrigger::firstPos)
        .field("lockPos", &cinematicTrigger::lockPos)
        .field("canTrigger", &cinematicTrigger::canTrigger);
}

void cinematicTrigger::onStart() {
    cf = bosses::mainCameraFollow(world(), "cinematicTrigger");
}

void cinematicTrigger::onTriggerEnter(engine::Collider2D& other) {
    if (!canTrigger || !other.gameObject().compareTag(tags::Player)) return;
    onCinematic = true;
    CanChangeCamera = true;
    canTrigger = false;
}

void cinematicTrigger::onUpdate() {
    if (!CanChangeCamera) return;
    if (CameraFollow* c = cf.get()) {
        const engine::TransformRef& at = onCinematic ? firstPos : lockPos;
        // An empty point leaves the follower's current target in place, though the smoothing still
        // changes.
        if (at) c->player = at;
        c->smoothSpd = onCinematic ? 0.075f : 0.125f;
    }
    const float dt = engine().time().deltaTime();
    if (onCinematic) {
        // Repeated every frame of the showing, so flags changed elsewhere meanwhile are set again.
        cinematicManager(true, false);
        timer += dt;
        if (timer >= showSeconds) {
            onCinematic = false;
            cinematicManager(false, true);
            timer = 0;
            canWarn = true;
        }
    }
    // Also runs in the frame that ends the showing, so the closing wait already counts that frame:
    // with dt 0.02 the timer goes to 0, then straight to 0.02.
    if (canWarn) {
        timer += dt;
        if (timer >= closingSeconds) {
            canWarn = false;
            world().destroy(gameObject());
        }
    }
}

void cinematicTrigger::cinematicManager(bool value, bool another) {
    Game::onCinematic = value;
    Game::paused = value;
    Game::isLocked = another;
}

} // namespace game

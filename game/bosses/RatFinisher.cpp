/*
 * Runs the end of the rat's fight, with CanKill as the switch. A strike by something tagged
 * "RatEnemy" silences the rat and sets it; onUpdate then renews the slow motion each frame and
 * counts two timers, one to the next explosion and one to the end. The last step undoes the camera
 * and Game changes, lays the coins and removes the rat and this object.
 */
#include "game/bosses/RatFinisher.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/Names.h"
#include "game/bosses/RatManager.h"
#include "game/bosses/coinSpawner.h"
#include "game/run/CameraFollow.h"
#include "game/run/CameraShake.h"
#include "game/run/Game.h"

namespace game {

void RatFinisher::reflect(engine::TypeBuilder<RatFinisher>& t) {
    t.field("RatScript", &RatFinisher::RatScript)
        .field("Laser", &RatFinisher::Laser)
        .field("FinalSpot", &RatFinisher::FinalSpot)
        .field("Spots", &RatFinisher::Spots)
        .field("Explosion", &RatFinisher::Explosion)
        .field("SpawnCoins", &RatFinisher::SpawnCoins);
}

void RatFinisher::onCreate() {
    engine::GameObject* camera = world().find(names::Camera);
    Cs = camera ? camera->getComponent<CameraShake>() : nullptr;
    Cf = camera ? camera->getComponent<CameraFollow>() : nullptr;
}

void RatFinisher::onStart() {
    if (!Cs || !Cf)
        engine::log::error("RatFinisher: no object \"Camera\" with a CameraShake and a CameraFollow");
}

// Treats a rat already marked destroyed as absent, so neither the strike nor the end acts on it
// again.
RatManager* RatFinisher::rat() const {
    RatManager* r = RatScript.get();
    return r && !r->gameObject().isDestroyed() ? r : nullptr;
}

void RatFinisher::onTriggerEnter(engine::Collider2D& other) {
    if (!other.gameObject().compareTag(tags::RatEnemy)) return;
    if (RatManager* r = rat()) {
        r->CanBlink = true;
        r->CanShoot = false;
    }
    if (engine::Animator* laser = Laser.get()) laser->setTrigger("Leave");
    if (CameraShake* shake = Cs.get()) startSequence(shake->Shake(0.25f, 0.15f));
    // A second strike during the finale shakes the camera again but does not restart the timers,
    // and it is not logged.
    if (!CanKill)
        engine::log::info("RatFinisher: the last balloon pops on \"{0}\"", other.gameObject().name());
    CanKill = true;
}

void RatFinisher::onUpdate() {
    if (!CanKill) return;
    slowMotionStep();
    // The explosion is tested before the end, so one due in the last frame still goes off: at an
    // even 0.25 s a frame, the tenth explosion and the end share a frame.
    if (Timer >= explosionInterval) explodeNext();
    if (TotalTimer >= finaleLength) finish();
}

// Game puts the time scale back to 1 earlier in each frame, so the slow motion is asked for
// every frame.
void RatFinisher::slowMotionStep() {
    if (CameraFollow* follow = Cf.get()) follow->onKill();
    Game::isLocked = true;
    Game::onCinematic = true;
    Game::cantHatch = true;
    const float dt = engine().time().deltaTime();
    Timer += dt;
    TotalTimer += dt;
}

// The first explosion is at spot 1; once the last spot is reached the rest go off there.
void RatFinisher::explodeNext() {
    Timer = 0;
    if (Spots.empty()) return;
    // With three spots Counter runs 1, 2, 2 and so on; with a single spot it stays 0 and each
    // explosion lands there.
    if (Counter < static_cast<int>(Spots.size()) - 1) ++Counter;
    const engine::Transform* at = Spots[static_cast<std::size_t>(Counter)].get();
    if (at && Explosion) engine().instantiate(Explosion, at->position());
}

// Takes back what slowMotionStep sets every frame, so a flag added there needs its reset here.
// CanKill goes first, which keeps onUpdate from setting them again.
void RatFinisher::finish() {
    CanKill = false;
    if (CameraFollow* follow = Cf.get()) {
        follow->restKill();
        follow->offset = {0, 0, 0};
    }
    Game::isLocked = false;
    Game::onCinematic = false;
    Game::cantHatch = false;
    if (coinSpawner* coins = SpawnCoins.get()) coins->spawnCoin();
    // An index of 0 takes the branch that ends the rat, the only one that accepts an interval of
    // 0.
    if (RatManager* r = rat()) r->DestroyBalloons(0, 0, 0);
    if (!gameObject().isDestroyed()) world().destroy(gameObject());
}

} // namespace game

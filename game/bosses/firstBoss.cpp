/*
 * Plays the intro as a timed sequence, then hands over to the fight. The player's entry sets
 * onCinematic; from then on onUpdate counts time, sends the animator triggers once their moments
 * have passed and keeps the camera on the current point. At introSeconds startFight lifts the
 * pause, enables the shooter and destroys the zone object.
 */
#include "game/bosses/firstBoss.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/Names.h"
#include "game/bosses/BossCamera.h"
#include "game/run/Game.h"

namespace game {

void firstBoss::reflect(engine::TypeBuilder<firstBoss>& t) {
    t.field("firstPos", &firstBoss::firstPos)
        .field("secondPos", &firstBoss::secondPos)
        .field("bossPos", &firstBoss::bossPos)
        .field("anim", &firstBoss::anim)
        .field("snake", &firstBoss::snake)
        .field("boss", &firstBoss::boss)
        .field("st", &firstBoss::st)
        .method("startCinematic", &firstBoss::startCinematic);
}

void firstBoss::onStart() {
    cf = bosses::mainCameraFollow(world(), "firstBoss");
}

void firstBoss::onTriggerEnter(engine::Collider2D& other) {
    // Without the destroyed check, a touch after startFight could set onCinematic again and pause
    // the run a second time.
    if (gameObject().isDestroyed() || !other.gameObject().compareTag(tags::Player)) return;
    onCinematic = true;
    enter(anim, 0);
}

// The snakes and the second prop get "Enter" every frame past their moment; their controllers
// have no way out of the entered state on it, so only the first one counts.
void firstBoss::onUpdate() {
    if (!onCinematic) return;
    const float dt = engine().time().deltaTime();
    timer += dt;
    animTimer += dt;
    if (CameraFollow* c = cf.get()) c->smoothSpd = cinematicSmooth;
    Game::paused = true;
    if (animTimer >= 0.5f) enter(snake, 0);
    if (animTimer >= 2.75f) enter(anim, 1);
    if (animTimer >= 3.25f) enter(snake, 1);
    startCinematic();
    // Comes last, so that in the final frame its bossPos target and cleared Game flags replace
    // what the lines above have just set.
    if (timer >= introSeconds) startFight();
}

void firstBoss::startCinematic() {
    Game::onCinematic = true;
    // At 2.4 s the camera is still sent to firstPos, from 2.5 s on to secondPos.
    aim(timer >= 2.5f ? secondPos : firstPos);
}

void firstBoss::startFight() {
    Game::isLocked = true;
    Game::paused = false;
    Game::onCinematic = false;
    aim(bossPos);
    if (engine::Animator* a = boss.get()) a->setBool("shootPhase", true);
    if (shooting* s = st.get()) s->canShoot = true;
    if (CameraFollow* c = cf.get()) c->smoothSpd = fightSmooth;
    onCinematic = false;
    world().destroy(gameObject());
}

void firstBoss::enter(const std::vector<engine::Ref<engine::Animator>>& list, std::size_t index) const {
    // A list with fewer entries than the sequence uses just skips that step.
    if (index < list.size()) bosses::setTrigger(list[index], "Enter");
}

// An empty point leaves the camera on its last target.
void firstBoss::aim(const engine::TransformRef& at) const {
    CameraFollow* c = cf.get();
    if (c && at) c->player = at;
}

} // namespace game

#include "game/bosses/firstBossController.h"

#include "engine/core/Engine.h"

namespace game {

void firstBossController::reflect(engine::TypeBuilder<firstBossController>& t) {
    t.field("st", &firstBossController::st)
        .field("blocker", &firstBossController::blocker)
        .field("boss", &firstBossController::boss)
        .field("secondPhase", &firstBossController::secondPhase);
}

void firstBossController::onStart() {
    shootCounter = 0;
}

// At least, not exactly, the round's volleys: one more asked for during a pause (or two in a
// frame) would otherwise leave the counter past the round for good and the boss silent.
void firstBossController::onUpdate() {
    if (shootCounter >= shotsPerRound && !secondPhase && pause(0)) secondPhase = true;
    if (shootCounter >= shotsPerRound && secondPhase && pause(1)) secondPhase = false;
}

bool firstBossController::pause(std::size_t which) {
    timer += engine().time().deltaTime();
    setShooting(false);
    setBlocker(which, true);
    if (timer < pauseSeconds) return false;
    setBlocker(which, false);
    shootCounter = 0;
    timer = 0;
    setShooting(true);
    return true;
}

void firstBossController::setBlocker(std::size_t which, bool locked) {
    if (which < blocker.size())
        if (engine::Animator* a = blocker[which].get()) a->setBool("isLocked", locked);
}

void firstBossController::setShooting(bool on) {
    if (shooting* s = st.get()) s->canShoot = on;
    if (engine::Animator* a = boss.get()) a->setBool("shootPhase", on);
}

} // namespace game

/*
 * Turns the forest boss's arena into a small view and answers two steering questions from it. The
 * view is rebuilt on each read, while the sighting and the last rise persist in members, so one
 * reader must serve successive reads. The static helpers then judge that view: bonus pulls
 * sideways toward the lowest lever, holdsClimb stops the ascent, and both use aimAt, so they agree
 * on where to stand.
 */
#include "game/autoplay/ForestBossReader.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/autoplay/Planner.h"
#include "game/autoplay/SceneReader.h"
#include "game/bosses/firstBossController.h"
#include "game/bosses/firstBossLevers.h"

#include <algorithm>

namespace game::autoplay {

namespace {

constexpr float kLeverReach = 1.0f; // below a lever by this much, the chicken lines up first
constexpr float kLinedUp = 0.4f;

bool leverUp(const firstBossLevers& lever) {
    const auto* a = lever.gameObject().getComponent<engine::Animator>();
    // A lever counts as up in the animator state "Off"; without an animator it counts as pulled.
    return a && a->currentState().name == "Off";
}

} // namespace

void ForestBossReader::read(engine::Engine& engine, const ObstacleModel& model, ForestBossView& view) {
    view = ForestBossView{};
    const float lo = model.viewBottom, hi = model.viewTop + SceneReader::viewMargin;
    for (const firstBossController* boss : engine.world().findObjectsOfType<firstBossController>()) {
        const shooting* st = boss->st.get();
        const engine::Transform* mouth = st ? st->bossSpawn.get() : nullptr;
        if (boss->isDestroyed() || !mouth || mouth->position().y < lo || mouth->position().y > hi) continue;
        view.bossStands = true;
        // With several mouths in view, the lowest one sets the ceiling.
        view.ceiling = std::min(view.ceiling, mouth->position().y - underMouth);
    }
    // The last volleys are still in the air a moment after the boss has gone.
    if (view.bossStands) {
        seenAt_ = model.time;
        lastCeiling_ = view.ceiling;
    } else if (model.time - seenAt_ < afterBossSeconds) {
        view.bossStands = true;
        view.ceiling = lastCeiling_;
    }
    for (const firstBossLevers* lever : engine.world().findObjectsOfType<firstBossLevers>()) {
        const auto* zone = lever->gameObject().getComponent<engine::Collider2D>();
        const std::optional<Box> box = zone ? SceneReader::boxOf(*zone) : std::nullopt;
        if (box && leverUp(*lever) && box->maxY >= lo && box->minY <= hi) view.levers.push_back(*box);
    }
    // The helpers take the front element as the next lever, so the lowest must come first.
    std::sort(view.levers.begin(), view.levers.end(),
              [](const Box& a, const Box& b) { return a.minY < b.minY; });
    // A lever left below the feet is out of reach now.
    const float feet = model.chicken.at.y - Chicken::below;
    std::erase_if(view.levers, [&](const Box& b) { return b.maxY < feet; });
    const float y = model.chicken.at.y;
    // Small rises add up against the stored height until they exceed 0.3. A clock that runs
    // backwards restarts the wait, and without a boss it restarts on every read, so patience can
    // only run out during a fight.
    if (y > risenTo_ + 0.3f || model.time < risenAt_ || !view.bossStands) {
        risenTo_ = y;
        risenAt_ = model.time;
    }
    view.patient = model.time - risenAt_ < patienceSeconds;
}

float ForestBossReader::aimAt(const Box& lever) {
    const float middle = (lever.minX + lever.maxX) / 2;
    return std::clamp(middle, -Planner::playfield + 0.2f, Planner::playfield - 0.2f);
}

float ForestBossReader::bonus(const ForestBossView& view, const ObstacleModel& model, float x) {
    if (view.levers.empty() || !view.patient) return 0;
    const Box& next = view.levers.front();
    if (model.chicken.at.y - Chicken::below > next.maxY) return 0;
    // The pull fades linearly to zero at 2.5 units: 1 unit off gives 45 * 0.6 = 27.
    return leverPull * std::max(0.0f, 1.0f - std::abs(x - aimAt(next)) / 2.5f);
}

bool ForestBossReader::holdsClimb(const ForestBossView& view, const ObstacleModel& model) {
    if (!view.patient) return false;
    const Chicken& c = model.chicken;
    if (!view.levers.empty()) {
        const Box& next = view.levers.front();
        const bool beside = std::abs(c.at.x - aimAt(next)) > kLinedUp;
        // With a lever's bottom at 10, an unaligned chicken stops once its head plus one more lift
        // would pass 9.
        if (beside && c.at.y + Chicken::above + Planner::lift > next.minY - kLeverReach) return true;
    }
    // The ceiling applies only when no lever is left in the view; until then levers alone decide.
    return view.bossStands && view.levers.empty() && c.at.y + Chicken::above + Planner::lift > view.ceiling;
}

} // namespace game::autoplay

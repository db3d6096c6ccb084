/*
 * Turns the rat's fight into two scores for standing at a place across the playfield. read() takes
 * a fresh picture of the rat, the balloons still hanging, the spikes and the beams that are out.
 * bonus() and penalty() work from that picture, so they are only as current as the last read().
 * The lists are emptied before the rat is looked up, so without a rat both scores are 0.
 */
#include "game/autoplay/RatBossReader.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/Names.h"
#include "game/autoplay/SceneReader.h"
#include "game/bosses/RatManager.h"

#include <algorithm>

namespace game::autoplay {

namespace {
constexpr std::string_view kLaserController = "animations/RatLaser";

bool flying(const engine::GameObject* balloon) {
    return balloon && !balloon->isDestroyed() && balloon->activeInHierarchy();
}
} // namespace

void RatBossReader::read(engine::Engine& engine, const ObstacleModel& model) {
    present_ = false;
    balloons_.clear();
    strikers_.clear();
    beams_.clear();
    engine::GameObject* rat = engine.world().find(names::Rat);
    const RatManager* manager = rat ? rat->getComponent<RatManager>() : nullptr;
    if (!manager || rat->isDestroyed()) return;
    present_ = true;
    const engine::Vec3 at = rat->transform().position();
    rat_ = {at.x, at.y};
    // A balloon's picture hangs on the object that is struck.
    for (const engine::ObjectRef& b : manager->Baloons) {
        const engine::GameObject* picture = b.get();
        if (!flying(picture)) continue;
        const engine::Transform* holder = picture->transform().parent();
        const engine::Vec3 p = holder ? holder->position() : picture->transform().position();
        // Kept as an offset from the rat, so that bonus() can hang the same balloon over whatever
        // x it is asked about.
        balloons_.push_back({p.x - at.x, p.y - at.y});
    }
    for (const engine::GameObject* s : engine.world().findAllWithTag(tags::RatEnemy))
        if (const auto* c = s->getComponent<engine::Collider2D>())
            if (const std::optional<Box> box = SceneReader::boxOf(*c); box && box->minY < model.viewTop + 2)
                strikers_.push_back(*box);
    // The lasers sit in the rat's own arena: those whose emitter has come in.
    const engine::Transform* arena = rat->transform().parent();
    // Balloons and spikes are gathered by now; a rat without a parent only leaves the beams empty.
    if (!arena) return;
    for (std::size_t i = 0; i < arena->childCount(); ++i) {
        const engine::GameObject& o = arena->child(i)->gameObject();
        const auto* a = o.getComponent<engine::Animator>();
        if (!a || a->controller.id != kLaserController) continue;
        const std::string_view state = a->currentState().name;
        if (state != "Enter" && state != "Cycle") continue;
        const engine::Transform* hit = o.transform().find("Rig/Hit");
        const auto* c = hit ? hit->gameObject().getComponent<engine::Collider2D>() : nullptr;
        if (const std::optional<Box> box = c ? SceneReader::boxOf(*c) : std::nullopt) beams_.push_back(*box);
    }
}

// The best single pair of balloon and spikes counts, not the sum. Spikes 1.5 above a balloon give
// 20 * (1 - 1.5 / 6) = 15; level with it, or up to 1 below, they give the full 20; at 6 above
// nothing is left.
float RatBossReader::bonus(float x) const {
    float best = 0;
    for (const engine::Vec2& b : balloons_) {
        const float bx = x + b.x; // the rat follows the chicken across
        const float by = rat_.y + b.y;
        for (const Box& s : strikers_) {
            const float above = s.minY - by;
            if (above < -1.0f || above > lookUp) continue;
            if (bx < s.minX - balloonReach || bx > s.maxX + balloonReach) continue;
            best = std::max(best, pull * (1.0f - std::max(above, 0.0f) / lookUp));
        }
    }
    return best;
}

// Tests the chicken's box at `x` but at its present height. The result is 0 or laserPush, however
// many beams overlap the column. A beam wholly below the body is ignored, one level with it still
// counts.
float RatBossReader::penalty(const ObstacleModel& model, float x) const {
    const Box body = Chicken{{x, model.chicken.at.y}}.box().grown(laserMargin);
    float worst = 0;
    for (const Box& beam : beams_) {
        const float above = beam.minY - body.maxY;
        if (beam.maxY < body.minY || above > laserAhead) continue;
        if (body.maxX <= beam.minX || body.minX >= beam.maxX) continue;
        worst = std::max(worst, laserPush);
    }
    return worst;
}

} // namespace game::autoplay

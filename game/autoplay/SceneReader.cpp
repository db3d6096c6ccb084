/*
 * Fills an ObstacleModel from the live scene, afresh on each read(). The view comes first because
 * the hazard and solid passes cut their search by its edges, and the hazard pass also widens its
 * margin by the warning flag. Menus are read even when there is no chicken; hazards, solids and
 * pickups need one. Every collider goes through boxOf(), so the model holds upright world boxes
 * whatever the shape.
 */
#include "game/autoplay/SceneReader.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/Names.h"
#include "game/autoplay/MenuReader.h"
#include "game/hazards/AcornManager.h"
#include "game/hazards/platformPatrol.h"
#include "game/run/Game.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

namespace game::autoplay {

namespace {

constexpr std::array<std::string_view, 3> kWarnings{"Warnings", "WarningsBelow", "WarningsLeft"};
constexpr std::string_view kWarningShown = "Warn";

} // namespace

// Gathers the outline's points in local space, moves each into the world and takes the box around
// them. A unit square turned by 45 degrees therefore gives a box about 1.41 wide. A circle goes by
// the corners of its square, so a turned one also comes out larger than it is. A polygon without
// points, or a collider of another kind, gives none.
std::optional<Box> SceneReader::boxOf(const engine::Collider2D& collider) {
    const engine::Transform& t = collider.transform();
    std::vector<engine::Vec2> local;
    if (const auto* box = dynamic_cast<const engine::BoxCollider2D*>(&collider)) {
        const engine::Vec2 h = box->size * 0.5f;
        local = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    } else if (const auto* circle = dynamic_cast<const engine::CircleCollider2D*>(&collider)) {
        const float r = circle->radius;
        local = {{-r, -r}, {r, -r}, {r, r}, {-r, r}};
    } else if (const auto* polygon = dynamic_cast<const engine::PolygonCollider2D*>(&collider)) {
        local = polygon->points;
    }
    if (local.empty()) return std::nullopt;
    // Starts inside out, so that the first point united with it becomes the whole box.
    Box b{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const engine::Vec2& p : local) {
        const engine::Vec3 w = t.transformPoint({p.x + collider.offset.x, p.y + collider.offset.y, 0});
        b = b.united({w.x, w.y, w.x, w.y});
    }
    return b;
}

namespace {

bool live(const engine::Collider2D& c) {
    return c.enabled() && c.gameObject().activeInHierarchy();
}

// The hit box may sit on a child of the object that moves, so the search starts at the object
// itself and climbs; the nearest mover wins.
const platformPatrol* moverOf(const engine::GameObject& object) {
    for (const engine::Transform* t = &object.transform(); t; t = t->parent())
        if (const auto* mover = t->gameObject().getComponent<platformPatrol>()) return mover;
    return nullptr;
}

// A missing object, animator or controller gives an empty name, so callers can pass the result of
// a lookup without a null check.
std::string stateOf(const engine::GameObject* display) {
    const auto* animator = display ? display->getComponent<engine::Animator>() : nullptr;
    return animator && animator->hasController() ? std::string(animator->currentState().name) : std::string{};
}

} // namespace

void SceneReader::read(engine::Engine& engine, ObstacleModel& model) {
    model.hazards.clear();
    model.solids.clear();
    model.eggsBeside.clear();
    model.time = engine.time().timeAsDouble();
    model.button.reset();
    model.runActive = Game::started && !Game::paused;
    model.rootSpeed = Game::rootSpeed;
    const engine::GameObject* chicken = engine.world().findWithTag(tags::Player);
    model.hasChicken = chicken != nullptr;
    if (chicken) model.chicken.at = chicken->transform().position().xy();
    readView(engine, model);
    readMenus(engine, model);
    MenuReader::read(engine, model);
    // The chicken's position is then still the one from an earlier read, so users of the model
    // must look at hasChicken before trusting it.
    if (!model.hasChicken) return;
    readHazards(engine, model);
    readSolids(engine, model);
    pickupSight_.read(engine, model);
}

// Any one of the displays in its shown state sets the warning. orthographicSize is half the view's
// height: a camera at y 10 with size 5 sees 5 to 15. Without a main camera the edges keep their
// former values.
void SceneReader::readView(engine::Engine& engine, ObstacleModel& model) {
    model.warning = false;
    for (std::string_view name : kWarnings)
        if (stateOf(engine.world().find(name)) == kWarningShown) model.warning = true;
    if (const engine::Camera* camera = engine::Camera::main(engine.world())) {
        const float y = camera->transform().position().y;
        model.viewBottom = y - camera->orthographicSize();
        model.viewTop = y + camera->orthographicSize();
    }
}

void SceneReader::readHazards(engine::Engine& engine, ObstacleModel& model) {
    // With a view from 5 to 15, hazards count from 3.5 to 16.5, and from 1 to 19 while a warning
    // shows.
    const float margin = model.warning ? warnedMargin : viewMargin;
    const Box seen{-3.375f - margin, model.viewBottom - margin, 3.375f + margin, model.viewTop + margin};
    engine.world().findAllWithTag(tags::Hazard, found_);
    for (engine::GameObject* object : found_) {
        const auto* collider = object->getComponent<engine::Collider2D>();
        if (!collider || !live(*collider)) continue;
        // Hit boxes are small: the object's height says whether its box can be in sight.
        const float y = object->transform().position().y;
        if (y < seen.minY - 2 || y > seen.maxY + 2) continue;
        const std::optional<Box> box = boxOf(*collider);
        if (!box || !box->overlaps(seen)) continue;
        HazardTrack track;
        track.hitbox = *box;
        // The address only tells one hazard from another between looks, as SpawnRhythm does; the
        // object may be gone later, so it must not be turned back into a pointer.
        track.id = reinterpret_cast<std::uintptr_t>(object);
        if (const platformPatrol* mover = moverOf(*object)) {
            track.moverAt = mover->transform().position().xy();
            for (const engine::ObjectRef& point : mover->waypoints)
                if (const engine::GameObject* p = point.get())
                    track.waypoints.push_back(p->transform().position().xy());
            // A path with a missing point stands still, as the mover does.
            if (track.waypoints.size() != mover->waypoints.size()) track.waypoints.clear();
            track.current = mover->current;
            track.speed = mover->speed;
            track.radius = mover->wRadius;
            // Spawners make their hazards under a plain spawn point: the next one appears there.
            if (const engine::Transform* spawn = mover->transform().parent();
                spawn && spawn->gameObject().components().empty())
                track.origin = spawn->position().xy();

        } else {
            // With no mover there is no path and no origin: the box's centre stands in for the
            // position, and SpawnRhythm passes over the track.
            track.moverAt = {(box->minX + box->maxX) * 0.5f, (box->minY + box->maxY) * 0.5f};
        }
        model.hazards.push_back(std::move(track));
    }
}

// An egg that rolled off beside the chicken, up at its body, stops a sideways move as a stone does;
// the one it stands on or is laying does not.
bool SceneReader::besideChicken(const Box& egg, const Chicken& chicken) {
    // With a body from -0.3 to 0.3 and its bottom at 1, an egg whose top is at 1.1 is too low to
    // count. A higher one counts if its right edge is at -0.28 or less, so an overlap of 0.02
    // still passes as beside.
    const Box body = chicken.box();
    return egg.maxY > body.minY + 0.15f && (egg.maxX <= body.minX + 0.02f || egg.minX >= body.maxX - 0.02f);
}

// Sorts what blocks movement by its top edge against the feet. With feet at 2, a top at 2.04 is a
// support and one at 2.1 is a solid; the 0.05 keeps the block the chicken stands on out of the
// solids. An egg above that line goes to eggsBeside or is left out altogether.
void SceneReader::readSolids(engine::Engine& engine, ObstacleModel& model) {
    model.supports.clear();
    const float feet = model.chicken.at.y - Chicken::below;
    for (engine::GameObject* object : engine.world().allObjects()) {
        if (!object->activeInHierarchy() || object->compareTag(tags::Player)) continue;
        for (const auto& component : object->components()) {
            const auto* collider = dynamic_cast<const engine::Collider2D*>(component.get());
            // Triggers are passed through, so they neither carry nor stop the chicken.
            if (!collider || collider->trigger() || !collider->enabled()) continue;
            // Far below, nothing matters but the column under the chicken.
            if (object->compareTag(tags::Egg) && object->transform().position().y < feet - 12) continue;
            const std::optional<Box> box = boxOf(*collider);
            if (!box || box->minY > model.viewTop + viewMargin) continue;
            if (box->maxY <= feet + 0.05f)
                model.supports.push_back(*box);
            else if (!object->compareTag(tags::Egg))
                model.solids.push_back(*box);
            else if (besideChicken(*box, model.chicken))
                model.eggsBeside.push_back(*box);
        }
    }
}

// The death menu: revive by video while that is offered, else give up; the meter after it:
// restart. Hidden screens are scaled to 0.
void SceneReader::readMenus(engine::Engine& engine, ObstacleModel& model) {
    // A button that is missing, or inactive through itself or a parent, gives none; that is what
    // lets the video button fall back to GiveUp.
    const auto buttonAt = [&](const char* screen, const char* path) -> std::optional<engine::Vec2> {
        const engine::GameObject* s = engine.world().find(screen);
        const engine::Transform* button = s ? s->transform().find(path) : nullptr;
        if (!button || !button->gameObject().activeInHierarchy()) return std::nullopt;
        return button->position().xy();
    };
    const engine::GameObject* menu = engine.world().find("DeathMenu");
    // The free revive by video first, as a player takes it; once it is spent, give up.
    if (stateOf(menu) == "Open") {
        model.button = buttonAt("DeathMenu", "Panel/firsResume/VideoRevive");
        if (!model.button) model.button = buttonAt("DeathMenu", "Panel/GiveUp");
    }
    const std::string meter = stateOf(engine.world().find("DeathMeter"));
    // Comes last, so a showing meter replaces whatever the death menu chose, even with none if its
    // restart button is not active.
    if (meter == "Entering" || meter == "Shown") model.button = buttonAt("DeathMeter", "Panel/Restart");
}

} // namespace game::autoplay

#include "game/autoplay/PatternReader.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/Names.h"
#include "game/autoplay/SceneReader.h"
#include "game/hazards/SkullsManager.h"
#include "game/hazards/petalShoot.h"
#include "game/hazards/projectile.h"
#include "game/hazards/shooting.h"
#include "game/hazards/wallSlider.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace game::autoplay {

namespace {

constexpr float kGravity = -9.81f;
constexpr float kMemory = 30; // seconds a remembered sighting is kept

// As the scene reader names the hazard objects it reads.
std::uintptr_t idOf(const engine::GameObject& o) {
    return reinterpret_cast<std::uintptr_t>(&o);
}

// What the memory keys on: a new object at a freed object's address is another object.
std::uintptr_t keyOf(const engine::GameObject& o) {
    return static_cast<std::uintptr_t>(o.id().key());
}

// Every T of `o` and its children, switched on or not.
template <class T> void collect(const engine::GameObject& o, std::vector<const T*>& out) {
    for (const auto& c : o.components())
        if (const auto* t = dynamic_cast<const T*>(c.get())) out.push_back(t);
    for (const engine::Transform* child : o.transform().children())
        collect(child->gameObject(), out);
}

template <class T> std::vector<const T*> inTree(const engine::GameObject& o) {
    std::vector<const T*> out;
    collect(o, out);
    return out;
}

bool live(const engine::GameObject& o) {
    return !o.isDestroyed() && o.activeInHierarchy();
}

// Velocity and gravity of the body that moves `o`.
void motionOf(const engine::GameObject& o, PatternTrack& t) {
    const auto* body = o.getComponent<engine::Rigidbody2D>();
    if (!body) return;
    t.velocity = body->velocity();
    if (body->type() == engine::physics::BodyType::Dynamic) t.gravity = {0, kGravity * body->gravityScale};
}

// A live moving hazard in sight as a track of `kind`, placed where its hit box is now.
std::optional<PatternTrack> trackOf(const engine::GameObject& o, const Box& seen, PatternTrack::Kind kind) {
    const auto* collider = o.getComponent<engine::Collider2D>();
    if (!live(o) || !collider) return std::nullopt;
    const std::optional<Box> box = SceneReader::boxOf(*collider);
    if (!box || !box->overlaps(seen)) return std::nullopt;
    PatternTrack t;
    t.kind = kind;
    t.hitbox = *box;
    t.at = o.transform().position().xy();
    motionOf(o, t);
    return t;
}

// What a shooter's shot is like, from its template: whether it flies a straight line, its speed
// (the push over one physics step on its mass) and half the height of its hit box.
struct ShotKind {
    bool line = false;
    float speed = 0;
    float half = 0.15f;
};

ShotKind shotKindOf(const engine::TemplateRef& shot, float fixedStep) {
    ShotKind k;
    const engine::Template* t = shot.get();
    if (!t || t->roots().empty()) return k;
    const nlohmann::json& root = t->roots()[0];
    float mass = 1, push = 0;
    bool petal = false;
    for (const nlohmann::json& c : root.value("components", nlohmann::json::array())) {
        const std::string type = c.value("type", "");
        if (type == "petalShoot") petal = true;
        if (type == "projectile") push = c.value("speed", 0.0f);
        if (type == "Rigidbody2D" && c.value("mass", 0.0f) > 0) mass = c.value("mass", 1.0f);
        if (type == "BoxCollider2D" && c.contains("size") && c["size"].is_array() && c["size"].size() == 2)
            k.half = c["size"][1].get<float>() / 2;
        if (type == "CircleCollider2D") k.half = c.value("radius", k.half);
    }
    k.line = !petal && push > 0;
    k.speed = push * fixedStep / mass;
    return k;
}

} // namespace

void PatternReader::read(engine::Engine& engine, const ObstacleModel& model, PatternModel& out) {
    out.tracks.clear();
    out.ids.clear();
    now_ = engine.time().timeAsDouble();
    if (!model.hasChicken) return;
    const float margin = SceneReader::viewMargin;
    const Box seen{-3.375f - margin, model.viewBottom - margin, 3.375f + margin, model.viewTop + margin};
    scan(engine);
    readShots(engine, seen, out);
    readPetals(engine, seen, out);
    readTrash(engine, {seen.minX, seen.minY, seen.maxX, model.viewTop + trashLook}, out);
    readSliders(engine, seen, out);
    readMarkers(engine, seen, out);
    readShooters(engine, seen, out);
    forget(markers_);
    forget(tells_);
}

// Eggs are most of the scene and none of this: they are passed over by their tag.
void PatternReader::scan(engine::Engine& engine) {
    shots_.clear();
    petals_.clear();
    sliders_.clear();
    skulls_.clear();
    shooters_.clear();
    roots_.clear();
    const engine::TypeRegistry& types = engine.types();
    const engine::TypeInfo* shot = types.find<projectile>();
    const engine::TypeInfo* petal = types.find<petalShoot>();
    const engine::TypeInfo* slider = types.find<wallSlider>();
    const engine::TypeInfo* skulls = types.find<SkullsManager>();
    const engine::TypeInfo* shooter = types.find<shooting>();
    for (engine::GameObject* o : engine.world().allObjects()) {
        if (!live(*o) || o->compareTag(tags::Egg)) continue;
        if (!o->templateId().empty() && !o->transform().parent()) roots_.push_back(o);
        for (const auto& c : o->components()) {
            const engine::TypeInfo* t = c->typeInfo();
            if (t == shot)
                shots_.push_back(static_cast<projectile*>(c.get()));
            else if (t == petal)
                petals_.push_back(static_cast<petalShoot*>(c.get()));
            else if (t == slider)
                sliders_.push_back(static_cast<wallSlider*>(c.get()));
            else if (t == skulls)
                skulls_.push_back(static_cast<SkullsManager*>(c.get()));
            else if (t == shooter)
                shooters_.push_back(static_cast<shooting*>(c.get()));
        }
    }
}

void PatternReader::readShots(engine::Engine&, const Box& seen, PatternModel& out) {
    for (projectile* p : shots_) {
        std::optional<PatternTrack> t = trackOf(p->gameObject(), seen, PatternTrack::Kind::Ballistic);
        if (!t) continue;
        t->until = projectile::lifetime - p->timer;
        out.tracks.push_back(*t);
        out.ids.push_back(idOf(p->gameObject()));
    }
}

void PatternReader::readPetals(engine::Engine&, const Box& seen, PatternModel& out) {
    for (petalShoot* p : petals_) {
        std::optional<PatternTrack> t = trackOf(p->gameObject(), seen, PatternTrack::Kind::Petal);
        if (!t) continue;
        t->turnIn = std::max(0.0f, petalShoot::homingAfter - p->timer);
        t->target = p->lastPosition;
        t->until = petalShoot::burstAfter - p->timer;
        out.tracks.push_back(*t);
        out.ids.push_back(idOf(p->gameObject()));
    }
}

// Its items turn harmful half a second after a pattern appears; they count from the start.
void PatternReader::readTrash(engine::Engine& engine, const Box& seen, PatternModel& out) {
    engine.world().findAllWithTag(tags::TrashPatterns, found_);
    for (engine::GameObject* pattern : found_) {
        if (!live(*pattern)) continue;
        PatternTrack motion;
        motion.kind = PatternTrack::Kind::Ballistic;
        motion.at = pattern->transform().position().xy();
        motionOf(*pattern, motion);
        for (const auto* collider : inTree<engine::Collider2D>(*pattern)) {
            if (!collider->gameObject().compareTag(tags::Hazard)) continue;
            const std::optional<Box> box = SceneReader::boxOf(*collider);
            if (!box || !box->overlaps(seen)) continue;
            PatternTrack t = motion;
            t.hitbox = *box;
            out.tracks.push_back(t);
            out.ids.push_back(idOf(collider->gameObject()));
        }
    }
}

void PatternReader::readSliders(engine::Engine&, const Box& seen, PatternModel& out) {
    for (wallSlider* s : sliders_) {
        const engine::GameObject& o = s->gameObject();
        if (!live(o)) continue;
        PatternTrack motion;
        motion.kind = PatternTrack::Kind::Slider;
        motion.at = o.transform().position().xy();
        for (const engine::ObjectRef& w : s->waypoints)
            if (const engine::GameObject* p = w.get())
                motion.waypoints.push_back(p->transform().position().xy());
        if (motion.waypoints.size() != s->waypoints.size()) motion.waypoints.clear();
        motion.current = s->current;
        motion.timer = s->timer;
        motion.reachTimer = s->reachTimer;
        motion.speed = s->speed;
        motion.radius = s->wRadius;
        for (const auto* collider : inTree<engine::Collider2D>(o)) {
            if (!collider->gameObject().compareTag(tags::Hazard)) continue;
            const std::optional<Box> box = SceneReader::boxOf(*collider);
            // The whole way it can slide counts as in sight: it comes out of the wall.
            if (!box || !box->grown(4).overlaps(seen)) continue;
            PatternTrack t = motion;
            t.hitbox = *box;
            out.tracks.push_back(t);
            out.ids.push_back(idOf(collider->gameObject()));
        }
    }
}

// A marker covers the skulls that strike two seconds after it appeared.
void PatternReader::readMarkers(engine::Engine&, const Box& seen, PatternModel& out) {
    for (const SkullsManager* m : skulls_) {
        const std::string& marker = m->Warning.id();
        // Markers appear at the manager's positions: none of them near, nothing to look for.
        const bool near =
            std::any_of(m->WarningPositions.begin(), m->WarningPositions.end(), [&](const auto& p) {
                return p && Box::around(p->position().xy(), 2, 1).overlaps(seen);
            });
        if (marker.empty() || !near) continue;
        for (engine::GameObject* o : roots_) {
            if (o->templateId() != marker) continue;
            Box area{INFINITY, INFINITY, -INFINITY, -INFINITY};
            for (const auto* sprite : inTree<engine::SpriteRenderer>(*o)) {
                const engine::Bounds b = sprite->bounds();
                area = area.united({b.min().x, b.min().y, b.max().x, b.max().y});
            }
            if (!(area.minX < area.maxX) || !area.overlaps(seen)) continue;
            const float age = static_cast<float>(now_ - firstSeen(markers_, keyOf(*o)));
            PatternTrack t;
            t.kind = PatternTrack::Kind::Window;
            t.hitbox = area;
            t.at = o->transform().position().xy();
            t.from = std::max(0.0f, markerLead - age - rhythmSlack);
            t.until = markerLead - age + strikeLength + rhythmSlack;
            out.tracks.push_back(t);
        }
    }
}

// The line of a started shooter is dangerous around each shot it is due to fire.
void PatternReader::readShooters(engine::Engine& engine, const Box& seen, PatternModel& out) {
    const float fixedStep = engine.time().fixedDeltaTime();
    for (const shooting* s : shooters_) {
        const engine::GameObject& o = s->gameObject();
        const engine::Transform* muzzle = s->spawn.get();
        if (!live(o) || !s->isAuto || !muzzle) continue;
        const ShotKind kind = shotKindOf(s->arrow, fixedStep);
        if (!kind.line || kind.speed <= 0) continue;
        const engine::Vec2 from = muzzle->position().xy();
        const engine::Vec3 r = muzzle->right();
        const float reach = 8; // far enough to leave the view
        const engine::Vec2 to{from.x + r.x * reach, from.y + r.y * reach};
        if (!Box{std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x),
                 std::max(from.y, to.y)}
                 .grown(kind.half)
                 .overlaps(seen))
            continue;
        if (const auto* a = o.getComponent<engine::Animator>(); a && a->hasController()) {
            const engine::animation::AnimatorStateInfo state = a->currentState();
            if (state.name == "Shoot")
                remember(tells_, keyOf(o), now_ - static_cast<double>(state.normalizedTime * state.length));
        }
        auto told =
            std::find_if(tells_.begin(), tells_.end(), [&](const Seen& x) { return x.id == keyOf(o); });
        // A swell that should have come and did not: the shooter was stopped, and when it starts
        // again its beat is a new one.
        if (told != tells_.end() && now_ - told->at > shotInterval + tellLength + rhythmSlack) {
            tells_.erase(told);
            told = tells_.end();
        }
        PatternTrack t;
        t.kind = PatternTrack::Kind::Shot;
        t.hitbox = Box::around(from, kind.half, kind.half);
        t.at = from;
        t.velocity = {r.x * kind.speed, r.y * kind.speed};
        t.reach = reach;
        // One not seen to fire yet may begin to swell at any moment; looked at again and again,
        // a swell starting within the next look keeps the chicken out of the line, not from
        // coming up under it.
        if (told == tells_.end()) {
            t.from = tellToShot;
            t.until = tellToShot + rhythmSlack;
            out.tracks.push_back(t);
            continue;
        }
        // Shots at the last tell's shot time and every interval after it.
        const float last = static_cast<float>(told->at - now_) + tellToShot;
        for (int k = 0; k < 3; ++k) {
            const float shot = last + shotInterval * static_cast<float>(k);
            if (shot + reach / kind.speed < 0) continue;
            t.from = shot - rhythmSlack;
            t.until = shot + rhythmSlack;
            out.tracks.push_back(t);
        }
    }
}

double PatternReader::firstSeen(std::vector<Seen>& memory, std::uintptr_t id) {
    for (const Seen& s : memory)
        if (s.id == id) return s.at;
    memory.push_back({id, now_});
    return now_;
}

// A sighting at most a second off the remembered one is the same tell.
double PatternReader::remember(std::vector<Seen>& memory, std::uintptr_t id, double when) {
    for (Seen& s : memory) {
        if (s.id != id) continue;
        if (std::abs(s.at - when) > 1) s.at = when;
        return s.at;
    }
    memory.push_back({id, when});
    return when;
}

void PatternReader::forget(std::vector<Seen>& memory) {
    std::erase_if(memory, [&](const Seen& s) { return now_ - s.at > kMemory; });
}

} // namespace game::autoplay

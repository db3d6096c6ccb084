#pragma once
// The rat's fight on a bare scene of the game's assets: a rat with its gun and balloons, built
// in code, and a "RatEnemy" thing to strike with.
#include "engine/log/LogCapture.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "game/bosses/BaloonManager.h"
#include "game/bosses/RatFinisher.h"
#include "game/bosses/RatManager.h"
#include "game/hazards/shooting.h"
#include "game/run/CameraFollow.h"
#include "game/support/HazardSceneFixture.h"

#include <string>
#include <vector>

namespace game::testsupport {

class RatFightFixture : public HazardSceneFixture {
protected:
    static constexpr const char* kShot = "templates/bosses/rat/RatBullet";
    static constexpr const char* kPop = "templates/bosses/rat/BalloonPop";

    engine::GameObject& point(const char* name, engine::Vec3 at, engine::GameObject* parent = nullptr) {
        engine::GameObject& o = e->world().createObject(name);
        if (parent) o.transform().setParent(&parent->transform());
        o.transform().setPosition(at);
        return o;
    }
    engine::TemplateRef templateRef(const std::string& id) { return {id, e->assets().findTemplate(id)}; }

    // A rat at (0, 6) with `balloons` balloons in Baloons; its gun fires Spits from a muzzle below it.
    RatManager& makeRat(int balloons) {
        engine::GameObject& o = point("Rat", {0, 6, 0});
        o.addComponent<engine::Rigidbody2D>().setKinematic(true);
        o.addComponent<engine::SpriteRenderer>().setSprite({"bosses/rat"});
        auto& gun = o.addComponent<shooting>();
        gun.spawn = &point("Muzzle", {0, 5.5f, 0}, &o).transform();
        gun.arrow = templateRef(kShot);
        gun.canShoot = true;
        auto& r = o.addComponent<RatManager>();
        r.RatShoot = &gun;
        for (int i = 0; i < balloons; ++i)
            r.Baloons.emplace_back(&point(("Balloon" + std::to_string(i)).c_str(), {0, 7.5f, 0}, &o));
        rat = &r;
        return r;
    }
    // The balloon's strike zone: an object of its own beside the balloon's picture, so that it outlives
    // the picture by the half second of its removal.
    BaloonManager& managerOn(int index, int destroy, int able, float delay,
                             engine::Animator* laser = nullptr) {
        engine::GameObject& zone =
            point(("Pop" + std::to_string(index)).c_str(), {0, 7.5f, 0}, &rat->gameObject());
        zone.addComponent<engine::CircleCollider2D>().isTrigger = true;
        auto& m = zone.addComponent<BaloonManager>();
        m.DestroyBaloon = destroy;
        m.AbleBaloon = able;
        m.DelayTimer = delay;
        m.RatScript = rat;
        m.Laser = laser;
        m.Spawn = &point("PopSpot", {0, 7.5f, 0}).transform();
        m.Explosion = templateRef(kPop);
        return m;
    }
    // A laser as the arena has it, to see the triggers it gets.
    engine::Animator& laser(engine::Vec3 at = {-3.375f, 12, 0}) {
        return *make("templates/bosses/rat/Laser", at).getComponent<engine::Animator>();
    }
    engine::Collider2D& striker() { return thing("RatEnemy", "Thing"); }
    static bool alive(const engine::ObjectRef& o) { return o.get() && !o.get()->isDestroyed(); }
    bool balloonAlive(int i) const { return alive(rat->Baloons[static_cast<std::size_t>(i)]); }
    bool balloonShown(int i) const {
        return balloonAlive(i) && rat->Baloons[static_cast<std::size_t>(i)].get()->activeSelf();
    }

    static std::size_t errors(const engine::log::LogCapture& capture) {
        std::size_t n = 0;
        for (const engine::log::LogLine& line : capture.lines())
            n += line.level == engine::log::Level::Error;
        return n;
    }
    engine::Camera& camera() { return *named("Camera").getComponent<engine::Camera>(); }
    CameraFollow& follow() { return *named("Camera").getComponent<CameraFollow>(); }
    int shots() { return countOf(kShot); }

    RatManager* rat = nullptr;
};

} // namespace game::testsupport

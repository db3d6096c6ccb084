#pragma once
// The forest boss's pieces in a bare hazard scene: the boss from its template, its controller,
// two blockers, two levers with their spikes, the damage controller with its explosion spots,
// the coin reward and the scene's screen flash "Blink". Fields are wired as the arena wires
// them; a test changes what it needs before the first frame.
#include "engine/render/Camera.h"
#include "game/bosses/coinSpawner.h"
#include "game/bosses/firstBossController.h"
#include "game/bosses/firstBossLevers.h"
#include "game/bosses/phaseController.h"
#include "game/support/HazardSceneFixture.h"

#include <string>
#include <vector>

namespace game::testsupport {

class ForestBossFixture : public HazardSceneFixture {
protected:
    static constexpr engine::Vec3 bossAt{0, 10, 0};

    void SetUp() override {
        HazardSceneFixture::SetUp();
        make("templates/screens/Blink");
        firstBossController::shootCounter = 0;
    }

    // A new engine and scene for the next case of a table.
    void fresh() {
        e->shutdown();
        testsupport::resetRunState();
        e = makeGameEngine();
        blockers.clear();
        spikes.clear();
        levers.clear();
        SetUp();
    }
    engine::GameObject& point(const std::string& name, engine::Vec3 at) {
        engine::GameObject& o = e->world().createObject(name);
        o.transform().setPosition(at);
        return o;
    }
    engine::TemplateRef templateRef(const std::string& id) const {
        return {id, e->assets().findTemplate(id)};
    }

    // The whole fight, `spots` explosion points round the boss.
    void buildFight(int spots = 4) {
        holder = &make("templates/bosses/forest/ForestBoss", bossAt);
        holder->getComponent<engine::Animator>()->setTrigger("Enter");
        play(2.5f); // the boss has dropped into its place
        boss = &holder->transform().find("Boss")->gameObject();
        hit = holder->transform().find("Boss/HitPoint");
        st = boss->getComponent<shooting>();
        bossAnim = boss->getComponent<engine::Animator>();
        engine::GameObject& c = point("BossController", {});
        controller = &c.addComponent<firstBossController>();
        controller->st = st;
        controller->boss = bossAnim;
        for (float x : {-2.0f, 2.0f}) {
            blockers.push_back(&make("templates/bosses/forest/Blocker", {x, 11.5f, 0}));
            controller->blocker.push_back(blockers.back()->getComponent<engine::Animator>());
        }
        for (int i = 0; i < 2; ++i) {
            const float side = i == 0 ? -1.0f : 1.0f;
            spikes.push_back(&make("templates/bosses/forest/Spike", {2.9f * side, 5.0f + 2 * i, 0}));
            engine::GameObject& l = make("templates/bosses/forest/Lever", {2.6f * side, 4.0f + 2 * i, 0});
            levers.push_back(l.getComponent<firstBossLevers>());
            levers.back()->spike = spikes.back();
            levers.back()->boss = hit;
        }
        engine::GameObject& r = point("BossCoins", {});
        reward = &r.addComponent<coinSpawner>();
        reward->coin = templateRef("templates/pickups/Coin");
        reward->TotalCoins = 60;
        for (int i = 0; i < 3; ++i)
            reward->spots.push_back(&point("RewardCoin", {-1.0f + i, 11, 0}));
        engine::GameObject& p = point("BossPhases", {});
        phases = &p.addComponent<phaseController>();
        phases->spike = {spikes[0], spikes[1]};
        phases->boss = hit;
        phases->bossHolder = holder;
        phases->bossController = &c;
        phases->bossRender =
            holder->transform().find("Boss/Body")->gameObject().getComponent<engine::SpriteRenderer>();
        phases->explosion = templateRef("templates/bosses/forest/Explosion");
        for (int i = 0; i < spots; ++i)
            phases->spots.push_back(
                &point("ExplosionSpot" + std::to_string(i), {-1.0f + 0.5f * i, 10.5f, 0}));
        finalSpot = &point("FinalSpot", {0, 9, 0});
        phases->finalSpot = finalSpot;
        phases->cp = reward;
    }
    // The fight as the intro leaves it: the boss shooting, the camera locked.
    void startShooting() {
        st->canShoot = true;
        bossAnim->setBool("shootPhase", true);
        Game::isLocked = true;
    }
    void putOnHitPoint(engine::GameObject& spike) { spike.transform().setPosition(hit->position()); }

    CameraFollow& follow() { return *named("Camera").getComponent<CameraFollow>(); }
    float cameraSize() { return named("Camera").getComponent<engine::Camera>()->orthographicSize(); }
    bool blockerLocked(std::size_t i) {
        return blockers[i]->getComponent<engine::Animator>()->getBool("isLocked");
    }
    int volleysSeen() {
        int n = 0;
        for (int i = 1; i <= 5; ++i)
            n += countOf("templates/hazards/BossSpit" + std::to_string(i));
        return n;
    }

    engine::GameObject* holder = nullptr;
    engine::GameObject* boss = nullptr;
    engine::Transform* hit = nullptr;
    engine::GameObject* finalSpot = nullptr;
    shooting* st = nullptr;
    engine::Animator* bossAnim = nullptr;
    firstBossController* controller = nullptr;
    std::vector<engine::GameObject*> blockers, spikes;
    std::vector<firstBossLevers*> levers;
    coinSpawner* reward = nullptr;
    phaseController* phases = nullptr;
};

} // namespace game::testsupport

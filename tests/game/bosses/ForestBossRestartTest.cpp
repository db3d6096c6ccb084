// A death in the forest boss's arena followed by a restart: the next run starts with none of
// the flags the fight set, the camera back at its size and the game at full speed.
#include "engine/render/Camera.h"
#include "game/bosses/firstBoss.h"
#include "game/bosses/phaseController.h"
#include "game/death/DeathSceneFixture.h"
#include "game/run/CameraFollow.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using testsupport::DeathButtons;

class ForestBossRestartTest : public testsupport::DeathSceneFixture {
protected:
    // The arena placed round the chicken, the chicken just inside the intro's zone.
    engine::GameObject& enterArena() {
        engine::GameObject& chickenObject = *e->world().findWithTag("Player");
        const engine::Vec3 at = chickenObject.transform().position();
        const engine::Template* t = e->assets().findTemplate("templates/chunks/boss/BossForest");
        if (!t) throw std::runtime_error("no BossForest");
        engine::GameObject& arena = *e->instantiate(*t, {0, at.y - 2.5f, 0});
        testsupport::runFrames(*e, 1);
        arena.transform()
            .find("BossIntro")
            ->gameObject()
            .getComponent<firstBoss>()
            ->onTriggerEnter(*chickenObject.getComponent<engine::Collider2D>());
        return arena;
    }
    float cameraSize() { return named("Camera").getComponent<engine::Camera>()->orthographicSize(); }
};

TEST_F(ForestBossRestartTest, ADeathMidFightThenARestartLeavesNoFlagBehind) {
    struct Case {
        const char* name;
        float seconds; // into the fight
        bool finale;   // both spikes in: the close-up and the slow motion
    };
    const Case cases[] = {
        {"during the intro", 2.0f, false},
        {"while the boss shoots", 7.0f, false},
        {"during the finale", 7.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        engine::GameObject& arena = enterArena();
        seconds(c.seconds);
        if (c.finale) {
            const engine::Vec3 hit = arena.transform().find("BossHolder/Boss/HitPoint")->position();
            for (const char* spike : {"Spike1", "Spike2"})
                arena.transform().find(spike)->setPosition(hit);
            seconds(0.1f);
            EXPECT_EQ(
                arena.transform().find("BossPhases")->gameObject().getComponent<phaseController>()->phase, 2);
            EXPECT_EQ(e->time().timeScale(), CameraFollow::killTimeScale);
            EXPECT_EQ(cameraSize(), CameraFollow::killSize);
        }
        EXPECT_TRUE(Game::paused || Game::isLocked);
        die();
        tap(DeathButtons::giveUp);
        seconds(1.5f);
        tap(DeathButtons::restart);
        seconds(0.2f);
        EXPECT_FALSE(chicken().isDead());
        EXPECT_FALSE(Game::paused);
        EXPECT_FALSE(Game::onCinematic);
        EXPECT_FALSE(Game::isLocked);
        EXPECT_FALSE(Game::cantHatch);
        EXPECT_FALSE(Game::isInvulnerability);
        EXPECT_EQ(e->time().timeScale(), 1.0f);
        EXPECT_EQ(cameraSize(), CameraFollow::normalSize);
        EXPECT_EQ(e->world().find("BossIntro"), nullptr);
        e->shutdown();
        e.reset();
        testsupport::resetRunState();
    }
}

} // namespace
} // namespace game

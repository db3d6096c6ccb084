// The forest boss's fight: its shot rhythm and rests through both kinds of pause, the levers and
// their spikes, the hits, and the finale with its explosion chain, camera and reward.
#include "game/bosses/BossTally.h"
#include "game/bosses/ForestBossFixture.h"
#include "game/run/Game.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

using testsupport::kFrame;
using testsupport::runFrames;

using ForestBossFightTest = testsupport::ForestBossFixture;

TEST_F(ForestBossFightTest, EightVolleysThenARestBehindEachBlockerInTurn) {
    buildFight();
    startShooting();
    // The attack clip fires 0.9 s into each 1.6 s loop: the eighth volley leaves at 12.1 s, the
    // rest holds 5 s, the next round's first volley comes 0.9 s after it.
    struct Step {
        float at; // seconds since shooting began
        int volleys;
        bool shooting, blocker0, blocker1;
    };
    const Step steps[] = {
        {0.8f, 0, true, false, false},   {1.0f, 1, true, false, false},   {12.0f, 7, true, false, false},
        {12.2f, 8, false, true, false},  {17.0f, 8, false, true, false},  {17.3f, 8, true, false, false},
        {18.1f, 9, true, false, false},  {29.3f, 16, false, false, true}, {34.4f, 16, true, false, false},
        {46.5f, 24, false, true, false},
    };
    std::set<std::uint64_t> volleys;
    float now = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.at << " s");
        for (; now < s.at; now += kFrame) {
            runFrames(*e, 1);
            for (engine::GameObject* o : e->world().allObjects())
                if (o->templateId().rfind("templates/hazards/BossSpit", 0) == 0)
                    volleys.insert(o->id().key());
        }
        EXPECT_EQ(static_cast<int>(volleys.size()), s.volleys);
        EXPECT_EQ(st->canShoot, s.shooting);
        EXPECT_EQ(bossAnim->getBool("shootPhase"), s.shooting);
        EXPECT_EQ(blockerLocked(0), s.blocker0);
        EXPECT_EQ(blockerLocked(1), s.blocker1);
    }
}

TEST_F(ForestBossFightTest, AVolleyAskedForDuringARestDoesNotSilenceTheBoss) {
    buildFight();
    struct Case {
        const char* name;
        int before, during; // volleys asked for before the rest's first step, and during it
    };
    runFrames(*e, 1); // the controller has started
    const Case cases[] = {
        {"exactly eight", 8, 0},
        {"one more during the rest", 8, 1},
        {"two in the frame of the eighth", 9, 0},
        {"a burst during the rest", 8, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        firstBossController::shootCounter = 0;
        controller->secondPhase = false;
        controller->timer = 0;
        st->canShoot = true;
        for (int i = 0; i < c.before; ++i)
            st->threeShot();
        runFrames(*e, 1);
        EXPECT_FALSE(st->canShoot);
        const int before = volleysSeen();
        for (int i = 0; i < c.during; ++i)
            st->threeShot();
        EXPECT_EQ(volleysSeen(), before); // asked for, not fired
        play(5.0f);
        EXPECT_TRUE(st->canShoot);
        EXPECT_EQ(firstBossController::shootCounter, 0);
        EXPECT_TRUE(controller->secondPhase);
        EXPECT_FALSE(blockerLocked(0));
        clearHazards();
    }
}

TEST_F(ForestBossFightTest, EachLeverSendsItsSpikeToTheBossWhateverTheBossDoes) {
    buildFight();
    runFrames(*e, 1);
    st->canShoot = false; // resting, or still in the intro
    for (std::size_t i = 0; i < levers.size(); ++i) {
        SCOPED_TRACE(i);
        firstBossLevers& lever = *levers[i];
        const engine::ObjectRef spike = spikes[i]; // empty once the boss has taken it
        const engine::Vec3 from = spike->transform().position();
        lever.onTriggerEnter(thing("Hazard")); // not the chicken
        play(0.2f);
        EXPECT_EQ(stateOf(lever.gameObject()), "Off");
        EXPECT_EQ(spike->transform().position().y, from.y);
        lever.onTriggerEnter(chickenCollider());
        play(0.25f);
        EXPECT_EQ(stateOf(lever.gameObject()), "On");
        const engine::Vec3 now = spike->transform().position();
        EXPECT_NEAR(engine::Vec2(now.x - from.x, now.y - from.y).length(), lever.speed * 0.25f, 0.15f);
        EXPECT_EQ(now.z, 0.0f);
        play(2.0f);
        EXPECT_FALSE(spike) << "the boss takes the spike when it arrives";
    }
    EXPECT_EQ(phases->phase, 3); // both spikes arrived: the fight ran to its end
}

TEST_F(ForestBossFightTest, ALeverWithoutSpikeOrTargetDoesNothing) {
    buildFight();
    runFrames(*e, 1);
    levers[0]->spike = engine::TransformRef{};
    levers[1]->boss = engine::TransformRef{};
    const engine::Vec3 second = spikes[1]->transform().position();
    for (firstBossLevers* lever : levers)
        lever->onTriggerEnter(chickenCollider());
    play(1.0f);
    EXPECT_EQ(spikes[1]->transform().position().y, second.y);
    EXPECT_EQ(phases->phase, 0);
}

TEST_F(ForestBossFightTest, TheFirstSpikeHurtsTheSecondKillsInEitherOrder) {
    struct Case {
        const char* name;
        int first, second; // spike indices; the same frame when second < 0
        int phaseAfterFirst;
    };
    const Case cases[] = {
        {"spike 0 then spike 1", 0, 1, 1},
        {"spike 1 then spike 0", 1, 0, 1},
        {"both in one frame", 0, -1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        buildFight();
        const engine::ObjectRef first = spikes[0], second = spikes[1]; // empty once taken
        runFrames(*e, 1);
        putOnHitPoint(*spikes[c.first]);
        if (c.second < 0) putOnHitPoint(*spikes[1 - c.first]);
        runFrames(*e, 1);
        EXPECT_EQ(phases->phase, c.phaseAfterFirst);
        EXPECT_EQ(countOf("templates/bosses/forest/Explosion"), c.second < 0 ? 2 : 1);
        EXPECT_TRUE(phases->canBlink);
        if (c.second >= 0) {
            // Alive and blinking: the sprite flickers for 1.5 s, then shows again.
            int hidden = 0;
            for (int f = 0; f < 180; ++f) {
                runFrames(*e, 1);
                if (!phases->bossRender->isVisible()) ++hidden;
            }
            EXPECT_GT(hidden, 60);
            EXPECT_LT(hidden, 120);
            EXPECT_TRUE(phases->bossRender->isVisible());
            EXPECT_FALSE(phases->canBlink);
            EXPECT_EQ(phases->phase, 1);
            EXPECT_FALSE(holder->isDestroyed());
            putOnHitPoint(*spikes[c.second]);
            runFrames(*e, 1);
            EXPECT_EQ(phases->phase, 2);
            EXPECT_EQ(stateOf(named("Blink")), "Blink");
        }
        play(0.05f);
        EXPECT_FALSE(first);
        EXPECT_FALSE(second);
        EXPECT_EQ(Game::onCinematic, true); // dying
        fresh();
    }
}

TEST_F(ForestBossFightTest, TheFinaleExplodesAlongItsSpotsThenEndsEvenWithoutSpots) {
    struct Case {
        int spots;
        int explosions;     // in the chain
        float chainSeconds; // game time from the second hit to the end
    };
    // The first chain explosion comes 0.1 s in, at spot 1, then one every 0.5 s; spot 0 never
    // explodes. One spot, or none, ends the finale in its first frame.
    const Case cases[] = {{0, 0, 0}, {1, 0, 0}, {2, 1, 0.1f}, {4, 3, 1.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spots << " spots");
        buildFight(c.spots);
        runFrames(*e, 1);
        putOnHitPoint(*spikes[0]);
        putOnHitPoint(*spikes[1]);
        runFrames(*e, 1); // phase 2, with the two hit explosions
        ASSERT_EQ(phases->phase, 2);
        std::set<std::uint64_t> chain;
        int frames = 0;
        bool zoomed = true;
        while (!phases->isDestroyed() && frames < 1000) {
            runFrames(*e, 1);
            ++frames;
            if (!phases->isDestroyed() && phases->phase == 2)
                zoomed &= cameraSize() == CameraFollow::killSize &&
                          e->time().timeScale() == CameraFollow::killTimeScale &&
                          follow().player.get() == &finalSpot->transform();
            for (engine::GameObject* o : e->world().allObjects())
                if (o->templateId() == "templates/bosses/forest/Explosion" &&
                    o->transform().position().y == 10.5f)
                    chain.insert(o->id().key());
        }
        EXPECT_TRUE(zoomed);
        EXPECT_EQ(static_cast<int>(chain.size()), c.explosions);
        EXPECT_NEAR(frames * kFrame * CameraFollow::killTimeScale, c.chainSeconds + kFrame, 2 * kFrame);
        runFrames(*e, 1);
        EXPECT_EQ(e->world().find("BossController"), nullptr);
        EXPECT_EQ(e->world().find("ForestBoss"), nullptr);
        EXPECT_EQ(cameraSize(), CameraFollow::normalSize);
        EXPECT_EQ(e->time().timeScale(), 1.0f);
        EXPECT_EQ(static_cast<int>(tagged("Coins").size()), 3);
        // The camera stays on the finale's spot until a world gate.
        EXPECT_TRUE(Game::isLocked);
        EXPECT_TRUE(Game::onCinematic);
        ASSERT_NE(BossTally::of(*e), nullptr);
        EXPECT_EQ(BossTally::of(*e)->bossesBeaten, std::vector<std::string>{"forest"});
        fresh();
    }
}

} // namespace
} // namespace game

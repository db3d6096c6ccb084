// Shooters and what they fire: the automatic trigger, the muzzle's aim, projectiles and what
// stops them, homing petals, fireflies and the turn about the vertical axis.
#include "engine/audio/AudioSource.h"
#include "engine/log/LogCapture.h"
#include "game/bosses/firstBossController.h"
#include "game/hazards/Rotate.h"
#include "game/hazards/fireFlies.h"
#include "game/hazards/petalShoot.h"
#include "game/hazards/projectile.h"
#include "game/hazards/shooting.h"
#include "game/run/backgroundScroller.h"
#include "game/support/HazardSceneFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

using testsupport::kFrame;
using testsupport::runFrames;

// Exercises shooters, their shots, homing petals, fireflies and Rotate on live objects in a
// running engine, mostly made from the game's templates. A test makes an object, often sets its
// component's fields before the first frame, then either lets frames run or calls the component's
// method directly, and checks what stands in the world. Counts by template or tag cover the whole
// world, so tests that walk a table remove what was fired before the next row. The ids in seen_
// outlive a single count and have to be cleared by hand.
class ShootersTest : public testsupport::HazardSceneFixture {
protected:
    // Every object made from `templateId` so far, counted once each, sampled every frame.
    int shotsOver(float seconds, const std::string& templateId) {
        // Rounded rather than cut off, so a length such as 0.9 s that float cannot hold exactly
        // does not lose its last frame.
        for (int f = 0; f < static_cast<int>(std::lround(seconds / kFrame)); ++f) {
            runFrames(*e, 1);
            for (engine::GameObject* o : e->world().allObjects())
                if (o->templateId() == templateId) seen_.insert(o->id().key());
        }
        // The set is not cleared here, so a second call returns the total since the last clear,
        // including shots that are already gone. A Spit lasts 3 s, so a plain count after 11.5 s
        // would find only the last of three.
        return static_cast<int>(seen_.size());
    }
    // Needs an object with a Rigidbody2D; the component pointer is used without a check.
    engine::Vec2 velocityOf(engine::GameObject& o) {
        return o.getComponent<engine::Rigidbody2D>()->velocity();
    }

    // Id keys instead of pointers, because a later object may be given the address of a destroyed
    // one and would then not be counted.
    std::set<std::uint64_t> seen_;
};

TEST_F(ShootersTest, AnAutomaticShooterFiresOnItsIntervalOnlyWhileAllowed) {
    struct Case {
        const char* name;
        bool isAuto, canShoot;
        float clearAt;  // canShoot is cleared then (0: never)
        int shotsIn11s; // within 11.5 s
    };
    // The first trigger comes 0.5 s after shooting is allowed (timer 4.5 of 5), the shot 0.45 s
    // into the shooting clip, then every 5 s.
    const Case cases[] = {
        {"automatic and allowed", true, true, 0, 3},
        {"not allowed", true, false, 0, 0},
        {"not automatic", false, true, 0, 0},
        {"stopped between trigger and shot", true, true, 0.7f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen_.clear();
        engine::GameObject& plant = make("templates/hazards/ShooterPlant", {-3, 0, 0});
        auto& s = *plant.getComponent<shooting>();
        s.isAuto = c.isAuto;
        s.canShoot = c.canShoot;
        // Shots are due at about 0.95, 5.95 and 10.95 s. The 0.9 s check therefore ends just
        // before the first one, and 11.5 s takes in all three. The row that is stopped splits at
        // 0.7 s instead, after the trigger at 0.5 s and before its shot.
        const float before = c.clearAt > 0 ? c.clearAt : 0.9f;
        EXPECT_EQ(shotsOver(before, "templates/hazards/Spit"), 0);
        // The clip is already playing at this point, so the flag has to be honoured when the shot
        // falls due and not only when the timer runs out.
        if (c.clearAt > 0) s.canShoot = false;
        EXPECT_EQ(shotsOver(11.5f - before, "templates/hazards/Spit"), c.shotsIn11s);
        clearHazards();
    }
}

TEST_F(ShootersTest, ALongFrameStartsTheNextIntervalFromZero) {
    auto& s = *make("templates/hazards/ShooterTurret").getComponent<shooting>();
    s.canShoot = true;
    // Lets the component start, so that the long frame below begins from the timer's starting
    // value of about 4.5.
    runFrames(*e, 1);
    e->frame(7.0f); // 4.5 + 7 overshoots 5 by 6.5 s
    // The overshoot is dropped. If the 6.5 s were carried over, the timer would already be past 5
    // and the next frame would trigger again.
    EXPECT_EQ(s.timer, 0.0f);
    e->frame(4.9f);
    // 4.9 s is still short of the 5 s interval, so the timer shows the whole frame added to zero.
    EXPECT_NEAR(s.timer, 4.9f, 1e-4f);
}

TEST_F(ShootersTest, TheShotLeavesTheMuzzleAlongItsAim) {
    struct Case {
        const char* shooter;
        float mirror;  // scale x of the shooter
        float muzzleZ; // turn of the muzzle
        const char* shot;
        engine::Vec2 direction;
    };
    // The direction follows the muzzle's turn: at -90 degrees its right axis points down, giving
    // (0, -1). The petal row expects (0, 1) with an unturned muzzle, because a petal is flung
    // upwards first.
    const Case cases[] = {
        {"templates/hazards/ShooterTurret", 1, 0, "templates/hazards/Arrow", {1, 0}},
        {"templates/hazards/ShooterTurret", -1, 180, "templates/hazards/Arrow", {-1, 0}},
        {"templates/hazards/ShooterCloud", 1, -90, "templates/hazards/Spit", {0, -1}},
        {"templates/hazards/PetalPlant", 1, 0, "templates/hazards/Petal", {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shooter);
        engine::GameObject& o = make(c.shooter, {0, 10, 0});
        o.transform().setLocalScale({c.mirror, 1, 1});
        engine::Transform& muzzle = *o.transform().find("Muzzle");
        // Set after the mirroring and before the shot, since the shot's place and direction are
        // taken from the muzzle as it stands when Shoot() runs.
        muzzle.setLocalEulerAngles({0, 0, c.muzzleZ});
        auto& s = *o.getComponent<shooting>();
        s.canShoot = true;
        // Called directly, which leaves out the timer and the shooting clip; only canShoot has to
        // be set.
        s.Shoot();
        std::vector<engine::GameObject*> shots;
        for (engine::GameObject* x : e->world().allObjects())
            if (x->templateId() == c.shot) shots.push_back(x);
        ASSERT_EQ(shots.size(), 1u);
        // Compared before any frame runs, while the shot has not yet moved away from the muzzle.
        EXPECT_NEAR(shots[0]->transform().position().x, muzzle.position().x, 1e-4f);
        EXPECT_NEAR(shots[0]->transform().position().y, muzzle.position().y, 1e-4f);
        // The shot has no speed until frames run, as its push comes from its own component and the
        // physics step.
        runFrames(*e, 3);
        const engine::Vec2 v = velocityOf(*shots[0]);
        const float speed = std::hypot(v.x, v.y);
        // Stops the test before the divisions below if the shot is not moving. Dividing by the
        // speed leaves only the direction, so shots of different speeds share one table.
        ASSERT_GT(speed, 1.0f);
        EXPECT_NEAR(v.x / speed, c.direction.x, 0.02f);
        EXPECT_NEAR(v.y / speed, c.direction.y, 0.02f);
        clearHazards();
    }
}

// Calls threeShot() twenty times per row and compares the spits before and after each call. The
// counter must rise on every call, even with shooting forbidden or an empty list, while a spit
// appears only when shooting is allowed and there is a template to draw.
TEST_F(ShootersTest, ABossVolleyAlwaysCountsAndFiresOnlyWhileAllowed) {
    struct Case {
        bool canShoot;
        int spits; // BossSpits templates given
        int volleys;
    };
    const Case cases[] = {{true, 5, 1}, {false, 5, 0}, {true, 2, 1}, {true, 0, 0}};
    engine::GameObject& boss = make("templates/hazards/ShooterPlant", {0, 10, 0});
    auto& s = *boss.getComponent<shooting>();
    s.bossSpawn = boss.transform().find("Muzzle");
    runFrames(*e, 1);
    // Runs on through all rows because shootCounter is not reset between them: 20, 40, 60 and 80
    // are expected.
    int counted = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "canShoot " << c.canShoot << ", " << c.spits << " templates");
        s.BossSpits.clear();
        for (int i = 1; i <= c.spits; ++i) {
            const std::string id = "templates/hazards/BossSpit" + std::to_string(i);
            // The ids end in a single digit from 1 to 5, which the check on the drawn template
            // reads back.
            s.BossSpits.emplace_back(id, e->assets().findTemplate(id));
        }
        s.canShoot = c.canShoot;
        engine::log::LogCapture capture;
        for (int k = 0; k < 20; ++k) {
            int before = 0, after = 0;
            // A match at position 0 means the id starts with this prefix, whichever digit follows.
            // Spits already marked destroyed are left out, as no frame runs between the calls to
            // clear them away.
            for (engine::GameObject* o : e->world().allObjects())
                before += o->templateId().rfind("templates/hazards/BossSpit", 0) == 0 && !o->isDestroyed();
            s.threeShot();
            for (engine::GameObject* o : e->world().allObjects())
                after += o->templateId().rfind("templates/hazards/BossSpit", 0) == 0 && !o->isDestroyed();
            EXPECT_EQ(after - before, c.volleys);
            // A short list is drawn from its own length only.
            for (engine::GameObject* o : e->world().allObjects()) {
                if (o->templateId().rfind("templates/hazards/BossSpit", 0) == 0) {
                    // With two templates only the digits 1 and 2 may appear. Repeating the draw
                    // gives a pick beyond the end of the list many chances to show itself.
                    EXPECT_LE(o->templateId().back() - '0', std::max(c.spits, 1));
                }
            }
            for (engine::GameObject* o : e->world().allObjects())
                if (o->templateId().rfind("templates/hazards/BossSpit", 0) == 0) e->world().destroy(*o);
        }
        counted += 20;
        EXPECT_EQ(firstBossController::shootCounter, counted);
        // Lets the destroyed spits leave the world before the next row. Otherwise a BossSpit5 from
        // a row of five could fail the digit check in the row of two.
        runFrames(*e, 1);
    }
}

// The sound is looked up when the component starts, hence the frame before each check. The plant
// ends up with the scene's shared source, while the turret keeps the one on its own Sound object.
TEST_F(ShootersTest, AShooterWithoutItsOwnSoundTakesThePetalPoppers) {
    engine::GameObject& plant = make("templates/hazards/PetalPlant");
    runFrames(*e, 1);
    EXPECT_EQ(plant.getComponent<shooting>()->sfx.get(),
              named("PetalPopperSFX").getComponent<engine::AudioSource>());
    engine::GameObject& turret = make("templates/hazards/ShooterTurret");
    runFrames(*e, 1);
    EXPECT_EQ(turret.getComponent<shooting>()->sfx->gameObject().name(), "Sound");
}

TEST_F(ShootersTest, AProjectileIsPushedOnceAlongAndAgainstItsAxes) {
    struct Case {
        // right chooses the push along the right axis or against it; down adds a second push
        // against the up axis.
        bool right, down;
        float turn;
        engine::Vec2 velocity; // units per second after the push
    };
    // speed 300 N over one 1/60 s step on a 1 kg body: 5 units a second per push.
    const Case cases[] = {
        {true, false, 0, {5, 0}},  {false, false, 0, {-5, 0}}, {true, true, 0, {5, -5}},
        {true, false, 90, {0, 5}}, {false, true, 90, {5, -5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "right " << c.right << " down " << c.down << " turn " << c.turn);
        engine::GameObject& shot = make("templates/hazards/Spit", {0, 20, 0}, {0, 0, c.turn});
        auto& p = *shot.getComponent<projectile>();
        // All three fields are set before the first frame, because the push is given only once and
        // later changes would come too late.
        p.speed = 300;
        p.right = c.right;
        p.down = c.down;
        runFrames(*e, 4);
        EXPECT_NEAR(velocityOf(shot).x, c.velocity.x, 1e-3f);
        EXPECT_NEAR(velocityOf(shot).y, c.velocity.y, 1e-3f);
        runFrames(*e, 4); // once: the velocity holds
        EXPECT_NEAR(velocityOf(shot).x, c.velocity.x, 1e-3f);
        clearHazards();
    }
}

TEST_F(ShootersTest, ArrowsBreakOnAnythingAndSpitsOnlyOnASpitBarrier) {
    struct Case {
        const char* shot;
        const char* touched; // tag
        bool destroyed;
        int shards, splashes;
    };
    // For an arrow the tag does not matter, not even an empty one. A spit splashes on the player
    // but flies on, passes a hazard without a trace, and ends at a SpitDestroyer with no splash.
    const Case cases[] = {
        {"templates/hazards/Arrow", "Player", true, 2, 0},
        {"templates/hazards/Arrow", "Egg", true, 2, 0},
        {"templates/hazards/Arrow", "", true, 2, 0},
        {"templates/hazards/Spit", "Player", false, 0, 1},
        {"templates/hazards/Spit", "Hazard", false, 0, 0},
        {"templates/hazards/Spit", "SpitDestroyer", true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shot << " touching \"" << c.touched << "\"");
        engine::GameObject& shot = make(c.shot, {0, 20, 0});
        runFrames(*e, 1);
        shot.getComponent<projectile>()->onTriggerEnter(thing(c.touched));
        // Two contacts in one frame break it once.
        shot.getComponent<projectile>()->onTriggerEnter(thing(c.touched));
        EXPECT_EQ(shot.isDestroyed(), c.destroyed);
        // One front and one back shard make 2. A second contact that was not ignored would make 4.
        EXPECT_EQ(countOf("templates/hazards/ArrowShardFront") + countOf("templates/hazards/ArrowShardBack"),
                  c.shards);
        // The spit survives the player, so each of the two contacts leaves its own splash.
        EXPECT_EQ(countOf("templates/hazards/SpitSplash"), c.splashes * 2);
        clearHazards();
    }
}

TEST_F(ShootersTest, AProjectileGoesAfterThreeSecondsAndAMissingShardPointLeavesThatShardOut) {
    engine::GameObject& spit = make("templates/hazards/Spit", {-20, 20, 0});
    // Stops two frames short of the 3 s lifetime, and the two frames after it reach the end. The
    // spit flies far from the other objects, so that no contact ends it earlier.
    play(3.0f - 2 * kFrame);
    EXPECT_FALSE(spit.isDestroyed());
    runFrames(*e, 2);
    EXPECT_EQ(countOf("templates/hazards/Spit"), 0);
    // Running out of time leaves a splash too, unlike a hit on a SpitDestroyer.
    EXPECT_EQ(countOf("templates/hazards/SpitSplash"), 1);

    engine::GameObject& arrow = make("templates/hazards/Arrow", {0, 20, 0});
    auto& p = *arrow.getComponent<projectile>();
    // Keeps only the point of the front shard. The back shard then has no place to appear and must
    // be skipped without reading past the list.
    p.where.resize(1);
    p.onTriggerEnter(thing(""));
    EXPECT_EQ(countOf("templates/hazards/ArrowShardFront"), 1);
    EXPECT_EQ(countOf("templates/hazards/ArrowShardBack"), 0);
}

// Here physics finds the contact itself, where the tests above call onTriggerEnter by hand. The
// arrow needs about 1.2 / 5.5 = 0.22 s, so at 0.5 s it is gone and its shards are still there.
TEST_F(ShootersTest, AnArrowFlyingIntoTheChickenBreaksThere) {
    chicken().transform().setPosition({2, 10, 0});
    make("templates/hazards/Arrow", {0, 10, 0});
    play(0.5f); // 1.2 units at 5.5 a second; its shards last 0.7 s
    EXPECT_EQ(countOf("templates/hazards/Arrow"), 0);
    EXPECT_EQ(countOf("templates/hazards/ArrowShardFront"), 1);
}

TEST_F(ShootersTest, APetalHomesOnWhereTheChickenWasAndPopsOnce) {
    chicken().transform().setPosition({2, 5, 0});
    engine::GameObject& petal = make("templates/hazards/Petal", {0, 0, 0});
    // The petal takes its target during this frame, so the chicken must be in place before it and
    // may move only afterwards.
    runFrames(*e, 1);
    chicken().transform().setPosition({-2, 8, 0}); // moving on does not change the target
    auto& p = *petal.getComponent<petalShoot>();
    EXPECT_EQ(p.lastPosition, (engine::Vec2{2, 5}));
    play(0.9f);
    EXPECT_GT(petal.transform().position().y, 1.5f); // flung up first
    // The body is dynamic while the petal is flung up and becomes kinematic for the homing part,
    // where it is moved to the target instead of being driven by forces.
    EXPECT_FALSE(p.rb->isKinematic());
    play(0.2f);
    EXPECT_TRUE(p.rb->isKinematic());
    play(1.0f);
    EXPECT_NEAR(petal.transform().position().x, 2, 1e-3f);
    EXPECT_NEAR(petal.transform().position().y, 5, 1e-3f);
    engine::AudioSource& pop = *p.sfx.get(); // 0.18 s long: it goes 0.18 s after it starts
    // Voice 0 means nothing has been played yet: arriving at the target does not start the sound
    // at once.
    EXPECT_EQ(pop.voice(), 0u);
    play(0.16f); // 2.26 s
    ASSERT_TRUE(pop.isPlaying());
    const auto voice = pop.voice();
    runFrames(*e, 12); // 2.36 s: the same sound, not restarted every frame
    // A restarted sound would get a new voice, so an equal number shows that it was started once.
    EXPECT_EQ(pop.voice(), voice);
    EXPECT_FALSE(petal.isDestroyed());
    play(0.15f);
    EXPECT_EQ(countOf("templates/hazards/Petal"), 0);
    EXPECT_EQ(countOf("templates/hazards/PetalBurst"), 1);
}

TEST_F(ShootersTest, FirefliesLeaveTheirChunkDriftAndSendOutNewOnesFromTheSecurePoint) {
    engine::GameObject& chunk = e->world().createObject("Chunk");
    engine::GameObject& fly = make("templates/hazards/Firefly", {1, 4, 0});
    // Gives the firefly a parent to leave. The chunk stands at the origin, so the height of 4 is
    // the same before and after the move to GameStates.
    fly.transform().setParent(&chunk.transform(), true);
    runFrames(*e, 3);
    EXPECT_EQ(fly.transform().parent(), &named("GameStates").transform());
    EXPECT_EQ(fly.transform().position().y, 4.0f);
    EXPECT_LT(velocityOf(fly).x, -0.3f); // pushed against its right axis
    auto& f = *fly.getComponent<fireFlies>();
    // Between 10 and 20 s the drift has ended, the body has turned kinematic, and a second firefly
    // is sent out.
    play(10.0f);
    EXPECT_TRUE(f.rb->isKinematic());
    EXPECT_EQ(tagged("FireHolder").size(), 1u);
    play(10.0f);
    ASSERT_EQ(tagged("FireHolder").size(), 2u);
    // Relies on the list being in order of creation, with the first firefly at index 0.
    const engine::GameObject* sent = tagged("FireHolder")[1];
    EXPECT_NEAR(sent->transform().position().x, 3, 0.05f); // from FireSecure (3, 2), drifting left
    EXPECT_NEAR(sent->transform().position().y, 2, 1e-3f);
}

// All six exist before the first frame, so two have to go to leave four; removing a single one
// would not be enough.
TEST_F(ShootersTest, AtFiveFirefliesTheOldestGoesSoFourStay) {
    for (int i = 0; i < 6; ++i)
        make("templates/hazards/Firefly", {static_cast<float>(i) * 0.5f - 1, 0, 0});
    runFrames(*e, 4);
    EXPECT_EQ(tagged("FireHolder").size(), 4u);
}

TEST_F(ShootersTest, AFireflyOutsideTheForestIsGoneAtItsFirstFrame) {
    // Set before the firefly's first frame, which is when the world is checked. Number 1 is a
    // world other than the forest.
    backgroundScroller::WorldNumber = 1;
    make("templates/hazards/Firefly", {0, 0, 0});
    runFrames(*e, 1);
    EXPECT_TRUE(tagged("FireHolder").empty());
}

TEST_F(ShootersTest, RotateTurnsItsObjectAHundredDegreesASecondAboutTheVerticalAxis) {
    engine::GameObject& coin = e->world().createObject("Coin");
    coin.transform().setEulerAngles({0, 30, 15});
    coin.addComponent<Rotate>();
    runFrames(*e, 1); // starts, then turns one frame
    play(1.0f);
    // The single frame before play() turns the coin as well, so the angle is 30 + 100 plus one
    // frame's share. The 15 degrees about z must stay exactly as set.
    EXPECT_NEAR(coin.transform().eulerAngles().y, 30 + 100 * (1.0f + kFrame), 0.05f);
    EXPECT_EQ(coin.transform().eulerAngles().z, 15.0f);
}

} // namespace
} // namespace game

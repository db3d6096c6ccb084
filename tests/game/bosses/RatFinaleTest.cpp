// Balloon strikes in the designed order with their fire intervals, a double contact, and the
// finale's slow motion, explosions, reward and end.
#include "game/bosses/BossTally.h"
#include "game/bosses/RatFightFixture.h"
#include "game/bosses/coinSpawner.h"
#include "game/run/Game.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game {
namespace {

using testsupport::kFrame;
using testsupport::runFrames;

class RatFinaleTest : public testsupport::RatFightFixture {
protected:
    int pops() { return countOf(kPop); }
    int explosions() { return countOf("templates/bosses/rat/RatExplosion"); }

    // Call makeRat() first: the finish zone hangs on the rat and points back at it. With `spots`
    // at 0 the finisher gets an empty list, the edge case of the last test here.
    RatFinisher& finisher(int spots) {
        engine::GameObject& o = point("Finish", {0, 8.2f, 0}, &rat->gameObject());
        o.addComponent<engine::CircleCollider2D>().isTrigger = true;
        auto& f = o.addComponent<RatFinisher>();
        f.RatScript = rat;
        f.Explosion = templateRef("templates/bosses/rat/RatExplosion");
        // Spot i stands at x = 10 + i, so an explosion's position tells which spot it used: x 12
        // means spot 2.
        for (int i = 0; i < spots; ++i)
            f.Spots.emplace_back(&point("Spot", {10.0f + static_cast<float>(i), 0, 0}).transform());
        auto& coins = point("Reward", {0, 0, 0}).addComponent<coinSpawner>();
        coins.coin = templateRef("templates/pickups/Coin");
        // Ten coins over three spots; after the finale the tests count three objects tagged
        // "Coins", as many as there are spots, not as many as there are coins.
        coins.TotalCoins = 10;
        for (int i = 0; i < 3; ++i)
            coins.spots.emplace_back(&point("CoinSpot", {-1.0f + i, 9, 0}).transform());
        f.SpawnCoins = &coins;
        return f;
    }
};

TEST_F(RatFinaleTest, EachStrikePopsItsBalloonOnceSetsTheIntervalAndSendsItsLaserAway) {
    makeRat(4);
    engine::Animator* lasers[] = {&laser(), &laser({3.375f, 14, 0}), &laser({-3.375f, 16, 0})};
    for (engine::Animator* l : lasers)
        l->setTrigger("Enter");
    play(1.5f);
    struct Strike {
        int balloon, able;
        float delay;
    };
    // Each strike switches on the balloon that the next one pops: 1 shows 2, 2 shows 3, 3 shows 0.
    // No zone here pops balloon 0, so it must still be alive at the end.
    const Strike order[] = {{1, 2, 2.5f}, {2, 3, 2}, {3, 0, 1.5f}};
    std::vector<BaloonManager*> managers;
    for (int i = 0; i < 3; ++i)
        managers.push_back(
            &managerOn(order[i].balloon, order[i].balloon, order[i].able, order[i].delay, lasers[i]));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Strike& s = order[i];
        // Hidden first, so that balloonShown() below turns true only if the strike switched the
        // balloon on.
        rat->Baloons[static_cast<std::size_t>(s.able)].get()->setActive(false);
        // The zone is removed before the round ends, so its fate is read through a reference and
        // not through the manager pointer.
        const engine::ObjectRef zone(&managers[static_cast<std::size_t>(i)]->gameObject());
        const float x = named("Camera").transform().position().x;
        managers[static_cast<std::size_t>(i)]->onTriggerEnter(striker());
        managers[static_cast<std::size_t>(i)]->onTriggerEnter(striker()); // a second spike in the same frame
        EXPECT_NE(named("Camera").transform().position().x, x);           // the shake began
        runFrames(*e, 1);
        EXPECT_FALSE(balloonAlive(s.balloon));
        EXPECT_TRUE(balloonShown(s.able));
        EXPECT_FLOAT_EQ(rat->ShootDelay, s.delay);
        EXPECT_TRUE(rat->CanBlink);
        EXPECT_EQ(pops(), 1);
        EXPECT_EQ(lasers[i]->currentState().name, "Leave");
        // The zone stays for half a second after its strike: 0.3 s plus a frame is still within
        // that, the further 0.25 s goes past it. The manager pointer may be used between the two
        // waits but not after the second.
        play(0.3f);
        managers[static_cast<std::size_t>(i)]->onTriggerEnter(striker()); // and one while it goes
        EXPECT_EQ(pops(), 1); // the first pop's burst still shows; no second
        EXPECT_TRUE(alive(zone));
        play(0.25f);
        EXPECT_FALSE(alive(zone));
        clearHazards();
    }
    EXPECT_TRUE(balloonAlive(0));
    EXPECT_EQ(lasers[0]->currentState().name, "Gone");
}

TEST_F(RatFinaleTest, OnlyARatEnemyPopsABalloon) {
    makeRat(2);
    BaloonManager& m = managerOn(1, 1, 0, 2);
    m.onTriggerEnter(chickenCollider());
    m.onTriggerEnter(thing("Hazard"));
    runFrames(*e, 1);
    EXPECT_TRUE(balloonAlive(1));
    EXPECT_FALSE(m.popped());
}

TEST_F(RatFinaleTest, AStrikeAfterTheRatIsGoneStillPopsWithoutTouchingIt) {
    makeRat(2);
    BaloonManager& m = managerOn(1, 1, 0, 2);
    auto& zone = m.gameObject();
    zone.transform().setParent(nullptr); // the strike zone outlives the rat here
    // Removing index 0 ends the rat itself, so `rat` must not be used after the next frame; m
    // stays usable because its zone was detached.
    rat->DestroyBalloons(0, 0, 0);
    runFrames(*e, 1);
    m.onTriggerEnter(striker());
    runFrames(*e, 1);
    EXPECT_TRUE(m.popped());
    EXPECT_EQ(pops(), 1);
}

TEST_F(RatFinaleTest, FourSpotsExplodeAtOneTwoThreeThreeInSlowMotionThenTheRewardAndNormalView) {
    makeRat(2);
    RatFinisher& f = finisher(4);
    rat->CanStart = true;
    camera().setOrthographicSize(7.5f); // wherever the view was
    // The finale removes the rat, balloon 0 and the finisher, so these references are taken
    // beforehand; f itself must not be touched after the loop.
    const engine::ObjectRef ratObject(&rat->gameObject()), balloon0 = rat->Baloons[0], self(&f.gameObject());
    f.onTriggerEnter(striker());
    EXPECT_FALSE(rat->CanShoot);
    EXPECT_TRUE(rat->CanBlink);
    std::vector<int> spots;
    std::vector<std::uint64_t> seen;
    float real = 0;
    // The 5 s limit makes a finale that never ends fail the checks below instead of hanging the
    // test.
    while (alive(self) && real < 5) {
        runFrames(*e, 1);
        real += kFrame;
        if (alive(self)) {
            EXPECT_TRUE(Game::isLocked && Game::onCinematic && Game::cantHatch);
            EXPECT_FLOAT_EQ(e->time().timeScale(), CameraFollow::killTimeScale);
            EXPECT_FLOAT_EQ(camera().orthographicSize(), 4);
        }
        // An explosion can show for several frames and several can share a spot, so each is
        // recorded once by its id, in order of appearance.
        for (engine::GameObject* o : e->world().allObjects())
            if (o->templateId() == "templates/bosses/rat/RatExplosion" &&
                std::find(seen.begin(), seen.end(), o->id().key()) == seen.end()) {
                seen.push_back(o->id().key());
                spots.push_back(static_cast<int>(std::lround(o->transform().position().x)) - 10);
            }
    }
    // The loop counts unscaled frame time, and at 0.8 speed 2.5 s of game time take 2.5 / 0.8 =
    // 3.125 s.
    EXPECT_NEAR(real, 2.5f / 0.8f, 0.05f); // 2.5 s of game time
    // An ASSERT, because the comparison below reads the first five entries and would run past the
    // end of a shorter list.
    ASSERT_GE(spots.size(), 9u);
    EXPECT_LE(spots.size(), 10u);
    EXPECT_EQ((std::vector<int>(spots.begin(), spots.begin() + 5)), (std::vector<int>{1, 2, 3, 3, 3}));
    runFrames(*e, 1);
    EXPECT_FALSE(Game::isLocked || Game::onCinematic || Game::cantHatch);
    EXPECT_FLOAT_EQ(e->time().timeScale(), 1);
    EXPECT_FLOAT_EQ(camera().orthographicSize(), 6);
    EXPECT_EQ(follow().offset, (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(static_cast<int>(tagged("Coins").size()), 3);
    EXPECT_FALSE(alive(ratObject) || alive(balloon0));
    EXPECT_EQ(BossTally::of(*e)->bossesBeaten, std::vector<std::string>{"rat"});
}

TEST_F(RatFinaleTest, WithoutSpotsTheFinaleStillEndsWithItsReward) {
    makeRat(1);
    RatFinisher& f = finisher(0);
    const engine::ObjectRef self(&f.gameObject());
    f.onTriggerEnter(striker());
    // Longer than the 3.125 real seconds the slowed finale takes, so its end and the reward are
    // both due by now.
    play(3.3f);
    EXPECT_FALSE(alive(self));
    EXPECT_EQ(explosions(), 0);
    EXPECT_FALSE(Game::cantHatch || Game::isLocked);
    EXPECT_FLOAT_EQ(e->time().timeScale(), 1);
    EXPECT_EQ(static_cast<int>(tagged("Coins").size()), 3);
}

} // namespace
} // namespace game

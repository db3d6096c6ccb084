// Music: the listener volume rule, stepwise crossfades, the zones that start them, and
// one-shot sound objects.
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineComponents.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/World.h"
#include "game/GameSetup.h"
#include "game/audio/UniqueSounds.h"
#include "game/audio/soundAllocate.h"
#include "game/audio/soundController.h"
#include "game/support/GameTestEngine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game {
namespace {

using testsupport::runFrames;

// Builds a sound manager with three tracks at volumes 0.5, 0.5 and 0.3 and a chicken tagged
// Player. Tests compare against these starting volumes, so changing one shifts the expected
// results below.
class MusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetRunState();
        engine::registerEngineComponents(e.types());
        engine::registerAudioComponents(e.types());
        registerGameComponents(e.types());
        e.setAudioDevice(&device);
        manager = &e.world().createObject("SoundManager");
        controller = &manager->addComponent<soundController>();
        for (float volume : {0.5f, 0.5f, 0.3f}) {
            engine::GameObject& track = e.world().createObject("Track");
            track.transform().setParent(&manager->transform());
            auto& source = track.addComponent<engine::AudioSource>();
            source.setClip({"music_forest"});
            source.setVolume(volume);
            // The order of insertion is the track index that OstController, the zones and track()
            // use.
            controller->Osts.emplace_back(&source);
        }
        chicken = &e.world().createObject("Chicken");
        chicken->setTag("Player");
        chickenCollider = &chicken->addComponent<engine::BoxCollider2D>();
    }
    // The run state is reset here as well as in SetUp because tests write statics such as
    // Game::muted, which outlive the fixture.
    void TearDown() override {
        e.shutdown();
        testsupport::resetRunState();
    }

    engine::AudioSource& track(int i) const { return *controller->Osts[static_cast<std::size_t>(i)].get(); }
    // The zone gets no collider: tests call onTriggerEnter themselves, so no physics contact is
    // needed.
    UniqueSounds& zone(bool isExit, int first, int second) {
        engine::GameObject& o = e.world().createObject("MusicZone");
        auto& z = o.addComponent<UniqueSounds>();
        z.IsExit = isExit;
        z.FirstOST = first;
        z.SecondOST = second;
        return z;
    }

    engine::NullAudioDevice device; // outlives the engine, which borrows it
    engine::Engine e;
    engine::GameObject* manager = nullptr;
    soundController* controller = nullptr;
    engine::GameObject* chicken = nullptr;
    engine::BoxCollider2D* chickenCollider = nullptr;
};

TEST_F(MusicTest, TheListenerHearsNothingWhenMutedAQuarterWhenPaused) {
    // Mute wins over pause: with both set the volume is 0, not 0.25.
    const struct {
        bool muted, paused;
        float volume;
    } cases[] = {{false, false, 1.0f}, {false, true, 0.25f}, {true, false, 0.0f}, {true, true, 0.0f}};
    for (const auto& c : cases) {
        Game::muted = c.muted;
        Game::paused = c.paused;
        runFrames(e, 1);
        EXPECT_EQ(device.listenerVolume(), c.volume) << "muted " << c.muted << ", paused " << c.paused;
    }
}

TEST_F(MusicTest, ACrossfadeMovesBothVolumesBySixHundredthsEveryHalfSecond) {
    controller->OstController(0, 1);
    std::vector<float> outgoing;
    for (int frame = 0; frame < 400; ++frame) {
        runFrames(e, 1);
        // Stores a volume only when it differs from the last one, so the list holds the starting
        // value plus one entry per step.
        if (outgoing.empty() || outgoing.back() != track(0).volume()) outgoing.push_back(track(0).volume());
    }
    EXPECT_FALSE(controller->canCrossfade);
    const std::size_t steps = outgoing.size() - 1;
    // The fade lasts 2.5 seconds with a step each half second, so the fifth step falls right on
    // its end and either count is accepted.
    EXPECT_TRUE(steps == 4 || steps == 5) << steps << " steps";
    // Four steps give 0.26 and 0.74, five give 0.20 and 0.80.
    EXPECT_NEAR(track(0).volume(), 0.5f - 0.06f * static_cast<float>(steps), 1e-5f);
    EXPECT_NEAR(track(1).volume(), 0.5f + 0.06f * static_cast<float>(steps), 1e-5f);
    EXPECT_EQ(track(2).volume(), 0.3f);
}

TEST_F(MusicTest, VolumesStayWithinZeroAndOne) {
    // Both tracks start at their limit, so a single unclamped step would already give -0.06 and
    // 1.06.
    track(0).setVolume(0.0f);
    track(1).setVolume(1.0f);
    controller->OstController(0, 1);
    runFrames(e, 400);
    EXPECT_EQ(track(0).volume(), 0.0f);
    EXPECT_EQ(track(1).volume(), 1.0f);
}

TEST_F(MusicTest, APausedClockHaltsTheFade) {
    controller->OstController(0, 1);
    // Frames still run at time scale 0 but game time stands still, so the fade stays pending
    // instead of finishing or being dropped.
    e.time().setTimeScale(0);
    runFrames(e, 400);
    EXPECT_TRUE(controller->canCrossfade);
    EXPECT_EQ(track(0).volume(), 0.5f);
}

TEST_F(MusicTest, AMissingTrackIndexIsLoggedNotFollowed) {
    // Track 0 exists and 9 does not. The valid half of the pair must stay at 0.5 too, rather than
    // fade out with nothing replacing it.
    controller->OstController(0, 9);
    runFrames(e, 400);
    controller->OSTPlay(-1);
    EXPECT_EQ(track(0).volume(), 0.5f);
}

TEST_F(MusicTest, AnEntryZoneStartsTheNewTrackFadesAndGoes) {
    UniqueSounds& z = zone(false, 0, 2);
    // Taken before the zone fires, because z dangles once its object is destroyed, while this
    // reference then tests false.
    const engine::ObjectRef zoneObject(&z.gameObject());
    z.onTriggerEnter(*chickenCollider);
    EXPECT_TRUE(track(2).isPlaying());
    EXPECT_TRUE(controller->canCrossfade);
    runFrames(e, 400);
    EXPECT_FALSE(zoneObject);
    EXPECT_LT(track(0).volume(), 0.5f);
    EXPECT_GT(track(2).volume(), 0.3f);
    EXPECT_EQ(track(1).volume(), 0.5f);
}

TEST_F(MusicTest, AnExitZoneTakesOverARunningFadeAndStays) {
    controller->OstController(0, 1);
    runFrames(e, 150); // two steps of the first pair
    UniqueSounds& z = zone(true, 1, 2);
    // Takes over after two steps, with track 0 at 0.38 and track 1 at 0.62. An exit zone changes
    // the pair without starting the new track.
    z.onTriggerEnter(*chickenCollider);
    EXPECT_FALSE(track(2).isPlaying());
    runFrames(e, 160); // the first fade's 2.5 seconds run out
    // The takeover keeps the running timer: a fresh 2.5 seconds would not be over after these 160
    // frames.
    EXPECT_FALSE(controller->canCrossfade);
    EXPECT_NEAR(track(0).volume(), 0.5f - 2 * 0.06f, 1e-5f);
    // Recovers the step count of the new pair from the rise of track 2, rounding away float error:
    // 0.42 means 2 steps, 0.48 means 3. Track 1 rose twice and then fell that often, so it ends at
    // 0.50 or 0.44.
    const float newPairSteps = std::round((track(2).volume() - 0.3f) / 0.06f);
    EXPECT_TRUE(newPairSteps == 2 || newPairSteps == 3) << newPairSteps;
    EXPECT_NEAR(track(1).volume(), 0.5f + (2 - newPairSteps) * 0.06f, 1e-5f);
    // A second entry starts another fade, which shows that the exit zone was not used up by the
    // first.
    z.onTriggerEnter(*chickenCollider);
    EXPECT_TRUE(controller->canCrossfade);
    runFrames(e, 1);
    EXPECT_TRUE(z.gameObject().activeSelf());
}

TEST_F(MusicTest, OnlyTheChickenSetsOffAZone) {
    engine::GameObject& saw = e.world().createObject("Saw");
    saw.setTag("Hazard");
    auto& sawCollider = saw.addComponent<engine::BoxCollider2D>();
    zone(false, 0, 1).onTriggerEnter(sawCollider);
    EXPECT_FALSE(controller->canCrossfade);
}

TEST_F(MusicTest, AOneShotSoundOutlivesItsSpawnerAndGoesAfterItsClip) {
    device.setClipLength("pepper", 0.5f);
    engine::GameObject& pepper = e.world().createObject("Pepper");
    engine::GameObject& sound = e.world().createObject("PepperSound");
    sound.transform().setParent(&pepper.transform());
    sound.transform().setPosition({1, 2, 0});
    // Inactive while it is put together, so that activation finds the clip, parent and position
    // already set.
    sound.setActive(false);
    auto& source = sound.addComponent<engine::AudioSource>();
    source.setClip({"pepper"});
    sound.addComponent<soundAllocate>();
    sound.setActive(true);
    // Checked before any frame runs: activation itself moves the sound under the manager, and its
    // world position must survive the change of parent.
    EXPECT_EQ(sound.transform().parent(), &manager->transform());
    EXPECT_EQ(sound.transform().position(), (engine::Vec3{1, 2, 0}));
    const engine::ObjectRef ref(&sound);
    source.play();
    sound.getComponent<soundAllocate>()->destroySound();
    // Destroying the former parent must not take the sound along, which holds only because it was
    // moved first.
    e.world().destroy(pepper);
    // The clip lasts half a second, which falls between 58 and 62 frames, so the object is checked
    // shortly before and shortly after its end.
    runFrames(e, 58);
    EXPECT_TRUE(ref);
    EXPECT_TRUE(source.isPlaying());
    runFrames(e, 4);
    EXPECT_FALSE(ref);
}

} // namespace
} // namespace game

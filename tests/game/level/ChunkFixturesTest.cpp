// The pieces inside chunks: world gates, the end of a locked section, the height snap, the
// bound marker and the development trigger.
#include "engine/log/LogCapture.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/level/CeilingPass.h"
#include "game/level/Cheat.h"
#include "game/level/ChunkTestSupport.h"
#include "game/level/boundSpawner.h"
#include "game/level/chunkResizer.h"
#include "game/level/finishChunk.h"
#include "game/run/Game.h"
#include "game/run/backgroundScroller.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game {
namespace {

using testsupport::runFrames;

// Drives the pieces placed inside chunks, mostly by handing a collider straight to their trigger
// method. A test creates the piece, lets one frame start it, sets its fields and then sends in the
// chicken or some other collider. The results show in the static run state of Game and
// backgroundScroller, in animator states and in which objects are left. Objects destroyed by a
// trigger are checked after another frame. The tests with chunks start the sequencer first and
// then place one chunk per step.
class ChunkFixturesTest : public testsupport::ChunkSequencerFixture {
protected:
    // A zone of `Type` at the given height, started.
    template <class Type> Type& zone(const char* name) {
        // The piece has already started when it is returned, so this suits only fields that are
        // read later, at the trigger. Pieces that work at their start are built by hand in their
        // tests.
        engine::GameObject& o = e->world().createObject(name);
        Type& c = o.addComponent<Type>();
        runFrames(*e, 1);
        return c;
    }
    // Stands for anything that is not the chicken. Each call adds another object to the world.
    engine::Collider2D& otherCollider() {
        engine::GameObject& o = e->world().createObject("Egg");
        return o.addComponent<engine::BoxCollider2D>();
    }
};

TEST_F(ChunkFixturesTest, AGateOpensItsWorldReleasesTheCameraAndPlaysFlashAndTitle) {
    // The title follows the world entered, not the one left. The row from 1 to 1 shows that a gate
    // to the current world still plays everything and still releases the lock.
    const struct {
        int from, to;
        const char* title;
    } cases[] = {{0, 1, "2nd World Title"},
                 {1, 2, "3rd World Title"},
                 {1, 1, "2nd World Title"},
                 {2, 0, "1st World Title"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        backgroundScroller::WorldNumber = c.from;
        Game::isLocked = true;
        Game::onCinematic = true;
        CeilingPass& gate = zone<CeilingPass>("Gate");
        gate.WorldToChange = c.to;
        // Taken before the trigger, because the gate reference must not be used once the object is
        // gone; the ObjectRef then simply tests false.
        const engine::ObjectRef gateRef(&gate.gameObject());
        gate.onTriggerEnter(otherCollider());
        EXPECT_EQ(backgroundScroller::WorldNumber, c.from); // only the chicken opens it
        gate.onTriggerEnter(chickenCollider());
        runFrames(*e, 1);
        EXPECT_EQ(backgroundScroller::WorldNumber, c.to);
        EXPECT_FALSE(Game::isLocked);
        EXPECT_FALSE(Game::onCinematic);
        EXPECT_EQ(stateOf("Blink"), "Flashed");
        EXPECT_EQ(stateOf(c.title), "Entered");
        EXPECT_FALSE(gateRef); // fires once
        // Sends both animators on again, so that a later row cannot pass on states left by an
        // earlier one. The second title is expected in two rows.
        named("Blink").getComponent<engine::Animator>()->setTrigger("Leave");
        named(c.title).getComponent<engine::Animator>()->setTrigger("Leave");
        runFrames(*e, 1);
    }
}

TEST_F(ChunkFixturesTest, AGateToAWorldThatDoesNotExistChangesNothing) {
    // The nearest numbers outside the range 0 to 2, one on each side. The gate must refuse them
    // before it touches the world, the lock or the flash.
    for (int world : {3, -1}) {
        backgroundScroller::WorldNumber = 1;
        Game::isLocked = true;
        CeilingPass& gate = zone<CeilingPass>("Gate");
        gate.WorldToChange = world;
        engine::log::LogCapture capture;
        gate.onTriggerEnter(chickenCollider());
        runFrames(*e, 1);
        EXPECT_EQ(backgroundScroller::WorldNumber, 1);
        EXPECT_TRUE(Game::isLocked);
        EXPECT_EQ(stateOf("Blink"), "Idle");
        EXPECT_TRUE(
            capture.contains(engine::log::Level::Error, "CeilingPass: world " + std::to_string(world) +
                                                            " does not exist (0 to 2); the world stays 1"));
    }
}

TEST_F(ChunkFixturesTest, TheEndOfALockedSectionReleasesTheLockAndClearsItsList) {
    finishChunk& finish = zone<finishChunk>("Finish");
    engine::GameObject& a = e->world().createObject("BossWall");
    engine::GameObject& b = e->world().createObject("BossFloor");
    finish.toDestroy = {engine::ObjectRef(&a), engine::ObjectRef(&b)};
    // Separate references, so the check does not depend on what the zone does with its own list.
    const engine::ObjectRef aRef(&a), bRef(&b);
    Game::isLocked = true;
    Game::onCinematic = true;
    finish.onTriggerEnter(chickenCollider());
    runFrames(*e, 1);
    EXPECT_FALSE(Game::isLocked);
    EXPECT_TRUE(Game::onCinematic); // a cinematic is not this zone's to end
    EXPECT_FALSE(aRef);
    EXPECT_FALSE(bRef);
    // Again, with the lock already clear and the list gone.
    engine::GameObject& c = e->world().createObject("Late");
    const engine::ObjectRef cRef(&c);
    finish.toDestroy.push_back(cRef);
    // Unlike a gate, this zone stays usable: a second contact with the lock already clear still
    // destroys what was added to the list since.
    finish.onTriggerEnter(chickenCollider());
    runFrames(*e, 1);
    EXPECT_FALSE(cRef);
}

// The shift is applied before rounding. With size 2 and distance 2, a height of 1 becomes 3, then
// 3 / 2 = 1.5 rounds to 2 and gives 4; snapping first would give 2. Ties go to the even step, so 3
// and 5 both end at 4. With size 0 there is nothing to divide by and the height is only shifted.
TEST_F(ChunkFixturesTest, TheHeightSnapsToTheGridTiesToEven) {
    const struct {
        float y, size, distance;
        bool isNegative;
        float expected;
    } cases[] = {
        {3, 2, 0, false, 4},         {5, 2, 0, false, 4},       {4.9f, 2, 0, false, 4},
        {-3, 2, 0, false, -4},       {1, 2, 2, false, 4},       {1, 2, 2, true, 0},
        {7, 0.5f, 0.3f, true, 6.5f}, {3.3f, 0, 1, false, 4.3f}, // no grid: the shift alone
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(chunkResizer::resizedHeight(c.y, c.size, c.distance, c.isNegative), c.expected)
            << "y " << c.y << " size " << c.size << " distance " << c.distance
            << (c.isNegative ? " down" : " up");
    engine::GameObject& o = e->world().createObject("Step");
    o.transform().setPosition({1.5f, 5, 3});
    chunkResizer& resizer = o.addComponent<chunkResizer>();
    resizer.size = 2;
    runFrames(*e, 2);
    // x is kept, y goes from 5 to 4 by the tie rule, and z is set to 0 whatever it was.
    EXPECT_EQ(o.transform().position(), (engine::Vec3{1.5f, 4, 0})); // once
}

TEST_F(ChunkFixturesTest, TheBoundMarkerGoesFourAboveTheSpriteAndTheNextChunkStartsThere) {
    startSequencer();
    // With this one template in the list, both steps below place the same chunk, which makes the
    // heights predictable.
    manager().NoviceForest = {engine::TemplateRef("templates/chunks/BoundChunk",
                                                  e->assets().findTemplate("templates/chunks/BoundChunk"))};
    manager().ForestMerchantTrigger = 8;
    step();
    // The marker goes to 5.5 + 4 = 9.5. It has to be there before the next step, which reads it to
    // place the second chunk.
    engine::GameObject& placed = holder().child(0)->gameObject();
    // The sprite is 1 unit at scale 6 x 1 at height 5: its top is 5.5.
    EXPECT_EQ(placed.transform().find("Bound")->position(), (engine::Vec3{1, 9.5f, 0}));
    EXPECT_EQ(placed.transform().find("Step")->position().y, 4.0f);
    step();
    EXPECT_EQ(holder().child(1)->position().y, 9.5f);
}

TEST_F(ChunkFixturesTest, ABoundSpawnerWithoutSpriteLeavesTheMarker) {
    engine::GameObject& marker = e->world().createObject("Bound");
    marker.transform().setPosition({0, 2, 0});
    engine::GameObject& o = e->world().createObject("NoArt");
    // The marker is given but the object has no sprite to measure a top from, so the piece must
    // report that and leave the height of 2 alone.
    o.addComponent<boundSpawner>().bounds = engine::TransformRef(&marker);
    engine::log::LogCapture capture;
    runFrames(*e, 1);
    EXPECT_EQ(marker.transform().position().y, 2.0f);
    EXPECT_TRUE(capture.contains(
        engine::log::Level::Error,
        "boundSpawner on \"NoArt\": needs a SpriteRenderer on its object and a bounds marker"));
}

TEST_F(ChunkFixturesTest, TheDevelopmentTriggerJumpsToTheEndOnce) {
    Game::numberChunks = 5;
    Game::allChunks = 10;
    Cheat& cheat = zone<Cheat>("Cheat");
    const engine::ObjectRef ref(&cheat.gameObject());
    cheat.onTriggerEnter(otherCollider());
    EXPECT_EQ(Game::allChunks, 10);
    cheat.onTriggerEnter(chickenCollider());
    // The object is removed only when the frame runs, so this contact still reaches it. Counted
    // twice, the jump of 8 would take numberChunks from 5 to 21 instead of 13.
    cheat.onTriggerEnter(chickenCollider()); // a second contact in the same step
    runFrames(*e, 1);
    EXPECT_EQ(Game::numberChunks, 13);
    EXPECT_EQ(Game::allChunks, 35);
    EXPECT_FALSE(ref);
}

TEST_F(ChunkFixturesTest, TheDevelopmentTriggerInTheSkyStartsANewCycle) {
    startSequencer();
    manager().ForestMerchantTrigger = 8;
    manager().CityMerchantTrigger = 25;
    manager().SkyMerchantTrigger = 60;
    // Places real chunks up to the sky section instead of setting the counters, so that the
    // sequencer's own state matches them.
    while (Game::allChunks < 34)
        step();
    ASSERT_EQ(Game::numberChunks, 1);
    // Applies the trigger's jump by hand, without a Cheat object. The next step must take the
    // raised count as the end of the cycle, start again with the first sky chunk and bring the
    // count back to 1.
    Game::numberChunks += Cheat::chunksSkipped;
    const std::string placed = step();
    EXPECT_EQ(placed, manager().SkiesChunks[0].id());
    EXPECT_EQ(Game::numberChunks, 1);
}

} // namespace
} // namespace game

/*
 * Drives a small engine by hand to pin down when component hooks run, which objects lookups
 * return, when destruction takes hold and how transforms pass down a chain. Recorder components
 * append the hooks they get to a log owned by the fixture, and tests clear that log to look at one
 * stretch of frames. Time moves by calls to frame(), 1/120 of a second each, so delays and fixed
 * steps can be counted in frames. Handles and searches are read before and after a change, to show
 * that nothing stale is returned.
 */
#include "engine/scene/World.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Records every hook it gets, so tests can check order.
class Recorder : public Component {
public:
    explicit Recorder(std::vector<std::string>* log, std::string name = "r")
        : log_(log), name_(std::move(name)) {}
    void onCreate() override { put("create"); }
    void onEnable() override { put("enable"); }
    void onStart() override { put("start"); }
    void onUpdate() override { put("update"); }
    void onLateUpdate() override { put("late"); }
    void onFixedUpdate() override { put("fixed"); }
    void onDisable() override { put("disable"); }
    void onDestroy() override { put("destroy"); }

private:
    void put(const char* what) { log_->push_back(name_ + ":" + what); }
    std::vector<std::string>* log_;
    std::string name_;
};

// An interface beside Component, and a component deriving from a component.
class Hittable {
public:
    virtual ~Hittable() = default;
};
class Crate : public Component {};
// Must be found as a Crate, as a Barrel and as a Hittable, which is a base beside Component and so
// is not reached by a plain downcast.
class Barrel : public Crate, public Hittable {};

struct WorldFixture : ::testing::Test {
    std::vector<std::string> log; // outlives the engine, whose shut-down still records
    Engine engine;
    // Bound to the engine's world, so it must be declared after engine: members are initialised in
    // that order.
    World& world = engine.world();
    void frame() { engine.frame(1.0f / 120); }
};

} // namespace

TEST_F(WorldFixture, HooksRunInOrderAndStartComesBeforeTheFirstFrame) {
    GameObject& o = world.createObject("a");
    o.addComponent<Recorder>(&log);
    // Create and enable run inside addComponent; start waits for a frame.
    EXPECT_EQ(log, (std::vector<std::string>{"r:create", "r:enable"}));
    log.clear();
    // A fixed step as long as the frame makes this frame hold exactly one fixed step.
    engine.time().setFixedDeltaTime(1.0f / 120);
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"r:start", "r:fixed", "r:update", "r:late"}));
}

TEST_F(WorldFixture, LookupsListObjectsOldestFirstAndSkipInactive) {
    GameObject& a = world.createObject("a");
    GameObject& b = world.createObject("b");
    GameObject& c = world.createObject("c");
    for (GameObject* o : {&c, &a, &b})
        o->setTag("Chunk"); // tag order differs from creation order
    std::vector<GameObject*> found;
    world.findAllWithTag("Chunk", found);
    EXPECT_EQ(found, (std::vector<GameObject*>{&a, &b, &c}));
    b.setActive(false);
    // The vector still holds three entries here; the call must replace them rather than append.
    world.findAllWithTag("Chunk", found);
    EXPECT_EQ(found, (std::vector<GameObject*>{&a, &c}));
    EXPECT_EQ(world.findWithTag("Chunk"), &a);
    EXPECT_EQ(world.find("b"), nullptr);
    EXPECT_EQ(world.find("c"), &c);
}

// The type searches remember each concrete type's answer: asking again, or for another type,
// must give what a fresh cast would.
TEST_F(WorldFixture, TypeSearchesFindDerivedTypesAndInterfacesEveryTime) {
    GameObject& crate = world.createObject("crate");
    crate.addComponent<Crate>();
    GameObject& barrel = world.createObject("barrel");
    Barrel& b = barrel.addComponent<Barrel>();
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(world.findObjectsOfType<Crate>().size(), 2u);
        EXPECT_EQ(world.findObjectsOfType<Hittable>(), (std::vector<Hittable*>{&b}));
        EXPECT_EQ(world.findObjectsOfType<Barrel>(), (std::vector<Barrel*>{&b}));
        EXPECT_EQ(crate.getComponent<Hittable>(), nullptr);
        EXPECT_EQ(barrel.getComponent<Hittable>(), &b);
        EXPECT_EQ(crate.getComponent<Recorder>(), nullptr);
    }
}

TEST_F(WorldFixture, DestructionTakesEffectAtTheEndOfTheFrameAndRefsReadEmpty) {
    GameObject& parent = world.createObject("p");
    GameObject& child = world.createObject("c");
    child.transform().setParent(&parent.transform());
    child.setTag("Egg");
    auto& rec = child.addComponent<Recorder>(&log);
    ObjectRef ref(&child);
    Ref<Recorder> cref(&rec);
    // Destroying the parent takes the child with it; both stay alive until the flush.
    world.destroy(parent);
    EXPECT_EQ(world.findWithTag("Egg"), &child); // still found within the frame
    EXPECT_TRUE(ref);
    log.clear();
    world.flushDestroyed();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(cref);
    EXPECT_EQ(world.findWithTag("Egg"), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"r:disable", "r:destroy"}));
    // A new object in the freed slot is not reached through the old handle.
    GameObject& reused = world.createObject("n");
    (void)reused;
    EXPECT_FALSE(ref);
}

TEST_F(WorldFixture, DelayedDestructionCountsGameTime) {
    GameObject& o = world.createObject("o");
    ObjectRef ref(&o);
    world.destroy(o, 0.5f);
    engine.time().setTimeScale(0);
    // 120 frames are a full second of real time, twice the delay, but none of it is game time.
    for (int i = 0; i < 120; ++i)
        frame();
    EXPECT_TRUE(ref);
    engine.time().setTimeScale(1);
    // 59 frames make about 0.492 s, just short of 0.5. Two more reach 0.508, past the delay even
    // with rounding in the sum.
    for (int i = 0; i < 59; ++i)
        frame();
    EXPECT_TRUE(ref);
    frame();
    frame();
    EXPECT_FALSE(ref);
}

TEST_F(WorldFixture, InactiveObjectIsCreatedWhenFirstSwitchedOn) {
    GameObject& o = world.createObject("o");
    // Switched off before the component is added, so that even create is held back.
    o.setActive(false);
    o.addComponent<Recorder>(&log);
    frame();
    EXPECT_TRUE(log.empty());
    o.setActive(true);
    frame();
    EXPECT_EQ(log.front(), "r:create");
    EXPECT_NE(std::find(log.begin(), log.end(), "r:start"), log.end());
}

TEST_F(WorldFixture, DisabledComponentGetsNoFrameCalls) {
    GameObject& o = world.createObject("o");
    auto& r = o.addComponent<Recorder>(&log);
    frame();
    r.setEnabled(false);
    // Cleared after switching off, so that the disable entry does not count as a frame call.
    log.clear();
    frame();
    EXPECT_TRUE(log.empty());
}

TEST_F(WorldFixture, ExecutionOrderWinsOverCreationOrder) {
    struct Early : Recorder {
        using Recorder::Recorder;
    };
    // Lower orders run first: -100 puts Early ahead of the plain Recorder, although that one was
    // created before it.
    engine.types().add<Early>("Early").executionOrder(-100);
    GameObject& a = world.createObject("a");
    a.addComponent<Recorder>(&log, "late");
    GameObject& b = world.createObject("b");
    b.addComponent<Early>(&log, "early");
    frame();
    log.clear();
    frame();
    auto pos = [&](const std::string& s) { return std::find(log.begin(), log.end(), s) - log.begin(); };
    EXPECT_LT(pos("early:update"), pos("late:update"));
}

TEST_F(WorldFixture, FixedStepsFollowGameTime) {
    struct Counter : Component {
        int n = 0;
        void onFixedUpdate() override { ++n; }
    };
    // Steps of 0.02 s give 50 in the second below; the tolerance of 1 allows for rounding at its
    // end.
    engine.time().setFixedDeltaTime(0.02f);
    auto& c = world.createObject("o").addComponent<Counter>();
    for (int i = 0; i < 120; ++i)
        frame(); // one second
    EXPECT_NEAR(c.n, 50, 1);
    engine.time().setTimeScale(0);
    const int before = c.n;
    for (int i = 0; i < 120; ++i)
        frame();
    EXPECT_EQ(c.n, before);
}

// World positions are kept between changes; every kind of change anywhere in the chain shows at
// once in a grandchild read before and after it.
TEST_F(WorldFixture, AGrandchildFollowsEveryChangeUpItsChain) {
    GameObject& root = world.createObject("root");
    GameObject& mid = world.createObject("mid");
    GameObject& leaf = world.createObject("leaf");
    mid.transform().setParent(&root.transform());
    leaf.transform().setParent(&mid.transform());
    leaf.transform().setLocalPosition({1, 0, 0});
    const auto near = [](Vec3 a, Vec3 b) { return (a - b).length() < 1e-4f; };
    struct Step {
        const char* what;
        std::function<void()> change;
        Vec3 leafAt;
    };
    // Each step starts from the state the one before it left, so their order matters. Leaf sits 1
    // to the right of mid, which is at root's origin, so moving root up by 5 puts leaf at (1, 5).
    const std::vector<Step> steps = {
        {"root moves",
         [&] {
             root.transform().setPosition({0, 5, 0});
         },
         {1, 5, 0}},
        {"mid moves in world space",
         [&] {
             // The world position becomes a local (2, 0) under root, and leaf stays 1 further: (3,
             // 5).
             mid.transform().setPosition({2, 5, 0});
         },
         {3, 5, 0}},
        {"root turns",
         [&] {
             // A quarter turn lays mid's offset of 2 and leaf's of 1 along y: 5 + 2 + 1 = 8.
             root.transform().setLocalEulerAngles({0, 0, 90});
         },
         {0, 8, 0}},
        {"mid grows",
         [&] {
             // Leaf's offset of 1 is doubled, which takes it from mid at (0, 7) to (0, 9).
             mid.transform().setLocalScale({2, 2, 2});
         },
         {0, 9, 0}},
        {"leaf leaves mid, keeping its place", [&] { leaf.transform().setParent(nullptr); }, {0, 9, 0}},
        {"mid moves without the leaf",
         [&] {
             mid.transform().setLocalPosition({0, 0, 0});
         },
         {0, 9, 0}},
    };
    for (const Step& s : steps) {
        (void)leaf.transform().position();
        s.change();
        EXPECT_TRUE(near(leaf.transform().position(), s.leafAt))
            << s.what << ": " << leaf.transform().position().x << ", " << leaf.transform().position().y;
    }
}

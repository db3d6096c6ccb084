/*
 * Tests the two singleton bases: Singleton, a plain object built on first use, and
 * SingletonComponent, which lives on a game object and survives scene loads. A component can
 * become the instance by being made on demand, by adopting itself at creation, or by being found
 * when another component asks first; whichever way it happens, OnInit must run once. Later copies
 * are removed together with their objects. Small scenes written as JSON set the creation order on
 * which these cases depend.
 */
#include "framework/core/Singleton.h"
#include "framework/core/SingletonComponent.h"
#include "framework/support/FrameworkFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A manager that counts its set-ups.
class Probe : public PkTools::SingletonComponent<Probe> {
public:
    // The instance's object bears this name, even if the scene called it something else.
    static constexpr const char* kClassName = "Probe";
    int inits = 0;
    bool started = false;
    void onStart() override { started = true; }

protected:
    void OnInit() override { ++inits; }
};

// Placed before a Probe in a scene, it asks for the instance in its own creation hook.
class AsksEarly : public engine::Component {
public:
    // Keeps the answer received inside the creation hook, so that a test can compare it once the
    // load is over.
    Probe* seen = nullptr;
    void onCreate() override { seen = Probe::Instance(); }
};

// Another component on a duplicate's object.
class Bystander : public engine::Component {
public:
    void onStart() override { ++starts(); }
    // One counter shared by all Bystanders. It outlives objects and engines, which is why SetUp
    // puts it back to zero.
    static int& starts() {
        static int n = 0;
        return n;
    }
};

class Other : public PkTools::SingletonComponent<Other> {
public:
    static constexpr const char* kClassName = "Other";
};

class Plain : public PkTools::Singleton<Plain> {
public:
    int inits = 0;
    void OnInit() override { ++inits; }
};

class SingletonTest : public pktest::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // The types must be registered before a scene that names them in its JSON is loaded.
        engine->types().add<Probe>("Probe");
        engine->types().add<AsksEarly>("AsksEarly");
        engine->types().add<Bystander>("Bystander");
        Bystander::starts() = 0;
    }

    // Writes one asset per pair and sets the build list in the same order, so loadNow(0) loads the
    // first pair. The second text must be a JSON array: {"A", "[]"} becomes scenes/A holding
    // {"objects": []}.
    void scenes(std::initializer_list<std::pair<std::string, std::string>> list) {
        std::vector<std::string> ids;
        for (const auto& [name, objects] : list) {
            writeAsset("scenes/" + name, R"({"objects": )" + objects + "}");
            ids.push_back("scenes/" + name);
        }
        engine->scenes().setBuildList(ids);
    }
    // Objects marked as destroyed can still be listed until they are cleaned up, so they are left
    // out of the count.
    int objectsNamed(const std::string& name) {
        int n = 0;
        for (engine::GameObject* o : world().allObjects())
            n += o->name() == name && !o->isDestroyed();
        return n;
    }
};

TEST_F(SingletonTest, PlainSingletonIsMadeOnceAndStartsOverInANewSession) {
    const Plain* first = &Plain::Instance();
    EXPECT_TRUE(&Plain::Instance() == first);
    EXPECT_EQ(Plain::Instance().inits, 1);
    restartEngine();
    // A count of 1 and not 2 shows that this is a new object. Comparing addresses would prove
    // nothing, since the new one may land in the old one's memory.
    EXPECT_EQ(Plain::Instance().inits, 1);
}

TEST_F(SingletonTest, InstanceInASceneWithoutOneMakesANamedObjectThatSurvivesLoads) {
    scenes({{"A", "[]"}, {"B", "[]"}});
    ASSERT_TRUE(engine->scenes().loadNow(0));
    Probe* probe = Probe::Instance();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->gameObject().name(), "Probe");
    EXPECT_EQ(probe->inits, 1);
    // Scene B has no Probe, so the one found afterwards must have been carried over from A.
    ASSERT_TRUE(engine->scenes().loadNow(1));
    EXPECT_EQ(Probe::Instance(), probe);
    EXPECT_EQ(objectsNamed("Probe"), 1);
}

TEST_F(SingletonTest, PlacedComponentAdoptsItselfAtItsCreation) {
    scenes({{"A", R"([{"name": "Managers", "components": [{"type": "Probe"}]}])"}});
    ASSERT_TRUE(engine->scenes().loadNow(0));
    // Searched through the world on purpose: Instance() could do the adopting itself and hide that
    // the component had not.
    Probe* probe = world().findObjectOfType<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->gameObject().name(), "Probe");
    EXPECT_TRUE(probe->gameObject().dontDestroyOnLoad());
    EXPECT_EQ(probe->inits, 1);
    EXPECT_EQ(Probe::Instance(), probe);
    // Checked again after Instance(), which must not initialise an adopted component a second
    // time.
    EXPECT_EQ(probe->inits, 1);
}

TEST_F(SingletonTest, AnEarlierAskInTheSameLoadFindsThePlacedComponentAndInitialisesItOnce) {
    // "Menu" stands before "Placed", so AsksEarly asks before the Probe has had its own creation
    // hook. Instance() has to find the placed Probe instead of making another, and the hook that
    // follows must not run OnInit again.
    scenes({{"A", R"([{"name": "Menu", "components": [{"type": "AsksEarly"}]},
                     {"name": "Placed", "components": [{"type": "Probe"}]}])"}});
    ASSERT_TRUE(engine->scenes().loadNow(0));
    auto* asker = world().findObjectOfType<AsksEarly>();
    Probe* placed = world().findObjectOfType<Probe>();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(asker->seen, placed);
    EXPECT_EQ(placed->gameObject().name(), "Probe");
    EXPECT_EQ(placed->inits, 1);
    EXPECT_EQ(objectsNamed("Probe"), 1);
}

TEST_F(SingletonTest, ADuplicateInALaterSceneTakesItsWholeObjectWithIt) {
    const std::string withProbe =
        R"([{"name": "Mgr", "components": [{"type": "Probe"}, {"type": "Bystander"}]}])";
    // Both scenes hold the same object. The Probe from A survives the load, so the one in B
    // arrives as a duplicate.
    scenes({{"A", withProbe}, {"B", withProbe}});
    ASSERT_TRUE(engine->scenes().loadNow(0));
    frame();
    Probe* first = Probe::Instance();
    ASSERT_EQ(Bystander::starts(), 1);
    ASSERT_TRUE(engine->scenes().loadNow(1));
    // Two frames give the removal time to finish and would let a start hook still waiting on the
    // duplicate run and be counted.
    frame();
    frame();
    EXPECT_EQ(Probe::Instance(), first);
    EXPECT_EQ(world().findObjectsOfType<Probe>(true).size(), 1u);
    // The first object was renamed to "Probe" when adopted, so anything still called "Mgr" could
    // only be the duplicate.
    EXPECT_EQ(objectsNamed("Mgr"), 0);
    EXPECT_EQ(Bystander::starts(), 1) << "nothing on the duplicate may run";
    EXPECT_EQ(first->inits, 1);
}

TEST_F(SingletonTest, ADestroyedInstanceIsNeitherSearchedForNorMadeAgain) {
    Probe* probe = Probe::Instance();
    ASSERT_NE(probe, nullptr);
    world().destroyImmediate(probe->gameObject());
    EXPECT_EQ(Probe::Instance(), nullptr);
    // Even a component added by hand is not taken as the new instance. After the destruction
    // Instance() stays null.
    world().createObject("Later").addComponent<Probe>();
    EXPECT_EQ(Probe::Instance(), nullptr);
}

TEST_F(SingletonTest, APlacedChildIsMovedToTheRootSoThatItSurvivesTheNextLoad) {
    scenes(
        {{"A", R"([{"name": "Root", "children": [{"name": "Child", "components": [{"type": "Probe"}]}]}])"},
         {"B", "[]"}});
    ASSERT_TRUE(engine->scenes().loadNow(0));
    Probe* probe = Probe::Instance();
    ASSERT_NE(probe, nullptr);
    // As a child, the Probe would be destroyed with "Root" when scene B loads, so it has to be
    // detached first.
    EXPECT_EQ(probe->gameObject().transform().parent(), nullptr);
    ASSERT_TRUE(engine->scenes().loadNow(1));
    EXPECT_EQ(Probe::Instance(), probe);
}

TEST_F(SingletonTest, EachTypeKeepsItsOwnInstance) {
    Probe* probe = Probe::Instance();
    Other* other = Other::Instance();
    ASSERT_NE(other, nullptr);
    // Probe and Other are unrelated types, so their pointers can be compared only through the
    // common base.
    EXPECT_NE(static_cast<engine::Component*>(other), static_cast<engine::Component*>(probe));
    EXPECT_EQ(other->gameObject().name(), "Other");
}

TEST_F(SingletonTest, WithoutAnEngineInstanceIsNullAndIsTriedAgainLater) {
    stopEngine();
    // Null for want of an engine must not be remembered, unlike null after a destruction: the next
    // request with an engine makes the instance.
    EXPECT_EQ(Probe::Instance(), nullptr);
    startEngine();
    EXPECT_NE(Probe::Instance(), nullptr);
}

} // namespace

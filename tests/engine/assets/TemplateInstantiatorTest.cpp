/*
 * Runs templates and scenes written as JSON into a temporary folder through a real Engine and
 * checks the objects that come out. Each test writes its assets first and then calls start(),
 * which builds the engine on that folder and registers the Holder component the JSON refers to.
 * From there the tests follow reference and field filling, the problem list for broken assets, and
 * a scene switch that waits for the frame to end.
 */
#include "engine/assets/TemplateInstantiator.h"
#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

// Gives the JSON one field of each kind the tests need: an int, a float, a path to an object and a
// template id. createdSawPoint is left out of reflect(), so its value can come from onCreate() but
// not from an asset.
class Holder : public Component {
public:
    int count = 0;
    float speed = 0;
    TransformRef point;
    TemplateRef spawn;
    bool createdSawPoint = false;
    // Notes whether the path was already resolved when the hook ran; looking at point afterwards
    // could not show that order.
    void onCreate() override { createdSawPoint = static_cast<bool>(point); }
    static void reflect(TypeBuilder<Holder>& t) {
        t.field("count", &Holder::count)
            .field("speed", &Holder::speed)
            .field("point", &Holder::point)
            .field("spawn", &Holder::spawn);
    }
};

struct AssetFixture : ::testing::Test {
    // The process id keeps test processes that run at the same time out of each other's folder.
    // Tests in one process share the name, so TearDown has to empty it.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("eggclimb-assets-" + std::to_string(::getpid()));
    std::unique_ptr<Engine> engine;
    void SetUp() override {
        std::filesystem::create_directories(root / "templates");
        std::filesystem::create_directories(root / "scenes");
    }
    void TearDown() override {
        // The engine goes before the folder it was given as its assets root.
        engine.reset();
        std::filesystem::remove_all(root);
    }
    void write(const std::string& id, const std::string& json) {
        std::ofstream(root / (id + ".json")) << json;
    }
    Engine& start() {
        EngineConfig c;
        c.assetsRoot = root;
        engine = std::make_unique<Engine>(c);
        // Must happen before a template with a Holder is validated or instantiated, because the
        // JSON finds the type by this string.
        engine->types().add<Holder>("Holder");
        return *engine;
    }
};

} // namespace

TEST_F(AssetFixture, FieldsAndPathReferencesAreSetBeforeTheCreatedHook) {
    write("templates/Egg", R"({"root": {"name": "Egg", "tag": "Egg"}})");
    write("templates/Chicken", R"({"root": {"name": "Chicken", "tag": "Player", "position": [1, 2, 0],
        "components": [{"type": "Holder", "count": 3, "speed": 0.5, "point": "where", "spawn": "templates/Egg"}],
        "children": [{"name": "where", "position": [0, -0.5, 0]}]}})");
    Engine& e = start();
    const Template* t = e.assets().findTemplate("templates/Chicken");
    ASSERT_NE(t, nullptr);
    GameObject* root = e.instantiate(*t, {10, 0, 0});
    ASSERT_NE(root, nullptr);
    auto* h = root->getComponent<Holder>();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->count, 3);
    EXPECT_FLOAT_EQ(h->speed, 0.5f);
    EXPECT_TRUE(h->createdSawPoint);
    // The position passed to instantiate replaces the template's [1, 2, 0]: y is 0 - 0.5 = -0.5,
    // where adding to the template's own position would give 1.5.
    EXPECT_FLOAT_EQ(h->point->position().x, 10.0f);
    EXPECT_FLOAT_EQ(h->point->position().y, -0.5f);
    GameObject* egg = e.instantiate(h->spawn, {0, 0, 0}, {}, &root->transform());
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(egg->transform().parent(), &root->transform());
    EXPECT_FLOAT_EQ(egg->transform().position().x, 0.0f); // world position kept under the parent
}

TEST_F(AssetFixture, BrokenAssetsAreReportedWithFileObjectAndField) {
    write("templates/Bad", R"({"root": {"name": "Bad", "components": [
        {"type": "Holder", "count": "three", "nope": 1, "point": "missing/child"},
        {"type": "NoSuchType"}]}})");
    write("templates/Garbage", "{ not json");
    Engine& e = start();
    log::LogCapture capture;
    EXPECT_EQ(e.assets().findTemplate("templates/Garbage"), nullptr);
    const Template* t = e.assets().findTemplate("templates/Bad");
    ASSERT_NE(t, nullptr);
    auto problems = TemplateInstantiator(e).validate(*t);
    // One problem for the unknown type and three for Holder's fields. The unknown type comes first
    // although it is the second component in the JSON.
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_NE(problems[0].find("templates/Bad: Bad: unknown component type \"NoSuchType\""),
              std::string::npos)
        << problems[0];
    EXPECT_NE(problems[1].find("field \"count\" (int)"), std::string::npos) << problems[1];
    EXPECT_NE(problems[2].find("unknown field \"nope\""), std::string::npos) << problems[2];
    EXPECT_NE(problems[3].find("no object at path \"missing/child\""), std::string::npos) << problems[3];
    EXPECT_EQ(e.world().objectCount(), 0u); // validation leaves nothing behind
    // Creating it anyway works with the defaults for the broken fields.
    GameObject* o = e.instantiate(*t);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->getComponent<Holder>()->count, 0);
}

TEST_F(AssetFixture, SceneLoadReplacesObjectsButKeepsSurvivors) {
    write("scenes/A", R"({"objects": [{"name": "a1"}, {"name": "keep", "dontDestroyOnLoad": true}]})");
    write("scenes/B", R"({"objects": [{"name": "b1"}]})");
    Engine& e = start();
    e.scenes().setBuildList({"scenes/A", "scenes/B"});
    ASSERT_TRUE(e.scenes().loadNow(0));
    EXPECT_NE(e.world().find("a1"), nullptr);
    // The build list holds "scenes/B", so a scene can also be asked for by the last part of its
    // id.
    e.scenes().loadScene("B");
    EXPECT_NE(e.world().find("a1"), nullptr); // the load waits for the end of the frame
    e.frame(0.01f);
    EXPECT_EQ(e.world().find("a1"), nullptr);
    EXPECT_NE(e.world().find("keep"), nullptr);
    EXPECT_NE(e.world().find("b1"), nullptr);
    EXPECT_EQ(e.scenes().activeSceneIndex(), 1);
}

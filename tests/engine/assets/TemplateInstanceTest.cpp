// A scene entry as an instance of a template with overrides.
#include "engine/core/Engine.h"
#include "engine/files/ScratchDirectory.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

using namespace engine;

namespace {

class Probe : public Component {
public:
    int count = 0;
    TransformRef point;
    static void reflect(TypeBuilder<Probe>& t) {
        t.field("count", &Probe::count).field("point", &Probe::point);
    }
};

class TemplateInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(assets.path() / "templates");
        std::filesystem::create_directories(assets.path() / "scenes");
        // A fixture whose own reference stays inside it, with a child to override.
        testsupport::ScratchDirectory::write(assets.path() / "templates/Post.json", R"({"root": {
            "name": "Post", "tag": "Untagged", "position": [1, 2, 3],
            "components": [{"type": "Probe", "count": 1, "point": "Top"}],
            "children": [{"name": "Top", "position": [0, 1, 0],
                          "components": [{"type": "Probe", "count": 10}]}]}})");
    }

    // Loads a scene of `objects` (a JSON array).
    void load(const std::string& objects) {
        testsupport::ScratchDirectory::write(assets.path() / "scenes/S.json",
                                             "{\"objects\": " + objects + "}");
        EngineConfig config;
        config.assetsRoot = assets.path();
        e = std::make_unique<Engine>(config);
        e->types().add<Probe>("Probe");
        e->scenes().setBuildList({"scenes/S"});
        ASSERT_TRUE(e->scenes().loadNow(0));
    }
    // An object by its scene path: a root's name, then the names below it.
    GameObject& named(const std::string& path) const {
        const auto slash = path.find('/');
        for (GameObject* o : e->world().allObjects()) {
            if (o->transform().parent() || o->name() != path.substr(0, slash)) continue;
            Transform* t =
                slash == std::string::npos ? &o->transform() : o->transform().find(path.substr(slash + 1));
            if (t) return t->gameObject();
        }
        throw std::runtime_error("no object " + path);
    }
    static bool logged(const log::LogCapture& capture, const std::string& part) {
        for (const auto& line : capture.lines())
            if (line.level == log::Level::Error && line.text.find(part) != std::string::npos) return true;
        return false;
    }

    testsupport::ScratchDirectory assets;
    std::unique_ptr<Engine> e;
};

TEST_F(TemplateInstanceTest, AnEntryOverridesTheTemplatesObjectFieldsAndChildren) {
    load(R"([
        {"name": "Mark", "components": [{"type": "Probe", "point": "Gate/Top"}]},
        {"template": "templates/Post", "name": "Gate", "tag": "Finish", "active": false,
         "position": [4, 5, 6], "rotation": [0, 0, 90], "scale": [2, 2, 1],
         "set": {"Probe": {"count": 7}},
         "overrides": {"Top": {"name": "Peak", "position": [0, 3, 0], "set": {"Probe": {"count": 11, "point": "Mark"}}}}},
        {"template": "templates/Post"}
    ])");
    GameObject& gate = named("Gate");
    EXPECT_EQ(gate.tag(), "Finish");
    EXPECT_FALSE(gate.activeSelf());
    EXPECT_EQ(gate.transform().localPosition().x, 4.0f);
    EXPECT_EQ(gate.transform().localEulerAngles().z, 90.0f);
    EXPECT_EQ(gate.transform().localScale().x, 2.0f);
    const Probe* probe = gate.getComponent<Probe>();
    EXPECT_EQ(probe->count, 7);
    // The template's own reference still points inside the instance, at the renamed child.
    GameObject& peak = named("Gate/Peak");
    EXPECT_EQ(probe->point.get(), &peak.transform());
    EXPECT_EQ(peak.transform().localPosition().y, 3.0f);
    // A path in the scene's entry is a scene path.
    EXPECT_EQ(peak.getComponent<Probe>()->count, 11);
    EXPECT_EQ(peak.getComponent<Probe>()->point.get(), &named("Mark").transform());
    // The scene names the renamed child by its template name, and the instance by its own.
    EXPECT_EQ(named("Mark").getComponent<Probe>()->point.get(), &peak.transform());

    // A second instance is untouched by the first one's overrides.
    GameObject& post = named("Post");
    EXPECT_TRUE(post.activeSelf());
    EXPECT_EQ(post.transform().localPosition().x, 1.0f);
    EXPECT_EQ(post.getComponent<Probe>()->count, 1);
    EXPECT_EQ(named("Post/Top").getComponent<Probe>()->count, 10);
}

TEST_F(TemplateInstanceTest, AnOverrideOfAMissingChildOrComponentIsReportedAndTheRestApplies) {
    log::LogCapture capture;
    load(R"([{"template": "templates/Post", "name": "Gate",
              "set": {"Probe": {"count": 2}, "Missing": {"x": 1}},
              "overrides": {"Nowhere": {"tag": "Player"}, "Top": "not an object", "": {"tag": "Player"}}}])");
    EXPECT_EQ(named("Gate").getComponent<Probe>()->count, 2);
    EXPECT_EQ(named("Gate").tag(), "Untagged");
    EXPECT_TRUE(logged(capture, "Missing, which the object does not have"));
    EXPECT_TRUE(logged(capture, "names Nowhere, which is not below this object"));
    EXPECT_TRUE(logged(capture, "names , which is not below this object"));
    EXPECT_TRUE(logged(capture, "Gate/Top: an override must be a JSON object"));
}

} // namespace

namespace {

// Instance roots remember their template, nested instances and instantiated ones alike; other
// objects have none.
TEST_F(TemplateInstanceTest, InstanceRootsRememberTheirTemplate) {
    testsupport::ScratchDirectory::write(assets.path() / "templates/Gate.json", R"({"root": {
        "name": "Gate", "children": [{"template": "templates/Post", "name": "Left"}]}})");
    load(R"([{"template": "templates/Gate"}, {"name": "Plain"}])");
    EXPECT_EQ(named("Gate").templateId(), "templates/Gate");
    EXPECT_EQ(named("Gate/Left").templateId(), "templates/Post");
    EXPECT_EQ(named("Gate/Left/Top").templateId(), "");
    EXPECT_EQ(named("Plain").templateId(), "");
    GameObject* made = e->instantiate(*e->assets().findTemplate("templates/Post"), {});
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->templateId(), "templates/Post");
}

} // namespace

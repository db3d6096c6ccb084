// Broken template and scene variants: each is reported with its file, object path and field, by
// check-assets' validation and by the game's own load alike, and creating it anyway never crashes.
#include "engine/assets/TemplateInstantiator.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineComponents.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace engine;

namespace {

// Offers one field for each kind of number that the cases break: integer, float, vector and
// colour.
class Numbers : public Component {
public:
    // Not zero on purpose of the check below: a refused value that ended up as 0 would differ from
    // this default.
    int count = 7;
    float speed = 1;
    Vec2 aim;
    Color tint;
    static void reflect(TypeBuilder<Numbers>& t) {
        t.field("count", &Numbers::count)
            .field("speed", &Numbers::speed)
            .field("aim", &Numbers::aim)
            .field("tint", &Numbers::tint);
    }
};

struct Case {
    const char* label;
    const char* json;    // the whole file "templates/T" (or "scenes/S" when it starts with "{\"objects\"")
    // Starts with the object's path, where [i] stands for the node at index i when it has no
    // usable name: R/c/[0] is the first child of c, which is below R.
    const char* message; // expected in one problem line, after "<file>: "
};

// The large numbers fail for different reasons. 1e300 fits a double but neither a float nor an
// int. 1e30 fits a float, so only the range limit of the field can refuse it. 4294967296 is 2^32:
// cut to 32 bits it would become 0 and pass for a normal layer. -9223372036854775808 is the lowest
// signed 64-bit value and would also be cut to 0, while 18446744073709551615 needs an unsigned
// 64-bit integer and would turn into -1.
const Case kCases[] = {
    // Object nodes
    {"name is a number", R"({"root": {"name": 5}})", R"([0]: field "name" (text): expected a text)"},
    {"tag is a number", R"({"root": {"name": "R", "tag": 1}})", R"(R: field "tag" (text): expected a text)"},
    {"flag is a text", R"({"root": {"name": "R", "dontDestroyOnLoad": "yes"}})",
     R"(R: field "dontDestroyOnLoad" (bool): expected true or false)"},
    {"active is null", R"({"root": {"name": "R", "active": null}})",
     R"(R: field "active" (bool): expected true or false)"},
    {"layer too big", R"({"root": {"name": "R", "layer": 1e300}})",
     R"(R: field "layer" (int): integer out of range)"},
    {"layer past 32 bits", R"({"root": {"name": "R", "layer": 4294967296}})",
     R"(R: field "layer" (int): integer out of range)"},
    {"layer not whole", R"({"root": {"name": "R", "layer": 1.5}})",
     R"(R: field "layer" (int): expected an integer)"},
    {"position is a text", R"({"root": {"name": "R", "position": "up"}})",
     R"(R: field "position" (vector3): expected an array of 2 or 3 numbers)"},
    {"position item is a text", R"({"root": {"name": "R", "position": [1, "a"]}})",
     R"(R: field "position" (vector3): item 1: expected a number)"},
    {"position overflows a float", R"({"root": {"name": "R", "position": [1e300, 0]}})",
     R"(R: field "position" (vector3): item 0: number out of range)"},
    {"absurd scale", R"({"root": {"name": "R", "scale": [1e30, 1, 1]}})",
     R"(R: field "scale" (vector3): 1e+30 is outside -10000 .. 10000)"},
    {"children not an array", R"({"root": {"name": "R", "children": {}}})",
     R"(R: "children" must be an array)"},
    {"child is a number", R"({"root": {"name": "R", "children": [5]}})",
     "R/[0]: an object node must be a JSON object"},
    {"grandchild name is an array",
     R"({"root": {"name": "R", "children": [{"name": "c", "children": [{"name": []}]}]}})",
     R"(R/c/[0]: field "name" (text): expected a text)"},
    {"template id is a number", R"({"root": {"name": "R", "children": [{"template": 5}]}})",
     "R/[0]: template 5 not found or has no single root"},
    // Components
    {"components not an array", R"({"root": {"name": "R", "components": {"type": "Numbers"}}})",
     R"(R: "components" must be an array)"},
    {"component is a number", R"({"root": {"name": "R", "components": [3]}})",
     "R: component 0: must be an object"},
    {"component type is a number", R"({"root": {"name": "R", "components": [{"type": 5}]}})",
     R"(R: component 0: field "type" (text): expected a text)"},
    {"component without type", R"({"root": {"name": "R", "components": [{}]}})",
     R"(R: component 0: needs a "type")"},
    {"enabled is a text", R"({"root": {"name": "R", "components": [{"type": "Numbers", "enabled": "yes"}]}})",
     R"(R: Numbers: field "enabled" (bool): expected true or false)"},
    {"int field too big", R"({"root": {"name": "R", "components": [{"type": "Numbers", "count": 1e300}]}})",
     R"(R: Numbers: field "count" (int): integer out of range)"},
    {"int field negative past 32 bits",
     R"({"root": {"name": "R", "components": [{"type": "Numbers", "count": -9223372036854775808}]}})",
     R"(R: Numbers: field "count" (int): integer out of range)"},
    {"int field unsigned past 32 bits",
     R"({"root": {"name": "R", "components": [{"type": "Numbers", "count": 18446744073709551615}]}})",
     R"(R: Numbers: field "count" (int): integer out of range)"},
    {"float field overflows",
     R"({"root": {"name": "R", "components": [{"type": "Numbers", "speed": -1e300}]}})",
     R"(R: Numbers: field "speed" (float): number out of range)"},
    {"vector field by axis overflows",
     R"({"root": {"name": "R", "components": [{"type": "Numbers", "aim": {"x": 1e300}}]}})",
     R"(R: Numbers: field "aim" (vector2): "x": number out of range)"},
    {"colour component overflows",
     R"({"root": {"name": "R", "components": [{"type": "Numbers", "tint": [1e300, 0, 0]}]}})",
     R"(R: Numbers: field "tint" (colour): colour components must be numbers in 0..1)"},
    {"set is an array", R"({"root": {"name": "R", "components": [{"type": "Numbers"}], "set": []}})",
     R"(R: "set" must map component types to fields)"},
    {"set fields are a number",
     R"({"root": {"name": "R", "components": [{"type": "Numbers"}], "set": {"Numbers": 4}}})",
     R"(R: "set" of Numbers must map field names to values)"},
    // Colliders and bodies
    {"absurd box",
     R"({"root": {"name": "R", "components": [{"type": "BoxCollider2D", "size": [1e30, 1e30]}]}})",
     R"(R: BoxCollider2D: field "size" (vector2): 1e+30 is outside -10000 .. 10000)"},
    {"absurd box offset",
     R"({"root": {"name": "R", "components": [{"type": "BoxCollider2D", "offset": [0, -2e4]}]}})",
     R"(R: BoxCollider2D: field "offset" (vector2): -20000 is outside -10000 .. 10000)"},
    {"negative radius",
     R"({"root": {"name": "R", "components": [{"type": "CircleCollider2D", "radius": -1}]}})",
     R"(R: CircleCollider2D: field "radius" (float): -1 is outside 0 .. 10000)"},
    {"absurd radius",
     R"({"root": {"name": "R", "components": [{"type": "CircleCollider2D", "radius": 1e38}]}})",
     R"(R: CircleCollider2D: field "radius" (float): 1e+38 is outside 0 .. 10000)"},
    {"absurd polygon point",
     R"({"root": {"name": "R", "components": [{"type": "PolygonCollider2D", "points": [[0, 0], [1e30, 0], [0, 1]]}]}})",
     R"(R: PolygonCollider2D: field "points" (array of vector2): point 1: 1e+30 is outside -10000 .. 10000)"},
    {"negative mass", R"({"root": {"name": "R", "components": [{"type": "Rigidbody2D", "mass": -5}]}})",
     R"(R: Rigidbody2D: field "mass" (float): -5 is outside 0 .. 1000000)"},
    {"absurd mass", R"({"root": {"name": "R", "components": [{"type": "Rigidbody2D", "mass": 1e30}]}})",
     R"(R: Rigidbody2D: field "mass" (float): 1e+30 is outside 0 .. 1000000)"},
    // Scenes
    {"scene object is a number", R"({"objects": [5, {"name": "ok"}]})",
     "[0]: an object node must be a JSON object"},
    {"scene object name is a flag", R"({"objects": [{"name": true, "position": [0, 0, 0]}]})",
     R"([0]: field "name" (text): expected a text)"},
};

// Gives each test an assets folder and an engine that reads from it. The folder starts without any
// asset, so a test has to call write() before it asks the engine for a template.
class BrokenAssetFixture : public ::testing::Test {
protected:
    // The process id keeps test processes that run at the same time apart. Tests within one
    // process run one after another and TearDown() removes the folder, so they can share the name.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("eggclimb-broken-" + std::to_string(::getpid()));
    std::unique_ptr<Engine> engine;

    void SetUp() override {
        // std::ofstream creates a file but not its directories, so write() relies on these two.
        std::filesystem::create_directories(root / "templates");
        std::filesystem::create_directories(root / "scenes");
        EngineConfig c;
        c.assetsRoot = root;
        engine = std::make_unique<Engine>(c);
        registerEngineComponents(engine->types());
        installEngineSystems(*engine);
        // The name must match the "type" in the JSON of the cases, or the component could not be
        // found and its fields would not be read.
        engine->types().add<Numbers>("Numbers");
    }
    void TearDown() override {
        // The engine goes first, so that it is no longer there to use a file when the folder is
        // removed.
        engine.reset();
        std::filesystem::remove_all(root);
    }
    // Returns the asset id, which is the path below the root without ".json". The same id looks up
    // the template and opens the expected problem line.
    std::string write(const Case& c) {
        // Compares the first characters exactly: a space before or after the brace would make a
        // scene case land in templates/T.
        const bool scene = std::string_view(c.json).starts_with(R"({"objects")");
        std::string id = scene ? "scenes/S" : "templates/T";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the engine reads it.
        std::ofstream(root / (id + ".json")) << c.json;
        return id;
    }
};

// Adds the case parameter in a class of its own, so that a plain TEST_F on the base fixture runs
// once and not once per case.
class BrokenTemplate : public BrokenAssetFixture, public ::testing::WithParamInterface<Case> {};

bool anyContains(const std::vector<std::string>& lines, const std::string& text) {
    for (const auto& l : lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

} // namespace

// Takes one case through validation and then through real creation, and expects the same text from
// both. Validation has to come first, because the check for an empty world would fail once objects
// are made.
TEST_P(BrokenTemplate, IsReportedWithFilePathAndFieldAndStillLoads) {
    const Case& c = GetParam();
    const std::string id = write(c);
    const Template* t = engine->assets().findTemplate(id);
    // A file with broken contents must still be found as a template, since its problems are
    // reported by the later steps. The test stops here on null because the pointer is dereferenced
    // below.
    ASSERT_NE(t, nullptr);
    // For "layer not whole" this gives: templates/T: R: field "layer" (int): expected an integer.
    const std::string expected = id + ": " + c.message;

    std::vector<std::string> problems;
    {
        // This capture ends with the block, before the second one starts, so a line logged during
        // validation can't satisfy the check on the load.
        log::LogCapture capture;
        problems = TemplateInstantiator(*engine).validate(*t);
    }
    EXPECT_TRUE(anyContains(problems, expected)) << "expected: " << expected << "\ngot:\n"
                                                 << ::testing::PrintToString(problems);
    // Validation may only report: it must leave no object behind in the world.
    EXPECT_EQ(engine->world().objectCount(), 0u);

    // The game's own load logs the same line and keeps going with safe values.
    log::LogCapture capture;
    // The number of roots decides and not the kind of file, so a scene with a single object also
    // goes through instantiate().
    if (t->roots().size() == 1)
        engine->instantiate(*t);
    else
        TemplateInstantiator(*engine).instantiateScene(*t);
    // Runs one step of 0.02 s with the objects in place, so that a bad value which does harm only
    // when the systems update, such as a huge collider, shows up here.
    engine->frame(0.02f);
    std::vector<std::string> logged;
    for (const auto& line : capture.lines())
        logged.push_back(line.text);
    EXPECT_TRUE(anyContains(logged, expected)) << ::testing::PrintToString(logged);
}

INSTANTIATE_TEST_SUITE_P(Variants, BrokenTemplate, ::testing::ValuesIn(kCases), [](const auto& info) {
    // GoogleTest wants names made of letters, digits and underscores, unique within the suite.
    // "layer past 32 bits" becomes "layer_past_32_bits", so two labels must differ in more than
    // their punctuation.
    std::string name = info.param.label;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

// Looks at what the object holds after its values were refused, where the cases above look at the
// messages. Several bad values share one template, so it also shows that they don't keep the
// object or its components from being made.
TEST_F(BrokenAssetFixture, RefusedValuesKeepTheDefaults) {
    // The label and the message stay empty because write() reads only the JSON.
    write({"", R"({"root": {"name": "R", "scale": [1e30, 1, 1], "layer": 1e300,
        "components": [{"type": "Numbers", "count": 1e300, "speed": 1e300},
                       {"type": "BoxCollider2D", "size": [1e30, 1e30]}]}})",
           ""});
    log::LogCapture capture;
    GameObject* o = engine->instantiate(*engine->assets().findTemplate("templates/T"));
    ASSERT_NE(o, nullptr);
    // 1e30 would fit the float, so a scale of 1 shows that the range limit refused it.
    EXPECT_FLOAT_EQ(o->transform().localScale().x, 1.0f);
    EXPECT_EQ(o->layer, 0);
    EXPECT_EQ(o->getComponent<Numbers>()->count, 7);
    EXPECT_FLOAT_EQ(o->getComponent<Numbers>()->speed, 1.0f);
    engine->frame(0.02f); // the body is made with the default box: no physics assertion
}

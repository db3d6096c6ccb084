/*
 * Checks that ControllerLoader turns controller JSON into an AnimatorController, and that problems
 * give error lines together with an empty controller. Some tests read assets from the data
 * directory; the table of broken texts goes through loadText under the source name case.json. An
 * error line is a path from the source over layer, state and transition or clip down to the field.
 * The tests match parts of that wording, so changing a message means changing the table as well.
 */
#include "engine/animation/ControllerLoader.h"

#include "engine/animation/TestControllers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace engine::animation {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(ControllerLoaderTest, LoadsTheChickenWithItsClipFiles) {
    const auto result = ControllerLoader::loadFile(testing::dataDirectory() / "chicken.controller.json");
    ASSERT_TRUE(result.ok());
    const AnimatorController& chicken = result.value;
    EXPECT_EQ(chicken.name, "chicken");
    ASSERT_EQ(chicken.layers.size(), 1U);
    const AnimatorLayer& base = chicken.layers[0];
    // Fatal, because states 0 to 3 are indexed below and a shorter list would be read past its
    // end.
    ASSERT_EQ(base.states.size(), 4U);
    EXPECT_EQ(base.defaultState, "Idle");

    const AnimatorState& hatch = base.states[1];
    EXPECT_EQ(hatch.clip.name, "chicken_hatch");
    EXPECT_FLOAT_EQ(hatch.clip.length, 0.5F);
    EXPECT_FALSE(hatch.clip.loop);
    EXPECT_THAT(hatch.behaviours, ElementsAre("Hatch_Behaviour"));
    ASSERT_EQ(hatch.clip.events.size(), 2U);
    EXPECT_EQ(hatch.clip.events[0].call.method, "DelayForProtectTrue"); // sorted by time
    ASSERT_EQ(hatch.transitions.size(), 1U);
    // The flag is separate from the value because 0 is a valid exitTime and could not stand for
    // "none".
    EXPECT_TRUE(hatch.transitions[0].hasExitTime);
    EXPECT_FLOAT_EQ(hatch.transitions[0].exitTime, 1.0F);
    EXPECT_FLOAT_EQ(base.states[2].speed, 2.0F);

    EXPECT_TRUE(base.states[0].clip.loop);
    EXPECT_FLOAT_EQ(base.states[3].clip.length, 0.0F); // no clip
    ASSERT_EQ(base.anyStateTransitions.size(), 1U);
    EXPECT_FALSE(base.anyStateTransitions[0].canTransitionToSelf);
}

TEST(ControllerLoaderTest, LoadsInlineClipsBoolsAndLayers) {
    const auto result = ControllerLoader::loadFile(testing::dataDirectory() / "blink.controller.json");
    ASSERT_TRUE(result.ok());
    const AnimatorController& blink = result.value;
    ASSERT_EQ(blink.layers.size(), 2U);
    EXPECT_EQ(blink.layers[1].defaultState, "Open");
    // Fatal, because the next line dereferences the pointer.
    ASSERT_NE(blink.findParameter("isLocked"), nullptr);
    EXPECT_EQ(blink.findParameter("isLocked")->type, ParameterType::Bool);

    const AnimationClip& flash = blink.layers[0].states[1].clip;
    ASSERT_EQ(flash.events.size(), 1U);
    EXPECT_EQ(flash.events[0].call, (MethodCall{"Panel", "SetPage", 2}));
    ASSERT_EQ(flash.curves.size(), 2U);
    EXPECT_EQ(flash.curves[0].binding, (PropertyBinding{"", AnimatedProperty::ColorA}));
    EXPECT_EQ(flash.curves[0].interpolation, Interpolation::Linear);
    EXPECT_EQ(flash.curves[1].binding, (PropertyBinding{"Glow", AnimatedProperty::Active}));
    // A flag has nothing between true and false, so this curve steps while the colour curve beside
    // it is linear.
    EXPECT_EQ(flash.curves[1].interpolation, Interpolation::Step);

    const auto& closed = blink.layers[1].states[1].transitions[0].conditions[0];
    // The value a bool condition waits for is part of its kind, so waiting for false is a kind of
    // its own.
    EXPECT_EQ(closed.kind, ConditionKind::BoolFalse);
}

TEST(ControllerLoaderTest, MissingFilesAreNamed) {
    const auto missing = ControllerLoader::loadFile(testing::dataDirectory() / "nothing.controller.json");
    // Exactly one error: a file that cannot be opened must not also bring complaints about missing
    // fields.
    ASSERT_EQ(missing.errors.size(), 1U);
    EXPECT_THAT(missing.errors[0], HasSubstr("cannot open"));
    EXPECT_TRUE(missing.value.isEmpty());
    // Even the empty controller has a name, taken from the file name without ".controller.json".
    EXPECT_EQ(missing.value.name, "nothing");

    const auto clip = ControllerLoader::loadFile(testing::dataDirectory() / "missing_clip.controller.json");
    ASSERT_EQ(clip.errors.size(), 1U);
    // The missing clip is reported under the controller and state that name it, since that is
    // where the wrong name has to be corrected.
    EXPECT_THAT(clip.errors[0], HasSubstr("missing_clip.controller.json: layer 0 > state 'Idle' > "
                                          "clip 'no_such.clip.json': cannot open"));
    // One clip that cannot be opened empties the whole controller, not just the state that uses
    // it.
    EXPECT_TRUE(clip.value.isEmpty());
}

// A controller with two parameters and one layer holding the given states.
std::string withStates(const std::string& states) {
    // The layer has neither a name nor a default state, so errors call it "layer 0". Go and flag
    // give the cases one existing trigger and one existing bool to refer to.
    return R"({"parameters": [{"name": "Go", "type": "trigger"}, {"name": "flag", "type": "bool"}],
               "layers": [{"states": [)" +
           states + "]}]}";
}

std::string withClip(const std::string& clip) {
    // The clip belongs to a single state called Idle, so errors inside it run through "state
    // 'Idle' > clip".
    return withStates(R"({"name": "Idle", "clip": )" + clip + "}");
}

// One broken text with the error it must cause. The text is an owning string because withStates
// and withClip return temporaries, while the other two members point at literals.
struct BrokenCase {
    const char* what;
    std::string text;
    const char* expected; // part of the first error line
};

TEST(ControllerLoaderTest, BrokenAssetsNameFileStateAndFieldAndGiveTheEmptyController) {
    // Only the first error of a text is compared, so the order of the loader's checks matters. In
    // "misspelt field" the transition also ends up without a condition or exitTime, but the
    // unknown field must be reported first. In "any state to nowhere" the exitTime of 0 satisfies
    // that rule, which leaves the target as the fault. Parts with a name are shown by it, as in
    // "state 'Idle'" or "layer 'Base'"; those without one are shown by index, as in "layer 0 >
    // state 0".
    const BrokenCase cases[] = {
        {"not JSON", "{", "case.json: not valid JSON"},
        {"not an object", "[]", "case.json: a controller must be an object"},
        {"no layers", "{}", "case.json: field 'layers' is missing"},
        {"bad parameter type", R"({"parameters": [{"name": "x", "type": "float"}], "layers": []})",
         "parameter 'x': field 'type' must be \"trigger\" or \"bool\""},
        {"default on a trigger",
         R"({"parameters": [{"name": "x", "type": "trigger", "default": true}], "layers": []})",
         "parameter 'x': field 'default' is only for bools"},
        {"twice the same parameter", R"({"parameters": [{"name": "x", "type": "trigger"},
                                                       {"name": "x", "type": "bool"}], "layers": []})",
         "parameter 'x': field 'name' is used twice"},
        {"layer without states", R"({"layers": [{"name": "Base", "states": []}]})",
         "layer 'Base': field 'states' needs at least one state"},
        {"unknown default state", R"({"layers": [{"defaultState": "Sleep", "states": [{"name": "Idle"}]}]})",
         "layer 0: field 'defaultState' names no state 'Sleep'"},
        {"state without name", withStates(R"({"speed": 1})"), "layer 0 > state 0: field 'name' is missing"},
        {"twice the same state", withStates(R"({"name": "Idle"}, {"name": "Idle"})"),
         "state 'Idle': field 'name' is used twice"},
        {"negative speed", withStates(R"({"name": "Idle", "speed": -1})"),
         "state 'Idle': field 'speed' must be a number >= 0"},
        {"speed as text", withStates(R"({"name": "Idle", "speed": "fast"})"),
         "state 'Idle': field 'speed' must be a number"},
        {"misspelt field", withStates(R"({"name": "Idle", "transitions": [{"to": "Idle", "exittime": 1}]})"),
         "state 'Idle' > transition 0: field 'exittime' is not known"},
        {"unknown target", withStates(R"({"name": "Idle", "transitions": [{"to": "Run", "exitTime": 1}]})"),
         "state 'Idle' > transition 0: field 'to' names no state 'Run'"},
        {"negative exit time",
         withStates(R"({"name": "Idle", "transitions": [{"to": "Idle", "exitTime": -1}]})"),
         "transition 0: field 'exitTime' must be a number >= 0"},
        {"transition that always fires", withStates(R"({"name": "Idle", "transitions": [{"to": "Idle"}]})"),
         "transition 0: a transition needs a condition or an exitTime"},
        {"unknown parameter",
         withStates(
             R"({"name": "Idle", "transitions": [{"to": "Idle", "conditions": [{"trigger": "Jump"}]}]})"),
         "transition 0 > condition 0: field 'trigger' names no parameter 'Jump'"},
        {"bool used as trigger",
         withStates(
             R"({"name": "Idle", "transitions": [{"to": "Idle", "conditions": [{"trigger": "flag"}]}]})"),
         "condition 0: field 'trigger' names 'flag', which is a bool"},
        {"condition naming both", withStates(R"({"name": "Idle", "transitions": [{"to": "Idle",
                        "conditions": [{"trigger": "Go", "bool": "flag"}]}]})"),
         "condition 0: a condition names either a \"trigger\" or a \"bool\""},
        {"any state to nowhere", R"({"layers": [{"states": [{"name": "Idle"}],
                                    "anyState": [{"to": "Gone", "exitTime": 0}]}]})",
         "layer 0 > any state > transition 0: field 'to' names no state 'Gone'"},
        {"clip of the wrong kind", withClip("3"),
         "state 'Idle': field 'clip' must be a clip file name or a clip"},
        {"clip without length", withClip(R"({"loop": true})"),
         "state 'Idle' > clip: field 'length' is missing"},
        {"event after the end", withClip(R"({"length": 1, "events": [{"time": 2, "method": "Sound"}]})"),
         "state 'Idle' > clip > event 0: field 'time' must lie within 0 and the clip length 1"},
        {"event without method", withClip(R"({"length": 1, "events": [{"time": 0}]})"),
         "clip > event 0: field 'method' is missing"},
        {"argument not whole",
         withClip(R"({"length": 1, "events": [{"time": 0, "method": "A", "argument": 1.5}]})"),
         "clip > event 0: field 'argument' must be a whole number"},
        {"unknown property",
         withClip(R"({"length": 1, "curves": [{"property": "position.x", "keys": [[0, 1]]}]})"),
         "clip > curve 0: field 'property' 'position.x' is not known"},
        {"sprite interpolated",
         withClip(R"({"length": 1, "curves": [{"property": "sprite", "interpolation": "linear",
                      "keys": [[0, "a"]]}]})"),
         "clip > curve 0: field 'interpolation' must be \"step\" for 'sprite'"},
        {"curve without keys", withClip(R"({"length": 1, "curves": [{"property": "color.a", "keys": []}]})"),
         "clip > curve 0: field 'keys' needs at least one key"},
        {"key of the wrong type",
         withClip(R"({"length": 1, "curves": [{"property": "color.a", "keys": [[0, "red"]]}]})"),
         "clip > curve 0 > key 0: field 'value' must be a number"},
        {"key not a pair", withClip(R"({"length": 1, "curves": [{"property": "active", "keys": [[0]]}]})"),
         "clip > curve 0: field 'keys[0]' must be [time, value]"},
    };
    for (const BrokenCase& c : cases) {
        const auto result = ControllerLoader::loadText(c.text, "case.json", testing::dataDirectory());
        // Fatal, because the next lines read errors[0], which a text that loads without problems
        // would not have. The label tells which row failed.
        ASSERT_FALSE(result.ok()) << c.what;
        EXPECT_THAT(result.errors[0], HasSubstr(c.expected)) << c.what;
        // The substring check would also accept a line without its source, so the prefix is
        // checked on its own.
        EXPECT_THAT(result.errors[0], ::testing::StartsWith("case.json: ")) << c.what;
        // A single bad field deep in a clip is enough to empty the result, so a caller never
        // receives half a controller.
        EXPECT_TRUE(result.value.isEmpty()) << c.what;
    }
}

TEST(ControllerLoaderTest, EveryProblemIsReportedNotOnlyTheFirst) {
    // Three faults in two states: a speed given as text, an unknown field and a behaviour that is
    // a number. The loader must carry on after the bad speed and into the next state, or the count
    // would be lower than 3.
    const auto result = ControllerLoader::loadText(
        withStates(R"({"name": "Idle", "speed": "x", "colour": 1}, {"name": "Run", "behaviours": [3]})"),
        "case.json", testing::dataDirectory());
    EXPECT_EQ(result.errors.size(), 3U);
}

} // namespace
} // namespace engine::animation

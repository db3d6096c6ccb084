/*
 * Follows a button's click list from scene JSON to the method calls it makes. Entries are checked
 * when the scene loads, and malformed ones are dropped; the method is looked up by name on the
 * target's components only when the list is invoked. The fixture registers two component types
 * that record their calls, so order, argument and choice of receiver can be read back. Faults at
 * either stage are logged as errors and do not stop the remaining entries.
 */
#include "engine/reflect/CallList.h"
#include "engine/log/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Receiver : public Component {
public:
    std::vector<std::string> calls;
    void play() { calls.push_back("play"); }
    void pick(int n) { calls.push_back("pick " + std::to_string(n)); }
};

// Shares the method name "play" with Receiver, so a test can tell which of two components was
// chosen.
class Other : public Component {
public:
    int plays = 0;
    void play() { ++plays; }
};

struct CallListFixture : uitest::UiFixture {
    CallListFixture() {
        // Types must be registered before a scene is loaded, since the JSON refers to them by
        // these names.
        engine.types()
            .add<Receiver>("Receiver")
            .method("play", &Receiver::play)
            .method("pick", &Receiver::pick);
        engine.types().add<Other>("Other").method("play", &Other::play);
    }
    // A scene with a target "Menu" (Other, then Receiver) and a button whose click list is `calls`.
    Button& buttonWith(const std::string& calls) {
        // Menu has a Receiver alone; Both has an Other ahead of its Receiver. The list is pasted
        // in as raw text so that tests can pass malformed entries or null.
        scene(R"({"objects": [
            {"name": "Menu", "components": [{"type": "Receiver"}]},
            {"name": "Both", "components": [{"type": "Other"}, {"type": "Receiver"}]},
            {"name": "Button", "components": [{"type": "Button", "onClick": )" +
              calls + "}]}]}");
        return *find("Button").getComponent<Button>();
    }
    // Looks the object up afresh and dereferences it unchecked, so Menu must still exist.
    Receiver& menu() { return *find("Menu").getComponent<Receiver>(); }
};

} // namespace

TEST_F(CallListFixture, CallsRunInOrderWithTheirArgument) {
    // The argument may be spelled "arg" or "argument", and without one the method receives 0.
    // invoke returns how many calls were made.
    Button& b =
        buttonWith(R"([{"target": "Menu", "method": "play"}, {"target": "Menu", "method": "pick", "arg": 2},
                              {"target": "Menu", "method": "pick", "argument": 7}, {"target": "Menu", "method": "pick"}])");
    EXPECT_EQ(b.onClick().size(), 4u);
    EXPECT_EQ(b.onClick().invoke(), 4);
    EXPECT_EQ(menu().calls, (std::vector<std::string>{"play", "pick 2", "pick 7", "pick 0"}));
}

TEST_F(CallListFixture, OnlyTheFirstComponentThatHasTheMethodIsCalled) {
    Button& b = buttonWith(R"([{"target": "Both", "method": "play"}])");
    b.onClick().invoke();
    EXPECT_EQ(find("Both").getComponent<Other>()->plays, 1);
    EXPECT_TRUE(find("Both").getComponent<Receiver>()->calls.empty());
}

TEST_F(CallListFixture, BrokenEntriesAreReportedAndTheRestKept) {
    struct Case {
        const char* entry;
    };
    // In turn: an unknown target, no method, no target, an argument that is not a number, and an
    // entry that is not an object.
    for (const Case& c : {Case{R"({"target": "Nowhere", "method": "play"})"}, Case{R"({"target": "Menu"})"},
                          Case{R"({"method": "play"})"},
                          Case{R"({"target": "Menu", "method": "pick", "arg": "two"})"}, Case{R"("play")"}}) {
        log::LogCapture capture;
        Button& b = buttonWith(std::string("[") + c.entry + R"(, {"target": "Menu", "method": "play"}])");
        EXPECT_EQ(b.onClick().size(), 1u) << c.entry;
        bool reported = false;
        // The rest of the message differs with the fault, so only the zero-based position of the
        // bad entry is looked for.
        for (const auto& line : capture.lines())
            reported = reported ||
                       (line.level == log::Level::Error && line.text.find("call 0") != std::string::npos);
        EXPECT_TRUE(reported) << c.entry;
        // Each round builds objects with the same names, so the old ones must go before the next
        // lookup by name.
        world.destroyAll();
    }
}

TEST_F(CallListFixture, MissingMethodsAndTargetsAreLoggedNotFatal) {
    Button& b =
        buttonWith(R"([{"target": "Menu", "method": "nothing"}, {"target": "Menu", "method": "play"}])");
    {
        log::LogCapture capture;
        EXPECT_EQ(b.onClick().invoke(), 1);
        EXPECT_TRUE(capture.contains(log::Level::Error,
                                     "Call of \"nothing\": no component of \"Menu\" has that method"));
    }
    world.destroy(find("Menu"));
    world.flushDestroyed();
    log::LogCapture capture;
    // Both entries now fail. The message can still name "Menu" although the object is gone, so the
    // list keeps the name apart from the object.
    EXPECT_EQ(b.onClick().invoke(), 0);
    EXPECT_TRUE(
        capture.contains(log::Level::Error, "Call of \"play\": the target \"Menu\" no longer exists"));
}

TEST_F(CallListFixture, NullAndEmptyListsReadAsEmpty) {
    EXPECT_TRUE(buttonWith("null").onClick().empty());
    world.destroyAll();
    EXPECT_TRUE(buttonWith("[]").onClick().empty());
}

// The preferences store and its support command against what is on disk: each row starts from a
// set of files, does one thing, and names the exit code, a text the command must say and every
// file there is afterwards.
#include "engine/core/Engine.h"
#include "engine/files/DataLock.h"
#include "engine/files/ScratchDirectory.h"
#include "engine/log/LogCapture.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PrefsCommand.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>

namespace engine {
namespace {

using testsupport::ScratchDirectory;
using Files = std::map<std::string, std::string>;

// Stands for the content of an expected file whose text does not matter. The file must still
// exist, since names are compared too.
constexpr const char* kAnyContent = "<any>";
// Values that a careless load and save would alter: 42.0 could turn into 42, -0.0 could lose its
// sign, 2147483648 is one past the int range and 9223372036854775808 one past signed 64 bits.
// After a save the top-level keys come back sorted, but nested objects keep their own order ("b"
// before "a").
const std::string kOtherTypes =
    R"({"flag":true,"none":null,"list":[1,{"b":2,"a":1}],"object":{"z":1,"a":[]},)"
    R"("float":42.0,"negativeZero":-0.0,"twoTo31":2147483648,)"
    R"("twoTo63":9223372036854775808,"tutorial":1})";

// Holds references only, so it must not outlive the folder and streams owned by the test body.
struct Context {
    const std::filesystem::path& dir;
    std::ostream& out;
    std::ostream& err;
};

// Uses the overload that takes a folder instead of a loaded store, so finding the file, judging it
// and respecting the lock are all up to the command.
int command(const Context& c, const std::vector<std::string>& args) {
    return runPrefsCommand(args, c.dir, c.out, c.err);
}

// What the game does with the store: start (load), change one flag, quit (save).
int gameRun(const Context& c) {
    // None of the rows that use this start with a "hands" entry, so the save has a real change to
    // write. The shutdown is explicit because the files are inspected after this returns.
    EngineConfig config;
    config.dataDir = c.dir;
    Engine engine(config);
    engine.prefs().setInt("hands", 2);
    engine.shutdown();
    return 0;
}

// The rows fill this by position, so the order of the fields is part of the table.
struct Case {
    const char* name;
    Files before;
    std::function<int(const Context&)> act;
    int exit;
    const char* says; // on stderr; empty: anything
    // The complete listing of the folder: a leftover file fails the row just as a missing one
    // does.
    Files after;
};

const Case kCases[] = {
    {"EntriesOfOtherTypesAreWrittenBackAsTheyWere",
     {{"prefs.json", kOtherTypes}},
     gameRun,
     0,
     "",
     {{".lock", ""},
      {"prefs.json",
       "{\n  \"flag\": true,\n  \"float\": 42.0,\n  \"hands\": 2,\n  \"list\": [\n    1,\n    {\n"
       "      \"b\": 2,\n      \"a\": 1\n    }\n  ],\n  \"negativeZero\": -0.0,\n  \"none\": null,\n"
       "  \"object\": {\n    \"z\": 1,\n    \"a\": []\n  },\n  \"tutorial\": 1,\n"
       "  \"twoTo31\": 2147483648,\n  \"twoTo63\": 9223372036854775808\n}\n"}}},
    {"ASecondUnusableStoreGetsItsOwnName",
     {{"prefs.json", "{second"}, {"prefs.json.bad", "{first"}},
     gameRun,
     0,
     "",
     {{".lock", ""},
      {"prefs.json", "{\n  \"hands\": 2\n}\n"},
      {"prefs.json.bad", "{first"},
      {"prefs.json.bad.2", "{second"}}},
    {"PastFiveCopiesTheOldestIsDropped",
     {{"prefs.json", "[6]"},
      {"prefs.json.bad", "[1]"},
      {"prefs.json.bad.2", "[2]"},
      {"prefs.json.bad.3", "[3]"},
      {"prefs.json.bad.4", "[4]"},
      {"prefs.json.bad.5", "[5]"}},
     gameRun,
     0,
     "",
     {{".lock", ""},
      {"prefs.json", kAnyContent},
      {"prefs.json.bad.2", "[2]"},
      {"prefs.json.bad.3", "[3]"},
      {"prefs.json.bad.4", "[4]"},
      {"prefs.json.bad.5", "[5]"},
      {"prefs.json.bad.6", "[6]"}}},
    {"TemporaryFilesOfAKilledWriteAreRemovedAtStart",
     {{"prefs.json", "{}"},
      {"prefs.json.tmp.a1B2c3", "{\"half"},
      {"Game.save.tmp.XyZ123", "half"},
      {"notes.tmp.keep", "mine"}},
     gameRun,
     0,
     "",
     {{".lock", ""}, {"prefs.json", "{\n  \"hands\": 2\n}\n"}, {"notes.tmp.keep", "mine"}}},
    {"ShowOnAnUnusableStoreFailsAndChangesNothing",
     {{"prefs.json", "{broken"}},
     [](const Context& c) { return command(c, {"show"}); },
     1,
     "is unusable (not valid JSON); nothing was changed",
     {{"prefs.json", "{broken"}}},
    {"GetOfAKeyOnlyTheSetAsideCopyHoldsSaysSo",
     {{"prefs.json", "{}"}, {"prefs.json.bad", R"({"tutorial":1})"}},
     [](const Context& c) {
         // The copy is mentioned but not used as a fallback: the exit code is 1 and both files
         // stay as they were.
         return command(c, {"get", "tutorial"});
     },
     1,
     "only the set-aside copy",
     {{"prefs.json", "{}"}, {"prefs.json.bad", R"({"tutorial":1})"}}},
    {"GetOfAnEntryOfAnotherTypePrintsItsJson",
     {{"prefs.json", kOtherTypes}},
     [](const Context& c) {
         // Folds two exit codes into one: 0 only if both reads succeed, one for an array and one
         // for a number too large for int.
         return command(c, {"get", "list"}) == 0 && command(c, {"get", "twoTo63"}) == 0 ? 0 : 1;
     },
     0,
     "",
     {{"prefs.json", kOtherTypes}}},
    {"SetRefusesWhileAGameHoldsTheFolder",
     {{"prefs.json", R"({"tutorial":0})"}},
     [](const Context& c) {
         // Held until the lambda returns, so both commands below meet a locked folder.
         const DataLock game = DataLock::acquire(c.dir);
         // The codes are added so one row covers both commands: 1 + 1 gives the expected 2, which
         // here does not mean wrong usage.
         return command(c, {"set", "tutorial", "1"}) + command(c, {"delete", "tutorial"});
     },
     2,
     "a running game holds",
     {{".lock", ""}, {"prefs.json", R"({"tutorial":0})"}}},
    {"SetWithoutAGameLeavesNoLockFileBehind",
     {},
     [](const Context& c) {
         // Starts from an empty folder: set creates the store, and whatever lock file it needs
         // meanwhile must be gone at the end.
         return command(c, {"set", "tutorial", "1"});
     },
     0,
     "",
     {{"prefs.json", "{\n  \"tutorial\": 1\n}\n"}}},
    {"SetAfterTheGameQuitGoesThrough",
     {{"prefs.json", "{}"}},
     [](const Context& c) {
         { const DataLock game = DataLock::acquire(c.dir); }
         // The inner block has released the lock, but its .lock file is still there. The mere
         // presence of that file must therefore not count as a running game, and set must not
         // delete it.
         return command(c, {"set", "tutorial", "1"});
     },
     0,
     "",
     {{".lock", ""}, {"prefs.json", "{\n  \"tutorial\": 1\n}\n"}}},
};

class PrefsFileCases : public ::testing::TestWithParam<Case> {};

TEST_P(PrefsFileCases, LeaveTheExpectedFiles) {
    const Case& c = GetParam();
    ScratchDirectory dir;
    for (const auto& [name, content] : c.before)
        ScratchDirectory::write(dir / name, content);
    std::ostringstream out;
    std::ostringstream err;
    const log::LogCapture capture;
    EXPECT_EQ(c.act(Context{dir.path(), out, err}), c.exit) << err.str();
    // An empty text is found at position 0 in any string, so rows with "" pass here whatever was
    // written.
    EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
    Files after;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        const auto expected = c.after.find(name);
        // Where the row accepts any content, the marker is entered instead of the real text so
        // that the two maps can compare equal. An unexpected file is read in full and its content
        // shows in the failure message.
        after[name] = expected != c.after.end() && expected->second == kAnyContent
                          ? kAnyContent
                          : ScratchDirectory::read(entry.path());
    }
    EXPECT_EQ(after, c.after);
}

INSTANTIATE_TEST_SUITE_P(Rows, PrefsFileCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // The row name becomes part of the test name, so it must be unique
                             // and made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace engine

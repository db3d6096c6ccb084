// The save file against what is on disk: each row starts from a set of files, runs the game or a
// support command, and names the exit code, what the player is told and every file afterwards.
#include "engine/files/DataLock.h"
#include "engine/files/FileSizeLimit.h"
#include "engine/files/ScratchDirectory.h"
#include "engine/log/LogCapture.h"
#include "game/save/NrbfReader.h"
#include "game/save/NrbfWriter.h"
#include "game/save/SaveData.h"
#include "game/save/SaveFileTool.h"
#include "game/save/SaveNotice.h"
#include "game/support/GameTestEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>

namespace game {
namespace {

using engine::testsupport::FileSizeLimit;
using engine::testsupport::ScratchDirectory;
using Files = std::map<std::string, std::string>;

const std::string kOldSave = encodePlayerData({.highscore = 4100, .gold = 900});
const std::string kNewSave = "a save with the best score 5000";

// A save file is named by its best score, so rows need not spell out every member.
std::string described(const std::string& name, const std::string& bytes) {
    if (name != "Game.save") return bytes;
    const std::optional<PlayerData> data = decodePlayerData(bytes);
    if (!data) return bytes;
    if (data->highscore == 5000) return kNewSave;
    return encodePlayerData(*data);
}

struct Result {
    int exit = 0;
    std::string notice;     // what the game tells the player at the end of the run
    std::size_t errors = 0; // error lines
};

// A started run of `seconds` with a best score of 5000, then a quit.
Result gameRun(const std::filesystem::path& dir, float seconds) {
    testsupport::resetRunState();
    const engine::log::LogCapture log;
    Result result;
    {
        auto e = testsupport::makeGameEngine(dir);
        e->world().createObject("Game").addComponent<Game>();
        e->world().createObject("SaveData").addComponent<SaveData>();
        Game::started = true;
        Game::bestScore = 5000;
        testsupport::runFrames(*e, static_cast<int>(seconds * 120));
        e->shutdown();
        result.notice = saveProblemNotice(e->files());
        result.exit = e->files().lastWritesOk().value_or(false) ? 0 : 1;
    }
    for (const auto& line : log.lines())
        result.errors += line.level == engine::log::Level::Error;
    testsupport::resetRunState();
    return result;
}

struct Expected {
    int exit;
    const char* notice;
    std::size_t errors;
};

struct Case {
    const char* name;
    Files before;
    std::function<Result(const std::filesystem::path&)> act;
    Expected expected;
    Files after;
};

const Case kCases[] = {
    {"ARunWritesTheSave",
     {},
     [](const auto& dir) { return gameRun(dir, 6); },
     {0, "", 0},
     {{".lock", ""}, {"Game.save", kNewSave}, {"prefs.json", "{}\n"}}},
    {"ASecondUnusableSaveGetsItsOwnName",
     {{"Game.save", "second"}, {"Game.save.bad", "first"}},
     [](const auto& dir) { return gameRun(dir, 1); },
     {0, "", 2},
     {{".lock", ""},
      {"Game.save", kNewSave},
      {"Game.save.bad", "first"},
      {"Game.save.bad.2", "second"},
      {"prefs.json", "{}\n"}}},
    {"AFullDiskKeepsTheOldSaveTellsThePlayerAndLogsEachFailureOnce",
     {{"Game.save", kOldSave}},
     [](const auto& dir) {
         const FileSizeLimit diskFull(2); // every write fails as it would on a full disk
         return gameRun(dir, 30);
     },
     // The periodic saves fail alike: logged once, and once more with their count at quit; the
     // preferences fail once at quit.
     {1, "Progress cannot be saved: the device is full. Free some space to keep your progress.", 3},
     {{".lock", ""}, {"Game.save", kOldSave}}},
    {"WriteRefusesWhileAGameHoldsTheFolder",
     {{"Game.save", kOldSave}},
     [](const auto& dir) {
         const engine::DataLock game = engine::DataLock::acquire(dir);
         std::ostringstream err;
         Result r;
         r.exit = saveWrite((dir / "Game.save").string(), R"({"gold":1})", err);
         r.notice = err.str().find("a running game holds") != std::string::npos ? "refused" : err.str();
         return r;
     },
     {1, "refused", 0},
     {{".lock", ""}, {"Game.save", kOldSave}}},
};

class SaveFileCases : public ::testing::TestWithParam<Case> {};

TEST_P(SaveFileCases, LeaveTheExpectedFiles) {
    const Case& c = GetParam();
    ScratchDirectory dir;
    for (const auto& [name, content] : c.before)
        ScratchDirectory::write(dir / name, content);
    const Result result = c.act(dir.path());
    EXPECT_EQ(result.exit, c.expected.exit);
    EXPECT_EQ(result.notice, std::string(c.expected.notice));
    EXPECT_EQ(result.errors, c.expected.errors);
    Files after;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        after[entry.path().filename().string()] =
            described(entry.path().filename().string(), ScratchDirectory::read(entry.path()));
    EXPECT_EQ(after, c.after);
}

INSTANTIATE_TEST_SUITE_P(Rows, SaveFileCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace game

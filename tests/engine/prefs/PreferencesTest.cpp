/*
 * Tests a key-value store that lives in memory and touches its file only through load and save.
 * Each test gets its own scratch directory, writes through one Preferences object and reads back
 * through a second one, so that a value must really have passed through the file. The later tests
 * damage the store or limit the room for it, then check what is left in memory, on disk, in the
 * set-aside copy and in the log.
 */
#include "engine/prefs/Preferences.h"

#include "engine/files/FileSizeLimit.h"
#include "engine/files/ScratchDirectory.h"
#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace engine {
namespace {

using testsupport::FileSizeLimit;
using testsupport::ScratchDirectory;

class PreferencesTest : public ::testing::Test {
protected:
    Preferences reloaded() const {
        // A second object shares no memory with prefs, so what it returns comes from the file.
        // Loading succeeds when there is no file yet, which NothingReachesDiskBeforeSave relies
        // on.
        Preferences other(file);
        EXPECT_TRUE(other.load());
        return other;
    }

    // Members are built in this order and each needs the ones above: the paths need the directory,
    // and prefs needs its path.
    ScratchDirectory dir;
    std::filesystem::path file = dir / Preferences::fileName;
    std::filesystem::path aside = dir / (std::string(Preferences::fileName) + Preferences::asideSuffix);
    Preferences prefs{file};
};

TEST_F(PreferencesTest, AbsentKeysAndKeysOfTheOtherKindReadAsDefaults) {
    EXPECT_EQ(prefs.getInt("tutorial"), 0);
    EXPECT_EQ(prefs.getInt("tutorial", 7), 7);
    EXPECT_EQ(prefs.getString("PkToolsPlayerPrefSave"), "");
    prefs.setString("hands", "left");
    prefs.setInt("lastSkin", 3);
    // A stored value of the other kind counts as absent: the caller's default comes back and the
    // text is not converted.
    EXPECT_EQ(prefs.getInt("hands", -1), -1);
    EXPECT_EQ(prefs.getString("lastSkin", "none"), "none");
    EXPECT_TRUE(prefs.hasKey("hands"));
    prefs.setInt("hands", 1); // a write changes the kind
    EXPECT_EQ(prefs.getInt("hands"), 1);
    EXPECT_TRUE(prefs.deleteKey("hands"));
    EXPECT_FALSE(prefs.deleteKey("hands"));
    EXPECT_FALSE(prefs.hasKey("hands"));
}

TEST_F(PreferencesTest, NothingReachesDiskBeforeSave) {
    ASSERT_TRUE(prefs.load());
    prefs.setInt("tutorial", 1);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(reloaded().hasKey("tutorial"));
    ASSERT_TRUE(prefs.save());
    EXPECT_EQ(reloaded().getInt("tutorial"), 1);
}

TEST_F(PreferencesTest, SaveAndLoadKeepEveryValueExactly) {
    // Holds quotes, braces and non-ASCII text, so the value is JSON inside a JSON string and comes
    // back intact only if escaping works both ways.
    const std::string json = R"({"energy":5,"records":[{"name":"每日奖励","date":"2024/3/5 8:07:09"}]})";
    prefs.setInt("min", std::numeric_limits<int>::min());
    prefs.setInt("max", std::numeric_limits<int>::max());
    prefs.setString("PkToolsPlayerPrefSave", json);
    prefs.setString("quote \" and \\ key", "");
    prefs.setString("体力", "满");
    ASSERT_TRUE(prefs.save());
    const Preferences back = reloaded();
    EXPECT_EQ(back.getInt("min", 1), std::numeric_limits<int>::min());
    EXPECT_EQ(back.getInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(back.getString("PkToolsPlayerPrefSave"), json);
    EXPECT_TRUE(back.hasKey("quote \" and \\ key"));
    EXPECT_EQ(back.getString("体力"), "满");
    EXPECT_EQ(back.toJson(), prefs.toJson());
}

TEST_F(PreferencesTest, InvalidUtf8TextDoesNotStopTheSave) {
    // 0xC3 opens a two-byte UTF-8 sequence, but a space follows. nlohmann's dump throws on such
    // text by default, which would lose the other keys too; only the survival of tutorial is
    // checked here.
    prefs.setString("name", "bad \xC3 byte");
    prefs.setInt("tutorial", 1);
    ASSERT_TRUE(prefs.save());
    EXPECT_EQ(reloaded().getInt("tutorial"), 1);
}

TEST_F(PreferencesTest, FailedSaveLeavesTheOldStoreAndTheMemory) {
    prefs.setInt("tutorial", 1);
    ASSERT_TRUE(prefs.save());
    const std::string before = ScratchDirectory::read(file);
    // 64 KiB cannot fit under the 4096 byte limit set below, so the save fails on writing.
    prefs.setString("PkToolsPlayerPrefSave", std::string(64 * 1024, 'x'));
    const log::LogCapture capture;
    {
        // The limit lasts as long as this object; the inner block lifts it before the final save.
        const FileSizeLimit diskFull(4096);
        EXPECT_FALSE(prefs.save());
    }
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(ScratchDirectory::read(file), before);
    // No partly written file is left beside the store.
    EXPECT_EQ(dir.listing(), Preferences::fileName);
    EXPECT_EQ(prefs.getString("PkToolsPlayerPrefSave").size(), 64u * 1024u);
    EXPECT_TRUE(prefs.save()); // and the next save, with room again, goes through
}

struct BadStore {
    const char* name; // the test's name: the bytes themselves hold quotes and raw bytes
    std::string bytes;
};

// Each case must end the same way: load fails, memory is emptied, one error is logged and the
// bytes are kept under the aside name.
class CorruptStore : public PreferencesTest, public ::testing::WithParamInterface<BadStore> {};

TEST_P(CorruptStore, IsMovedAsideAndReadsEmpty) {
    ScratchDirectory::write(file, GetParam().bytes);
    // Set before loading to show that a failed load also clears what memory held.
    prefs.setInt("stale", 1);
    const log::LogCapture capture;
    EXPECT_FALSE(prefs.load());
    EXPECT_FALSE(prefs.hasKey("stale"));
    EXPECT_EQ(prefs.toJson(), nlohmann::json::object());
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].level, log::Level::Error);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(ScratchDirectory::read(aside), GetParam().bytes);

    prefs.setInt("tutorial", 1);
    ASSERT_TRUE(prefs.save());
    EXPECT_EQ(ScratchDirectory::read(aside), GetParam().bytes); // the bad copy stays for support
}

// Array, Number and Null are valid JSON but not objects, and are refused like broken text.
// NulBytes passes its length because a string built from the bare literal would stop at the first
// zero byte.
INSTANTIATE_TEST_SUITE_P(Stores, CorruptStore,
                         ::testing::Values(BadStore{"Empty", ""}, BadStore{"Truncated", "{\"tutorial\": 1"},
                                           BadStore{"Array", "[1, 2]"}, BadStore{"Number", "42"},
                                           BadStore{"Null", "null"},
                                           BadStore{"TrailingText", "{\"a\":1}trailing"},
                                           BadStore{"InvalidUtf8", "{\"a\":\"\xFF\"}"},
                                           BadStore{"NulBytes", std::string("\0\0\0", 3)}),
                         [](const ::testing::TestParamInfo<BadStore>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(PreferencesTest, OversizedStoreIsMovedAside) {
    // Well-formed JSON of a little over 9 MiB, so its size is the only ground for refusing it.
    ScratchDirectory::write(file, "{\"a\":\"" + std::string(9 * 1024 * 1024, 'x') + "\"}");
    const log::LogCapture capture;
    EXPECT_FALSE(prefs.load());
    EXPECT_TRUE(std::filesystem::exists(aside));
}

TEST_F(PreferencesTest, AStoreLoadedWithoutSettingAsideIsNeverOverwritten) {
    ScratchDirectory::write(file, "{broken");
    const log::LogCapture capture;
    // With false the bad file stays where it is, and the store remembers the problem so that save
    // refuses to write over it.
    EXPECT_FALSE(prefs.load(false));
    EXPECT_EQ(prefs.loadProblem(), "not valid JSON");
    prefs.setInt("tutorial", 1);
    EXPECT_FALSE(prefs.save());
    EXPECT_EQ(ScratchDirectory::read(file), "{broken");
    // Neither a set-aside copy nor a leftover from the refused save appears.
    EXPECT_EQ(dir.listing(), Preferences::fileName);
}

} // namespace
} // namespace engine

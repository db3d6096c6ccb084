/*
 * Checks how the data directory is picked from four sources, how file names are joined to it, and
 * what happens when it cannot be created. The sources are passed in as plain values, so the order
 * of precedence is tested without changing the process environment.
 */
#include "engine/files/DataDirectory.h"

#include "engine/files/ScratchDirectory.h"
#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct ResolveCase {
    const char* name;
    DataDirectory::Sources sources;
    const char* expected;
};

class DataDirectoryResolve : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(DataDirectoryResolve, PicksTheFirstSourceThatIsSet) {
    const log::LogCapture capture; // the last resort logs an error line
    EXPECT_EQ(DataDirectory::resolve(GetParam().sources), std::filesystem::path(GetParam().expected));
}

// Each row blanks one more source than the rows above, except that a relative third source counts
// as unset. The first two sources are used as they stand, while the others get an application
// subdirectory appended.
INSTANTIATE_TEST_SUITE_P(
    Sources, DataDirectoryResolve,
    ::testing::Values(
        ResolveCase{"CommandLineWins", {"/cli", "/env", "/xdg", "/home/u"}, "/cli"},
        ResolveCase{"EnvironmentForTests", {"", "/env", "/xdg", "/home/u"}, "/env"},
        ResolveCase{"XdgDataHome", {"", "", "/xdg", "/home/u"}, "/xdg/eggclimb"},
        ResolveCase{"RelativeXdgIsIgnored", {"", "", "rel/xdg", "/home/u"}, "/home/u/.local/share/eggclimb"},
        ResolveCase{"HomeFallback", {"", "", "", "/home/u"}, "/home/u/.local/share/eggclimb"},
        ResolveCase{"NothingSet", {"", "", "", ""}, "eggclimb-data"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataDirectory, FileNamesMayCarryALeadingSlash) {
    // Joining "/data" with the absolute "/Game.save" through operator/ would give "/Game.save", so
    // the slash has to go first.
    const DataDirectory data("/data");
    EXPECT_EQ(data.file("/Game.save"), std::filesystem::path("/data/Game.save"));
    EXPECT_EQ(data.file("prefs.json"), std::filesystem::path("/data/prefs.json"));
}

TEST(DataDirectory, EnsureExistsCreatesNestedDirectoriesAndReportsAFileInTheWay) {
    const testsupport::ScratchDirectory scratch;
    EXPECT_TRUE(DataDirectory(scratch / "a/b/c").ensureExists());
    EXPECT_TRUE(std::filesystem::is_directory(scratch / "a/b/c"));

    testsupport::ScratchDirectory::write(scratch / "plain", "x");
    // Capturing starts after the successful call, so the single line counted below belongs to the
    // failing one.
    const log::LogCapture capture;
    EXPECT_FALSE(DataDirectory(scratch / "plain").ensureExists());
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].level, log::Level::Error);
}

} // namespace
} // namespace engine

/*
 * Checks that replacing a file either puts the complete new bytes at the target or leaves what was
 * there, with no temporary file staying behind. Each test has its own scratch directory and one
 * target path in it, and judges most results through the plain stream helpers of ScratchDirectory
 * instead of the code under test. Failures are provoked with a file size limit, a directory
 * sitting at the target, and paths that cannot name a writable file.
 */
#include "engine/files/AtomicFile.h"

#include "engine/files/FileSizeLimit.h"
#include "engine/files/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace engine {
namespace {

using testsupport::FileSizeLimit;
using testsupport::ScratchDirectory;

class AtomicFileTest : public ::testing::Test {
protected:
    // Must stay above target, whose initialiser uses it; members are initialised in declaration
    // order.
    ScratchDirectory dir;
    std::filesystem::path target = dir / "Game.save";
    std::string error;
};

TEST_F(AtomicFileTest, CreatesThenReplacesLeavingNoTemporaryFile) {
    for (bool flush : {false, true}) {
        ASSERT_TRUE(AtomicFile::replaceFile(target, "first", flush, &error)) << error;
        ASSERT_TRUE(AtomicFile::replaceFile(target, "second, longer", flush, &error)) << error;
        EXPECT_EQ(ScratchDirectory::read(target), "second, longer");
        EXPECT_EQ(dir.listing(), "Game.save");
    }
}

TEST_F(AtomicFileTest, BinaryBytesSurviveTheRoundTrip) {
    // Zero bytes would cut the data short if it were handled as a C string, and the newline would
    // show any text-mode conversion.
    const std::vector<std::uint8_t> bytes{0, 1, 0xFF, '\n', 0, 0x80};
    ASSERT_TRUE(AtomicFile::replaceFile(target, std::span<const std::uint8_t>(bytes), true, &error)) << error;
    const std::optional<std::string> read = AtomicFile::readFile(target, 64, &error);
    ASSERT_TRUE(read);
    // Converting each char back to uint8_t makes 0xFF compare equal even where char is signed.
    EXPECT_EQ(std::vector<std::uint8_t>(read->begin(), read->end()), bytes);
}

TEST_F(AtomicFileTest, FailedWriteLeavesTheOldFileWhole) {
    ScratchDirectory::write(target, "old save");
    const std::string big(64 * 1024, 'x');
    {
        // The limit holds for the whole process, so this scope ends before the checks run.
        const FileSizeLimit diskFull(4096);
        EXPECT_FALSE(AtomicFile::replaceFile(target, big, true, &error));
    }
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_EQ(ScratchDirectory::read(target), "old save");
    EXPECT_EQ(dir.listing(), "Game.save");
}

TEST_F(AtomicFileTest, FailedRenameLeavesTargetAndRemovesTemporary) {
    // A file cannot be renamed over a directory, so this attempt fails only at the last step,
    // after the temporary was written.
    std::filesystem::create_directories(target / "inside");
    EXPECT_FALSE(AtomicFile::replaceFile(target, "bytes", false, &error));
    EXPECT_NE(error.find("cannot rename"), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_directory(target / "inside"));
    EXPECT_EQ(dir.listing(), "Game.save");
}

TEST_F(AtomicFileTest, RefusesPathsItCannotWrite) {
    EXPECT_FALSE(AtomicFile::replaceFile(dir / "missing" / "Game.save", "x", false, &error));
    EXPECT_FALSE(error.empty());
    // The trailing separator leaves the path without a file name; the null pointer shows that the
    // message is optional.
    EXPECT_FALSE(AtomicFile::replaceFile(dir.path() / "", "x", false, nullptr));
}

TEST_F(AtomicFileTest, ReadRefusesMissingDirectoriesAndOversizedFiles) {
    EXPECT_FALSE(AtomicFile::readFile(target, 100, &error));
    EXPECT_FALSE(AtomicFile::readFile(dir.path(), 100, &error));
    // 101 bytes fail against a limit of 100 and pass against 101, so the limit itself is still
    // allowed.
    ScratchDirectory::write(target, std::string(101, 'a'));
    EXPECT_FALSE(AtomicFile::readFile(target, 100, &error));
    EXPECT_NE(error.find("limit"), std::string::npos) << error;
    EXPECT_EQ(AtomicFile::readFile(target, 101, &error), std::string(101, 'a'));
}

} // namespace
} // namespace engine

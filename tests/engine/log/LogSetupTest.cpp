/*
 * Runs the real log setup against a scratch directory and inspects the files it leaves. The tests
 * cover the size bound under heavy output, the new file begun by each start, and the fallback to
 * stderr. Log setup is global state, so each configure() is paired with a shutdown() before the
 * output is examined, and the fixture shuts down once more in case a test stopped early.
 */
#include "engine/log/LogSetup.h"

#include "engine/files/ScratchDirectory.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::log {
namespace {

using testsupport::ScratchDirectory;

// Counts one level only and expects plain files, since file_size() throws for a directory.
std::uintmax_t bytesIn(const std::filesystem::path& dir) {
    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        total += entry.file_size();
    return total;
}

class LogSetupTest : public ::testing::Test {
protected:
    // The destructor body runs before dir is destroyed, so logging has stopped by the time the
    // directory is deleted.
    ~LogSetupTest() override { LogSetup::shutdown(); }

    LogSetup::Settings settings(bool asynchronous) const {
        LogSetup::Settings s;
        s.dataDir = dir.path();
        s.maxFileBytes = 16 * 1024;
        s.maxFiles = 2;
        s.asynchronous = asynchronous;
        return s;
    }

    ScratchDirectory dir;
};

TEST_F(LogSetupTest, FilesStayWithinTheirBoundAndKeepTheNewestLines) {
    for (bool asynchronous : {false, true}) {
        SCOPED_TRACE(asynchronous ? "asynchronous" : "synchronous");
        // Clears the first round's files, so the checks of the second round see only its own
        // output.
        std::filesystem::remove_all(dir.path() / "");
        ASSERT_TRUE(LogSetup::configure(settings(asynchronous)));
        // Each message has at least 30 characters, so 20000 of them exceed 600000 bytes and the
        // oldest lines must be discarded.
        for (int frame = 0; frame < 20000; ++frame)
            info("frame {0}: chunk placed, score {1}", frame, frame * 5);
        error("last line");
        LogSetup::shutdown();

        // One current file plus maxFiles older ones, 3 x 16 KiB = 49152 bytes.
        EXPECT_LE(bytesIn(dir.path()), 3u * 16u * 1024u);
        EXPECT_EQ(dir.listing(), "eggclimb.1.log eggclimb.2.log eggclimb.log");
        const std::string current = ScratchDirectory::read(dir / LogSetup::fileName);
        EXPECT_NE(current.find("[error] last line"), std::string::npos);
        EXPECT_NE(current.find("[info] frame 19999: chunk placed, score 99995"), std::string::npos);
    }
}

TEST_F(LogSetupTest, EachStartBeginsANewFileAndKeepsThePreviousSession) {
    ASSERT_TRUE(LogSetup::configure(settings(true)));
    info("first session");
    LogSetup::shutdown();
    // The first file is far below its size limit, so it is the restart that moves it to the
    // numbered name.
    ASSERT_TRUE(LogSetup::configure(settings(true)));
    info("second session");
    LogSetup::shutdown();
    EXPECT_NE(ScratchDirectory::read(dir / "eggclimb.1.log").find("first session"), std::string::npos);
    EXPECT_EQ(ScratchDirectory::read(dir / LogSetup::fileName).find("first session"), std::string::npos);
}

TEST_F(LogSetupTest, UnopenableFileFallsBackToStderr) {
    // A directory at the log file's own path cannot be opened as a file, and its content keeps a
    // plain remove from clearing it.
    std::filesystem::create_directories(dir / LogSetup::fileName / "blocker");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(LogSetup::configure(settings(false)));
    info("still logged");
    LogSetup::shutdown();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot open the log file"), std::string::npos);
    EXPECT_NE(err.find("still logged"), std::string::npos);
}

} // namespace
} // namespace engine::log

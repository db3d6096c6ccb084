/*
 * Exercises queued file writes: a newer request for a path may replace an older one that has not
 * reached the disk, and finish() settles whatever is still pending before the results are read.
 * The second test follows a failed save into the log, whose file is held while space is short and
 * released by the next write that succeeds.
 */
#include "engine/files/FileWriter.h"

#include "engine/files/FileSizeLimit.h"
#include "engine/files/ScratchDirectory.h"
#include "engine/log/Log.h"
#include "engine/log/LogCapture.h"
#include "engine/log/LogSetup.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testsupport::FileSizeLimit;
using testsupport::ScratchDirectory;

TEST(FileWriterTest, OnlyTheNewestRecordOfEachFileIsKeptAndTheOrderHolds) {
    ScratchDirectory dir;
    const log::LogCapture capture;
    FileWriter files;
    std::uint64_t last = 0;
    for (int i = 0; i < 200; ++i) {
        files.write(dir / "b", "b" + std::to_string(i), {.flush = false, .doneLine = {}, .failLine = "b"});
        last = files.write(dir / "a", "a" + std::to_string(i),
                           {.flush = i % 2 == 0, .doneLine = "a done", .failLine = "a"});
    }
    EXPECT_EQ(files.lastWritesOk(), std::nullopt) << "nothing is reported before report() or finish()";
    files.finish();
    EXPECT_EQ(ScratchDirectory::read(dir / "a"), "a199");
    EXPECT_EQ(ScratchDirectory::read(dir / "b"), "b199");
    ASSERT_NE(files.outcome(dir / "a"), nullptr);
    // Matching the ticket of the final request proves that the outcome belongs to the newest
    // record and not to one it replaced.
    EXPECT_EQ(files.outcome(dir / "a")->ticket, last);
    EXPECT_EQ(files.lastWritesOk(), true);
    EXPECT_EQ(dir.listing(), "a b");
    // Fewer writes than requests reached the disk, each logged.
    const std::size_t done = capture.count(log::Level::Info, "a done");
    // How many requests are merged depends on timing, so only the bounds are certain.
    EXPECT_GE(done, 1u);
    EXPECT_LE(done, 200u);
}

TEST(FileWriterTest, AWriteThatFindsNoSpaceHoldsTheLogUntilAWriteGoesThrough) {
    ScratchDirectory dir;
    log::LogSetup::Settings settings;
    settings.dataDir = dir.path() / "log";
    settings.asynchronous = false;
    log::LogSetup::configure(settings);
    {
        // This scope destroys the writer while the log is still configured.
        FileWriter files;
        // Twice the 4096 bytes allowed below, so the first save has to fail.
        const std::string save(8192, 's');
        {
            const FileSizeLimit diskFull(4096);
            files.write(dir / "Game.save", save,
                        {.flush = true, .doneLine = "saved", .failLine = "not saved"});
            // Must run inside the limit's scope; otherwise the limit could be lifted before the
            // queued write is attempted.
            files.finish();
        }
        EXPECT_TRUE(log::LogSetup::fileHeld());
        EXPECT_EQ(files.problem(), FileWriter::Problem::NoSpace);
        EXPECT_EQ(files.lastWritesOk(), false);
        // This is the one line that the "1 line(s) were dropped" note counts.
        log::info("dropped while the disk is full");
        files.write(dir / "Game.save", save, {.flush = true, .doneLine = "saved", .failLine = "not saved"});
        files.finish();
        EXPECT_FALSE(log::LogSetup::fileHeld());
        EXPECT_EQ(files.problem(), FileWriter::Problem::None);
    }
    // Shutting the log down first means its file is complete when it is read.
    log::LogSetup::shutdown();
    const std::string text = ScratchDirectory::read(dir / "log" / log::LogSetup::fileName);
    EXPECT_EQ(text.find("dropped while the disk is full"), std::string::npos);
    EXPECT_NE(text.find("while the disk was full; 1 line(s) were dropped"), std::string::npos) << text;
    EXPECT_NE(text.find("not saved: cannot write"), std::string::npos)
        << "the failure itself is logged first";
}

} // namespace
} // namespace engine

/*
 * Checks that writeFileAtomically creates a file, replaces an existing one, and on failure reports
 * an error without touching other files.
 */
#include "game/save/AtomicFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace game {
namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(AtomicFile, ReplacesTheTargetOrLeavesItAlone) {
    std::string pattern = (fs::temp_directory_path() / "eggclimb-atomic-XXXXXX").string();
    // mkdtemp fills in the X characters in place, so pattern holds the real folder name only after
    // this call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    const std::string target = (dir / "Game.save").string();
    std::string error;

    // The explicit length of 11 keeps the zero byte and what follows it.
    ASSERT_TRUE(writeFileAtomically(target, std::string("first\0bytes", 11), error)) << error;
    EXPECT_EQ(readBytes(target), std::string("first\0bytes", 11));
    ASSERT_TRUE(writeFileAtomically(target, "second", error)) << error;
    EXPECT_EQ(readBytes(target), "second");

    // A directory in the way of the rename: the write fails, nothing of it stays behind.
    const fs::path blocked = dir / "blocked";
    fs::create_directories(blocked / "inside");
    EXPECT_FALSE(writeFileAtomically(blocked.string(), "third", error));
    EXPECT_NE(error.find("cannot replace"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_directory(blocked / "inside"));
    // The failed write must also remove its temporary file.
    EXPECT_FALSE(fs::exists(dir / "blocked.tmp"));
    EXPECT_EQ(readBytes(target), "second");

    fs::remove_all(dir);
}

} // namespace
} // namespace game

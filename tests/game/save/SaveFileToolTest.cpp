/*
 * Exercises saveShow and saveWrite on real files in a scratch directory: show turns a save file
 * into one line of JSON, write turns JSON back into a save file, and both return an exit code and
 * report problems on an error stream. Expected content comes from test::goldenBytes() or
 * encodePlayerData, so successful writes can be compared byte for byte. Two failure codes are told
 * apart: 2 for input that is refused, 1 for a path that cannot be written. Each test gets an empty
 * directory of its own, which lets a case prove that a failed write left nothing behind.
 */
#include "PlayerDataStreams.h"

#include "game/save/NrbfReader.h"
#include "game/save/NrbfWriter.h"
#include "game/save/SaveFileTool.h"
#include "game/save/Savesystem.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace game {
namespace {

namespace fs = std::filesystem;

class SaveFileToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six trailing X characters in place, so the pattern has to be a
        // writable string ending in them, and the real directory name is read back from it
        // afterwards.
        std::string pattern = (fs::temp_directory_path() / "eggclimb-save-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const char* name) const { return (dir_ / name).string(); }

    static void writeBytes(const std::string& file, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes can be read by the
        // very next line. Binary mode keeps them free of newline translation.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::string readBytes(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        // Reading through the buffer iterator keeps whitespace and zero bytes, which formatted
        // extraction could drop. A file that cannot be opened gives an empty string.
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Runs `save show` and returns what it printed, or "" when it failed.
    std::string show(const std::string& file) {
        std::ostringstream out;
        std::ostringstream err;
        const int code = saveShow(file, out, err);
        // A fatal gtest assertion needs a void function, so these only record the failure and the
        // caller goes on with whatever was printed.
        EXPECT_EQ(code, 0) << err.str();
        EXPECT_EQ(err.str(), "");
        return out.str();
    }

    fs::path dir_;
};

// The adjacent literals join into a single line. Comparing the whole text fixes the member order,
// the short form 0.005 and the closing newline together.
TEST_F(SaveFileToolTest, ShowPrintsTheMembersInRecordOrder) {
    writeBytes(path("Game.save"), test::goldenBytes());
    EXPECT_EQ(show(path("Game.save")),
              R"({"highscore":1234,"mostEggs":567,"gold":89,"eggs":3,"tutorialCounter":2,"CanAD":true,)"
              R"("canF":false,"rootSensibility":0.005,"skinCap":true,"skinYellow":false,"skinBald":true,)"
              R"("skinCrow":false})"
              "\n");
}

TEST_F(SaveFileToolTest, WriteMakesTheFileTheGameWrites) {
    std::ostringstream err;
    const std::string json = R"({"highscore":1234,"mostEggs":567,"gold":89,"eggs":3,"tutorialCounter":2,)"
                             R"("CanAD":true,"canF":false,"rootSensibility":0.005,"skinCap":true,)"
                             R"("skinYellow":false,"skinBald":true,"skinCrow":false})";
    ASSERT_EQ(saveWrite(path("Game.save"), json, err), 0) << err.str();
    EXPECT_EQ(readBytes(path("Game.save")), test::goldenBytes());
    // A successful write must not leave this temporary name next to the save file.
    EXPECT_FALSE(fs::exists(path("Game.save.tmp")));
}

TEST_F(SaveFileToolTest, WriteFillsAbsentMembersWithZeroAndReplacesTheFile) {
    writeBytes(path("Game.save"), "an older file");
    std::ostringstream err;
    ASSERT_EQ(saveWrite(path("Game.save"), R"({"gold":500,"skinCrow":true})", err), 0) << err.str();
    EXPECT_EQ(readBytes(path("Game.save")), encodePlayerData(PlayerData{.gold = 500, .skinCrow = true}));
    // The previous write stored 500 gold, and an empty object must bring it back to 0: write
    // starts from zeroes and never merges with the file already there.
    ASSERT_EQ(saveWrite(path("Game.save"), "{}", err), 0) << err.str();
    EXPECT_EQ(readBytes(path("Game.save")), encodePlayerData(PlayerData{}));
}

// What show prints, write must turn back into the very same float bits.
TEST_F(SaveFileToolTest, FloatsSurviveShowThenWrite) {
    // The list covers ordinary settings, negative zero, the denormal and normal limits and both
    // infinities. 16777217 is 2^24 + 1, which a float cannot hold, so the value really tested
    // there is 16777216.
    const float values[] = {0.005f,
                            0.01f,
                            0.015f,
                            0.02f,
                            -0.0f,
                            std::bit_cast<float>(0x15ae43fdu), // 7.038531e-26: wrong when read via double
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::max(),
                            16777217.0f,
                            123456792.0f, // prints as the integer 123456790
                            1.079e9f,     // Grisu2 would print 1.0790001e+09
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (const float value : values) {
        SCOPED_TRACE(value);
        writeBytes(path("a.save"), encodePlayerData(PlayerData{.rootSensibility = value}));
        const std::string json = show(path("a.save"));
        std::ostringstream err;
        ASSERT_EQ(saveWrite(path("b.save"), json, err), 0) << json << err.str();
        // Whole files are compared because a float comparison would miss a lost sign: -0.0f ==
        // 0.0f is true, yet their bytes differ.
        EXPECT_EQ(readBytes(path("b.save")), readBytes(path("a.save"))) << json;
    }
    writeBytes(path("big.save"), encodePlayerData(PlayerData{.rootSensibility = 1.079e9f}));
    EXPECT_NE(show(path("big.save")).find(R"("rootSensibility":1.079e+09,)"), std::string::npos);
    // NaN is checked through show alone. The printed word carries no payload, so the low bit set
    // in 0x7fc00001 could not come back from the text.
    writeBytes(path("nan.save"),
               encodePlayerData(PlayerData{.rootSensibility = std::bit_cast<float>(0x7fc00001u)}));
    EXPECT_NE(show(path("nan.save")).find(R"("rootSensibility":"NaN")"), std::string::npos);
}

TEST_F(SaveFileToolTest, WriteRejectsBadJsonAndWritesNothing) {
    // Each message is only a part of the expected error text. The integer cases sit just outside
    // the range of a 32-bit int: 2147483648 is one above the maximum and -2147483649 one below the
    // minimum, while 18446744073709551616 is 2^64 and exceeds even an unsigned 64-bit value. 1e39
    // is a valid double but lies beyond the largest float, about 3.4e38.
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {"", "invalid JSON"},
        {"{\"gold\":1", "invalid JSON"},
        {"[1,2]", "expected one JSON object"},
        {"12", "expected one JSON object"},
        {R"({"diamonds":1})", "unknown member 'diamonds'"},
        {R"({"Gold":1})", "unknown member 'Gold'"},
        {R"({"gold":1.5})", "'gold' must be a whole number"},
        {R"({"gold":"89"})", "'gold' must be a whole number"},
        {R"({"gold":null})", "'gold' must be a whole number"},
        {R"({"gold":2147483648})", "'gold' must be a whole number"},
        {R"({"gold":-2147483649})", "'gold' must be a whole number"},
        {R"({"gold":18446744073709551616})", "'gold' must be a whole number"},
        {R"({"skinCap":1})", "'skinCap' must be true or false"},
        {R"({"skinCap":"true"})", "'skinCap' must be true or false"},
        {R"({"rootSensibility":"fast"})", "'rootSensibility' must be a number"},
        {R"({"rootSensibility":1e39})", "number overflow"},
        {R"({"rootSensibility":[0.005]})", "'rootSensibility' must be a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        std::ostringstream err;
        EXPECT_EQ(saveWrite(path("Game.save"), c.json, err), 2);
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        // All cases share one directory, so it has to be empty after each of them: neither the
        // target nor a temporary file may appear.
        EXPECT_TRUE(fs::is_empty(dir_));
    }
}

TEST_F(SaveFileToolTest, WriteAcceptsTheRangeEdges) {
    std::ostringstream err;
    ASSERT_EQ(
        saveWrite(path("Game.save"), R"({"gold":2147483647,"eggs":-2147483648,"rootSensibility":1})", err), 0)
        << err.str();
    // The minimum is written as a subtraction because 2147483648 does not fit an int before the
    // minus sign is applied. The JSON integer 1 is also accepted for the float member.
    const PlayerData expected{.gold = 2147483647, .eggs = -2147483647 - 1, .rootSensibility = 1.0f};
    EXPECT_EQ(decodePlayerData(readBytes(path("Game.save"))), expected);
}

TEST_F(SaveFileToolTest, ShowRejectsWhatIsNotASaveFile) {
    writeBytes(path("truncated.save"), test::goldenBytes().substr(0, 100));
    // The game's own limit: one byte more than it would load.
    writeBytes(path("huge.save"), std::string(Savesystem::maxFileSize + 1, '\0'));
    ASSERT_EQ(::mkfifo(path("fifo.save").c_str(), 0600), 0); // opened for reading, it would hang
    // Every case must return 2 and print nothing on the normal output, so a half-read file never
    // yields partial JSON. The huge file is 65537 bytes, one over the limit named in its message.
    const struct {
        std::string file;
        const char* message;
    } cases[] = {
        {path("missing.save"), "missing or not a regular file"},
        {dir_.string(), "not a regular file"},
        {path("fifo.save"), "not a regular file"},
        {path("truncated.save"), "truncated"},
        {path("huge.save"), "more than the limit of 65536"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(saveShow(c.file, out, err), 2);
        EXPECT_EQ(out.str(), "");
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
}

// The JSON is valid here, so the code is 1 and not 2. The missing parent directory must not be
// created on the way.
TEST_F(SaveFileToolTest, WriteReportsAnUnwritablePath) {
    std::ostringstream err;
    EXPECT_EQ(saveWrite(path("no-such-dir/Game.save"), "{}", err), 1);
    EXPECT_NE(err.str().find("cannot create"), std::string::npos) << err.str();
    EXPECT_TRUE(fs::is_empty(dir_));
}

} // namespace
} // namespace game

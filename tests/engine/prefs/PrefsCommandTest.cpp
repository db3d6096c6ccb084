/*
 * Drives the preferences command in process, with an argument vector and two string streams in
 * place of a real command line and console. The fixture gives each test its own scratch folder and
 * one store object over the preferences file in it, which successive commands in a test share.
 * Results are judged by exit code (0 done, 1 failed, 2 wrong usage), by the stream text and by
 * loading the file again through a second store, so a value changed only in memory does not pass.
 */
#include "engine/prefs/PrefsCommand.h"

#include "engine/files/ScratchDirectory.h"
#include "engine/log/LogCapture.h"
#include "engine/prefs/Preferences.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace engine {
namespace {

using testsupport::ScratchDirectory;

class PrefsCommandTest : public ::testing::Test {
protected:
    // Both streams are emptied first, so after a call they hold the output of that command alone.
    int run(const std::vector<std::string>& args) {
        out.str("");
        err.str("");
        return runPrefsCommand(args, prefs, out, err);
    }
    // Goes through a new Preferences rather than prefs, because prefs would answer from what it
    // already holds in memory.
    nlohmann::json onDisk() const {
        Preferences fresh(file);
        fresh.load();
        return fresh.toJson();
    }

    // The order of these members matters: file is built from dir and prefs from file, and members
    // are initialised from top to bottom.
    ScratchDirectory dir;
    std::filesystem::path file = dir / Preferences::fileName;
    Preferences prefs{file};
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(PrefsCommandTest, BadArgumentsExitWithTwoAndUsage) {
    // An empty key counts as wrong usage, and command names are case-sensitive, so "SHOW" is
    // unknown.
    const std::vector<std::vector<std::string>> cases{{},
                                                      {"frob"},
                                                      {"show", "x"},
                                                      {"get"},
                                                      {"get", "a", "b"},
                                                      {"set", "k"},
                                                      {"set", "k", "v", "w"},
                                                      {"delete"},
                                                      {"get", ""},
                                                      {"SHOW"}};
    for (const auto& args : cases) {
        SCOPED_TRACE(::testing::PrintToString(args));
        EXPECT_EQ(run(args), 2);
        EXPECT_NE(err.str().find("usage:"), std::string::npos);
        EXPECT_EQ(out.str(), "");
    }
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(PrefsCommandTest, SetStoresAnIntegerOnlyWhenTheWholeValueIsOne) {
    // A number is stored only if the whole text fits a 32-bit int: 2147483647 becomes a number,
    // 2147483648 stays text. Leading zeros are lost ("007" gives 7), while a leading space or plus
    // sign keeps the value a string.
    const std::vector<std::pair<std::string, nlohmann::json>> cases{{"42", 42},
                                                                    {"-7", -7},
                                                                    {"007", 7},
                                                                    {"2147483647", 2147483647},
                                                                    {"-2147483648", -2147483648LL},
                                                                    {"2147483648", "2147483648"},
                                                                    {"12abc", "12abc"},
                                                                    {" 5", " 5"},
                                                                    {"+5", "+5"},
                                                                    {"1.5", "1.5"},
                                                                    {"", ""},
                                                                    {"上午", "上午"}};
    for (const auto& [value, stored] : cases) {
        SCOPED_TRACE(value);
        ASSERT_EQ(run({"set", "key", value}), 0) << err.str();
        EXPECT_EQ(onDisk()["key"], stored);
    }
}

TEST_F(PrefsCommandTest, ShowGetAndDeleteReadTheStore) {
    ASSERT_EQ(run({"set", "tutorial", "1"}), 0);
    ASSERT_EQ(run({"set", "hands", "left hand"}), 0);

    EXPECT_EQ(run({"show"}), 0);
    EXPECT_EQ(nlohmann::json::parse(out.str()),
              nlohmann::json::parse(R"({"tutorial":1,"hands":"left hand"})"));
    // A string is printed raw, without JSON quotes, whereas show prints a JSON document.
    EXPECT_EQ(run({"get", "hands"}), 0);
    EXPECT_EQ(out.str(), "left hand\n");
    EXPECT_EQ(run({"get", "tutorial"}), 0);
    EXPECT_EQ(out.str(), "1\n");

    EXPECT_EQ(run({"delete", "tutorial"}), 0);
    EXPECT_FALSE(onDisk().contains("tutorial"));
    // A key that is not there is a failure (1), not wrong usage (2), for get and delete alike.
    EXPECT_EQ(run({"get", "tutorial"}), 1);
    EXPECT_EQ(run({"delete", "tutorial"}), 1);
    EXPECT_FALSE(err.str().empty());
}

TEST_F(PrefsCommandTest, StoreThatCannotBeWrittenExitsWithOne) {
    ScratchDirectory::write(file, "{broken");
    const log::LogCapture capture;
    prefs.load(false);
    // The store has met a file it could not parse, so set must refuse: writing now would replace
    // the user's broken but perhaps recoverable text.
    EXPECT_EQ(run({"set", "tutorial", "1"}), 1);
    EXPECT_NE(err.str().find("cannot write"), std::string::npos);
    EXPECT_EQ(ScratchDirectory::read(file), "{broken");
}

} // namespace
} // namespace engine

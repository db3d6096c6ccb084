/*
 * Checks the command line at two levels: the parser called directly, with its errors, options and
 * operands compared, and the built program run through a shell, with its exit code and both output
 * streams read back. The parser tests touch no files. The program tests share a fixture that gives
 * each one a fresh folder named after it and deletes the folder afterwards.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace {

using app::CommandLine;
using app::parseCommandLine;
using Args = std::vector<std::string>;

// Used as failure text, so a failing check also prints what the parser complained about.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines)
        out += l + "\n";
    return out;
}

struct Refused {
    Args args;
    const char* error; // the first error, word for word
};

TEST(CommandLine, RefusesMistakesInWordsAPersonWouldUse) {
    // Each case pairs arguments with the first error they must give. Only that one is compared, so
    // when arguments hold several mistakes, the order in which the parser reports them matters.
    const Refused cases[] = {
        {{"--headless", "--frames", "-1"}, "--frames must be 0 or more"},
        {{"--headless", "--seconds", "-2"}, "--seconds must be 0 or more"},
        {{"--width", "0"}, "--width must be above 0"},
        {{"--headless", "--frames", "5", "--seconds", "1"},
         "--frames and --seconds both say how long to run; give one"},
        {{"--headless", "--screenshot", "a.png"},
         "--screenshot needs the window; it does nothing with --headless"},
        {{"--replay", "r.jsonl", "--fullscreen"},
         "--fullscreen needs the window; it does nothing with --replay"},
        {{"--seconds", "3"}, "--seconds counts headless frames; in the window use --frames"},
        {{"--replay", "r.jsonl", "--seed", "4"}, "--seed does nothing with --replay: the recording sets it"},
        {{"--replay", "r.jsonl", "--input", "i.jsonl"},
         "--input does nothing with --replay: the recording sets it"},
        {{"--replay", "r.jsonl", "--quick-start"},
         "--quick-start does nothing with --replay: the recording sets it"},
        {{"prefs", "show", "--headless"}, "--headless does nothing with prefs"},
        {{"save", "show", "x", "--data-dir", "d"}, "--data-dir does nothing with save"},
        {{"check-assets", "--frames", "3"}, "--frames does nothing with check-assets"},
        {{"--replay", "r.jsonl", "--autoplay"},
         "--autoplay does nothing with --replay: the recording sets it"},
        {{"--headless", "--seeds", "3"}, "--seeds does nothing without trial-chunk"},
        {{"trial-chunk", "--seeds", "0", "T"}, "--seeds must be 1 or more"},
        {{"trial-chunk", "--seeds", "2"}, "trial-chunk wants a template id (or all)"},
        {{"--headless", "--pictures", "/tmp/p"}, "--pictures does nothing without trial-chunk"},
        {{"trial-chunk", "T", "--frames", "3"}, "--frames does nothing with trial-chunk"},
    };
    for (const Refused& c : cases) {
        const CommandLine line = parseCommandLine(c.args);
        // Labels a failure with the first and last argument, as in "--headless ... -1" for the
        // first case.
        SCOPED_TRACE(c.args.front() + " ... " + c.args.back());
        // An ASSERT, because front() on an empty list is undefined; it ends the whole test, so
        // later cases do not run.
        ASSERT_FALSE(line.errors.empty());
        EXPECT_EQ(line.errors.front(), c.error) << joined(line.errors);
        EXPECT_EQ(line.exitCode, 2);
    }
}

TEST(CommandLine, OptionsComeBeforeOrAfterTheCommand) {
    // The same request in three orders, the last with the option between the command and its
    // operand. "D" must go to the option each time, leaving "show" as the only operand.
    for (const Args& args :
         {Args{"prefs", "show", "--data-dir", "D"}, Args{"--data-dir", "D", "prefs", "show"},
          Args{"prefs", "--data-dir", "D", "show"}}) {
        const CommandLine line = parseCommandLine(args);
        EXPECT_EQ(line.command, CommandLine::Command::Prefs) << joined(line.errors);
        EXPECT_FALSE(line.exitCode);
        EXPECT_EQ(line.options.dataDir, "D");
        EXPECT_EQ(line.args, Args{"show"});
    }
}

TEST(CommandLine, OperandsArriveAsTyped) {
    // Brackets, commas, an empty string and JSON are what a parser could easily split, unwrap or
    // drop; each operand must come out exactly as it went in.
    const std::pair<Args, Args> cases[] = {
        {{"prefs", "set", "KEY", "[x]"}, {"set", "KEY", "[x]"}},
        {{"prefs", "set", "KEY", "a,b"}, {"set", "KEY", "a,b"}},
        {{"prefs", "set", "KEY", ""}, {"set", "KEY", ""}},
        {{"save", "write", "p.save", R"({"a": [1, 2]})"}, {"write", "p.save", R"({"a": [1, 2]})"}},
    };
    for (const auto& [args, operands] : cases) {
        const CommandLine line = parseCommandLine(args);
        EXPECT_FALSE(line.exitCode) << joined(line.errors);
        EXPECT_EQ(line.args, operands);
    }
}

TEST(CommandLine, ARunKeepsWhatWasAsked) {
    // Zero frames is the lowest count accepted, next to the -1 refused above, and must arrive as
    // 0.
    const CommandLine line =
        parseCommandLine({"--headless", "--frames", "0", "--seed", "7", "--quick-start"});
    ASSERT_FALSE(line.exitCode) << joined(line.errors);
    EXPECT_EQ(line.command, CommandLine::Command::Run);
    EXPECT_EQ(line.options.frames, 0);
    EXPECT_EQ(line.options.seed, 7u);
    EXPECT_TRUE(line.options.quickStart);
    // Asking for help is no mistake: it ends with 0, not 2, and its text comes back in output
    // instead of among the errors.
    EXPECT_EQ(parseCommandLine({"--help"}).exitCode, 0);
    EXPECT_NE(parseCommandLine({"--help"}).output.find("--replay"), std::string::npos);
}

TEST(CommandLine, AutoplayPoliciesAndTrials) {
    // Without a value the policy is "honest", a name after the equals sign picks another, and no
    // option at all leaves it empty. An unknown name is refused with 2.
    EXPECT_EQ(parseCommandLine({"--headless", "--autoplay"}).options.autoplay, "honest");
    EXPECT_EQ(parseCommandLine({"--headless", "--autoplay=naive"}).options.autoplay, "naive");
    EXPECT_EQ(parseCommandLine({"--headless"}).options.autoplay, "");
    EXPECT_EQ(parseCommandLine({"--headless", "--autoplay=cheat"}).exitCode, 2);
    // The seeds and pictures options, refused above without trial-chunk, are taken here. They
    // follow the operands and must not end up among them.
    const CommandLine trial =
        parseCommandLine({"trial-chunk", "A", "B", "--seeds", "4", "--autoplay=naive", "--pictures", "pics"});
    ASSERT_FALSE(trial.exitCode) << joined(trial.errors);
    EXPECT_EQ(trial.command, CommandLine::Command::TrialChunk);
    EXPECT_EQ(trial.args, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(trial.options.seeds, 4);
    EXPECT_EQ(trial.options.autoplay, "naive");
    EXPECT_EQ(trial.options.pictures, "pics");
}

// The program itself: what reaches stderr and the exit code when a run cannot do what was asked.
struct Outcome {
    // Stays negative when the program did not exit by itself, for example when a signal ended it,
    // so it equals no real exit code.
    int code = -1;
    std::string out, err;
};

// Waits for the program to end. The shell splits the arguments, so values with special characters
// need quotes. Removing the display variables makes a windowed run fail the same way on a desktop
// as on a machine without one, which the "no display" case relies on.
Outcome runProgram(const std::string& arguments, const std::filesystem::path& dir) {
    const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ") +
                                EGGCLIMB_PROGRAM + " " + arguments + " > " + (dir / "out").string() + " 2> " +
                                (dir / "err").string();
    const int status = std::system(command.c_str());
    Outcome o;
    // std::system returns a wait status, not the exit code: on Linux an exit with 2 arrives as
    // 512, so it has to be unpacked.
    o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    auto read = [](const std::filesystem::path& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    o.out = read(dir / "out");
    o.err = read(dir / "err");
    return o;
}

class Program : public ::testing::Test {
protected:
    // Clears what an interrupted run may have left. The folder bears the test's name, so two tests
    // of this fixture running at once do not delete each other's files.
    void SetUp() override {
        dir =
            std::filesystem::temp_directory_path() /
            ("eggclimb-cli-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "notarecording.jsonl") << "{\"frame\": 1, \"touch\": \"down\"}\n";
        // The first line is valid and the second is not, so the expected message can prove that
        // the right line number (2) is reported.
        std::ofstream(dir / "bad-input.jsonl")
            << "{\"frame\": 1, \"key\": \"Space\"}\n{\"frame\": 2, \"key\": \"Nope\"}\n";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Begins with a space so that it can be appended to any argument string. It keeps the
    // program's data inside the test folder, away from the user's own.
    std::string data() const { return " --data-dir " + (dir / "data").string(); }
    std::filesystem::path dir;
};

TEST_F(Program, ErrorsGoToStderrWithANonzeroExit) {
    const std::string d = dir.string();
    // The messages are fragments to be found anywhere in stderr, since log lines or paths may
    // surround them. Any code but 0 will do, and stdout must stay empty even if the run got under
    // way before it failed.
    const std::pair<std::string, const char*> cases[] = {
        {"--replay " + d + "/notarecording.jsonl", "is not a recording"},
        {"--replay " + d + "/missing.jsonl", "cannot read the recording"},
        {"--headless --input " + d + "/bad-input.jsonl", "bad-input.jsonl:2: unknown key \"Nope\""},
        {"--headless --record " + d + "/no/such/dir/run.jsonl", "cannot write the recording"},
        {"--screenshot " + d + "/no/such/dir/shot.png --frames 2", "cannot write the screenshot"},
        {"--headless --assets " + d + "/no-assets", "is not an assets folder"},
        {"--frames 10", "no display to open the window on"},
        {"--headless --frames -1", "--frames must be 0 or more"},
    };
    for (const auto& [arguments, message] : cases) {
        const Outcome o = runProgram(arguments + data(), dir);
        SCOPED_TRACE(arguments);
        EXPECT_NE(o.code, 0);
        EXPECT_NE(o.err.find(message), std::string::npos) << o.err;
        EXPECT_EQ(o.out, "");
    }
}

TEST_F(Program, StandardOutputCarriesOnlyData) {
    // The single quotes are for the shell; the program receives [x]. The next call is a new
    // process, so it shows that the value was saved to the data folder and read back.
    EXPECT_EQ(runProgram("prefs set name '[x]'" + data(), dir).code, 0);
    const Outcome shown = runProgram("prefs show" + data(), dir);
    EXPECT_EQ(shown.code, 0) << shown.err;
    EXPECT_EQ(shown.out, "{\"name\":\"[x]\"}\n");
    const Outcome run = runProgram("--headless --frames 3 --seed 1" + data(), dir);
    EXPECT_EQ(run.code, 0) << run.err;
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // beginning of the output and leaves the rest of the line open.
    EXPECT_EQ(run.out.rfind("{\"frames\":3,", 0), 0u) << run.out;
    // The first newline is also the last character, so the output is a single complete line.
    EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << run.out;
}

} // namespace

#pragma once
// The command line: run options and the support commands, checked into one result that
// main() acts on and the tests read.
#include "app/AppOptions.h"

#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    enum class Command { Run, Prefs, Save, CheckAssets, RenderTemplate, LevelSheet, TrialChunk };
    Command command = Command::Run;
    AppOptions options;
    std::vector<std::string> args; // the operands of the support commands
    bool colliders = false;        // render-template, level-sheet: outline the colliders
    // Set when the program should stop at once: 0 after --help, 2 for a mistake.
    std::optional<int> exitCode;
    std::string output;                // --help text, for stdout
    std::vector<std::string> errors;   // for stderr, each a sentence a person would write
    std::vector<std::string> warnings; // for stderr; the run goes on
};

// `args` without the program name.
CommandLine parseCommandLine(const std::vector<std::string>& args);

} // namespace app

#pragma once
// The command-line side of render-template and level-sheet.
#include <CLI/CLI.hpp>

#include <string>

namespace app {

struct LevelPictureArgs {
    CLI::App* renderTemplate = nullptr;
    CLI::App* levelSheet = nullptr;
    std::string templateId;
    std::string out;
    bool colliders = false;
    bool chosen() const { return (renderTemplate && *renderTemplate) || (levelSheet && *levelSheet); }
};

void addLevelPictureCommands(CLI::App& cli, LevelPictureArgs& args);

} // namespace app

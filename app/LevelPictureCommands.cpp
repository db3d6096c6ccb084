/*
 * Registers two subcommands and binds their options to one LevelPictureArgs, which must outlive
 * the parse. The App pointers kept there let chosen() tell afterwards whether either was parsed.
 */
#include "app/LevelPictureCommands.h"

namespace app {

void addLevelPictureCommands(CLI::App& cli, LevelPictureArgs& args) {
    args.renderTemplate =
        cli.add_subcommand("render-template", "Draw one template to a PNG (TEMPLATE OUT.png [--colliders])");
    args.renderTemplate->add_option("template", args.templateId, "Template id, e.g. chunks/start/Starter1")
        ->required();
    args.renderTemplate->add_option("out", args.out, "PNG file to write")->required();
    args.renderTemplate->add_flag(
        "--colliders", args.colliders,
        "Outline colliders (green), trigger zones (orange), hazards (red), bounds (blue)");
    // Shares out and colliders with render-template, which works as long as the parser accepts
    // only one subcommand per run.
    args.levelSheet = cli.add_subcommand("level-sheet",
                                         "Draw every chunk the level lists to one PNG, grouped and labelled");
    args.levelSheet->add_option("out", args.out, "PNG file to write")->required();
    args.levelSheet->add_flag("--colliders", args.colliders, "Outline colliders and trigger zones");
}

} // namespace app

/*
 * Parses the arguments with CLI11 into one CommandLine, then checks by hand whether the options
 * fit together. parseCommandLine registers the run options on the top-level parser and the
 * operands on subcommands, parses, and branches on the subcommand that was given. Each branch
 * fills command and args and refuses options its mode has no use for. A mistake CLI11 finds ends
 * the work at once with a single error, while the later checks collect their errors before the
 * exit code becomes 2.
 */
#include "app/CommandLine.h"

#include "app/LevelPictureCommands.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <set>

namespace app {

namespace {

// CLI11 writes into these strings during the parse, so the object must outlive it. An operand that
// was not given stays empty, just like one given as "", which is why operands() goes by the
// option's count and not by the text.
struct Operands {
    std::string first, second, third;
};

// Binds each option to a field of o by reference: o must outlive the parse, and a field whose
// option is absent keeps its default from AppOptions.
void addRunOptions(CLI::App& cli, AppOptions& o) {
    cli.add_flag("--headless", o.headless, "Run without a window (null drawing and sound)");
    cli.add_option("--frames", o.frames, "Frames to run, then quit");
    cli.add_option("--seconds", o.seconds, "Seconds of frames to run (headless)");
    cli.add_option("--seed", o.seed, "Seed of the random numbers");
    cli.add_option("--input", o.inputFile, "Scripted input (JSON lines; y counts from the bottom)");
    cli.add_option("--record", o.recordFile, "Write the seed and every input event to FILE");
    cli.add_option("--replay", o.replayFile, "Play a recording back headless");
    cli.add_option("--data-dir", o.dataDir, "Where saves, preferences and the log live");
    cli.add_option("--assets", o.assetsDir, "The assets folder");
    cli.add_option("--scene", o.scene, "Start in this scene id (for example scenes/Game)");
    cli.add_flag("--quick-start", o.quickStart, "Start a run at once, as the menu's play button would");
    cli.add_flag("--dev", o.dev, "Turn on the development keys");
    cli.add_flag("--log-stderr", o.logToStderr, "Copy the log to stderr");
    cli.add_flag("--fullscreen", o.fullscreen, "Fill the screen");
    cli.add_option("--width", o.width, "Window width in pixels");
    cli.add_option("--height", o.height, "Window height in pixels");
    cli.add_option("--safe-area", o.safeArea,
                   "Safe area x,y,w,h in game-view pixels (origin bottom-left), to try notched layouts");
    cli.add_option(
        "--dpi", o.dpi,
        "Screen density in dots per inch, to try phone and tablet layouts (the desktop tells none)");
    cli.add_option("--rewarded", o.rewarded, "How rewarded videos end headless: completed, closed or failed")
        ->check(CLI::IsMember({"completed", "closed", "failed"}));
    cli.add_option("--screenshot", o.screenshot, "Write a PNG of the window after --frames frames and quit");
    // The word in braces is the value a bare --autoplay stores; --autoplay=naive replaces it, and
    // the check turns other names into a parse error.
    cli.add_flag("--autoplay{honest}", o.autoplay,
                 "The autoplay player plays (--autoplay=naive: one that only holds the egg button)")
        ->check(CLI::IsMember({"honest", "naive"}));
    cli.add_option("--seeds", o.seeds, "trial-chunk: try the chunk on seeds 1 to N");
    cli.add_option("--pictures", o.pictures,
                   "Write pictures of the scene to DIR: trial-chunk each half second of a try, --headless "
                   "every ten game seconds");
    cli.add_flag("--figures", o.figures,
                 "Add the time to the first drawn menu and the peak memory to the summary");
}

// Three single operands, not a list: CLI11 would read a list value "[x]" as an array.
void addOperands(CLI::App* command, Operands& o, const char* a, const char* b, const char* c) {
    command->add_option(a, o.first);
    command->add_option(b, o.second);
    command->add_option(c, o.third);
}

// Returns the operands that were given, in the order addOperands registered them. For "prefs get
// volume" the counts are 1, 1 and 0, so the result is {get, volume}.
std::vector<std::string> operands(const CLI::App& command, const Operands& o) {
    std::vector<std::string> out;
    // The filter drops named options such as --help. Only then does positionals[i] line up with
    // values[i], which also relies on addOperands adding first, second and third in that order.
    const auto positionals =
        command.get_options([](const CLI::Option* opt) { return opt->get_positional(); });
    const std::string* values[] = {&o.first, &o.second, &o.third};
    for (std::size_t i = 0; i < positionals.size() && i < 3; ++i)
        if (positionals[i]->count() > 0) out.push_back(*values[i]);
    return out;
}

// Collects the names of the options that were typed. AppOptions alone cannot tell this: o.width is
// 540 both without --width and with --width 540, yet only the second must be refused in a headless
// run.
std::set<std::string> givenOptions(const CLI::App& cli) {
    std::set<std::string> given;
    for (const CLI::Option* opt : cli.get_options())
        if (!opt->get_positional() && opt->count() > 0) given.insert(opt->get_name());
    return given;
}

void checkRanges(const std::set<std::string>& given, const AppOptions& o, std::vector<std::string>& errors) {
    // Only a typed value is tested, so the default of -1 passes.
    if (given.count("--frames") && o.frames < 0) errors.push_back("--frames must be 0 or more");
    // Being in the given set means the optional holds a value, so it may be dereferenced. The
    // negated comparison also refuses NaN, which o.seconds < 0 would let through.
    if (given.count("--seconds") && !(*o.seconds >= 0)) errors.push_back("--seconds must be 0 or more");
    if (given.count("--width") && o.width <= 0) errors.push_back("--width must be above 0");
    if (given.count("--height") && o.height <= 0) errors.push_back("--height must be above 0");
    if (given.count("--dpi") && !(o.dpi > 0 && o.dpi < 10000)) errors.push_back("--dpi must be above 0");
    if (given.count("--frames") && given.count("--seconds"))
        errors.push_back("--frames and --seconds both say how long to run; give one");
}

// Options that would do nothing in the chosen mode are refused, so nobody waits for an effect.
void checkMode(const std::set<std::string>& given, const AppOptions& o, std::vector<std::string>& errors) {
    // A replay runs headless even without --headless, so it clashes with the window options too.
    // When both are given, the message names --replay.
    const bool headless = o.headless || !o.replayFile.empty();
    const char* mode = o.replayFile.empty() ? "--headless" : "--replay";
    if (headless)
        for (const char* windowOnly : {"--fullscreen", "--width", "--height", "--safe-area", "--screenshot"})
            if (given.count(windowOnly))
                errors.push_back(std::string(windowOnly) + " needs the window; it does nothing with " + mode);
    if (!headless && given.count("--rewarded"))
        errors.push_back("--rewarded is for headless runs; in the window the video panel decides");
    if (!headless && given.count("--seconds"))
        errors.push_back("--seconds counts headless frames; in the window use --frames");
    // Together with --replay, --rewarded passes the headless test above and is refused here, so it
    // gives one error and not two. --frames and --seconds are absent from this list, so a replay
    // accepts either.
    if (!o.replayFile.empty())
        for (const char* fixed :
             {"--input", "--seed", "--quick-start", "--scene", "--dev", "--rewarded", "--autoplay", "--dpi"})
            if (given.count(fixed))
                errors.push_back(std::string(fixed) + " does nothing with --replay: the recording sets it");
}

// The support commands take only the options they use.
void checkCommand(const std::set<std::string>& given, const char* name, std::set<std::string> allowed,
                  std::vector<std::string>& errors) {
    // This one option goes with every support command. The set was passed by value, so the
    // caller's list does not change.
    allowed.insert("--log-stderr");
    for (const std::string& option : given)
        if (!allowed.count(option)) errors.push_back(option + " does nothing with " + name);
}

// Keeps an error to one line. Without a newline find gives npos, and substr then returns the whole
// text.
std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

} // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine result;
    CLI::App cli{"eggclimb: a chicken climbs by laying eggs", "eggclimb"};
    // Options may come before or after a support command.
    cli.fallthrough();
    addRunOptions(cli, result.options);
    Operands prefsArgs, saveArgs;
    auto* prefs = cli.add_subcommand("prefs", "Show or change the preferences store (show|get|set|delete)");
    addOperands(prefs, prefsArgs, "command", "key", "value");
    auto* save = cli.add_subcommand("save", "Read or write a save file (show PATH | write PATH JSON)");
    addOperands(save, saveArgs, "command", "path", "json");
    auto* check = cli.add_subcommand("check-assets", "Validate every asset file");
    std::vector<std::string> trialArgs;
    auto* trial = cli.add_subcommand("trial-chunk", "Let the autoplay player try chunk templates, headless");
    trial->add_option("templates", trialArgs,
                      "Template ids (for example templates/chunks/forest/Easy1), or all: every listed chunk");
    LevelPictureArgs pictures;
    addLevelPictureCommands(cli, pictures);
    // No subcommand means a plain run; two are a parse error, so at most one branch below can
    // apply.
    cli.require_subcommand(0, 1);

    // CLI11's vector overload takes the arguments last first: "save show PATH" must arrive as
    // PATH, show, save.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        // CallForHelp derives from ParseError, so its handler has to come first; in the other
        // order --help would end as a mistake with code 2.
        cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        result.output = cli.help();
        result.exitCode = 0;
        return result;
    } catch (const CLI::ParseError& e) {
        result.errors.push_back(firstLine(e.what()));
        result.exitCode = 2;
        return result;
    }

    const std::set<std::string> given = givenOptions(cli);
    // A CLI::App converts to true when it was parsed, so the dereference matters: the bare pointer
    // is never null here and would always choose prefs.
    if (*prefs) {
        result.command = CommandLine::Command::Prefs;
        result.args = operands(*prefs, prefsArgs);
        checkCommand(given, "prefs", {"--data-dir"}, result.errors);
    } else if (*save) {
        result.command = CommandLine::Command::Save;
        result.args = operands(*save, saveArgs);
        checkCommand(given, "save", {}, result.errors);
    } else if (*check) {
        result.command = CommandLine::Command::CheckAssets;
        checkCommand(given, "check-assets", {"--assets"}, result.errors);
    } else if (*trial) {
        result.command = CommandLine::Command::TrialChunk;
        result.args = trialArgs;
        checkCommand(given, "trial-chunk", {"--seeds", "--autoplay", "--assets", "--data-dir", "--pictures"},
                     result.errors);
        if (result.args.empty()) result.errors.push_back("trial-chunk wants a template id (or all)");
        if (result.options.seeds < 1) result.errors.push_back("--seeds must be 1 or more");
    } else if (pictures.chosen()) {
        // chosen() is true and only one subcommand can be parsed, so if it is not render-template
        // it is level-sheet. The layout of args depends on this: {template, out} for the first,
        // {out} for the second.
        const bool one = pictures.renderTemplate->parsed();
        result.command = one ? CommandLine::Command::RenderTemplate : CommandLine::Command::LevelSheet;
        result.args = one ? std::vector<std::string>{pictures.templateId, pictures.out}
                          : std::vector<std::string>{pictures.out};
        result.colliders = pictures.colliders;
        checkCommand(given, one ? "render-template" : "level-sheet", {"--assets"}, result.errors);
    } else {
        // The range and mode rules are needed only for a plain run, since the support commands
        // already refuse the options they cover, apart from the few each one lists.
        if (given.count("--seeds")) result.errors.push_back("--seeds does nothing without trial-chunk");
        if (given.count("--pictures") && !result.options.headless)
            result.errors.push_back("--pictures is for trial-chunk and --headless runs");
        checkRanges(given, result.options, result.errors);
        checkMode(given, result.options, result.errors);
    }
    // Left unset when there are no errors, which tells the caller to go on.
    if (!result.errors.empty()) result.exitCode = 2;
    return result;
}

} // namespace app

/*
 * Runs one prefs command and returns its exit code. The overload taking a folder prepares the
 * store: show and get load it without moving anything, while other commands first need the data
 * lock. It then passes the loaded store to the other overload, which checks the arguments and
 * picks show(), get(), set() or remove(). The last two change the entries in memory and finish
 * through saved(), which writes them to disk.
 */
#include "engine/prefs/PrefsCommand.h"

#include "engine/files/DataLock.h"
#include "engine/prefs/Preferences.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <optional>
#include <string_view>

namespace engine {
namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kBadArguments = 2;

constexpr const char* kUsage = "usage: eggclimb prefs show | get KEY | set KEY VALUE | delete KEY\n";

int badArguments(std::ostream& err, std::string_view why) {
    err << "prefs: " << why << "\n" << kUsage;
    return kBadArguments;
}

// from_chars accepts neither leading spaces nor a plus sign, and `stop` must reach the end of the
// text. So "-5" gives -5 and "007" gives 7, while "+5", "5 ", "1.5" and "2147483648" give nothing
// and set() stores them as texts.
std::optional<int> parseWholeInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, code] = std::from_chars(text.data(), end, value);
    if (text.empty() || code != std::errc() || stop != end) return std::nullopt;
    return value;
}

int saved(Preferences& prefs, std::ostream& err) {
    if (prefs.save()) return kDone;
    err << "prefs: cannot write " << prefs.file().string() << "\n";
    return kFailed;
}

int show(Preferences& prefs, std::ostream& out) {
    out << prefs.toJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    return kDone;
}

int get(Preferences& prefs, const std::string& key, std::ostream& out, std::ostream& err) {
    if (!prefs.hasKey(key)) {
        err << "prefs: no key '" << key << "'";
        // The set-aside copies are read only after a miss, to help the user find a lost value. The
        // command still fails, because the store itself lacks the key.
        if (const auto aside = prefs.findInAsideCopies(key))
            err << " in the store; only the set-aside copy " << aside->first.string()
                << " holds it: " << aside->second;
        err << "\n";
        return kFailed;
    }
    // Kept entries must be ruled out first, since they would fail the integer test and print as an
    // empty text. That test asks with two defaults: an integer 7 answers 7 both times, while a
    // text answers 0 and then 1, so the two differ.
    if (const std::optional<std::string> kept = prefs.keptJson(key))
        out << *kept << "\n";
    else if (prefs.getInt(key, 0) == prefs.getInt(key, 1))
        out << prefs.getInt(key) << "\n";
    else
        out << prefs.getString(key) << "\n";
    return kDone;
}

int set(Preferences& prefs, const std::string& key, const std::string& value, std::ostream& err) {
    if (const std::optional<int> number = parseWholeInt(value))
        prefs.setInt(key, *number);
    else
        prefs.setString(key, value);
    return saved(prefs, err);
}

int remove(Preferences& prefs, const std::string& key, std::ostream& err) {
    // An unknown key returns before saved(), so the file is not rewritten for nothing.
    if (!prefs.deleteKey(key)) {
        err << "prefs: no key '" << key << "'\n";
        return kFailed;
    }
    return saved(prefs, err);
}

} // namespace

int runPrefsCommand(const std::vector<std::string>& args, Preferences& prefs, std::ostream& out,
                    std::ostream& err) {
    if (args.empty()) return badArguments(err, "missing command");
    const std::string& command = args[0];
    // Cannot wrap around, since an empty `args` has already returned.
    const std::size_t operands = args.size() - 1;
    if (command == "show")
        return operands == 0 ? show(prefs, out) : badArguments(err, "show takes no arguments");
    // Unknown names are turned away before the operands are counted, so the message is about the
    // command and not about its arguments.
    if (command != "get" && command != "set" && command != "delete")
        return badArguments(err, "unknown command '" + command + "'");
    const std::size_t wanted = command == "set" ? 2 : 1;
    if (operands != wanted)
        return badArguments(err, command + " takes " + std::to_string(wanted) + " argument(s)");
    if (args[1].empty()) return badArguments(err, "the key is empty");
    if (command == "get") return get(prefs, args[1], out, err);
    if (command == "set") return set(prefs, args[1], args[2], err);
    return remove(prefs, args[1], err);
}

int runPrefsCommand(const std::vector<std::string>& args, const std::filesystem::path& dataDir,
                    std::ostream& out, std::ostream& err) {
    const bool readOnly = !args.empty() && (args[0] == "show" || args[0] == "get");
    // Without a writer, save() writes before it returns, so the exit code reflects the result and
    // the write ends while the lock below is still held.
    Preferences prefs(dataDir / Preferences::fileName);
    if (readOnly) {
        // A command that only reads leaves an unusable store where it is.
        if (!prefs.load(false)) {
            err << "prefs: " << prefs.file().string() << " is unusable (" << prefs.loadProblem()
                << "); nothing was changed\n";
            return kFailed;
        }
        return runPrefsCommand(args, prefs, out, err);
    }
    // Held to the end of the write, so that no game starts on the folder in between.
    const DataLock lock = DataLock::acquireIfPresent(dataDir);
    if (!lock.held()) {
        err << "prefs: a running game holds " << dataDir.string()
            << "; quit it first, or its next save would undo this change\n";
        return kFailed;
    }
    if (!prefs.load())
        err << "prefs: " << prefs.file().string() << " was unusable (" << prefs.loadProblem()
            << "); it has been set aside and a new store is started\n";
    return runPrefsCommand(args, prefs, out, err);
}

} // namespace engine

/*
 * Picks the data directory from a set of plain strings and builds paths below it. Resolving only
 * computes a path, without touching the disk; the directory is made when ensureExists is called,
 * so that must succeed before files are written there.
 */
#include "engine/files/DataDirectory.h"

#include "engine/log/Log.h"

#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

constexpr std::string_view kAppName = "eggclimb";

// Unset and empty variables both come back as an empty string, which resolve treats as not given.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

} // namespace

DataDirectory::Sources DataDirectory::Sources::fromEnvironment(std::string commandLine) {
    Sources sources;
    sources.commandLine = std::move(commandLine);
    sources.eggclimbDataDir = environment("EGGCLIMB_DATA_DIR");
    sources.xdgDataHome = environment("XDG_DATA_HOME");
    sources.home = environment("HOME");
    return sources;
}

std::filesystem::path DataDirectory::resolve(const Sources& sources) {
    if (!sources.commandLine.empty()) return sources.commandLine;
    if (!sources.eggclimbDataDir.empty()) return sources.eggclimbDataDir;
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    const std::filesystem::path xdg(sources.xdgDataHome);
    // An empty path is not absolute either, so an unset XDG_DATA_HOME also falls through to HOME.
    if (xdg.is_absolute()) return xdg / kAppName;
    if (!sources.home.empty()) return std::filesystem::path(sources.home) / ".local" / "share" / kAppName;
    log::error("no HOME or XDG_DATA_HOME; data go to ./eggclimb-data");
    return std::filesystem::path("eggclimb-data");
}

DataDirectory::DataDirectory(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path DataDirectory::file(std::string_view name) const {
    // Appending an absolute path with operator/ would discard root_: "/data" / "/Game.save" is
    // "/Game.save". With the slash stripped the result is "/data/Game.save".
    while (!name.empty() && name.front() == '/')
        name.remove_prefix(1);
    return root_ / std::filesystem::path(name);
}

bool DataDirectory::ensureExists() const {
    std::error_code code;
    std::filesystem::create_directories(root_, code);
    // The error code alone is not enough: the path must also turn out to be a directory, or the
    // call fails with the second reason below.
    if (!code && std::filesystem::is_directory(root_, code)) return true;
    const std::string reason = code ? code.message() : std::string("a file of that name is in the way");
    log::error("cannot create the data directory {0}: {1}", root_.string(), reason);
    return false;
}

} // namespace engine

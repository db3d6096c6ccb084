#pragma once
// The persistent data directory: where preferences, the save file and the log live.
// Chosen in this order: --data-dir, EGGCLIMB_DATA_DIR, $XDG_DATA_HOME/eggclimb,
// ~/.local/share/eggclimb, and as a last resort ./eggclimb-data.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class DataDirectory {
public:
    // Everything the choice depends on, so that tests need not touch the real environment.
    struct Sources {
        std::string commandLine; // value of --data-dir, empty when not given
        std::string eggclimbDataDir;
        std::string xdgDataHome;
        std::string home;

        static Sources fromEnvironment(std::string commandLine = {});
    };

    static std::filesystem::path resolve(const Sources& sources);

    explicit DataDirectory(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    // A file directly inside the directory; a leading '/' ("/Game.save") is allowed.
    std::filesystem::path file(std::string_view name) const;
    // Creates the directory if needed; false, with an error line, when that fails.
    bool ensureExists() const;

private:
    std::filesystem::path root_;
};

} // namespace engine

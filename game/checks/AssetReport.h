#pragma once
// The problems check-assets finds. Each names the file (relative to the assets folder),
// where inside it (an object path, a state, a JSON path) and the field, when there is one:
//   scenes/Game: SoundManager/MainTheme: AudioSource: field "clip": no asset "music_x"
// Errors are what the game would trip on; warnings are worth a look but do no harm.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace game::checks {

enum class Severity { Error, Warning };

struct AssetProblem {
    Severity severity = Severity::Error;
    std::string text;
};

class AssetReport {
public:
    // `where` and `field` may be empty.
    void error(std::string_view file, std::string_view where, std::string_view field,
               std::string_view message);
    void warning(std::string_view file, std::string_view where, std::string_view field,
                 std::string_view message);
    // A line already naming its file and place (from a loader or validator).
    void add(Severity severity, std::string text);

    const std::vector<AssetProblem>& problems() const { return problems_; }
    std::size_t errors() const { return count(Severity::Error); }
    std::size_t warnings() const { return count(Severity::Warning); }
    // Whether a problem of that severity contains `part`.
    bool mentions(Severity severity, std::string_view part) const;

    static std::string format(std::string_view file, std::string_view where, std::string_view field,
                              std::string_view message);

private:
    std::size_t count(Severity severity) const;
    std::vector<AssetProblem> problems_;
};

} // namespace game::checks

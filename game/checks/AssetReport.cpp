/*
 * Collects problems as finished lines of text: error and warning build a line with format, add
 * stores it unless it is already there, and the queries filter the stored list by severity.
 */
#include "game/checks/AssetReport.h"

#include <algorithm>

namespace game::checks {

// Empty parts are left out with their separators. For example "art/a.svg", "svg", "width" and "no
// size" give: art/a.svg: svg: field "width": no size.
std::string AssetReport::format(std::string_view file, std::string_view where, std::string_view field,
                                std::string_view message) {
    std::string text(file);
    if (!where.empty()) text.append(": ").append(where);
    if (!field.empty()) text.append(": field \"").append(field).append("\"");
    text.append(": ").append(message);
    return text;
}

void AssetReport::error(std::string_view file, std::string_view where, std::string_view field,
                        std::string_view message) {
    add(Severity::Error, format(file, where, field, message));
}

void AssetReport::warning(std::string_view file, std::string_view where, std::string_view field,
                          std::string_view message) {
    add(Severity::Warning, format(file, where, field, message));
}

// Compares severity and full text, so the same line may stand once as an error and once as a
// warning. The order of first reporting is kept.
void AssetReport::add(Severity severity, std::string text) {
    // A template met inside several scenes reports its problem once.
    for (const AssetProblem& p : problems_)
        if (p.severity == severity && p.text == text) return;
    problems_.push_back({severity, std::move(text)});
}

// A plain, case-sensitive substring search; an empty `part` matches any problem of that severity.
bool AssetReport::mentions(Severity severity, std::string_view part) const {
    return std::any_of(problems_.begin(), problems_.end(), [&](const AssetProblem& p) {
        return p.severity == severity && p.text.find(part) != std::string::npos;
    });
}

std::size_t AssetReport::count(Severity severity) const {
    return static_cast<std::size_t>(std::count_if(
        problems_.begin(), problems_.end(), [&](const AssetProblem& p) { return p.severity == severity; }));
}

} // namespace game::checks

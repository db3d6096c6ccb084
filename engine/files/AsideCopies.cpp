/*
 * Renames a file to a numbered copy beside it and limits how many such copies remain. The
 * directory listing is the only state: each call scans it anew, turns matching names into numbers
 * and sorts them highest first, and both the next number and the choice of copies to delete follow
 * from that order.
 */
#include "engine/files/AsideCopies.h"

#include <algorithm>
#include <charconv>
#include <system_error>
#include <utility>

namespace engine {
namespace {

using Numbered = std::pair<int, std::filesystem::path>;

// 1 for "<name>.bad", N for "<name>.bad.N", 0 for anything else.
int copyNumber(std::string_view candidate, std::string_view base) {
    if (candidate.substr(0, base.size()) != base) return 0;
    candidate.remove_prefix(base.size());
    if (candidate.empty()) return 1;
    if (candidate.front() != '.') return 0;
    candidate.remove_prefix(1);
    int number = 0;
    const auto [end, code] = std::from_chars(candidate.data(), candidate.data() + candidate.size(), number);
    // The whole rest must be a number of at least 2: ".bad.3" gives 3, while ".bad.3x" stops short
    // of the end, a value too big for int sets an error, and ".bad.1" is refused because copy 1
    // carries no number.
    return code == std::errc() && end == candidate.data() + candidate.size() && number >= 2 ? number : 0;
}

std::vector<Numbered> numberedCopies(const std::filesystem::path& file) {
    const std::string base = file.filename().string() + std::string(AsideCopies::suffix);
    // The "." serves only the scan; returned paths use the file's own parent, so "prefs.json"
    // yields "prefs.json.bad".
    const std::filesystem::path directory = file.parent_path().empty() ? "." : file.parent_path();
    std::vector<Numbered> copies;
    std::error_code code;
    for (std::filesystem::directory_iterator it(directory, code), end; !code && it != end; it.increment(code))
        if (const int n = copyNumber(it->path().filename().string(), base))
            copies.emplace_back(n, file.parent_path() / it->path().filename());
    std::sort(copies.begin(), copies.end(),
              [](const Numbered& a, const Numbered& b) { return a.first > b.first; });
    return copies;
}

std::filesystem::path nameFor(const std::filesystem::path& file, int number) {
    std::string name = file.string();
    name.append(AsideCopies::suffix);
    if (number > 1) name.append(".").append(std::to_string(number));
    return name;
}

} // namespace

std::filesystem::path AsideCopies::setAside(const std::filesystem::path& file, std::string* error) {
    const std::vector<Numbered> before = numberedCopies(file);
    // One above the highest number, so gaps are not reused and a higher number means a newer copy:
    // with .bad.3 and .bad.7 present, the next is .bad.8.
    int number = before.empty() ? 1 : before.front().first + 1;
    std::error_code code;
    while (std::filesystem::exists(nameFor(file, number), code))
        ++number;
    std::filesystem::path aside = nameFor(file, number);
    std::filesystem::rename(file, aside, code);
    if (code) {
        if (error) *error = code.message();
        return {};
    }
    const std::vector<Numbered> after = numberedCopies(file);
    // The newest come first, so everything from index 5 on is oldest. A failed removal does not
    // change the result, as the file is already aside.
    for (std::size_t i = maxKept; i < after.size(); ++i)
        std::filesystem::remove(after[i].second, code);
    return aside;
}

std::vector<std::filesystem::path> AsideCopies::list(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> paths;
    for (Numbered& copy : numberedCopies(file))
        paths.push_back(std::move(copy.second));
    return paths;
}

} // namespace engine

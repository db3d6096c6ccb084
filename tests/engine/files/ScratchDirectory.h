/*
 * Ties a uniquely named directory under the system's temporary path to the lifetime of an object.
 * Static helpers write and read whole files with plain streams, and listing() turns the
 * directory's contents into one string that a test can compare.
 */
#pragma once
// A fresh, empty directory for one test, removed afterwards.
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace engine::testsupport {

class ScratchDirectory {
public:
    ScratchDirectory() {
        // The process id separates test programs running side by side; the counter separates
        // objects within one of them.
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("eggclimb-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Clears what an aborted run with the same process id may have left.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDirectory() {
        // The overload with an error code does not report failures by throwing, which would end
        // the program in a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the directory while the other object still uses it.
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    static void write(const std::filesystem::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::string read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        // A file that cannot be opened reads as an empty string.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Names of everything in the directory, sorted.
    std::string listing() const {
        std::vector<std::string> names;
        // Iteration order is unspecified, hence the sort; subdirectories are named but not
        // entered.
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        std::string joined;
        for (const auto& name : names)
            joined += (joined.empty() ? "" : " ") + name;
        return joined;
    }

private:
    std::filesystem::path path_;
};

} // namespace engine::testsupport

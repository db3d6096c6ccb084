#pragma once
// The data folder's lock: a running game holds an flock on "<data>/.lock" for its whole life,
// so the support commands can tell that a change they write would be overwritten by the game's
// next save, and refuse it. The lock ends with the process, also when it is killed.
#include <cerrno>
#include <filesystem>

namespace engine {

class DataLock {
public:
    static constexpr const char* fileName = ".lock";

    // Takes the lock of `directory` (creating the lock file); held() says whether that worked.
    static DataLock acquire(const std::filesystem::path& directory);
    // Takes the lock only if a game has made the lock file before; a folder without one is free
    // and is left without one (support commands must not litter).
    static DataLock acquireIfPresent(const std::filesystem::path& directory);

    DataLock() = default; // holds nothing
    DataLock(DataLock&& other) noexcept;
    DataLock& operator=(DataLock&& other) noexcept;
    DataLock(const DataLock&) = delete;
    DataLock& operator=(const DataLock&) = delete;
    ~DataLock();

    // True when this holds the lock (or, for acquireIfPresent, when there was none to take).
    bool held() const { return held_; }
    // Not held because another process holds it (rather than because the file cannot be made).
    bool busy() const { return errorNumber_ == EWOULDBLOCK; }
    int errorNumber() const { return errorNumber_; }

private:
    DataLock(int fd, bool held, int errorNumber = 0) : fd_(fd), held_(held), errorNumber_(errorNumber) {}
    static DataLock lock(int fd);

    int fd_ = -1;
    bool held_ = false;
    int errorNumber_ = 0;
};

} // namespace engine

/*
 * Wraps an flock in a movable object that owns the descriptor, so the lock lasts as long as the
 * object holding it. Both ways of acquiring open the lock file and pass the descriptor on for a
 * non-blocking attempt, which either keeps it or closes it and records errno.
 */
#include "engine/files/DataLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace engine {

DataLock DataLock::lock(int fd) {
    // This errno is still the one from the caller's open, so nothing may run between that open and
    // this call.
    if (fd < 0) return DataLock(-1, false, errno);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close, which could overwrite it; busy() depends on this value.
        const int failure = errno;
        ::close(fd);
        return DataLock(-1, false, failure);
    }
    return DataLock(fd, true);
}

DataLock DataLock::acquire(const std::filesystem::path& directory) {
    const std::filesystem::path file = directory / fileName;
    return lock(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
}

DataLock DataLock::acquireIfPresent(const std::filesystem::path& directory) {
    const std::filesystem::path file = directory / fileName;
    const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
    // Held without a descriptor: there is nothing to lock and later nothing to close.
    if (fd < 0 && errno == ENOENT) return DataLock(-1, true);
    return lock(fd);
}

DataLock::DataLock(DataLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), held_(std::exchange(other.held_, false)),
      errorNumber_(std::exchange(other.errorNumber_, 0)) {}

DataLock& DataLock::operator=(DataLock&& other) noexcept {
    if (this != &other) {
        // Gives up the lock held so far before taking over the other one.
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        held_ = std::exchange(other.held_, false);
        errorNumber_ = std::exchange(other.errorNumber_, 0);
    }
    return *this;
}

DataLock::~DataLock() {
    // Closing the last descriptor releases the flock.
    if (fd_ >= 0) ::close(fd_);
}

} // namespace engine

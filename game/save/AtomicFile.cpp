/*
 * Puts a whole buffer on disk so that the target path is replaced by a rename or left alone. Once
 * the temporary file is open, the steps run as write, fsync, close, rename; a failure skips what
 * follows except the close, and the temporary is removed. The helpers finish partial writes, word
 * errno messages and flush the parent directory.
 */
#include "game/save/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace game {

namespace {

std::string systemError(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        // A write may be interrupted or take part of the buffer. Only EINTR is retried; a result
        // of zero ends the loop as a failure instead of spinning.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The rename itself is durable only once the directory entry is on the disk too.
void flushDirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // "save.dat" gives ".", "/save.dat" gives "/", and "a/b/save.dat" gives "a/b".
    const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = systemError("cannot create", temporary);
        return false;
    }
    bool ok = writeAll(fd, bytes);
    if (!ok) error = systemError("cannot write", temporary);
    if (ok && ::fsync(fd) != 0) {
        error = systemError("cannot flush", temporary);
        ok = false;
    }
    // Runs after a failed write too, so the descriptor is released; testing `ok` keeps the earlier
    // message.
    if (::close(fd) != 0 && ok) {
        error = systemError("cannot close", temporary);
        ok = false;
    }
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = systemError("cannot replace", path);
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    flushDirectoryOf(path);
    return true;
}

} // namespace game

/*
 * Replaces whole files by way of a temporary sibling, and reads them back under a size limit. A
 * write goes through create, write, optional flush, close and rename in that order; the first step
 * that fails fixes the reported error, and the temporary file is then unlinked. A process killed
 * between create and rename leaves its temporary file behind, which the cleanup finds by the shape
 * of its name.
 */
#include "engine/files/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

// replaceFile spells this infix and the six X's out again in its mkstemp pattern; change them
// together, or isTemporaryName no longer recognises the leftovers.
constexpr std::string_view kTemporaryInfix = ".tmp.";
constexpr std::size_t kTemporarySuffixLength = 6; // the XXXXXX of mkstemp

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Closes the descriptor on every way out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor a second time, perhaps after the number had been
    // given to another file.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Reads errno, so call it straight after the failing call, before anything else can overwrite the
// value.
std::string describeErrno(const std::string& what, const std::filesystem::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

bool writeAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // write may take only part of the data: if 4 of 10 bytes go out, the loop continues at
        // offset 4 with 6 left. A signal that interrupts it before any byte is written just means
        // trying again.
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// The rename itself only survives a power cut once the directory entry is on disk too.
void syncDirectory(const std::filesystem::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A bare file name has an empty parent, which open could not use as a directory; "." stands for
// the same place.
std::filesystem::path directoryOf(const std::filesystem::path& path) {
    const std::filesystem::path parent = path.parent_path();
    return parent.empty() ? std::filesystem::path(".") : parent;
}

} // namespace

bool AtomicFile::replaceFile(
    const std::filesystem::path& path, std::string_view bytes, bool flush, std::string* error,
    int* errorNumber) { // NOLINT(readability-non-const-parameter): written through `failure`
    int ignored = 0;
    int& failure = errorNumber ? *errorNumber : ignored;
    failure = 0;
    // An empty path or one ending in '/' names no file to replace.
    if (path.filename().empty()) {
        setError(error, "no file name in '" + path.string() + "'");
        failure = EINVAL;
        return false;
    }
    const std::filesystem::path directory = directoryOf(path);
    // The temporary file must share the target's directory, because rename cannot move a file
    // across file systems.
    std::string pattern = (directory / (path.filename().string() + ".tmp.XXXXXX")).string();
    // mkstemp writes the chosen characters over the X's in place, so it needs a writable,
    // null-terminated buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        failure = errno;
        setError(error, describeErrno("cannot create a temporary file for", path));
        return false;
    }
    const std::filesystem::path temporary(name.data());
    bool ok = writeAll(fd, bytes);
    if (!ok) {
        // errno is saved at once, since building the message, close and unlink may all change it.
        failure = errno;
        setError(error, describeErrno("cannot write", temporary));
    }
    // Flushing must come before the rename; otherwise a power cut could leave the final name
    // pointing at data that never reached the disk.
    if (ok && flush && ::fsync(fd) != 0) {
        failure = errno;
        setError(error, describeErrno("cannot flush", temporary));
        ok = false;
    }
    // The descriptor is closed even after an earlier failure, but then `ok` is false and the first
    // error is kept. A close error counts because some file systems report a failed write only
    // here.
    if (::close(fd) != 0 && ok) {
        failure = errno;
        setError(error, describeErrno("cannot close", temporary));
        ok = false;
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        failure = errno;
        setError(error, describeErrno("cannot rename over", path));
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    // By now the new file is in place, so trouble syncing the directory is not reported as a
    // failed write.
    if (flush) syncDirectory(directory);
    return true;
}

bool AtomicFile::replaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                             bool flush, std::string* error, int* errorNumber) {
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return replaceFile(path, view, flush, error, errorNumber);
}

std::optional<std::string> AtomicFile::readFile(const std::filesystem::path& path, std::size_t maxBytes,
                                                std::string* error) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer; the type is checked on the open file.
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat info {};
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        setError(error, path.string() + " is missing or not a regular file");
        return std::nullopt;
    }
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > maxBytes) {
        setError(error, path.string() + " is " + std::to_string(size) + " bytes, more than the limit of " +
                            std::to_string(maxBytes));
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        // Zero means the file has become shorter than fstat said. Giving up here keeps the '\0'
        // filler at the end of the buffer from being returned as content.
        if (got <= 0) {
            setError(error, describeErrno("cannot read", path));
            return std::nullopt;
        }
        done += static_cast<std::size_t>(got);
    }
    return bytes;
}

// Takes the last infix, as the target's own name may contain one. For "Game.save.tmp.a1B2c3" it is
// at 9, and 20 - 9 - 5 leaves the 6 characters required. Position 0 is refused because the
// target's name would be empty.
bool AtomicFile::isTemporaryName(std::string_view fileName) {
    const std::size_t at = fileName.rfind(kTemporaryInfix);
    return at != std::string_view::npos && at > 0 &&
           fileName.size() - at - kTemporaryInfix.size() == kTemporarySuffixLength;
}

int AtomicFile::removeLeftovers(const std::filesystem::path& directory) {
    int removed = 0;
    std::error_code code;
    for (std::filesystem::directory_iterator it(directory, code), end; !code && it != end;
         it.increment(code)) {
        // Kept apart from `code`, which ends the loop: an entry that cannot be checked or removed
        // is skipped and the scan goes on.
        std::error_code typeCode;
        if (!isTemporaryName(it->path().filename().string()) || !it->is_regular_file(typeCode)) continue;
        if (std::filesystem::remove(it->path(), typeCode)) ++removed;
    }
    return removed;
}

} // namespace engine

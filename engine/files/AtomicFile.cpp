#include "engine/files/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

std::string describeErrno(const std::string& what, const std::filesystem::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

bool writeAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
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

std::filesystem::path directoryOf(const std::filesystem::path& path) {
    const std::filesystem::path parent = path.parent_path();
    return parent.empty() ? std::filesystem::path(".") : parent;
}

} // namespace

bool AtomicFile::replaceFile(const std::filesystem::path& path, std::string_view bytes, bool flush,
                             std::string* error) {
    if (path.filename().empty()) {
        setError(error, "no file name in '" + path.string() + "'");
        return false;
    }
    const std::filesystem::path directory = directoryOf(path);
    std::string pattern = (directory / (path.filename().string() + ".tmp.XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        setError(error, describeErrno("cannot create a temporary file for", path));
        return false;
    }
    const std::filesystem::path temporary(name.data());
    bool ok = writeAll(fd, bytes);
    if (!ok) setError(error, describeErrno("cannot write", temporary));
    if (ok && flush && ::fsync(fd) != 0) {
        setError(error, describeErrno("cannot flush", temporary));
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        setError(error, describeErrno("cannot close", temporary));
        ok = false;
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        setError(error, describeErrno("cannot rename over", path));
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (flush) syncDirectory(directory);
    return true;
}

bool AtomicFile::replaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                             bool flush, std::string* error) {
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return replaceFile(path, view, flush, error);
}

std::optional<std::string> AtomicFile::readFile(const std::filesystem::path& path, std::size_t maxBytes,
                                                std::string* error) {
    std::error_code code;
    if (!std::filesystem::is_regular_file(path, code)) {
        setError(error, path.string() + " is missing or not a regular file");
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, code);
    if (code) {
        setError(error, "cannot read the size of " + path.string() + ": " + code.message());
        return std::nullopt;
    }
    if (size > maxBytes) {
        setError(error, path.string() + " is " + std::to_string(size) + " bytes, more than the limit of " +
                            std::to_string(maxBytes));
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        setError(error, "cannot read " + path.string());
        return std::nullopt;
    }
    return bytes;
}

} // namespace engine

#pragma once
// Bounds-checked little-endian reads over a byte buffer. Every failed read leaves a message that
// names the offset, so a rejected save file can be diagnosed from the log line alone.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace game {

class NrbfCursor {
public:
    explicit NrbfCursor(std::span<const std::uint8_t> bytes, std::size_t offset = 0);

    std::size_t offset() const { return offset_; }
    std::size_t remaining() const { return bytes_.size() - offset_; }

    bool readByte(std::uint8_t& out);
    bool readInt32(std::int32_t& out);
    // An unsigned little-endian value of 1 to 8 bytes.
    bool readLittleEndian(std::size_t size, std::uint64_t& out);
    bool skip(std::size_t count);
    // A LengthPrefixedString: 7-bit encoded length, then that many UTF-8 bytes (viewed, not copied).
    bool readString(std::string_view& out);
    // One UTF-8 encoded character.
    bool skipUtf8Char();

    // Records why reading stopped; always returns false so callers can `return fail(...)`.
    bool fail(std::string_view why);
    const std::string& error() const { return error_; }

private:
    bool need(std::size_t count, std::string_view what);

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_;
    std::string error_;
};

} // namespace game

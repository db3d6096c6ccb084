/*
 * Walks a borrowed byte buffer with one moving offset, checking each step against the bytes left
 * before touching them. Reads return false on failure and store a message, but that message does
 * not block later reads, so callers must stop at the first false. Returned string views point into
 * the buffer and live only as long as it does.
 */
#include "game/save/NrbfCursor.h"

namespace game {

namespace {

constexpr int maxLengthBytes = 5;

} // namespace

// An offset past the end is clamped to the end; remaining() subtracts without a check and would
// wrap around otherwise.
NrbfCursor::NrbfCursor(std::span<const std::uint8_t> bytes, std::size_t offset)
    : bytes_(bytes), offset_(offset <= bytes.size() ? offset : bytes.size()) {}

bool NrbfCursor::fail(std::string_view why) {
    // The first message wins, so a caller that adds its own failure on the way out does not hide
    // the original cause.
    if (error_.empty()) error_ = std::string(why) + " at offset " + std::to_string(offset_);
    return false;
}

bool NrbfCursor::need(std::size_t count, std::string_view what) {
    // Comparing with remaining() rather than adding to offset_ keeps a huge count from
    // overflowing.
    if (count <= remaining()) return true;
    return fail("truncated: " + std::string(what) + " needs " + std::to_string(count) + " bytes, " +
                std::to_string(remaining()) + " left");
}

bool NrbfCursor::readByte(std::uint8_t& out) {
    if (!need(1, "byte")) return false;
    out = bytes_[offset_++];
    return true;
}

bool NrbfCursor::readInt32(std::int32_t& out) {
    std::uint64_t raw = 0;
    if (!readLittleEndian(4, raw)) return false;
    out = static_cast<std::int32_t>(static_cast<std::uint32_t>(raw));
    return true;
}

bool NrbfCursor::readLittleEndian(std::size_t size, std::uint64_t& out) {
    if (size == 0 || size > 8) return fail("bad value size " + std::to_string(size));
    if (!need(size, "value")) return false;
    out = 0;
    // The lowest byte comes first: 2C 01 00 00 gives 0x2C + (1 << 8) = 300.
    for (std::size_t i = 0; i < size; ++i)
        out |= static_cast<std::uint64_t>(bytes_[offset_ + i]) << (8 * i);
    offset_ += size;
    return true;
}

bool NrbfCursor::skip(std::size_t count) {
    if (!need(count, "data")) return false;
    offset_ += count;
    return true;
}

bool NrbfCursor::readString(std::string_view& out) {
    const std::size_t start = offset_;
    std::uint32_t length = 0;
    for (int i = 0; i < maxLengthBytes; ++i) {
        std::uint8_t part = 0;
        if (!readByte(part)) return false;
        // The fifth group may only carry the top bits of a 31-bit length; it then ends the prefix.
        if (i == maxLengthBytes - 1 && part > 0x07) {
            offset_ = start;
            return fail("string length prefix out of range");
        }
        // Each byte adds seven bits, lowest group first: AC 02 gives 44 + (2 << 7) = 300.
        length |= static_cast<std::uint32_t>(part & 0x7f) << (7 * i);
        if ((part & 0x80) == 0) break;
    }
    if (length > remaining()) {
        const std::size_t left = remaining();
        // Rewinding makes the message name the start of the prefix rather than the text after it.
        offset_ = start;
        return fail("string length " + std::to_string(length) + " exceeds the " + std::to_string(left) +
                    " bytes left");
    }
    out = std::string_view(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
    offset_ += length;
    return true;
}

bool NrbfCursor::skipUtf8Char() {
    std::uint8_t lead = 0;
    if (!readByte(lead)) return false;
    // The lead byte's high bits tell how many bytes follow: 0xE2 matches the 0xE0 pattern, so two
    // more are expected.
    std::size_t continuation = 0;
    if (lead < 0x80)
        continuation = 0;
    else if ((lead & 0xe0) == 0xc0)
        continuation = 1;
    else if ((lead & 0xf0) == 0xe0)
        continuation = 2;
    else if ((lead & 0xf8) == 0xf0)
        continuation = 3;
    else
        return fail("bad UTF-8 lead byte in Char value");
    if (!need(continuation, "Char value")) return false;
    for (std::size_t i = 0; i < continuation; ++i) {
        if ((bytes_[offset_ + i] & 0xc0) != 0x80) return fail("bad UTF-8 continuation byte in Char value");
    }
    offset_ += continuation;
    return true;
}

} // namespace game

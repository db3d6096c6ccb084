/*
 * Grows a single byte string through chained calls: small writers append single values, and record
 * writers put a record type code in front of them. Nothing checks the order or nesting of records,
 * so the caller must start a whole stream with header() and close it with end().
 */
#pragma once
// Hand-assembles MS-NRBF bytes for tests, independent of the game's writer.
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace game::test {

class NrbfStreamBuilder {
public:
    NrbfStreamBuilder& u8(std::uint8_t value) {
        bytes_.push_back(static_cast<char>(value));
        return *this;
    }
    NrbfStreamBuilder& i32(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        // Low byte first on any host: 1234 (0x4d2) goes out as d2 04 00 00.
        for (int shift = 0; shift < 32; shift += 8)
            u8(static_cast<std::uint8_t>(bits >> shift));
        return *this;
    }
    NrbfStreamBuilder& f32(float value) {
        return i32(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(value)));
    }
    NrbfStreamBuilder& raw(std::string_view data) {
        bytes_.append(data);
        return *this;
    }
    // LengthPrefixedString with its 7-bit length groups.
    NrbfStreamBuilder& str(std::string_view text) {
        auto length = static_cast<std::uint32_t>(text.size());
        // Every group but the last has its top bit set: length 200 becomes c8 01, while 70 fits in
        // the single byte 46.
        for (; length >= 0x80; length >>= 7)
            u8(static_cast<std::uint8_t>(length | 0x80));
        u8(static_cast<std::uint8_t>(length));
        return raw(text);
    }

    NrbfStreamBuilder& header(std::int32_t rootId = 1) { return u8(0).i32(rootId).i32(-1).i32(1).i32(0); }
    NrbfStreamBuilder& library(std::int32_t id, std::string_view name) { return u8(12).i32(id).str(name); }
    NrbfStreamBuilder& string(std::int32_t id, std::string_view text) { return u8(6).i32(id).str(text); }
    NrbfStreamBuilder& reference(std::int32_t id) { return u8(9).i32(id); }
    NrbfStreamBuilder& null() { return u8(10); }
    NrbfStreamBuilder& end() { return u8(11); }

    // Refers into the builder, so the result of a temporary chain must be copied before that
    // expression ends.
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

} // namespace game::test

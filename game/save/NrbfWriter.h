#pragma once
// Writes MS-NRBF records: just the kinds a flat record of primitive members needs.
#include "game/save/NrbfFormat.h"
#include "game/save/PlayerData.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace game {

struct NrbfMemberDecl {
    std::string_view name;
    NrbfPrimitive type;
};

class NrbfWriter {
public:
    explicit NrbfWriter(std::size_t expectedSize = 0);

    void serializationHeader(std::int32_t rootId, std::int32_t headerId);
    void binaryLibrary(std::int32_t libraryId, std::string_view name);
    // A class record whose members are all primitives; their values follow inline.
    void classWithMembersAndTypes(std::int32_t objectId, std::string_view className,
                                  std::span<const NrbfMemberDecl> members, std::int32_t libraryId);
    void int32Value(std::int32_t value);
    void booleanValue(bool value);
    void singleValue(float value);
    void messageEnd();

    const std::string& bytes() const { return out_; }
    std::string take() { return std::move(out_); }

private:
    void byte(std::uint8_t value);
    void littleEndian32(std::uint32_t value);
    void lengthPrefixedString(std::string_view text);

    std::string out_;
};

// The save file's bytes for one record.
std::string encodePlayerData(const PlayerData& data);

} // namespace game

/*
 * Turns one PlayerData into the bytes of a save file by appending to a single output string.
 * encodePlayerData sets the order: stream header, library, class description, member values, end
 * mark. The writer does not check that order, nor that the values match the declared members; both
 * hold because declarations and values are taken from the same playerDataMembers table.
 */
#include "game/save/NrbfWriter.h"

#include "game/save/PlayerDataLayout.h"

#include <bit>
#include <type_traits>

namespace game {

namespace {

// The ids the platform serializer gives a lone record: the object first, then its library.
constexpr std::int32_t rootObjectId = 1;
constexpr std::int32_t libraryId = 2;
constexpr std::int32_t noHeaderId = -1;
// The sum of 17 bytes of header, 76 of library, 157 of class description, 30 of values (five
// integers and a float of 4 bytes, six booleans of 1) and 1 end mark. It only sizes the
// reservation, so a changed table would still be written in full.
constexpr std::size_t playerDataFileSize = 281;

constexpr std::array<NrbfMemberDecl, playerDataMembers.size()> playerDataDecls() {
    std::array<NrbfMemberDecl, playerDataMembers.size()> decls{};
    for (std::size_t i = 0; i < decls.size(); ++i)
        decls[i] = {playerDataMembers[i].name, playerDataPrimitive(playerDataMembers[i].field)};
    return decls;
}

} // namespace

NrbfWriter::NrbfWriter(std::size_t expectedSize) {
    out_.reserve(expectedSize);
}

void NrbfWriter::serializationHeader(std::int32_t rootId, std::int32_t headerId) {
    byte(static_cast<std::uint8_t>(NrbfRecord::SerializedStreamHeader));
    int32Value(rootId);
    int32Value(headerId);
    int32Value(1); // major version
    int32Value(0); // minor version
}

void NrbfWriter::binaryLibrary(std::int32_t id, std::string_view name) {
    byte(static_cast<std::uint8_t>(NrbfRecord::BinaryLibrary));
    int32Value(id);
    lengthPrefixedString(name);
}

// Names, type kinds and primitive codes go out as three separate runs, each in member order. The
// values the caller writes next carry no names or tags, so they must follow in this same order and
// with these types.
void NrbfWriter::classWithMembersAndTypes(std::int32_t objectId, std::string_view className,
                                          std::span<const NrbfMemberDecl> members, std::int32_t library) {
    byte(static_cast<std::uint8_t>(NrbfRecord::ClassWithMembersAndTypes));
    int32Value(objectId);
    lengthPrefixedString(className);
    int32Value(static_cast<std::int32_t>(members.size()));
    for (const NrbfMemberDecl& member : members)
        lengthPrefixedString(member.name);
    for (std::size_t i = 0; i < members.size(); ++i)
        byte(static_cast<std::uint8_t>(NrbfBinaryType::Primitive));
    for (const NrbfMemberDecl& member : members)
        byte(static_cast<std::uint8_t>(member.type));
    int32Value(library);
}

void NrbfWriter::int32Value(std::int32_t value) {
    littleEndian32(static_cast<std::uint32_t>(value));
}

void NrbfWriter::booleanValue(bool value) {
    byte(value ? 1 : 0);
}

void NrbfWriter::singleValue(float value) {
    littleEndian32(std::bit_cast<std::uint32_t>(value));
}

void NrbfWriter::messageEnd() {
    byte(static_cast<std::uint8_t>(NrbfRecord::MessageEnd));
}

void NrbfWriter::byte(std::uint8_t value) {
    out_.push_back(static_cast<char>(value));
}

// Shifting gives the same byte order on any host: 281 goes out as 19 01 00 00 in hex.
void NrbfWriter::littleEndian32(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        byte(static_cast<std::uint8_t>(value >> shift));
}

// Length in 7-bit groups, low group first, high bit set while more follow.
void NrbfWriter::lengthPrefixedString(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    // A length of 300 takes two bytes, AC 02 in hex: its low seven bits with the high bit set,
    // then 300 >> 7 = 2. An empty text skips the loop and gives a single zero byte.
    while (length >= 0x80) {
        byte(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    byte(static_cast<std::uint8_t>(length));
    out_.append(text);
}

std::string encodePlayerData(const PlayerData& data) {
    static constexpr auto decls = playerDataDecls();
    NrbfWriter writer(playerDataFileSize);
    writer.serializationHeader(rootObjectId, noHeaderId);
    writer.binaryLibrary(libraryId, playerDataLibraryName);
    writer.classWithMembersAndTypes(rootObjectId, playerDataClassName, decls, libraryId);
    for (const PlayerDataMember& member : playerDataMembers) {
        std::visit(
            [&](auto field) {
                using Value = std::remove_cvref_t<decltype(data.*field)>;
                if constexpr (std::is_same_v<Value, bool>)
                    writer.booleanValue(data.*field);
                else if constexpr (std::is_same_v<Value, float>)
                    writer.singleValue(data.*field);
                else
                    writer.int32Value(data.*field);
            },
            member.field);
    }
    writer.messageEnd();
    return writer.take();
}

} // namespace game

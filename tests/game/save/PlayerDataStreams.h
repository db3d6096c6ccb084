#pragma once
// Known save-file bytes and hand-built PlayerData streams for the save tests.
#include "NrbfStreamBuilder.h"

#include "game/save/PlayerData.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game::test {

using namespace std::string_view_literals;

inline constexpr std::string_view defaultLibrary =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

inline PlayerData goldenRecord() {
    return PlayerData{.highscore = 1234,
                      .mostEggs = 567,
                      .gold = 89,
                      .eggs = 3,
                      .tutorialCounter = 2,
                      .CanAD = true,
                      .canF = false,
                      .rootSensibility = 0.005f,
                      .skinCap = true,
                      .skinYellow = false,
                      .skinBald = true,
                      .skinCrow = false};
}

// goldenRecord() as the platform serializer lays it out, written out byte by byte.
inline std::string goldenBytes() {
    std::string b;
    // SerializedStreamHeader: record type 0, root id 1, header id -1, major version 1, minor version 0.
    b += "\x00"
         "\x01\x00\x00\x00"
         "\xff\xff\xff\xff"
         "\x01\x00\x00\x00"
         "\x00\x00\x00\x00"sv;
    // BinaryLibrary: record type 12, library id 2, name of 70 (0x46) bytes.
    b += "\x0c"
         "\x02\x00\x00\x00"
         "\x46"
         "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"sv;
    // ClassWithMembersAndTypes: record type 5, object id 1, class name of 10 bytes, 12 members.
    b += "\x05"
         "\x01\x00\x00\x00"
         "\x0a"
         "PlayerData"
         "\x0c\x00\x00\x00"sv;
    // Member names, each with its one-byte length.
    b += "\x09"
         "highscore"
         "\x08"
         "mostEggs"
         "\x04"
         "gold"
         "\x04"
         "eggs"
         "\x0f"
         "tutorialCounter"
         "\x05"
         "CanAD"
         "\x04"
         "canF"
         "\x0f"
         "rootSensibility"
         "\x07"
         "skinCap"
         "\x0a"
         "skinYellow"
         "\x08"
         "skinBald"
         "\x08"
         "skinCrow"sv;
    // Binary type of every member: 0, primitive.
    b += "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"sv;
    // Their primitive types: Int32 (8) five times, Boolean (1) twice, Single (11), Boolean four times.
    b += "\x08\x08\x08\x08\x08"
         "\x01\x01"
         "\x0b"
         "\x01\x01\x01\x01"sv;
    // Library id 2.
    b += "\x02\x00\x00\x00"sv;
    // Values: 1234, 567, 89, 3, 2 as little-endian Int32.
    b += "\xd2\x04\x00\x00"
         "\x37\x02\x00\x00"
         "\x59\x00\x00\x00"
         "\x03\x00\x00\x00"
         "\x02\x00\x00\x00"sv;
    // CanAD true, canF false.
    b += "\x01\x00"sv;
    // rootSensibility 0.005f: IEEE 754 single 0x3BA3D70A, little-endian.
    b += "\x0a\xd7\xa3\x3b"sv;
    // skinCap true, skinYellow false, skinBald true, skinCrow false.
    b += "\x01\x00\x01\x00"sv;
    // MessageEnd: record type 11.
    b += "\x0b"sv;
    return b;
}

// One member as it goes into a hand-built class record.
struct MemberSpec {
    std::string name;
    std::uint8_t binaryType = 0; // 0 primitive, 1 string, 2 object, ...
    std::string typeInfo;        // extra type information, e.g. the primitive type code
    std::string value;           // raw bytes for a primitive member, else a whole value record
};

inline std::string le32(std::int32_t value) {
    return NrbfStreamBuilder().i32(value).bytes();
}

inline MemberSpec int32Member(std::string name, std::int32_t value) {
    return {std::move(name), 0, "\x08", le32(value)};
}
inline MemberSpec boolMember(std::string name, bool value) {
    return {std::move(name), 0, "\x01", std::string(1, value ? '\x01' : '\x00')};
}
inline MemberSpec singleMember(std::string name, float value) {
    return {std::move(name), 0, "\x0b", NrbfStreamBuilder().f32(value).bytes()};
}

inline std::vector<MemberSpec> playerMembers(const PlayerData& d) {
    return {int32Member("highscore", d.highscore),
            int32Member("mostEggs", d.mostEggs),
            int32Member("gold", d.gold),
            int32Member("eggs", d.eggs),
            int32Member("tutorialCounter", d.tutorialCounter),
            boolMember("CanAD", d.CanAD),
            boolMember("canF", d.canF),
            singleMember("rootSensibility", d.rootSensibility),
            boolMember("skinCap", d.skinCap),
            boolMember("skinYellow", d.skinYellow),
            boolMember("skinBald", d.skinBald),
            boolMember("skinCrow", d.skinCrow)};
}

// ClassWithMembersAndTypes (5), or ClassWithMembers (3) whose primitive values then travel as
// MemberPrimitiveTyped records. `libraryId` < 0 makes the system-class kinds (4 and 2) instead.
inline std::string classRecord(std::int32_t id, std::string_view className,
                               const std::vector<MemberSpec>& members, std::int32_t libraryId = 2,
                               bool withTypes = true) {
    const bool system = libraryId < 0;
    NrbfStreamBuilder b;
    b.u8(withTypes ? (system ? 4 : 5) : (system ? 2 : 3)).i32(id).str(className);
    b.i32(static_cast<std::int32_t>(members.size()));
    for (const MemberSpec& member : members)
        b.str(member.name);
    if (withTypes) {
        for (const MemberSpec& member : members)
            b.u8(member.binaryType);
        for (const MemberSpec& member : members)
            b.raw(member.typeInfo);
    }
    if (!system) b.i32(libraryId);
    for (const MemberSpec& member : members) {
        if (!withTypes && member.binaryType == 0) b.u8(8).raw(member.typeInfo); // MemberPrimitiveTyped
        b.raw(member.value);
    }
    return b.bytes();
}

// A whole stream: header, one library, the PlayerData class record (object 1), anything extra, message end.
inline std::string playerStream(const std::vector<MemberSpec>& members,
                                std::string_view className = "PlayerData",
                                std::string_view library = defaultLibrary, bool withTypes = true,
                                std::string_view extraRecords = {}) {
    return NrbfStreamBuilder()
        .header()
        .library(2, library)
        .raw(classRecord(1, className, members, 2, withTypes))
        .raw(extraRecords)
        .end()
        .bytes();
}

// Every record kind the platform serializer emits, around a PlayerData root: forward references,
// arrays of every shape, nested and repeated classes, system classes, a second library.
inline std::string richStream() {
    NrbfStreamBuilder extra;
    extra.string(3, "hello");
    extra.u8(15).i32(4).i32(3).u8(8).i32(1).i32(2).i32(3);                                   // Int32[3]
    extra.u8(15).i32(5).i32(2).u8(3).raw("a\xc3\xa9");                                       // Char[2], UTF-8
    extra.u8(15).i32(6).i32(1).u8(5).str("1.5");                                             // Decimal[1]
    extra.u8(16).i32(7).i32(5).reference(3).u8(8).u8(8).i32(9).u8(13).u8(2).string(8, "in"); // object[5]
    extra.u8(17).i32(9).i32(4).string(10, "a").reference(3).u8(14).i32(2);                   // string[4]
    extra.u8(7).i32(11).u8(2).i32(2).i32(2).i32(3).u8(0).u8(7).raw(std::string(12, '\x01')); // short[2,3]
    extra.u8(7).i32(12).u8(3).i32(1).i32(2).i32(5).u8(1).null().reference(10); // string[] from index 5
    extra.library(20, "Other, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
    extra.u8(5)
        .i32(13)
        .str("Other.Thing")
        .i32(2)
        .str("n")
        .str("child")
        .u8(0)
        .u8(4)
        .u8(8)
        .str("Other.Child")
        .i32(20);
    extra.i32(20).i32(77);                                                          // library 20, n = 77
    extra.u8(3).i32(14).str("Other.Child").i32(1).str("s").i32(20).string(15, "x"); // child inline
    extra.u8(1).i32(16).i32(13).i32(78).null();                                     // another Other.Thing
    extra.u8(4).i32(17).str("System.Version").i32(1).str("_Major").u8(0).u8(8).i32(1);
    extra.u8(2).i32(18).str("System.Thing").i32(1).str("v").u8(8).u8(6).raw(std::string(8, '\0'));
    std::vector<MemberSpec> members = playerMembers(goldenRecord());
    members.insert(members.begin() + 3, MemberSpec{"note", 1, "", NrbfStreamBuilder().reference(3).bytes()});
    return playerStream(members, "PlayerData", defaultLibrary, true, extra.bytes());
}

} // namespace game::test

/*
 * Feeds hand-built byte streams to the save decoder and checks what it accepts and which reason it
 * gives for a refusal. Good streams start from one golden record: small helpers swap, drop or
 * insert members, the stream builder turns the list into bytes, and expectGolden decodes them and
 * compares the result with the same record. Bad streams sit in one table, each with a piece of the
 * expected error text. Corrupt and altered streams also go straight to the reader, with a visitor
 * that accepts any root, to check that its tables stay within the size of the input.
 */
#include "PlayerDataStreams.h"

#include "game/save/NrbfReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace game {
namespace {

using namespace std::literals;
using test::boolMember;
using test::classRecord;
using test::defaultLibrary;
using test::goldenBytes;
using test::goldenRecord;
using test::int32Member;
using test::le32;
using test::MemberSpec;
using test::NrbfStreamBuilder;
using test::playerMembers;
using test::playerStream;
using test::richStream;

// Builds a new list on every call, so callers can edit theirs freely.
std::vector<MemberSpec> goldenMembers() {
    return playerMembers(goldenRecord());
}

// The new member takes the old one's position, so the rest of the layout stays as it was. If no
// member has the given name, the list comes back unchanged and the stream is still a good one.
std::vector<MemberSpec> replaced(std::string_view name, MemberSpec member) {
    std::vector<MemberSpec> members = goldenMembers();
    for (MemberSpec& m : members) {
        if (m.name == name) {
            m = std::move(member);
            // The argument has been moved from, so the loop must not go on to use it for a second
            // match.
            break;
        }
    }
    return members;
}

std::vector<MemberSpec> without(std::string_view name) {
    std::vector<MemberSpec> members = goldenMembers();
    std::erase_if(members, [name](const MemberSpec& m) { return m.name == name; });
    return members;
}

// Takes the list by value, so calls can be chained. The position may be at most the size of the
// list, and it counts members inserted by earlier calls.
std::vector<MemberSpec> with(std::vector<MemberSpec> members, std::size_t position, MemberSpec extra) {
    members.insert(members.begin() + static_cast<std::ptrdiff_t>(position), std::move(extra));
    return members;
}

// The fourth argument asks for a class record that carries its member types;
// ReadsClassRecordsWithoutMemberTypes passes false there. The root stays golden, so a refusal has
// to come from the extra records.
std::string goldenWithExtra(std::string_view extraRecords) {
    return playerStream(goldenMembers(), "PlayerData", defaultLibrary, true, extraRecords);
}

// Writes record type 16 with its id and length, then the elements as finished records. The length
// is not compared with the elements, which lets a case announce 0x7fffffff of them and supply
// none.
std::string objectArray(std::int32_t id, std::int32_t length, std::string_view elements) {
    return NrbfStreamBuilder().u8(16).i32(id).i32(length).raw(elements).bytes();
}

std::optional<PlayerData> decode(const std::string& bytes, std::string& error) {
    return decodePlayerData(bytes, &error);
}

void expectGolden(const std::string& bytes) {
    std::string error;
    const std::optional<PlayerData> data = decode(bytes, error);
    // An ASSERT leaves only this helper, not the calling test, but that is enough to keep the
    // empty optional from being read on the next line.
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(*data, goldenRecord());
}

// Turns down no class or member, so the reader is not stopped by a name or type that the player
// data would refuse and gets as far into the stream as its format allows.
class AcceptEveryRoot final : public NrbfRootVisitor {
public:
    bool rootClass(std::string_view, std::string_view, std::string&) override { return true; }
    bool rootMember(std::string_view, const NrbfValue&, std::string&) override { return true; }
};

// The reader's own tables never outgrow the input, whatever the input is.
void expectTablesWithinInput(const std::string& bytes) {
    AcceptEveryRoot visitor;
    NrbfReader reader(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    std::string error;
    // The result is ignored on purpose: the bound on the tables has to hold for a failed read just
    // as for a complete one.
    reader.read(visitor, error);
    EXPECT_LE(reader.peakTableBytes(), bytes.size());
}

TEST(NrbfReader, AcceptsAnyVersionOfTheAssembly) {
    // Only the simple name before the first comma has to match; version, culture and key token may
    // differ or be absent. The corrupt cases show that this name is compared exactly, including
    // its case.
    for (std::string_view library :
         {"Assembly-CSharp, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null"sv,
          "Assembly-CSharp, Version=0.0.0.0, Culture=de-DE, PublicKeyToken=0123456789abcdef"sv,
          "Assembly-CSharp"sv}) {
        SCOPED_TRACE(library);
        expectGolden(playerStream(goldenMembers(), "PlayerData", library));
    }
}

TEST(NrbfReader, TakesMembersByNameAndSkipsUnknownOnes) {
    // Reversing the list moves every value to another place in the stream, so reading by position
    // would give wrong fields.
    std::vector<MemberSpec> reversed = goldenMembers();
    std::reverse(reversed.begin(), reversed.end());
    expectGolden(playerStream(reversed));

    // The nickname value is a whole string record: type 6, id 3 in four little-endian bytes,
    // length 2, then the text. The s suffix keeps the zero bytes, at which a plain literal would
    // be cut off.
    std::vector<MemberSpec> extended =
        with(goldenMembers(), 0, MemberSpec{"nickname", 1, "", "\x06\x03\x00\x00\x00\x02hi"s});
    // An Int64 takes eight bytes, and the reader has to step over exactly that many although
    // nobody wants the value; otherwise each later member would be read from the wrong offset.
    extended = with(extended, 6, MemberSpec{"playTime", 0, "\x09", std::string(8, '\x7f')});
    extended = with(extended, 14, MemberSpec{"pet", 2, "", "\x0a"});
    expectGolden(playerStream(extended));

    // A boxed Int32 in a member declared as object still is an Int32.
    expectGolden(playerStream(replaced("gold", MemberSpec{"gold", 2, "", "\x08\x08"s + le32(89)})));
}

TEST(NrbfReader, ReadsClassRecordsWithoutMemberTypes) {
    expectGolden(playerStream(goldenMembers(), "PlayerData", defaultLibrary, false));
}

TEST(NrbfReader, SkipsEveryOtherRecordKind) {
    expectGolden(richStream());
}

TEST(NrbfReader, FindsARootThatReusesEarlierClassMetadata) {
    // Object 1 is a PlayerData full of zeroes; the root, object 5, reuses its layout with the golden values.
    std::string values;
    // The values are joined without names or types, because the record of type 1 below takes both
    // from object 1. They must therefore be in that class's member order.
    for (const MemberSpec& member : goldenMembers())
        values += member.value;
    // The header names object 5 as the root. Its record is only the type byte 1, its own id 5 and
    // the id 1 of the object whose layout it reuses, followed by the values. Taking the first
    // PlayerData in the stream instead of the root would give all zeroes.
    const std::string bytes = NrbfStreamBuilder()
                                  .header(5)
                                  .library(2, defaultLibrary)
                                  .raw(classRecord(1, "PlayerData", playerMembers(PlayerData{})))
                                  .u8(1)
                                  .i32(5)
                                  .i32(1)
                                  .raw(values)
                                  .end()
                                  .bytes();
    expectGolden(bytes);
}

TEST(NrbfReader, IsAsLenientAsThePlatformWhereDevicesMayDiffer) {
    // Bytes after the message end are not part of the stream.
    expectGolden(goldenBytes() + "left over from a longer file");
    // Booleans read any non-zero byte as true.
    std::string bytes = goldenBytes();
    // Counted from the end: the last byte is the message end, before it come skinCrow, skinBald
    // and skinYellow, and the fifth from the end is skinCap.
    bytes[bytes.size() - 5] = '\x02'; // skinCap
    std::string error;
    const std::optional<PlayerData> data = decode(bytes, error);
    ASSERT_TRUE(data) << error;
    EXPECT_TRUE(data->skinCap);
}

// The error field is only a piece of the expected message, so the wording around it may change
// without breaking the case.
struct CorruptCase {
    const char* name;
    std::string bytes;
    const char* error;
};

// Adds no message end, so the reader has to refuse the given bytes themselves; if it read past
// them it would report a truncated stream instead.
std::string headerThen(std::string_view rest) {
    return NrbfStreamBuilder().header().library(2, defaultLibrary).raw(rest).bytes();
}

// Where a case builds on the golden stream, it changes one thing in it, so that the reason
// reported belongs to that change. A new case should keep to this, and needs the s or sv suffix on
// any literal with a zero byte. For the missing root, substr(17) cuts off the golden header, one
// byte and four Int32 values, so that header(7) can name an id that no record defines.
std::vector<CorruptCase> corruptCases() {
    // Seventy arrays of one element, each holding the next, go past the limit of 64 levels. Their
    // ids run from 100 to 169, clear of the other objects, and the null fills the innermost one.
    NrbfStreamBuilder deep;
    for (int i = 0; i < 70; ++i)
        deep.u8(16).i32(100 + i).i32(1);
    deep.null();
    // Each null is a record of its own, so 10001 of them pass the limit of 10000 by themselves.
    std::string manyNulls(10001, '\x0a');
    // Each reference takes five bytes and points to an object that the case does define. Nothing
    // is wrong with the records; only the memory needed to track 300 of them breaks the rule.
    std::string references;
    for (int i = 0; i < 300; ++i)
        references += NrbfStreamBuilder().reference(3).bytes();

    // Some numbers are worked out from the bytes. String lengths come in groups of seven bits,
    // lowest first: f0 ff ff ff 07 gives 0x7ffffff0, the 2147483632 in the message, while a fifth
    // byte of 7f holds more bits than the range allows. A run of nulls is type 0x0d with a
    // one-byte count or 0x0e with a four-byte count, so 0d 03 puts three nulls into an array of
    // two. Two dimensions of 0x7fffffff each fit an Int32, but their product does not.
    return {
        {"empty file", "", "truncated"},
        {"text", "this is not a save file", "not a serialization stream"},
        {"JSON", R"({"highscore":1234})", "not a serialization stream"},
        {"format version 2.0", NrbfStreamBuilder().u8(0).i32(1).i32(-1).i32(2).i32(0).bytes(),
         "unsupported format version 2.0"},
        {"other class", playerStream(goldenMembers(), "Enemy"), "of class 'Enemy'"},
        {"class in a namespace", playerStream(goldenMembers(), "Game.PlayerData"), "'Game.PlayerData'"},
        {"class name case", playerStream(goldenMembers(), "playerData"), "'playerData'"},
        {"other assembly",
         playerStream(goldenMembers(), "PlayerData", "Assembly-CSharp-firstpass, Version=0.0.0.0"),
         "assembly 'Assembly-CSharp-firstpass'"},
        {"assembly name case", playerStream(goldenMembers(), "PlayerData", "assembly-csharp"),
         "assembly 'assembly-csharp'"},
        {"system class",
         NrbfStreamBuilder().header().raw(classRecord(1, "PlayerData", goldenMembers(), -1)).end().bytes(),
         "assembly ''"},
        {"missing member", playerStream(without("skinCrow")), "'skinCrow' is missing"},
        {"Int64 member", playerStream(replaced("gold", {"gold", 0, "\x09", std::string(8, '\0')})),
         "'gold' is Int64, expected Int32"},
        {"Double member",
         playerStream(replaced("rootSensibility", {"rootSensibility", 0, "\x06", std::string(8, '\0')})),
         "'rootSensibility' is Double, expected Single"},
        {"Int32 for a boolean", playerStream(replaced("CanAD", int32Member("CanAD", 1))),
         "'CanAD' is Int32, expected Boolean"},
        {"string member",
         playerStream(replaced("highscore", {"highscore", 1, "",
                                             "\x06\x03\x00\x00\x00\x04"
                                             "1234"s})),
         "'highscore' is an object, expected Int32"},
        {"null member", playerStream(replaced("gold", {"gold", 2, "", "\x0a"})), "'gold' is null"},
        {"reference member",
         playerStream(replaced("gold", {"gold", 2, "", "\x09\x03\x00\x00\x00"s}), "PlayerData",
                      defaultLibrary, true, NrbfStreamBuilder().string(3, "89").bytes()),
         "'gold' is a reference"},
        {"member twice", playerStream(with(goldenMembers(), 12, int32Member("gold", 5))),
         "'gold' appears twice"},
        {"huge string length", headerThen("\x05\x01\x00\x00\x00\xf0\xff\xff\xff\x07PlayerData"sv),
         "string length 2147483632 exceeds"},
        {"overlong length prefix", headerThen("\x05\x01\x00\x00\x00\xff\xff\xff\xff\x7f"sv),
         "string length prefix out of range"},
        {"negative member count", headerThen("\x05\x01\x00\x00\x00\x01X\xff\xff\xff\xff"sv),
         "bad member count -1"},
        {"huge member count", headerThen("\x05\x01\x00\x00\x00\x01X\xff\xff\xff\x7f"sv), "bad member count"},
        {"unknown record type", headerThen("\x42"), "unexpected record type 66"},
        {"method call record", headerThen("\x15"), "unexpected record type 21"},
        {"unknown member type", playerStream(replaced("gold", {"gold", 9, "", le32(89)})),
         "unknown member type code 9"},
        {"unused primitive code", playerStream(replaced("gold", {"gold", 0, "\x04", le32(89)})),
         "bad primitive type code 4"},
        {"string as primitive", playerStream(replaced("gold", {"gold", 0, "\x12", le32(89)})),
         "bad primitive type code 18"},
        {"typed null value", playerStream(replaced("gold", {"gold", 2, "", "\x08\x11"})),
         "bad primitive type code 17"},
        {"unknown library",
         NrbfStreamBuilder()
             .header()
             .library(2, defaultLibrary)
             .raw(classRecord(1, "PlayerData", goldenMembers(), 9))
             .end()
             .bytes(),
         "unknown library 9"},
        {"library twice", NrbfStreamBuilder().header().library(2, "A").library(2, "B").bytes(),
         "library id 2 defined twice"},
        {"root not in stream", NrbfStreamBuilder().header(7).raw(goldenBytes().substr(17)).bytes(),
         "root object 7 is not in the stream"},
        {"root is a string", NrbfStreamBuilder().header().string(1, "PlayerData").end().bytes(),
         "root object 1 is a string"},
        {"root is an array", NrbfStreamBuilder().header().u8(15).i32(1).i32(0).u8(8).end().bytes(),
         "root object 1 is an array"},
        {"root twice", goldenWithExtra(classRecord(1, "PlayerData", goldenMembers())),
         "root object 1 defined twice"},
        {"object id twice", goldenWithExtra(NrbfStreamBuilder().string(3, "a").string(3, "b").bytes()),
         "object id 3 defined twice"},
        {"object id 0", goldenWithExtra(NrbfStreamBuilder().string(0, "a").bytes()), "object id 0"},
        {"dangling reference", goldenWithExtra(objectArray(3, 1, NrbfStreamBuilder().reference(42).bytes())),
         "reference to undefined object 42"},
        {"object refers to itself",
         goldenWithExtra(objectArray(3, 1, NrbfStreamBuilder().reference(3).bytes())), "cycle"},
        {"two objects refer to each other",
         goldenWithExtra(objectArray(3, 1, NrbfStreamBuilder().reference(4).bytes()) +
                         objectArray(4, 1, NrbfStreamBuilder().reference(3).bytes())),
         "cycle"},
        {"inline object refers to its owner",
         goldenWithExtra(objectArray(3, 1, objectArray(4, 1, NrbfStreamBuilder().reference(3).bytes()))),
         "cycle"},
        {"too many records", goldenWithExtra(objectArray(3, 10001, manyNulls)), "more than 10000 records"},
        {"nested too deep", goldenWithExtra(deep.bytes()), "nested more than 64 deep"},
        {"null run past the array", goldenWithExtra(objectArray(3, 2, "\x0d\x03")), "overruns the array"},
        {"empty null run", goldenWithExtra(objectArray(3, 1, "\x0d\x00"sv)), "empty run of nulls"},
        {"negative null run", goldenWithExtra(objectArray(3, 1, "\x0e\xff\xff\xff\xff")),
         "bad run of nulls -1"},
        {"null run over a primitive member",
         playerStream(with(goldenMembers(), 0, {"pet", 2, "", "\x0d\x02"})), "covers a primitive member"},
        {"null run past the members",
         goldenWithExtra(
             NrbfStreamBuilder().u8(3).i32(3).str("X").i32(1).str("a").i32(2).u8(13).u8(2).bytes()),
         "overruns the class's members"},
        {"huge primitive array",
         goldenWithExtra(NrbfStreamBuilder().u8(15).i32(3).i32(0x7fffffff).u8(9).bytes()), "do not fit"},
        {"array longer than its records", goldenWithExtra(objectArray(3, 0x7fffffff, "")),
         "unexpected record type 11 as a value"},
        {"array dimensions overflow",
         goldenWithExtra(NrbfStreamBuilder()
                             .u8(7)
                             .i32(3)
                             .u8(2)
                             .i32(2)
                             .i32(0x7fffffff)
                             .i32(0x7fffffff)
                             .u8(0)
                             .u8(8)
                             .bytes()),
         "more than 2147483647 elements"},
        {"negative array length", goldenWithExtra(NrbfStreamBuilder().u8(15).i32(3).i32(-1).u8(8).bytes()),
         "negative array length -1"},
        {"unknown array shape", goldenWithExtra(NrbfStreamBuilder().u8(7).i32(3).u8(9).bytes()),
         "unknown array shape 9"},
        {"bad array rank", goldenWithExtra(NrbfStreamBuilder().u8(7).i32(3).u8(2).i32(0).bytes()),
         "bad array rank 0"},
        {"bad UTF-8 character",
         goldenWithExtra(NrbfStreamBuilder().u8(15).i32(3).i32(1).u8(3).u8(0xff).bytes()),
         "bad UTF-8 lead byte"},
        {"unknown class metadata", goldenWithExtra(NrbfStreamBuilder().u8(1).i32(3).i32(99).bytes()),
         "unknown class metadata 99"},
        {"message end as a member value",
         NrbfStreamBuilder()
             .header()
             .library(2, defaultLibrary)
             .u8(3)
             .i32(1)
             .str("PlayerData")
             .i32(1)
             .str("gold")
             .i32(2)
             .end()
             .bytes(),
         "unexpected record type 11 as a value"},
        {"more tables than file",
         goldenWithExtra(NrbfStreamBuilder().string(3, "s").bytes() + objectArray(4, 300, references)),
         "needs more memory than the file's size"},
    };
}

TEST(NrbfReader, RejectsCorruptStreamsWithTheReason) {
    for (const CorruptCase& c : corruptCases()) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(decode(c.bytes, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // Sizes claimed in the stream must not be believed before the data is there: a corrupt
        // length of 0x7fffffff may not make the reader reserve space for it.
        expectTablesWithinInput(c.bytes);
    }
}

TEST(NrbfReader, RejectsEveryTruncation) {
    for (const std::string& whole : {goldenBytes(), richStream()}) {
        // Starts with the empty string and stops one byte short of the whole stream, which would
        // be valid. Even the longest prefix must fail, as it lacks the closing message end.
        for (std::size_t length = 0; length < whole.size(); ++length) {
            SCOPED_TRACE(length);
            std::string error;
            EXPECT_FALSE(decode(whole.substr(0, length), error));
            EXPECT_FALSE(error.empty());
        }
    }
}

// A cheap, deterministic cousin of the fuzz target: every byte of two streams set to edge values.
TEST(NrbfReader, SurvivesEverySingleByteChange) {
    for (const std::string& whole : {goldenBytes(), richStream()}) {
        for (std::size_t at = 0; at < whole.size(); ++at) {
            // Zero, one, the largest positive signed byte, the sign bit alone and all bits set:
            // values that turn counts, ids, lengths and type codes into extremes.
            for (const int change : {0x00, 0x01, 0x7f, 0x80, 0xff}) {
                std::string bytes = whole;
                bytes[at] = static_cast<char>(change);
                std::string error;
                // Success is allowed, since a changed byte may just give another valid number, or
                // be the value already there. Only a refusal has to come with a reason.
                if (!decode(bytes, error)) {
                    EXPECT_FALSE(error.empty());
                }
                // Checked for accepted and refused streams alike.
                expectTablesWithinInput(bytes);
            }
        }
    }
}

} // namespace
} // namespace game

#pragma once
// Reads MS-NRBF streams as the platform's object-graph serializer writes them. The whole graph is
// checked (bounds, ids, references, cycles) but only the root object's members are reported, to a
// visitor. Strings are viewed in the input, never copied, and the reader's own tables may not grow
// beyond the input's size, so a hostile length or count can't make it allocate.
#include "game/save/NrbfCursor.h"
#include "game/save/NrbfFormat.h"
#include "game/save/NrbfRootVisitor.h"
#include "game/save/PlayerData.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class NrbfReader {
public:
    struct Limits {
        std::size_t maxRecords = 10000;
        int maxDepth = 64;
    };

    explicit NrbfReader(std::span<const std::uint8_t> bytes);
    NrbfReader(std::span<const std::uint8_t> bytes, Limits limits);

    // Walks the stream up to its message end. True when it is well formed and the visitor accepted
    // the root; bytes after the message end are not part of the stream and are ignored.
    bool read(NrbfRootVisitor& visitor, std::string& error);
    // Most bytes the reader's tables held at any one time.
    std::size_t peakTableBytes() const { return peakBytes_; }

private:
    // Tables are kept small: text is stored as offset and length into the input.
    struct Text {
        std::uint32_t offset;
        std::uint32_t length;
    };
    struct Library {
        std::int32_t id;
        Text name;
    };
    // Where a class record's member names and types sit in the input, so ClassWithId can reuse them.
    struct ClassLayout {
        std::int32_t objectId;
        std::int32_t memberCount;
        Text name;
        Text library;
        std::uint32_t namesOffset;
        std::uint32_t typesOffset;
        bool hasTypes;
    };
    struct MemberType {
        NrbfBinaryType binary = NrbfBinaryType::Object;
        NrbfPrimitive primitive = NrbfPrimitive::Null;
    };
    struct Edge {
        std::int32_t from;
        std::int32_t to;
    };
    struct Frame {
        std::int32_t node;
        std::uint32_t nextEdge;
    };

    bool readHeader();
    bool readTopLevel(bool& ended);
    bool readRecordType(std::uint8_t& code);
    bool readLibrary();
    bool readObject(NrbfRecord type, int depth, std::int32_t& id);
    bool readClass(NrbfRecord type, int depth, std::int32_t& id);
    bool readClassLayout(NrbfRecord type, ClassLayout& layout);
    bool readMemberTypes(std::int32_t count);
    bool readTypeInfo(NrbfCursor& cursor, std::uint8_t binaryCode, MemberType& type);
    bool readMemberValues(const ClassLayout& layout, int depth, bool isRoot);
    bool readMemberValue(const ClassLayout& layout, int depth, std::int32_t index, const MemberType& type,
                         std::uint32_t& pendingNulls, NrbfValue& value);
    bool readValue(std::int32_t owner, int depth, NrbfValue& value, std::uint32_t& nullRun);
    bool readPrimitive(NrbfPrimitive type, std::uint64_t& bits);
    bool readPrimitiveCode(NrbfCursor& cursor, NrbfPrimitive& type);
    bool skipPrimitives(NrbfPrimitive type, std::uint64_t count);
    bool readElements(std::int32_t owner, int depth, std::uint64_t count);
    bool readStringObject(std::int32_t& id);
    bool readArraySingle(NrbfRecord type, int depth, std::int32_t& id);
    bool readBinaryArray(int depth, std::int32_t& id);
    bool readArrayLengths(NrbfArrayShape shape, std::uint64_t& count);
    bool addObject(std::int32_t id, std::string_view kind);
    bool addEdge(std::int32_t from, std::int32_t to);
    bool checkGraph();
    bool checkAcyclic();
    std::uint32_t firstEdge(std::int32_t node) const;
    bool readText(Text& text);
    std::string_view view(Text text) const;
    const ClassLayout* findLayout(std::int32_t objectId) const;
    const Library* findLibrary(std::int32_t id) const;

    template <class T> bool reserveTable(std::vector<T>& table, std::size_t capacity);
    template <class T> bool append(std::vector<T>& table, const T& item);

    bool fail(std::string_view why) { return cursor_.fail(why); }
    bool failGraph(std::string why);

    std::span<const std::uint8_t> bytes_;
    Limits limits_;
    NrbfCursor cursor_;
    std::string graphError_;
    NrbfRootVisitor* visitor_ = nullptr;
    std::int32_t rootId_ = 0;
    bool rootSeen_ = false;
    std::size_t records_ = 0;
    std::vector<Library> libraries_;
    std::vector<ClassLayout> layouts_;
    std::vector<std::int32_t> objects_;
    std::vector<Edge> edges_;
    std::size_t liveBytes_ = 0;
    std::size_t peakBytes_ = 0;
};

// The record of a save file, or none with the reason in `error` (also logged).
std::optional<PlayerData> decodePlayerData(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
std::optional<PlayerData> decodePlayerData(std::string_view bytes, std::string* error = nullptr);

} // namespace game

/*
 * Decodes a serialized object graph in one forward pass and hands the root object's class and
 * members to a visitor; other objects are parsed for structure and then dropped. Records recurse
 * through readObject, readMemberValues or readElements, and readValue, while tables collect
 * libraries, class layouts, object ids and reference edges. Once the end record is met, checkGraph
 * uses the ids and edges to reject duplicates, dangling references and cycles. Record count,
 * nesting depth and table memory are all bounded, so a small input cannot demand unlimited work.
 * decodePlayerData joins the reader to the visitor that builds the result.
 */
#include "game/save/NrbfReader.h"

#include "engine/log/Log.h"
#include "game/save/PlayerDataVisitor.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

// Also the point where readArrayLengths saturates: one more than this value stands for "too many".
constexpr std::uint64_t maxArrayElements = std::numeric_limits<std::int32_t>::max();

std::string code(std::uint8_t value) {
    return std::to_string(static_cast<unsigned>(value));
}

// Tells records that define an object with an id from those that are only values, markers or
// libraries. Bytes that match no enumerator fall to the default, so a raw byte from the input may
// be passed in.
bool isObjectRecord(std::uint8_t value) {
    switch (static_cast<NrbfRecord>(value)) {
    case NrbfRecord::ClassWithId:
    case NrbfRecord::SystemClassWithMembers:
    case NrbfRecord::ClassWithMembers:
    case NrbfRecord::SystemClassWithMembersAndTypes:
    case NrbfRecord::ClassWithMembersAndTypes:
    case NrbfRecord::BinaryObjectString:
    case NrbfRecord::BinaryArray:
    case NrbfRecord::ArraySinglePrimitive:
    case NrbfRecord::ArraySingleObject:
    case NrbfRecord::ArraySingleString:
        return true;
    default:
        return false;
    }
}

} // namespace

NrbfReader::NrbfReader(std::span<const std::uint8_t> bytes) : NrbfReader(bytes, Limits{}) {}

NrbfReader::NrbfReader(std::span<const std::uint8_t> bytes, Limits limits)
    : bytes_(bytes), limits_(limits), cursor_(bytes) {}

// The visitor receives root members while the stream is still being parsed, before the graph is
// checked, so what it collected counts only if this returns true. Tables and counters are not
// reset here; use a new reader for each input.
bool NrbfReader::read(NrbfRootVisitor& visitor, std::string& error) {
    visitor_ = &visitor;
    bool ended = false;
    // Tables keep 32-bit offsets into the input.
    bool ok =
        bytes_.size() <= std::numeric_limits<std::uint32_t>::max() || failGraph("input larger than 4 GiB");
    ok = ok && readHeader();
    while (ok && !ended)
        ok = readTopLevel(ended);
    // Has to wait for the end of the stream, because a reference may name an object that is
    // defined later.
    if (ok) ok = checkGraph();
    if (ok && !rootSeen_) ok = failGraph("root object " + std::to_string(rootId_) + " is not in the stream");
    // Graph errors concern ids rather than a position in the input, so they are kept apart from
    // the cursor's message and win over it.
    if (!ok) error = graphError_.empty() ? cursor_.error() : graphError_;
    return ok;
}

// Stores a position instead of a copy. With a one-byte prefix at offset 20 and a length of 5, the
// cursor stops at 26 and text.offset becomes 26 - 5 = 21. view() turns the pair back into
// characters, which requires cursor_ and bytes_ to cover the same buffer.
bool NrbfReader::readText(Text& text) {
    std::string_view view;
    if (!cursor_.readString(view)) return false;
    text.length = static_cast<std::uint32_t>(view.size());
    text.offset = static_cast<std::uint32_t>(cursor_.offset() - view.size());
    return true;
}

std::string_view NrbfReader::view(Text text) const {
    return {reinterpret_cast<const char*>(bytes_.data()) + text.offset, text.length};
}

bool NrbfReader::failGraph(std::string why) {
    graphError_ = std::move(why);
    return false;
}

bool NrbfReader::readRecordType(std::uint8_t& value) {
    // Counts each record at any depth, the header and end marker included, so this one limit
    // bounds the total work on records.
    if (++records_ > limits_.maxRecords)
        return fail("more than " + std::to_string(limits_.maxRecords) + " records");
    return cursor_.readByte(value);
}

bool NrbfReader::readHeader() {
    std::uint8_t type = 0;
    std::int32_t headerId = 0;
    std::int32_t major = 0;
    std::int32_t minor = 0;
    if (!readRecordType(type)) return false;
    if (type != static_cast<std::uint8_t>(NrbfRecord::SerializedStreamHeader))
        return fail("not a serialization stream: first record type is " + code(type));
    // rootId_ has to be known before the first object is read, since readClass and addObject
    // compare ids with it. headerId is read only to move past it.
    if (!cursor_.readInt32(rootId_) || !cursor_.readInt32(headerId) || !cursor_.readInt32(major) ||
        !cursor_.readInt32(minor))
        return false;
    if (major != 1 || minor != 0)
        return fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
    return true;
}

bool NrbfReader::readTopLevel(bool& ended) {
    std::uint8_t type = 0;
    if (!readRecordType(type)) return false;
    if (type == static_cast<std::uint8_t>(NrbfRecord::MessageEnd)) {
        ended = true;
        return true;
    }
    if (type == static_cast<std::uint8_t>(NrbfRecord::BinaryLibrary)) return readLibrary();
    if (!isObjectRecord(type)) return fail("unexpected record type " + code(type) + " between objects");
    std::int32_t id = 0;
    // Objects at this level have no owner, so the id is dropped and no edge is recorded; they
    // count as depth 0.
    return readObject(static_cast<NrbfRecord>(type), 0, id);
}

bool NrbfReader::readLibrary() {
    Library library{};
    if (!cursor_.readInt32(library.id) || !readText(library.name)) return false;
    // Class records find their library by id, so a second definition would make that lookup
    // ambiguous.
    if (findLibrary(library.id) != nullptr)
        return fail("library id " + std::to_string(library.id) + " defined twice");
    return append(libraries_, library);
}

bool NrbfReader::readObject(NrbfRecord type, int depth, std::int32_t& id) {
    // Nested objects come back here through readValue with depth + 1, so this check is what bounds
    // the recursion and the call stack.
    if (depth > limits_.maxDepth)
        return fail("objects nested more than " + std::to_string(limits_.maxDepth) + " deep");
    switch (type) {
    case NrbfRecord::BinaryObjectString:
        return readStringObject(id);
    case NrbfRecord::BinaryArray:
        return readBinaryArray(depth, id);
    case NrbfRecord::ArraySinglePrimitive:
    case NrbfRecord::ArraySingleObject:
    case NrbfRecord::ArraySingleString:
        return readArraySingle(type, depth, id);
    default:
        return readClass(type, depth, id);
    }
}

bool NrbfReader::readClass(NrbfRecord type, int depth, std::int32_t& id) {
    ClassLayout layout{};
    // The id is registered before the members are read, so each edge recorded for them has an
    // owner in objects_. The empty kind marks a class, the one sort of object allowed to be the
    // root.
    if (!readClassLayout(type, layout) || !addObject(layout.objectId, {})) return false;
    id = layout.objectId;
    const bool isRoot = id == rootId_;
    if (isRoot) {
        // Set only after addObject has accepted the id; from then on addObject rejects a second
        // root.
        rootSeen_ = true;
        std::string why;
        // The visitor sees the class name and library before the members and can refuse an
        // unexpected type right here.
        if (!visitor_->rootClass(view(layout.name), view(layout.library), why)) return fail(why);
    }
    return readMemberValues(layout, depth, isRoot);
}

bool NrbfReader::readClassLayout(NrbfRecord type, ClassLayout& layout) {
    if (type == NrbfRecord::ClassWithId) {
        std::int32_t objectId = 0;
        std::int32_t metadataId = 0;
        if (!cursor_.readInt32(objectId) || !cursor_.readInt32(metadataId)) return false;
        const ClassLayout* known = findLayout(metadataId);
        if (known == nullptr)
            return fail("class record refers to unknown class metadata " + std::to_string(metadataId));
        // This short record reuses the names and types of an earlier class and brings only its own
        // object id. The layout is copied because reading the members may append to layouts_ and
        // move its storage. The copy is not added to the table, so a metadata id must name a
        // record that spelled out its members.
        layout = *known;
        layout.objectId = objectId;
        return true;
    }
    const bool system =
        type == NrbfRecord::SystemClassWithMembers || type == NrbfRecord::SystemClassWithMembersAndTypes;
    layout.hasTypes =
        type == NrbfRecord::ClassWithMembersAndTypes || type == NrbfRecord::SystemClassWithMembersAndTypes;
    if (!cursor_.readInt32(layout.objectId) || !readText(layout.name) ||
        !cursor_.readInt32(layout.memberCount))
        return false;
    // Every member costs at least one byte of name, which bounds the count by the input.
    if (layout.memberCount < 0 || static_cast<std::size_t>(layout.memberCount) > cursor_.remaining())
        return fail("bad member count " + std::to_string(layout.memberCount));
    layout.namesOffset = static_cast<std::uint32_t>(cursor_.offset());
    for (std::int32_t i = 0; i < layout.memberCount; ++i) {
        // The names are read here only to validate them and find where they end; readMemberValues
        // reads them again from namesOffset.
        std::string_view name;
        if (!cursor_.readString(name)) return false;
    }
    layout.typesOffset = static_cast<std::uint32_t>(cursor_.offset());
    if (layout.hasTypes && !readMemberTypes(layout.memberCount)) return false;
    // System classes carry no library id, so layout.library keeps its initial value for them.
    if (!system) {
        std::int32_t libraryId = 0;
        if (!cursor_.readInt32(libraryId)) return false;
        const Library* library = findLibrary(libraryId);
        if (library == nullptr)
            return fail("class '" + std::string(view(layout.name)) + "' refers to unknown library " +
                        std::to_string(libraryId));
        layout.library = library->name;
    }
    return append(layouts_, layout);
}

// All binary type codes come first, then the extra type information of those that carry some.
bool NrbfReader::readMemberTypes(std::int32_t count) {
    // Codes 0, 1, 0 followed by the bytes 8, 11 describe Int32, String and Single: the String code
    // has no extra byte, so 11 belongs to the third member. The skip below checks the whole block
    // of codes, which makes the direct indexing in the loop stay within the input.
    const std::size_t codesOffset = cursor_.offset();
    if (!cursor_.skip(static_cast<std::size_t>(count))) return false;
    for (std::int32_t i = 0; i < count; ++i) {
        MemberType type;
        if (!readTypeInfo(cursor_, bytes_[codesOffset + static_cast<std::size_t>(i)], type)) return false;
    }
    return true;
}

// Works on a cursor passed in because it serves two passes: cursor_ when a layout is first read,
// and a separate cursor when values are read beside their types. Class names and library ids are
// consumed only to reach the next member's information and are not kept in `type`.
bool NrbfReader::readTypeInfo(NrbfCursor& cursor, std::uint8_t binaryCode, MemberType& type) {
    std::string_view className;
    std::int32_t libraryId = 0;
    type.binary = static_cast<NrbfBinaryType>(binaryCode);
    switch (type.binary) {
    case NrbfBinaryType::Primitive:
    case NrbfBinaryType::PrimitiveArray:
        return readPrimitiveCode(cursor, type.primitive);
    case NrbfBinaryType::SystemClass:
        return cursor.readString(className) || fail(cursor.error());
    case NrbfBinaryType::Class:
        return (cursor.readString(className) && cursor.readInt32(libraryId)) || fail(cursor.error());
    case NrbfBinaryType::String:
    case NrbfBinaryType::Object:
    case NrbfBinaryType::ObjectArray:
    case NrbfBinaryType::StringArray:
        return true;
    }
    return fail("unknown member type code " + code(binaryCode));
}

bool NrbfReader::readPrimitiveCode(NrbfCursor& cursor, NrbfPrimitive& type) {
    std::uint8_t value = 0;
    if (!cursor.readByte(value)) return fail(cursor.error());
    // Letting only codes with a value layout through means later calls to readPrimitive do not
    // reach its "carries no value" case.
    if (!nrbfIsValuePrimitive(value)) return fail("bad primitive type code " + code(value));
    type = static_cast<NrbfPrimitive>(value);
    return true;
}

bool NrbfReader::readMemberValues(const ClassLayout& layout, int depth, bool isRoot) {
    // Names and types were checked when the layout was first read; walk them again beside the values.
    NrbfCursor names(bytes_, layout.namesOffset);
    NrbfCursor codes(bytes_, layout.typesOffset);
    // Extra type information starts right after the one-byte codes, hence typesOffset +
    // memberCount. For a layout without types the sum may pass the end of the input; the cursor
    // clamps it, and it is not read in that case.
    NrbfCursor typeInfo(bytes_, layout.typesOffset + static_cast<std::size_t>(layout.memberCount));
    // Carries the rest of a null run from one member to the next.
    std::uint32_t pendingNulls = 0;
    for (std::int32_t i = 0; i < layout.memberCount; ++i) {
        std::string_view name;
        std::uint8_t binaryCode = 0;
        MemberType type;
        if (!names.readString(name)) return fail(names.error());
        if (layout.hasTypes && (!codes.readByte(binaryCode) || !readTypeInfo(typeInfo, binaryCode, type)))
            return fail(codes.error());
        NrbfValue value;
        if (!readMemberValue(layout, depth, i, type, pendingNulls, value)) return false;
        std::string why;
        // Members of other classes are decoded as well, since that is the only way to find where
        // the next record begins, but they are not reported.
        if (isRoot && !visitor_->rootMember(name, value, why)) return fail(why);
    }
    return true;
}

bool NrbfReader::readMemberValue(const ClassLayout& layout, int depth, std::int32_t index,
                                 const MemberType& type, std::uint32_t& pendingNulls, NrbfValue& value) {
    const bool primitive = type.binary == NrbfBinaryType::Primitive;
    // One record can stand for several null members. In a class of 5, a run of 3 read at index 1
    // covers members 1, 2 and 3: this call returns the first null and leaves pendingNulls at 2 for
    // the next two calls, which read nothing from the stream.
    if (pendingNulls > 0) {
        if (primitive) return fail("a run of nulls covers a primitive member");
        --pendingNulls;
        value = NrbfValue{};
        return true;
    }
    // A member declared primitive is stored as bare bytes with no record type in front, so it must
    // not go through readValue.
    if (primitive) {
        value.kind = NrbfValue::Kind::Primitive;
        value.primitive = type.primitive;
        return readPrimitive(type.primitive, value.bits);
    }
    std::uint32_t run = 1;
    if (!readValue(layout.objectId, depth, value, run)) return false;
    // The members left include the current one: at index 1 of 5, a run of up to 4 fits. This also
    // guarantees that no pending nulls remain after the last member.
    if (run > static_cast<std::uint32_t>(layout.memberCount - index))
        return fail("a run of " + std::to_string(run) + " nulls overruns the class's members");
    pendingNulls = run - 1;
    return true;
}

// Reads one value in record form, for a class member or an array element, and reports in nullRun
// how many slots it fills. That is 1 except for the two null-run records. A null leaves `value` in
// its default state; references and inline objects also record an edge from the owner.
bool NrbfReader::readValue(std::int32_t owner, int depth, NrbfValue& value, std::uint32_t& nullRun) {
    nullRun = 1;
    value = NrbfValue{};
    for (;;) {
        std::uint8_t type = 0;
        if (!readRecordType(type)) return false;
        switch (static_cast<NrbfRecord>(type)) {
        case NrbfRecord::BinaryLibrary:
            if (!readLibrary()) return false;
            continue; // a library record precedes the object that needs it
        case NrbfRecord::ObjectNull:
            return true;
        case NrbfRecord::ObjectNullMultiple256: {
            std::uint8_t count = 0;
            if (!cursor_.readByte(count)) return false;
            nullRun = count;
            // An empty run would fill no slot, and readElements would make no progress on it.
            return count > 0 || fail("empty run of nulls");
        }
        case NrbfRecord::ObjectNullMultiple: {
            std::int32_t count = 0;
            if (!cursor_.readInt32(count)) return false;
            nullRun = static_cast<std::uint32_t>(count);
            // A negative count has already wrapped in nullRun, but the false returned here stops
            // callers from using it.
            return count > 0 || fail("bad run of nulls " + std::to_string(count));
        }
        case NrbfRecord::MemberReference:
            value.kind = NrbfValue::Kind::Reference;
            // The target may not have been read yet; checkGraph finds out later whether it exists.
            return cursor_.readInt32(value.objectId) && addEdge(owner, value.objectId);
        case NrbfRecord::MemberPrimitiveTyped:
            value.kind = NrbfValue::Kind::Primitive;
            return readPrimitiveCode(cursor_, value.primitive) && readPrimitive(value.primitive, value.bits);
        default:
            if (!isObjectRecord(type)) return fail("unexpected record type " + code(type) + " as a value");
            value.kind = NrbfValue::Kind::Object;
            // The edge is added after the nested object has been read, because its id is known
            // only then. The order of edges does not matter here, as checkGraph sorts them.
            return readObject(static_cast<NrbfRecord>(type), depth + 1, value.objectId) &&
                   addEdge(owner, value.objectId);
        }
    }
}

// Delivers the raw bits, zero-extended to 64: an Int32 of -1 gives 0xFFFFFFFF, so whoever uses
// them must convert according to the type. Char and Decimal are only stepped over and leave bits
// at 0.
bool NrbfReader::readPrimitive(NrbfPrimitive type, std::uint64_t& bits) {
    bits = 0;
    const std::size_t size = nrbfFixedSize(type);
    if (size > 0) return cursor_.readLittleEndian(size, bits);
    std::string_view text;
    switch (type) {
    case NrbfPrimitive::Char:
        return cursor_.skipUtf8Char();
    case NrbfPrimitive::Decimal:
        return cursor_.readString(text);
    default:
        return fail("primitive type " + std::string(nrbfPrimitiveName(type)) + " carries no value");
    }
}

bool NrbfReader::skipPrimitives(NrbfPrimitive type, std::uint64_t count) {
    const std::size_t size = nrbfFixedSize(type);
    // Each value takes at least one byte, so the count is checked against the input before any loop.
    if (count > cursor_.remaining() / std::max<std::size_t>(size, 1))
        return fail("truncated: " + std::to_string(count) + " array values of type " +
                    std::string(nrbfPrimitiveName(type)) + " do not fit");
    // The division above already proved that count * size fits in the bytes left, so this product
    // cannot overflow.
    if (size > 0) return cursor_.skip(static_cast<std::size_t>(count) * size);
    std::uint64_t bits = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        if (!readPrimitive(type, bits)) return false;
    }
    return true;
}

// Element records; a run of nulls stands for several elements, so the loop is bounded by the record limit.
bool NrbfReader::readElements(std::int32_t owner, int depth, std::uint64_t count) {
    while (count > 0) {
        NrbfValue value;
        std::uint32_t run = 1;
        if (!readValue(owner, depth, value, run)) return false;
        // Checked before the subtraction, which is unsigned and would wrap. With 10 elements left,
        // a run of 4 leaves 6, while a run of 11 is refused.
        if (run > count) return fail("a run of " + std::to_string(run) + " nulls overruns the array");
        count -= run;
    }
    return true;
}

bool NrbfReader::readStringObject(std::int32_t& id) {
    std::string_view text;
    return cursor_.readInt32(id) && cursor_.readString(text) && addObject(id, "a string");
}

bool NrbfReader::readArraySingle(NrbfRecord type, int depth, std::int32_t& id) {
    std::int32_t length = 0;
    if (!cursor_.readInt32(id) || !cursor_.readInt32(length)) return false;
    if (length < 0) return fail("negative array length " + std::to_string(length));
    // The array's id is registered before its elements, as they record edges that start from it.
    if (!addObject(id, "an array")) return false;
    if (type != NrbfRecord::ArraySinglePrimitive)
        return readElements(id, depth, static_cast<std::uint64_t>(length));
    NrbfPrimitive element = NrbfPrimitive::Null;
    return readPrimitiveCode(cursor_, element) && skipPrimitives(element, static_cast<std::uint64_t>(length));
}

bool NrbfReader::readBinaryArray(int depth, std::int32_t& id) {
    std::uint8_t shape = 0;
    std::uint8_t binaryCode = 0;
    std::uint64_t count = 0;
    MemberType element;
    if (!cursor_.readInt32(id) || !cursor_.readByte(shape)) return false;
    if (shape > static_cast<std::uint8_t>(NrbfArrayShape::RectangularOffset))
        return fail("unknown array shape " + code(shape));
    if (!readArrayLengths(static_cast<NrbfArrayShape>(shape), count) || !cursor_.readByte(binaryCode) ||
        !readTypeInfo(cursor_, binaryCode, element) || !addObject(id, "an array"))
        return false;
    // Primitive elements are packed without record types; other element types come as records and
    // may contain null runs.
    if (element.binary == NrbfBinaryType::Primitive) return skipPrimitives(element.primitive, count);
    return readElements(id, depth, count);
}

// Flattens the dimensions into one element count: 3 by 4 gives 12, and 3 by 0 gives 0. For 65536
// by 65536 the product 2^32 is cut to 2^31, one above the limit, and fails below. The cut keeps
// each product under 2^62, so the 64-bit multiplication cannot overflow whatever the rank.
bool NrbfReader::readArrayLengths(NrbfArrayShape shape, std::uint64_t& count) {
    std::int32_t rank = 0;
    if (!cursor_.readInt32(rank)) return false;
    if (rank < 1) return fail("bad array rank " + std::to_string(rank));
    bool empty = false;
    std::uint64_t product = 1;
    for (std::int32_t i = 0; i < rank; ++i) {
        std::int32_t length = 0;
        if (!cursor_.readInt32(length)) return false;
        if (length < 0) return fail("negative array length " + std::to_string(length));
        // Saturate; an empty dimension makes the whole array empty whatever the others say.
        if (length == 0)
            empty = true;
        else
            product = std::min(product * static_cast<std::uint64_t>(length), maxArrayElements + 1);
    }
    if (!empty && product > maxArrayElements)
        return fail("array has more than " + std::to_string(maxArrayElements) + " elements");
    count = empty ? 0 : product;
    const bool hasLowerBounds = shape == NrbfArrayShape::SingleOffset ||
                                shape == NrbfArrayShape::JaggedOffset ||
                                shape == NrbfArrayShape::RectangularOffset;
    // Lower bounds follow after all the lengths and do not change the element count, so they are
    // read and dropped.
    for (std::int32_t i = 0; hasLowerBounds && i < rank; ++i) {
        std::int32_t lowerBound = 0;
        if (!cursor_.readInt32(lowerBound)) return false;
    }
    return true;
}

// Registers an id and enforces the rules that can be checked at once: it is not 0, and the root is
// a class defined a single time. Duplicates among the other ids are left to checkGraph, where one
// sort finds them without a search on each insertion.
bool NrbfReader::addObject(std::int32_t id, std::string_view kind) {
    if (id == 0) return fail("object id 0");
    if (id == rootId_ && rootSeen_) return fail("root object " + std::to_string(id) + " defined twice");
    if (id == rootId_ && !kind.empty())
        return fail("root object " + std::to_string(id) + " is " + std::string(kind) + ", not a class");
    return append(objects_, id);
}

bool NrbfReader::addEdge(std::int32_t from, std::int32_t to) {
    return append(edges_, Edge{from, to});
}

bool NrbfReader::checkGraph() {
    // Sorting brings equal ids together for the duplicate check and allows the binary searches
    // below.
    std::sort(objects_.begin(), objects_.end());
    const auto twice = std::adjacent_find(objects_.begin(), objects_.end());
    if (twice != objects_.end()) return failGraph("object id " + std::to_string(*twice) + " defined twice");
    // From here on edges hold indexes into the sorted ids.
    for (Edge& edge : edges_) {
        // With the sorted ids {1, 3, 7}, an edge from 3 to 7 becomes 1 to 2. Only the target needs
        // an existence check, because owners are registered before their values are read. Indexes
        // let checkAcyclic keep its state in a plain array.
        const auto from = std::lower_bound(objects_.begin(), objects_.end(), edge.from);
        const auto to = std::lower_bound(objects_.begin(), objects_.end(), edge.to);
        if (to == objects_.end() || *to != edge.to)
            return failGraph("reference to undefined object " + std::to_string(edge.to));
        edge.from = static_cast<std::int32_t>(from - objects_.begin());
        edge.to = static_cast<std::int32_t>(to - objects_.begin());
    }
    // Groups the edges of one node together, which firstEdge and the walk in checkAcyclic depend
    // on.
    std::sort(edges_.begin(), edges_.end(),
              [](const Edge& a, const Edge& b) { return a.from != b.from ? a.from < b.from : a.to < b.to; });
    return checkAcyclic();
}

// For a node without edges this gives the position where they would be, which may be the end of
// the table or another node's edge. The caller has to check both.
std::uint32_t NrbfReader::firstEdge(std::int32_t node) const {
    const auto it = std::lower_bound(edges_.begin(), edges_.end(), node,
                                     [](const Edge& edge, std::int32_t value) { return edge.from < value; });
    return static_cast<std::uint32_t>(it - edges_.begin());
}

// Depth-first walk without recursion; meeting an object that is still on the path closes a cycle.
bool NrbfReader::checkAcyclic() {
    enum : std::uint8_t { unseen, onPath, done };
    std::vector<std::uint8_t> state;
    std::vector<Frame> path;
    if (!reserveTable(state, objects_.size())) return false;
    state.resize(objects_.size(), unseen);
    for (std::size_t start = 0; start < objects_.size(); ++start) {
        if (state[start] != unseen) continue;
        const auto startNode = static_cast<std::int32_t>(start);
        state[start] = onPath;
        if (!append(path, Frame{startNode, firstEdge(startNode)})) return false;
        while (!path.empty()) {
            // A copy, not a reference: appending to path below may move its storage.
            const Frame top = path.back();
            // No edge of this node is left, so everything reachable from it has been explored.
            // Marking it done lets later paths that meet it pass without walking it again.
            if (top.nextEdge >= edges_.size() || edges_[top.nextEdge].from != top.node) {
                state[static_cast<std::size_t>(top.node)] = done;
                path.pop_back();
                continue;
            }
            // Advance before descending, so that the walk resumes at the following edge when it
            // returns to this node.
            ++path.back().nextEdge;
            const std::int32_t next = edges_[top.nextEdge].to;
            const auto nextIndex = static_cast<std::size_t>(next);
            // An object that refers to itself is caught here as well, since it is on the path
            // while its own edges are followed. Meeting a node that is done is fine: two owners
            // may share one object.
            if (state[nextIndex] == onPath)
                return failGraph("object graph has a cycle through object " +
                                 std::to_string(objects_[nextIndex]));
            if (state[nextIndex] == unseen) {
                state[nextIndex] = onPath;
                if (!append(path, Frame{next, firstEdge(next)})) return false;
            }
        }
    }
    return true;
}

const NrbfReader::ClassLayout* NrbfReader::findLayout(std::int32_t objectId) const {
    const auto it = std::find_if(layouts_.begin(), layouts_.end(), [objectId](const ClassLayout& layout) {
        return layout.objectId == objectId;
    });
    return it == layouts_.end() ? nullptr : &*it;
}

const NrbfReader::Library* NrbfReader::findLibrary(std::int32_t id) const {
    const auto it = std::find_if(libraries_.begin(), libraries_.end(),
                                 [id](const Library& library) { return library.id == id; });
    return it == libraries_.end() ? nullptr : &*it;
}

// Tables grow by half (less slack than doubling) and only within the input's size; while a table
// moves, old and new storage both count.
template <class T> bool NrbfReader::reserveTable(std::vector<T>& table, std::size_t capacity) {
    if (capacity <= table.capacity()) return true;
    const std::size_t oldBytes = table.capacity() * sizeof(T);
    const std::size_t newBytes = capacity * sizeof(T);
    // With an input of 1000 bytes and 600 in live tables, a new block of 500 is refused even if it
    // replaces one of 300, because both blocks exist during the move.
    if (liveBytes_ + newBytes > bytes_.size())
        return fail("object graph needs more memory than the file's size");
    table.reserve(capacity);
    peakBytes_ = std::max(peakBytes_, liveBytes_ + newBytes);
    // The old block is gone after the move, so only the new size stays in the running total.
    liveBytes_ = liveBytes_ + newBytes - oldBytes;
    return true;
}

template <class T> bool NrbfReader::append(std::vector<T>& table, const T& item) {
    // The + 1 gets an empty table started: the requested capacities run 1, 2, 4, 7, 11 when
    // reserve allocates exactly what is asked.
    if (table.size() == table.capacity() && !reserveTable(table, table.capacity() + table.capacity() / 2 + 1))
        return false;
    table.push_back(item);
    return true;
}

// Two stages can refuse the data: the reader on structure, then the visitor's result(), which is
// asked only after a complete read. Both put their reason in `why`, which is logged, and also
// copied to `error` when the caller passed a pointer.
std::optional<PlayerData> decodePlayerData(std::span<const std::uint8_t> bytes, std::string* error) {
    PlayerDataVisitor visitor;
    NrbfReader reader(bytes);
    std::string why;
    std::optional<PlayerData> data;
    if (reader.read(visitor, why)) data = visitor.result(why);
    if (!data) {
        engine::log::error(std::string_view("Save file rejected: " + why));
        if (error != nullptr) *error = why;
    }
    return data;
}

// Views the same characters as bytes without copying them, then forwards to the overload above.
std::optional<PlayerData> decodePlayerData(std::string_view bytes, std::string* error) {
    return decodePlayerData(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
        error);
}

} // namespace game

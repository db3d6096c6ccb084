#pragma once
// What the reader reports about the stream's root object while it walks the graph.
#include "game/save/NrbfFormat.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

struct NrbfValue {
    enum class Kind : std::uint8_t { Primitive, Null, Reference, Object };

    Kind kind = Kind::Null;
    NrbfPrimitive primitive = NrbfPrimitive::Null; // Primitive only
    std::uint64_t bits = 0;                        // raw little-endian bits of a fixed-size primitive
    std::int32_t objectId = 0;                     // Reference target or the inline object's id
};

class NrbfRootVisitor {
public:
    virtual ~NrbfRootVisitor() = default;

    // The root is a class object; returning false rejects the stream with `error`.
    // `libraryName` is empty for classes of the platform's own library.
    virtual bool rootClass(std::string_view className, std::string_view libraryName, std::string& error) = 0;
    // One member of the root, in stream order; returning false rejects the stream with `error`.
    virtual bool rootMember(std::string_view name, const NrbfValue& value, std::string& error) = 0;
};

} // namespace game

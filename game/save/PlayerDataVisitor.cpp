/*
 * Collects a save record from the root object as the reader reports it, and rejects a root that
 * does not fit. rootClass checks the class and its assembly, rootMember stores a value through the
 * playerDataMembers table and marks its slot in seen_, and result gives out the record only when
 * all slots are marked. The marks are not reset, so one visitor serves one stream.
 */
#include "game/save/PlayerDataVisitor.h"

#include <bit>
#include <type_traits>

namespace game {

namespace {

std::string describe(const NrbfValue& value) {
    switch (value.kind) {
    case NrbfValue::Kind::Primitive:
        return std::string(nrbfPrimitiveName(value.primitive));
    case NrbfValue::Kind::Null:
        return "null";
    case NrbfValue::Kind::Reference:
        return "a reference";
    case NrbfValue::Kind::Object:
        return "an object";
    }
    return "?";
}

} // namespace

bool PlayerDataVisitor::rootClass(std::string_view className, std::string_view libraryName,
                                  std::string& error) {
    // The library name is "simple name, Version=..., Culture=..., PublicKeyToken=..."; only the first part
    // counts.
    const std::string_view assembly = libraryName.substr(0, libraryName.find(','));
    if (className != playerDataClassName) {
        error = "root object is of class '" + std::string(className) + "', not '" +
                std::string(playerDataClassName) + "'";
        return false;
    }
    // With an empty libraryName, find gives npos and assembly stays empty, so a class of the
    // platform's own library is refused here even if its name matches.
    if (assembly != playerDataAssemblyName) {
        error = "root class '" + std::string(className) + "' comes from assembly '" + std::string(assembly) +
                "', not '" + std::string(playerDataAssemblyName) + "'";
        return false;
    }
    return true;
}

bool PlayerDataVisitor::rootMember(std::string_view name, const NrbfValue& value, std::string& error) {
    for (std::size_t i = 0; i < playerDataMembers.size(); ++i) {
        const PlayerDataMember& member = playerDataMembers[i];
        if (member.name != name) continue;
        const NrbfPrimitive wanted = playerDataPrimitive(member.field);
        // A repeated name is refused, as otherwise the later value would silently replace the
        // earlier one.
        if (seen_[i]) {
            error = "member '" + std::string(name) + "' appears twice";
            return false;
        }
        if (value.kind != NrbfValue::Kind::Primitive || value.primitive != wanted) {
            error = "member '" + std::string(name) + "' is " + describe(value) + ", expected " +
                    std::string(nrbfPrimitiveName(wanted));
            return false;
        }
        seen_[i] = true;
        // The type check above ensures that bits has the format the field expects: 0xFFFFFFFF
        // becomes -1 in an integer field, 0x3FC00000 becomes 1.5 in a float field.
        std::visit(
            [&](auto field) {
                using Value = std::remove_cvref_t<decltype(data_.*field)>;
                if constexpr (std::is_same_v<Value, bool>)
                    data_.*field = value.bits != 0; // any non-zero byte reads as true, as the platform does
                else if constexpr (std::is_same_v<Value, float>)
                    data_.*field = std::bit_cast<float>(static_cast<std::uint32_t>(value.bits));
                else
                    data_.*field = static_cast<std::int32_t>(static_cast<std::uint32_t>(value.bits));
            },
            member.field);
        return true;
    }
    return true; // members this version of the record does not know are skipped
}

// A default in data_ looks the same as a stored zero, so seen_ decides what is missing. The error
// names the first unmarked member in table order.
std::optional<PlayerData> PlayerDataVisitor::result(std::string& error) const {
    for (std::size_t i = 0; i < playerDataMembers.size(); ++i) {
        if (!seen_[i]) {
            error = "member '" + std::string(playerDataMembers[i].name) + "' is missing";
            return std::nullopt;
        }
    }
    return data_;
}

} // namespace game

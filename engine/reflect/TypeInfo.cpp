/*
 * Finds a binding by exact name with a linear scan; the first of two equal names wins, and null
 * means no match.
 */
#include "engine/reflect/TypeInfo.h"

namespace engine {

const FieldBinding* TypeInfo::findField(std::string_view n) const {
    for (const auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const MethodBinding* TypeInfo::findMethod(std::string_view n) const {
    for (const auto& m : methods)
        if (m.name == n) return &m;
    return nullptr;
}

} // namespace engine

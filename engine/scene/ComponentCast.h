#pragma once
// A component as T, or null: dynamic_cast, with the answer for each concrete component type
// remembered, so the searches that test every component of a scene against one type (most of
// them fail) cost a look-up instead of a walk of the class hierarchy.
#include "engine/scene/Component.h"

#include <typeinfo>
#include <unordered_map>

namespace engine {

template <class T> T* componentAs(Component* c) {
    if (!c) return nullptr;
    // Keyed by the concrete type's type_info; a type seen twice under two addresses is only
    // cast twice. Per thread, so no lock is needed.
    thread_local std::unordered_map<const std::type_info*, bool> isT;
    const auto [entry, fresh] = isT.try_emplace(&typeid(*c), false);
    if (fresh) entry->second = dynamic_cast<T*>(c) != nullptr;
    return entry->second ? dynamic_cast<T*>(c) : nullptr;
}

} // namespace engine

/*
 * Reads the registry's maps without adding to them; an unknown key gives null.
 */
#include "engine/reflect/TypeRegistry.h"

namespace engine {

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::unique_ptr<StateBehaviour> TypeRegistry::createStateBehaviour(std::string_view name) const {
    auto it = behaviours_.find(name);
    // Runs the stored factory, so each call gives a new instance that the caller owns.
    return it == behaviours_.end() ? nullptr : it->second();
}

std::vector<std::string> TypeRegistry::names() const {
    std::vector<std::string> out;
    // byName_ is an ordered map, so the names come out sorted.
    for (const auto& [n, _] : byName_)
        out.push_back(n);
    return out;
}

} // namespace engine

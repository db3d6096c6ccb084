/*
 * Declares the registration function; forward-declaring TypeRegistry spares includers the
 * reflection header.
 */
#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {

void registerDeathComponents(engine::TypeRegistry& registry);

} // namespace game

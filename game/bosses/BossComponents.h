#pragma once
// The boss fights' components, registered under their names for scenes and templates.
namespace engine {
class TypeRegistry;
}

namespace game {

void registerBossComponents(engine::TypeRegistry& registry);

} // namespace game

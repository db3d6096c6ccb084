#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {

// The run core's components and animation-state behaviours.
void registerRunComponents(engine::TypeRegistry& registry);

} // namespace game

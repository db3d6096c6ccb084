#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {

// The save component.
void registerSaveComponents(engine::TypeRegistry& registry);

} // namespace game

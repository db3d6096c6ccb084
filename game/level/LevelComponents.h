#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {

// The level's components: the chunk sequencer and the pieces that sit inside chunks.
void registerLevelComponents(engine::TypeRegistry& registry);

} // namespace game

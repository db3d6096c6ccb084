#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {

// Music, one-shot sounds and the haptics layer.
void registerGameAudioComponents(engine::TypeRegistry& registry);

} // namespace game

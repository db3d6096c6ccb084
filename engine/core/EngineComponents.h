#pragma once
namespace engine {

class TypeRegistry;
class Engine;

// Registers the engine's own component classes (sprites, cameras, sound, physics,
// animation, user interface) so that assets can name them.
void registerEngineComponents(TypeRegistry& registry);
// Adds the engine's systems (physics, pointer dispatch, tweens) to an engine; sound is
// installed by the platform (engine::installAudio for headless runs).
void installEngineSystems(Engine& engine);

} // namespace engine

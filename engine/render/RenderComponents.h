#pragma once
// Start-up registration of the drawing components and services.
namespace engine {

class Engine;
class TypeRegistry;

// SpriteRenderer and Camera, with their editor fields.
void registerRenderComponents(TypeRegistry& types);
// The shared sprite-size catalog (once per engine; later calls do nothing).
void installRenderServices(Engine& engine);

} // namespace engine

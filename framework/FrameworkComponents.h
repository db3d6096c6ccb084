#pragma once
namespace engine {
class Engine;
class TypeRegistry;
} // namespace engine

namespace PkTools {

// Makes the framework's component classes known to scenes and templates by name.
void registerFrameworkComponents(engine::TypeRegistry& registry);
// Points the framework at `engine` (preferences, clock, scenes, the Pellam back ends) and
// drains the SDK's callbacks every frame. The session ends when the engine is destroyed
// (or earlier with Services::Uninstall() after the engine has shut down).
void installFramework(engine::Engine& engine);

} // namespace PkTools

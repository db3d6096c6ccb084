#pragma once
// How every chunk is placed: an instance of the template at the spawn point, no rotation,
// under the level holder (keeping its world position), as the holder's last child.
namespace engine {
class Engine;
class GameObject;
class TemplateRef;
class Transform;
} // namespace engine

namespace game {

// Null, with an error line naming `who`, when the template is empty.
engine::GameObject* placeChunk(engine::Engine& engine, const engine::TemplateRef& chunk,
                               const engine::Transform& spawn, engine::Transform* holder, const char* who);

} // namespace game

#pragma once
// Lookups that level pieces and hazards share: the chunk an object belongs to, named points
// inside that chunk, and the animators of named scene displays.
#include <string_view>

namespace engine {
class Animator;
class GameObject;
class World;
} // namespace engine

namespace game {

// The nearest object tagged "Chunk" among `object` and its parents; null outside any chunk.
engine::GameObject* owningChunk(engine::GameObject& object);

// The active object named `name` inside the chunk that holds `from`, else the first active one
// in the scene. Two chunks of one kind are often alive at once, and a new hazard must use the
// points of its own chunk, not those of the older one below.
engine::GameObject* findInOwnChunk(engine::GameObject& from, std::string_view name);

// The animator of the scene object named `name`; null, with an error line naming `who`, when
// the object or its animator is missing.
engine::Animator* animatorNamed(engine::World& world, std::string_view name, std::string_view who);

} // namespace game

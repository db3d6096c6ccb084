/*
 * Finds objects by walking up to the owning chunk and then searching down inside it, with the
 * whole world as fallback. The animator lookup searches the world directly and logs its failures,
 * so callers only need to handle null.
 */
#include "game/level/ChunkLookup.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace game {

namespace {

// Searches depth first and returns the first match; the root itself is not compared. A destroyed
// or inactive object is skipped together with everything beneath it.
engine::GameObject* findInTree(engine::Transform& root, std::string_view name) {
    for (engine::Transform* child : root.children()) {
        engine::GameObject& object = child->gameObject();
        if (object.isDestroyed() || !object.activeInHierarchy()) continue;
        if (object.name() == name) return &object;
        if (engine::GameObject* found = findInTree(*child, name)) return found;
    }
    return nullptr;
}

} // namespace

engine::GameObject* owningChunk(engine::GameObject& object) {
    for (engine::Transform* t = &object.transform(); t; t = t->parent())
        if (t->gameObject().compareTag("Chunk")) return &t->gameObject();
    return nullptr;
}

engine::GameObject* findInOwnChunk(engine::GameObject& from, std::string_view name) {
    if (engine::GameObject* chunk = owningChunk(from))
        if (engine::GameObject* found = findInTree(chunk->transform(), name)) return found;
    // Reached both when the object has no chunk and when its chunk lacks the name, so the result
    // may belong to another chunk.
    return from.world().find(name);
}

engine::Animator* animatorNamed(engine::World& world, std::string_view name, std::string_view who) {
    engine::GameObject* object = world.find(name);
    // Only the first object found by name is examined; a missing object and a missing Animator are
    // logged alike.
    engine::Animator* animator = object ? object->getComponent<engine::Animator>() : nullptr;
    if (!animator) engine::log::error("{0}: no active object \"{1}\" with an Animator", who, name);
    return animator;
}

} // namespace game

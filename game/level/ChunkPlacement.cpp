/*
 * Builds one chunk instance under the holder and logs what it placed and how high; the caller gets
 * null if the template is empty or the instance cannot be made.
 */
#include "game/level/ChunkPlacement.h"

#include "engine/assets/AssetRefs.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game {

engine::GameObject* placeChunk(engine::Engine& engine, const engine::TemplateRef& chunk,
                               const engine::Transform& spawn, engine::Transform* holder, const char* who) {
    if (!chunk) {
        engine::log::error("{0}: no chunk template to place (\"{1}\")", who, chunk.id());
        return nullptr;
    }
    engine::GameObject* placed = engine.instantiate(chunk, spawn.position(), {}, holder);
    // This failure adds no log line here, unlike the empty template above.
    if (!placed) return nullptr;
    placed->transform().setAsLastSibling();
    engine::log::info("{0}: placed {1} at y {2:.1f}", who, chunk.id(), spawn.position().y);
    return placed;
}

} // namespace game

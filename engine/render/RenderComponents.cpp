/*
 * Adds the drawing types to a registry and the sprite catalog to an engine.
 */
#include "engine/render/RenderComponents.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteRenderer.h"

#include <memory>

namespace engine {

void registerRenderComponents(TypeRegistry& types) {
    types.add<SpriteRenderer>("SpriteRenderer");
    // No fields are chained here because add calls Camera::reflect.
    types.add<Camera>("Camera");
}

void installRenderServices(Engine& engine) {
    // Looking first keeps the existing catalog and the sizes it has cached.
    if (!SpriteCatalog::find(engine)) engine.addSystem(std::make_unique<SpriteCatalog>(engine.assets()));
}

} // namespace engine

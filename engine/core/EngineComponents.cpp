/*
 * One function fills a type registry with the engine's component classes, the other adds the
 * engine's systems to an engine. Audio, render and interface parts are added through functions of
 * their own.
 */
#include "engine/core/EngineComponents.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ControllerCache.h"
#include "engine/audio/AudioComponents.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiComponents.h"

namespace engine {

void registerEngineComponents(TypeRegistry& registry) {
    registry.add<Animator>("Animator");
    registerAudioComponents(registry);
    registerRenderComponents(registry);
    registerUiComponents(registry);
    // The string is the name assets use for the class, so changing it breaks assets that hold the
    // old one.
    registry.add<Rigidbody2D>("Rigidbody2D");
    registry.add<BoxCollider2D>("BoxCollider2D");
    registry.add<CircleCollider2D>("CircleCollider2D");
    registry.add<PolygonCollider2D>("PolygonCollider2D");
}

void installEngineSystems(Engine& engine) {
    // Order matters here: Engine::frame() calls the systems in the order they were added, so
    // physics comes before the tweens in each phase.
    engine.addSystem(std::make_unique<ControllerCache>());
    engine.addSystem(std::make_unique<PhysicsSystem>());
    engine.addSystem(std::make_unique<TweenSystem>());
    installRenderServices(engine);
    installUiServices(engine);
}

} // namespace engine

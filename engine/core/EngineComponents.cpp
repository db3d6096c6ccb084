#include "engine/core/EngineComponents.h"

#include "engine/core/Engine.h"

namespace engine {

void registerEngineComponents(TypeRegistry&) {}

void installEngineSystems(Engine&) {}

} // namespace engine

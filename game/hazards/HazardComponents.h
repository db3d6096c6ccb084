#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {

// The falling hazards: the waypoint mover, the saws, masks and acorn lines and their spawners.
void registerHazardComponents(engine::TypeRegistry& registry);

} // namespace game

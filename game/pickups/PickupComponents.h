#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {

// The pickups' components: collectables, boosts, the power-up displays and the merchant.
void registerPickupComponents(engine::TypeRegistry& registry);

} // namespace game

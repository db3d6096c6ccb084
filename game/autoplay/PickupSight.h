#pragma once
// What a player sees to gather and to buy: the coins and power-ups in view, the merchant's
// offers with the prices its caption shows, the coins and the coin total of the interface, and
// whether the shield bubble is on, and whether the chicken hatches by itself on a boost.
#include "game/autoplay/ObstacleModel.h"

#include <vector>

namespace engine {
class Engine;
}

namespace game {
class BoostManager;
class Collectables;
class merchantButton;
} // namespace game

namespace game::autoplay {

class PickupSight {
public:
    void read(engine::Engine& engine, ObstacleModel& model);

    static constexpr float coinValue = 1;
    static constexpr float pepperValue = 0.5f;
    static constexpr float powerUpValue = 3;

private:
    std::vector<Collectables*> items_;
    std::vector<merchantButton*> offers_;
    std::vector<BoostManager*> boosts_;
};

} // namespace game::autoplay

#pragma once
// Turns every coin of the scene at once, frame by frame of the spin art, from one place: a
// controller on each coin would cost the busiest frames more than all the coins' other parts.
#include "engine/assets/AssetRefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class CoinSpin : public engine::Component {
public:
    std::vector<engine::SpriteRef> frames; // the spin, one sprite per step
    float frameTime = 0.1f;                // seconds per sprite

    void onUpdate() override;

    static void reflect(engine::TypeBuilder<CoinSpin>& t);

private:
    float timer_ = 0;
    std::size_t frame_ = 0;
    std::vector<engine::GameObject*> coins_;
};

} // namespace game

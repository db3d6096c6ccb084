#pragma once
// The reward at the end of a boss fight: a coin on each spot. The spots are filled all at once
// or not at all, so a fight that ends twice, or a scene already full of coins, lays out no
// second reward.
#include "engine/assets/AssetRefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace game {

class coinSpawner : public engine::Component {
public:
    engine::TemplateRef coin;
    std::vector<engine::TransformRef> spots;
    int TotalCoins = 0;

    // Lays one coin on each spot while fewer than TotalCoins "Coins"-tagged objects exist;
    // returns how many it laid.
    int spawnCoin();

    static void reflect(engine::TypeBuilder<coinSpawner>& t);
};

} // namespace game

/*
 * Lays one coin at each usable spot and returns how many were laid. The result is 0 when the
 * template is missing or enough coins are already in the world.
 */
#include "game/bosses/coinSpawner.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "game/Names.h"

namespace game {

void coinSpawner::reflect(engine::TypeBuilder<coinSpawner>& t) {
    t.field("coin", &coinSpawner::coin);
    t.field("spots", &coinSpawner::spots);
    t.field("TotalCoins", &coinSpawner::TotalCoins);
}

int coinSpawner::spawnCoin() {
    if (!coin) {
        engine::log::error("coinSpawner: no coin template on {}; no reward laid", gameObject().name());
        return 0;
    }
    // Counted once: the coins laid here must not stop the rest of the reward.
    const auto present = static_cast<int>(world().findAllWithTag(tags::Coins).size());
    int laid = 0;
    for (const engine::TransformRef& spot : spots) {
        // The count is fixed, so this stops at the first spot or not at all: with TotalCoins 5, 4
        // coins present and 3 spots, all 3 are laid.
        if (present >= TotalCoins) break;
        if (const engine::Transform* place = spot.get()) {
            engine().instantiate(coin, place->position());
            ++laid;
        }
    }
    return laid;
}

} // namespace game

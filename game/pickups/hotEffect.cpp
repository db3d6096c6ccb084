#include "game/pickups/hotEffect.h"

#include "engine/scene/GameObject.h"
#include "game/run/Game.h"

namespace game {

void hotEffect::reflect(engine::TypeBuilder<hotEffect>& t) {
    t.field("hotHolder", &hotEffect::hotHolder);
}

// Without the heat object the flag is still cleared: that is what ends a spent potion.
void hotEffect::onUpdate() {
    engine::GameObject* effect = heat < hotHolder.size() ? hotHolder[heat].get() : nullptr;
    if (Game::canPotionEffect) {
        if (effect) effect->setActive(true);
        return;
    }
    if (effect) effect->setActive(false);
    Game::isPotion = false;
}

} // namespace game

/*
 * Mirrors Game::isShield and Game::isPotion onto the sprites every frame, keeping no state of its
 * own, so a change to either flag shows at the next update.
 */
#include "game/pickups/shieldTransform.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "game/run/BoolText.h"
#include "game/run/Game.h"

namespace game {

void shieldTransform::reflect(engine::TypeBuilder<shieldTransform>& t) {
    t.field("chicken", &shieldTransform::chicken)
        .field("color", &shieldTransform::color)
        .field("shield", &shieldTransform::shield)
        .field("sphere", &shieldTransform::sphere);
}

void shieldTransform::onCreate() {
    // Hides all three at creation so that none is drawn before onUpdate has read the flags.
    for (const auto* renderer : {&color, &shield, &sphere})
        if (engine::SpriteRenderer* r = renderer->get()) r->setVisible(false);
}

void shieldTransform::onUpdate() {
    if (engine::SpriteRenderer* bubble = color.get()) bubble->setVisible(Game::isShield);
    engine::log::info("Game.isPotion:{0}", boolText(Game::isPotion));
    showPotion(Game::isPotion);
}

void shieldTransform::showPotion(bool shown) {
    if (engine::SpriteRenderer* aura = shield.get()) {
        engine::GameObject& holder = aura->gameObject();
        // A visible renderer on an inactive object would not be drawn, so the object is switched
        // along with it, and only when its state differs.
        if (holder.activeSelf() != shown) holder.setActive(shown);
        aura->setVisible(shown);
    }
    if (engine::SpriteRenderer* s = sphere.get()) s->setVisible(shown);
}

} // namespace game

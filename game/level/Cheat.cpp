/*
 * On the player's touch, adds chunksSkipped to the schedule step, overwrites the overall chunk
 * count with progressAtEnd, and destroys itself so the jump applies once.
 */
#include "game/level/Cheat.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/World.h"
#include "game/run/Game.h"

namespace game {

void Cheat::reflect(engine::TypeBuilder<Cheat>&) {}

void Cheat::onTriggerEnter(engine::Collider2D& other) {
    if (gameObject().isDestroyed() || !other.gameObject().compareTag("Player")) return;
    Game::numberChunks += chunksSkipped;
    Game::allChunks = progressAtEnd;
    world().destroy(gameObject());
}

} // namespace game

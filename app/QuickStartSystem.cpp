/*
 * Tries a quick start each frame until it succeeds for the current Game, then leaves that object
 * alone until another replaces it.
 */
#include "app/QuickStartSystem.h"

#include "engine/core/Engine.h"
#include "engine/scene/World.h"
#include "game/GameSetup.h"
#include "game/run/Game.h"

namespace app {

void QuickStartSystem::beforeUpdate(engine::Engine& engine) {
    game::Game* current = engine.world().findObjectOfType<game::Game>();
    if (!current || current == startedFor_.get()) return;
    if (game::quickStart(engine)) startedFor_ = current;
}

} // namespace app
